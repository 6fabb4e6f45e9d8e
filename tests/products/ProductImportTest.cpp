/*
 * Covers the import of products from the workbook dados.xls and the two maintenance buttons of its
 * window. Each test writes a workbook with known rows, runs the import through the window or
 * straight through ProductImport, and reads the products back from the database. Rows end up in
 * separate counts: imported, already registered, failed and, for single values, unfit. A stopped
 * import must add nothing at all. Command1 imports, Command2 pads the codes to six digits and
 * Command3 deletes the products.
 */
#include "StockFixture.h"

#include "core/Session.h"
#include "products/ProductImport.h"
#include "products/importa.h"
#include "support/XlsWriter.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>

namespace {

// The order matters: fullRow and the tests fill their rows by position, so index 0 is the code, 1
// the description and 4 the cost.
const QVariantList kHeader{"CODIGO", "DESCRICAO", "UNID",        "MOEDA",       "CUSTO",        "VENDA1", "VENDA2",
                           "VENDA3", "GRUPO",     "CODIBARRA",   "PESO",        "STRIBUTARIA",  "ICMS",   "IPI",
                           "LOCALIZACAO", "SUBCATEGORIA", "MARCA", "CODFORNECEDOR", "NCM", "ESTOQUE", "GARANTIA"};

class ImportTest : public StockTest {
protected:
    // Writes dados.xls with the header as its first row. ASSERT_TRUE needs a void function and,
    // when it fails, leaves only this helper, so the calling test goes on.
    void workbook(const QList<QVariantList> &rows, const QString &sheet = QStringLiteral("tabela"))
    {
        XlsWriter book;
        QList<QVariantList> all{kHeader};
        all += rows;
        book.addSheet(sheet, all);
        ASSERT_TRUE(book.save(QDir(folder()).filePath(QStringLiteral("dados.xls"))));
    }
    QString stored(const QString &code, const QString &col)
    {
        RecordSet rs = db().query(QStringLiteral("SELECT * FROM \"Esto_ESTO\" WHERE \"CODIGO\" = ?"), {code});
        if (rs.eof()) return QStringLiteral("<none>");
        return rs.isNull(col) ? QStringLiteral("<null>") : rs.text(col);
    }
};

QVariantList fullRow()
{
    return {"123", "SSD 240GB", "UN", "DÓLAR", 150.5, 250, 240, 230, "INFORMATICA", "789000111", 0.05, "060", 18, 5,
            "PRAT 3", "ARMAZENAMENTO", "KINGSTON", "SA400", "84717012", 7, "12 MESES"};
}

} // namespace

TEST_F(ImportTest, EachRowWithACodeBecomesAProduct)
{
    // Short rows are filled up with empty cells to the width of the header.
    QVariantList blanks{"77", "CABO", "MT"};
    while (blanks.size() < kHeader.size()) blanks << QVariant();
    QVariantList noCode{QVariant(), "SEM CODIGO"};
    while (noCode.size() < kHeader.size()) noCode << QVariant();
    // The row without a code stands in the middle, so the import has to pass over it and still
    // reach the last one.
    workbook({fullRow(), noCode, blanks});

    importa form;
    // The sheet is read when the import starts, not when the window opens.
    EXPECT_EQ(form.DBGrid1->rowCount(), 0);
    // isHidden is used because the form isn't shown: isVisible would be false for its buttons in
    // either case.
    EXPECT_TRUE(form.Command2->isHidden());
    EXPECT_NE(form.findChild<QComboBox *>(QStringLiteral("A10")), nullptr);
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command1->click();
    // The grid shows all three rows of the sheet, while the message counts the two that became
    // products.
    EXPECT_EQ(form.DBGrid1->rowCount(), 3);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Importação realizada.\n\nProdutos importados: 2"));
    EXPECT_EQ(form.CD->text(), QStringLiteral("2"));
    EXPECT_FALSE(form.Command2->isHidden());
    EXPECT_EQ(count(QStringLiteral("Esto_ESTO")), 2);

    // CUSTO goes to both E8 and E19, GRUPO to S2 and SUBCATEGORIA to E26. E4, E11, E25, E28 and St
    // have no cell in the row; the import fills them itself.
    const QList<QPair<const char *, const char *>> expected{
        {"E2", "SA400"},   {"E3", "789000111"}, {"E4", "15/03/2025"}, {"E5", "SSD 240GB"},  {"E6", "UN"},
        {"E7", "KINGSTON"}, {"E8", "150,5"},    {"E9", "5"},          {"E10", "230"},      {"E13", "0,05"},
        {"E15", "18"},     {"E18", "240"},      {"E19", "150,5"},     {"E22", "250"},      {"E23", "DÓLAR"},
        {"E24", "PRAT 3"}, {"E26", "ARMAZENAMENTO"}, {"E28", "S"},   {"E30", "7"},        {"S2", "INFORMATICA"},
        {"St", "ATIVO"},   {"T1", "060"},       {"T2", "84717012"},   {"E11", "0"},        {"E25", "0"}};
    for (const auto &[col, value] : expected)
        EXPECT_EQ(stored(QStringLiteral("123"), QLatin1String(col)), QString::fromUtf8(value)) << col;
    // Blank weight, ICMS and stock give 0, a blank currency "REAL".
    EXPECT_EQ(stored(QStringLiteral("77"), QStringLiteral("E13")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("77"), QStringLiteral("E15")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("77"), QStringLiteral("E30")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("77"), QStringLiteral("E23")), QStringLiteral("REAL"));
    // A blank cost stays empty, unlike the blank weight and stock above, which become 0.
    EXPECT_EQ(stored(QStringLiteral("77"), QStringLiteral("E8")), QStringLiteral("<null>"));

    // Importing again adds nothing: the codes are registered.
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command1->click();
    EXPECT_EQ(dialogs->lastMessage(),
              QStringLiteral("Importação realizada.\n\nProdutos importados: 0\nCódigos já cadastrados, não importados: 2"));

    // Six-digit codes for every product; a code with letters stays.
    product(QStringLiteral("AB1"), QStringLiteral("LETRAS"), QStringLiteral("0"));
    // 123 and 77 become 000123 and 000077. No answer is queued, as no code clashes with another.
    form.Command2->click();
    EXPECT_EQ(stored(QStringLiteral("000123"), QStringLiteral("E5")), QStringLiteral("SSD 240GB"));
    EXPECT_EQ(stored(QStringLiteral("000077"), QStringLiteral("E5")), QStringLiteral("CABO"));
    EXPECT_EQ(stored(QStringLiteral("AB1"), QStringLiteral("E5")), QStringLiteral("LETRAS"));
}

TEST_F(ImportTest, AnImportStoppedHalfWayAddsNoProduct)
{
    QVariantList second = fullRow();
    second[0] = "124";
    workbook({fullRow(), second});
    const Spreadsheet::Sheet sheet = ProductImport::readSheet();
    const ProductImport::Result stopped =
        ProductImport::importRows(db(), sheet, [](int done, int total) { return total == 2 && done < 1; });
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(stopped.imported, 0);
    EXPECT_EQ(count(QStringLiteral("Esto_ESTO")), 0);
    // Both rows are counted as new, so the stopped run left no code behind that would make one of
    // them a repeat.
    const ProductImport::Result done = ProductImport::importRows(db(), sheet, [](int, int) { return true; });
    EXPECT_FALSE(done.cancelled);
    EXPECT_EQ(done.imported, 2);
}

TEST_F(ImportTest, RefusedRowsAndRepeatedCodesAmongManyCountAsRowByRow)
{
    // Enough rows for several batches on the server. A code already registered (in
    // another case), a code repeated in the sheet, refused rows early and late in a
    // batch and the last one, and the code of a refused row coming again (stored then).
    product(QStringLiteral("p10"), QStringLiteral("JÁ TEM"), QStringLiteral("0"));
    // Row 150 is refused and its code comes again in row 151, row 210 also has an unfit cost, and
    // row 449 is the last one.
    const QSet<int> refused{150, 210, 449};
    QList<QVariantList> rows;
    QStringList expected{QStringLiteral("p10")};
    for (int i = 0; i < 450; ++i) {
        QVariantList row(kHeader.size());
        // Row 20 repeats the code of row 5. Row 151 brings back the code of refused row 150 in
        // lower case, so no product P151 is expected.
        row[0] = i == 20 ? QStringLiteral("P5") : i == 151 ? QStringLiteral("p150") : QStringLiteral("P%1").arg(i);
        if (i == 300) row[0] = QString();
        row[1] = refused.contains(i) ? QStringLiteral("RECUSADO") : QStringLiteral("ITEM %1").arg(i);
        row[4] = i == 160 || i == 210 ? QVariant("caro") : QVariant(10);
        rows << row;
        // Leaves out what must not be stored: the refused rows, row 10 (P10 is registered as p10),
        // row 20 (a repeat) and row 300 (no code).
        if (!refused.contains(i) && i != 10 && i != 20 && i != 300) expected << row[0].toString();
    }
    workbook(rows);
    // Makes the database itself refuse these inserts, so the failure comes up while rows are being
    // written and not in a check beforehand.
    refuseWrites(QStringLiteral("INSERT"), QStringLiteral("Esto_ESTO"), QStringLiteral("NEW.\"E5\" = 'RECUSADO'"));
    const Spreadsheet::Sheet sheet = ProductImport::readSheet();

    const ProductImport::Result stopped = ProductImport::importRows(db(), sheet, [](int done, int) { return done < 250; });
    EXPECT_TRUE(stopped.cancelled);
    // Stopped at row 250, with refusals already met on the way, the table still holds only the p10
    // stored above.
    EXPECT_EQ(count(QStringLiteral("Esto_ESTO")), 1);

    const ProductImport::Result result = ProductImport::importRows(db(), sheet);
    // 450 rows less 1 without a code, 2 already registered and 3 refused leaves 444.
    EXPECT_EQ(result.imported, 444);
    EXPECT_EQ(result.existing, 2);
    EXPECT_EQ(result.failed, 3);
    EXPECT_EQ(result.unfit, 2);  // the CUSTO of row 160 in both its columns; row 210's was refused
    QStringList codes;
    for (RecordSet rs = db().query(QStringLiteral("SELECT \"CODIGO\" FROM \"Esto_ESTO\"")); !rs.eof(); rs.moveNext())
        codes << rs.text(0);
    // The query sets no order, so both lists are sorted before they are compared.
    codes.sort();
    expected.sort();
    EXPECT_EQ(codes, expected);
    // The refused row 150 didn't use up its code, so row 151 could take it. For P5 the first row
    // wins and row 20 is dropped.
    EXPECT_EQ(stored(QStringLiteral("p150"), QStringLiteral("E5")), QStringLiteral("ITEM 151"));
    EXPECT_EQ(stored(QStringLiteral("P5"), QStringLiteral("E5")), QStringLiteral("ITEM 5"));
}

TEST_F(ImportTest, UnfitValuesAndAMissingWorkbook)
{
    importa missing;
    dialogs->answer(Dialogs::Answer::Ok);
    missing.Command1->click();
    EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("Não foi possível abrir a planilha dados.xls")));
    EXPECT_EQ(count(QStringLiteral("Esto_ESTO")), 0);

    QVariantList row = fullRow();
    row[4] = "caro";  // CUSTO is an amount
    workbook({row});
    dialogs->answer(Dialogs::Answer::Ok);
    // The same window is used again after the failed attempt: the workbook is looked for at each
    // click.
    missing.Command1->click();
    // One bad cell counts twice because the cost is written to two columns. The product is still
    // imported, with those columns left empty.
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Importação realizada.\n\nProdutos importados: 1\n"
                                                     "Valores fora do formato, gravados em branco: 2"));
    EXPECT_EQ(stored(QStringLiteral("123"), QStringLiteral("E8")), QStringLiteral("<null>"));
}

TEST_F(ImportTest, CodesPaddedToSixDigitsKeepOthersApart)
{
    struct Case {
        const char *code, *padded;
    } cases[] = {{"123", "000123"}, {"1", "000001"}, {"123456", "123456"}, {"1234567", "1234567"}, {"A12", "A12"}, {"", ""}};
    // Only codes made up of digits are padded. Longer ones aren't cut, and an empty code doesn't
    // become 000000.
    for (const Case &c : cases)
        EXPECT_EQ(ProductImport::sixDigits(QLatin1String(c.code)), QLatin1String(c.padded)) << c.code;
    // 5 and 07 would become codes that other products already have; 8 has a free one.
    product(QStringLiteral("5"), QStringLiteral("CINCO"), QStringLiteral("0"));
    product(QStringLiteral("000005"), QStringLiteral("JÁ TEM"), QStringLiteral("0"));
    product(QStringLiteral("07"), QStringLiteral("SETE"), QStringLiteral("0"));
    product(QStringLiteral("000007"), QStringLiteral("JÁ TEM SETE"), QStringLiteral("0"));
    product(QStringLiteral("8"), QStringLiteral("OITO"), QStringLiteral("0"));

    // The button names the codes it left as they were.
    importa form;
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command2->click();
    // Only the codes left unchanged are named. The clash of 5 and 07 doesn't keep 8 from becoming
    // 000008.
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Os códigos a seguir não foram alterados, pois o código com seis "
                                                     "dígitos já pertence a outro produto: 5, 07."));
    EXPECT_EQ(count(QStringLiteral("Esto_ESTO"), QStringLiteral("\"CODIGO\" = '5'")), 1);
    EXPECT_EQ(count(QStringLiteral("Esto_ESTO"), QStringLiteral("\"CODIGO\" = '000008'")), 1);
    // Clears the earlier message so that the empty box list below speaks for the next click alone.
    dialogs->clear();
    // Leaves 5 and 000005, the two products the counts below refer to.
    db().execute(QStringLiteral("DELETE FROM \"Esto_ESTO\" WHERE \"CODIGO\" IN ('07', '000007', '000008')"));

    // Without the maintenance right the button asks nothing and changes nothing.
    form.Command3->click();
    EXPECT_TRUE(dialogs->boxes().isEmpty());
    EXPECT_EQ(count(QStringLiteral("Esto_ESTO")), 2);

    Session::current().granted = {QStringLiteral("Manutenção na base")};
    dialogs->answer(Dialogs::Answer::Yes);
    // A No to the second question keeps the products, even after a Yes to the first.
    dialogs->answer(Dialogs::Answer::No);
    form.Command3->click();
    EXPECT_EQ(count(QStringLiteral("Esto_ESTO")), 2);
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Yes);
    form.Command3->click();
    EXPECT_EQ(count(QStringLiteral("Esto_ESTO")), 0);
    // Unlike the delete button of the readjustment window, this one leaves the program running and
    // needs no third answer.
    EXPECT_EQ(quitCalls, 0);
}
