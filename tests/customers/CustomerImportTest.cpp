/*
 * Writes small workbooks, imports them as customers and compares the stored records, the window
 * and its messages. A test either calls readSheet and importRows directly or presses Command1 of
 * importa2, which reads the workbook anew on each press. A row with a name becomes a customer
 * under the next free code, and its CNPJ and CPF are normalised or left NULL on the way. The
 * workbook must therefore be saved, and the dialog answer queued, before the press. Refused
 * inserts, damaged files and long sheets are covered too, as is the use of imported documents by
 * the registry and a report.
 */
#include "CustomersFixture.h"
#include "FocusEvents.h"
#include "core/Forms.h"
#include "customers/Cadastro.h"
#include "customers/CustomerImport.h"
#include "customers/IMPE.h"
#include "customers/importa2.h"
#include "support/RecordingPrinter.h"
#include "support/XlsWriter.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QMap>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QSet>
#include <QTimer>

namespace {
// The order matters: row() below fills positions 0, 10 and 11 as name, CNPJ and CPF, and several
// tests write whole rows by position. The window test expects the same 14 columns.
const QVariantList kHeader{"NomeRazao", "NomeFantasia", "Telefone1", "Telefone2", "Endereco", "numero", "bairro",
                           "cidade",    "uf",           "cep",       "CNPJ",      "CPF",      "email",  "observacoes"};
} // namespace

class CustomerImportTest : public CustomersTest {
protected:
    // The defaults are the sheet and file name the import looks for. Saving again under the same
    // name replaces the workbook, which tests use to change the sheet between two imports.
    void workbook(const QList<QVariantList> &rows, const QString &sheet = QStringLiteral("Plan1"),
                  const QString &name = QStringLiteral("dados1.xls"))
    {
        XlsWriter book;
        book.addSheet(sheet, rows);
        ASSERT_TRUE(book.save(QDir(folder()).filePath(name)));
    }
    // The stored customer, column -> text, "<null>" for NULL.
    QString stored(const QString &code, const QString &column)
    {
        // Keeps three outcomes apart: no such customer, a NULL column and an empty text. The last
        // two differ on purpose, as an empty cell may store an empty text while a column the sheet
        // lacks stores NULL.
        RecordSet rs = db().query(QStringLiteral("SELECT * FROM \"Cada_CADA\" WHERE \"CODIGO\" = ?"), {code});
        if (rs.eof()) return QStringLiteral("<no customer>");
        return rs.isNull(column) ? QStringLiteral("<null>") : rs.text(column);
    }
    // One sheet cell and what the import stores for it.
    struct Cell {
        // The type counts as well as the value: a double becomes a number cell, which cannot hold
        // leading zeros, and a string becomes a text cell.
        QVariant cell;
        QString stored;
    };
    // Imports one row per case with the cell in `sheetColumn` and checks the stored column.
    void expectStored(const QString &sheetColumn, const QString &customerColumn, const QList<Cell> &cases)
    {
        // The name column is there because a row without a name is not imported.
        QList<QVariantList> rows{{"NomeRazao", sheetColumn}};
        for (const Cell &c : cases) rows << QVariantList{"Cliente", c.cell};
        workbook(rows);
        // Each case must give a customer, even when its document is rejected; otherwise the codes
        // counted below would no longer line up with the cases.
        ASSERT_EQ(CustomerImport::importRows(db(), CustomerImport::readSheet()).imported, int(cases.size()));
        // Codes are the case's position padded to five digits, so the first case is read from
        // 00001. This needs a table without customers when the helper is called.
        int code = 0;
        for (const Cell &c : cases)
            EXPECT_EQ(stored(QStringLiteral("%1").arg(++code, 5, 10, QLatin1Char('0')), customerColumn), c.stored)
                << c.cell.toString().toStdString();
    }
    // A sheet row under kHeader with a name and its documents, the other cells empty.
    static QVariantList row(const char *name, const QVariant &cnpj, const QVariant &cpf = QVariant())
    {
        // Cells not set below remain invalid variants, which stand for empty cells.
        QVariantList cells(kHeader.size());
        cells[0] = QString::fromUtf8(name);
        cells[10] = cnpj;
        cells[11] = cpf;
        return cells;
    }
    // Gives code and name per customer in code order, so one comparison checks the count, the
    // numbering and the names. Names are not trimmed, so leading spaces show.
    QStringList codesAndNames()
    {
        QStringList list;
        RecordSet rs = db().query(QStringLiteral("SELECT * FROM \"Cada_CADA\" ORDER BY \"CODIGO\""));
        for (; !rs.eof(); rs.moveNext()) list << rs.text("CODIGO") + QLatin1Char(' ') + rs.text("A1");
        return list;
    }
};

TEST_F(CustomerImportTest, storesTheCnpjInTheRegistrysLayoutOrNull)
{
    // Separators and spaces are dropped, and 14 digits are laid out as eight, four and two:
    // 12345678000195 gives 12345678/0001-95. Thirteen digits get one zero in front, but 123 is too
    // short to be filled up. A letter rejects the whole cell: 1234567800019A has thirteen digits,
    // and dropping the A would turn it into another number.
    const QList<Cell> cases{
        {"12345678000195", "12345678/0001-95"},
        {"1234567000195", "01234567/0001-95"},     // a number cell lost its leading zero
        {1234567000195.0, "01234567/0001-95"},     // the same, as a number cell
        {"11.222.333/0001-81", "11222333/0001-81"},  // already formatted
        {" 11 222 333/0001-81 ", "11222333/0001-81"},
        {"11,222,333,0001,81", "11222333/0001-81"},
        {"", "<null>"},
        {"123", "<null>"},
        {"ABC", "<null>"},
        {"123456780001951", "<null>"},  // fifteen digits
        {"1234567800019A", "<null>"},
    };
    expectStored(QStringLiteral("CNPJ"), QStringLiteral("A23"), cases);
}

TEST_F(CustomerImportTest, keepsTheCpfAsFoundGivingANumberCellItsLeadingZeros)
{
    // Only a cell made of digits alone is filled up to eleven, so 191 becomes 00000000191.
    // Anything with punctuation or letters, or with more digits, is kept as it stands; unlike a
    // CNPJ, it is not rejected. Blank cells give NULL.
    const QList<Cell> cases{
        {"123.456.789-09", "123.456.789-09"},
        {1234567890.0, "01234567890"},
        {"191", "00000000191"},
        {"12345678909", "12345678909"},
        {"123456789012", "123456789012"},  // longer: as found
        {"CPF 123", "CPF 123"},
        {"", "<null>"},
        {"   ", "<null>"},
    };
    expectStored(QStringLiteral("CPF"), QStringLiteral("A24"), cases);
}

TEST_F(CustomerImportTest, importedDocumentsAreFoundByTheRegistryAndListedWithoutGarbage)
{
    // Bia's number cells lack a leading zero in both documents. Caio and Davi have the same CNPJ
    // in two notations, which gives the duplicate looked up below.
    workbook({kHeader, row("Ana", QVariant(), "123.456.789-09"), row("Bia", 1222333000181.0, 1234567890.0),
              row("Caio", "11.222.333/0001-81"), row("Davi", "11222333000181")});
    dialogs->answer(Dialogs::Answer::Ok);
    importa2 form;
    form.Command1->click();
    EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("Importação realizada.")));
    EXPECT_EQ(stored("00001", "A23"), QStringLiteral("<null>"));
    EXPECT_EQ(stored("00001", "A24"), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(stored("00002", "A23"), QStringLiteral("01222333/0001-81"));
    EXPECT_EQ(stored("00002", "A24"), QStringLiteral("01234567890"));
    EXPECT_EQ(stored("00003", "A23"), QStringLiteral("11222333/0001-81"));
    EXPECT_EQ(stored("00004", "A23"), QStringLiteral("11222333/0001-81"));
    // The window keeps the CNPJ of the last row, Davi's, in its stored layout.
    EXPECT_EQ(form.CN->text(), QStringLiteral("11222333/0001-81"));

    // The registry shows the CNPJ, and its duplicate check matches the other row.
    Cadastro *customers = Forms::get<Cadastro>();
    customers->A1->setEditText(QStringLiteral("Caio"));
    // Leaving the name field asks about the customer found, so the answer is queued first. Yes
    // loads Caio's record, as the code 00003 then shows.
    dialogs->answer(Dialogs::Answer::Yes);
    leave(customers->A1);
    ASSERT_EQ(customers->NN->text(), QStringLiteral("00003"));
    EXPECT_EQ(customers->A23->text(), QStringLiteral("11222333/0001-81"));
    customers->A1->setEditText(QString());
    customers->A23->setText(QStringLiteral("11222333/0001-81"));
    // Here only the question matters: it proves that the CNPJ was found.
    dialogs->answer(Dialogs::Answer::No);
    leave(customers->A23);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("CNPJ encontrado, deseja consultar os dados do mesmo?"));
    // An exact comparison with the text the form shows. It finds both rows only because the import
    // stored both notations alike.
    RecordSet same = db().query(QStringLiteral("SELECT \"CODIGO\" FROM \"Cada_CADA\" WHERE \"A23\" = ? ORDER BY \"CODIGO\""),
                                {customers->A23->text()});
    QStringList codes;
    for (; !same.eof(); same.moveNext()) codes << same.text(0);
    EXPECT_EQ(codes, (QStringList{"00003", "00004"}));

    // The summary list by classification prints the CNPJ column empty for Ana.
    customers->A26->setEditText(QStringLiteral("CLIENTE"));
    IMPE *reports = Forms::get<IMPE>();
    reports->Option[int(CustomerReports::Option::ListByClassification)]->setChecked(true);
    dialogs->answer(Dialogs::Answer::No);
    reports->Imprime->click();
    ASSERT_EQ(printer->jobs.size(), 1);
    // The page is a flat list of items, so the last NOME seen is taken as the owner of the next
    // APELIDO item, which carries the CNPJ in this list. The pairing relies on the name coming
    // first in each line.
    QMap<QString, QString> cnpjByName;
    for (const Page &page : printer->jobs[0].pages) {
        QString name;
        for (const PageItem &item : page.items) {
            if (item.source == QLatin1String("NOME")) name = item.text;
            if (item.source == QLatin1String("APELIDO")) cnpjByName.insert(name, item.text);
        }
    }
    // The fallback text separates an empty CNPJ from Ana missing in the report; a plain lookup
    // would give an empty string for both.
    EXPECT_EQ(cnpjByName.value(QStringLiteral("Ana"), QStringLiteral("<none>")), QString());
    EXPECT_EQ(cnpjByName.value(QStringLiteral("Bia")), QStringLiteral("01222333/0001-81"));
    EXPECT_EQ(cnpjByName.size(), 4);
}

TEST_F(CustomerImportTest, theClosingMessageSaysHowManyDocumentsWereNotStored)
{
    const QString imported = QStringLiteral("Importação realizada.\n\nClientes importados: %1");
    struct Case {
        const char *what;
        QList<QVariantList> rows;
        QString message;
    };
    // Only a filled cell that cannot be laid out counts. In the first case these are 123 and ABC,
    // hence 2; the empty cell, the blanks and the text CPF 123, which is stored as found, do not
    // count. The message has a singular form for one document and drops the line for none.
    const QList<Case> cases = {
        {"two CNPJs that cannot be laid out",
         {kHeader, row("Ana", "12345678000195"), row("Bia", "123"), row("Caio", "ABC", "CPF 123"), row("Davi", ""),
          row("Eva", "11.222.333/0001-81"), row("Fábio", "   ")},
         imported.arg(6) + QStringLiteral("\n2 documentos (CPF/CNPJ) inválidos não foram gravados.")},
        {"one", {kHeader, row("Gil", "123456780001951")},
         imported.arg(1) + QStringLiteral("\n1 documento (CPF/CNPJ) inválido não foi gravado.")},
        {"none", {kHeader, row("Hugo", 1234567000195.0, 1234567890.0)}, imported.arg(1)},
    };
    importa2 form;
    for (const Case &c : cases) {
        workbook(c.rows);
        // Empties the record of messages, so that the comparison below sees this case alone.
        dialogs->clear();
        dialogs->answer(Dialogs::Answer::Ok);
        form.Command1->click();
        EXPECT_EQ(dialogs->messages(), QStringList{c.message}) << c.what;
    }
    // Every row was imported; a document that could not be laid out is stored empty.
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 8);
    // The codes run on over the three imports, so 00001 to 00006 belong to the first case.
    EXPECT_EQ(stored("00002", "A1"), QStringLiteral("Bia"));
    EXPECT_EQ(stored("00002", "A23"), QStringLiteral("<null>"));
    EXPECT_EQ(stored("00003", "A23"), QStringLiteral("<null>"));
    EXPECT_EQ(stored("00003", "A24"), QStringLiteral("CPF 123"));
    EXPECT_EQ(stored("00005", "A23"), QStringLiteral("11222333/0001-81"));
}

TEST_F(CustomerImportTest, everyNamedRowBecomesACustomerUnderTheNextCode)
{
    // Numbering goes on after the highest code, so the import starts at 00008 and does not fill
    // the codes below 00007. A row with the same name below shows that names are not checked for
    // duplicates.
    customer("00007", "Já cadastrado");
    // Mixes the cell kinds: numbers for a telephone and a house number, a row without a name, rows
    // shorter than the header and a date in the email column.
    workbook({kHeader,
              {"Ana Souza", "Aninha", "3333-1111", 33332222, "Rua A", 120, "Centro", "Vitória", "ES", "29000-000",
               "12345678000195", "12345678909", "ana@x.com", "boa cliente"},
              {QVariant(), "sem nome"},
              {"Já cadastrado", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
               QVariant(), QVariant(), 1234567000195.0},
              {"  Caio  ", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
               QVariant(), QVariant(), "", "", QDate(2024, 2, 29)}});
    const CustomerImport::Result result = CustomerImport::importRows(db(), CustomerImport::readSheet());
    EXPECT_EQ(result.imported, 3);
    EXPECT_EQ(result.failed, 0);
    // The row without a name takes no code. Caio's entry has three spaces: the separator and the
    // two that belong to the stored name.
    EXPECT_EQ(codesAndNames(), (QStringList{"00007 Já cadastrado", "00008 Ana Souza", "00009 Já cadastrado", "00010   Caio  "}));

    // A3 and A26 have no column in the sheet; the import fills them itself, with 15/03/2025 and
    // CLIENTE. The columns expected as NULL are the ones it does not touch.
    const struct {
        const char *column, *text;
    } ana[] = {
        {"A2", "Aninha"}, {"A3", "15/03/2025"}, {"A4", "3333-1111"}, {"A5", "33332222"}, {"A9", "Rua A"},
        {"A10", "120"}, {"A11", "Centro"}, {"A12", "Vitória"}, {"A13", "ES"}, {"A14", "29000-000"},
        {"A15", "ana@x.com"}, {"A23", "12345678/0001-95"}, {"A24", "12345678909"}, {"A26", "CLIENTE"},
        {"A36", "boa cliente"}, {"A6", "<null>"}, {"A8", "<null>"}, {"A18", "<null>"}, {"A34", "<null>"},
        {"NOME", "<null>"}, {"A42", "<null>"},
    };
    for (const auto &c : ana) EXPECT_EQ(stored("00008", QLatin1String(c.column)), QString::fromUtf8(c.text)) << c.column;
    EXPECT_EQ(stored("00009", "A23"), QStringLiteral("01234567/0001-95"));
    EXPECT_EQ(stored("00009", "A2"), QString());  // an empty cell gives an empty text
    EXPECT_EQ(stored("00010", "A23"), QStringLiteral("<null>"));
    EXPECT_EQ(stored("00010", "A24"), QStringLiteral("<null>"));
    EXPECT_EQ(stored("00010", "A15"), QStringLiteral("29/02/2024"));  // a date cell as its text
}

TEST_F(CustomerImportTest, aColumnTheSheetLacksLeavesItsCustomerColumnEmpty)
{
    // The column Outra matches nothing in the import and is passed over.
    workbook({{"NomeRazao", "cidade", "Outra"}, {"Ana", "Serra", "x"}});
    EXPECT_EQ(CustomerImport::importRows(db(), CustomerImport::readSheet()).imported, 1);
    EXPECT_EQ(stored("00001", "A12"), QStringLiteral("Serra"));
    // NULL and not an empty text, since the sheet has no such columns at all.
    for (const char *column : {"A2", "A4", "A23", "A24", "A15", "A36"})
        EXPECT_EQ(stored("00001", QLatin1String(column)), QStringLiteral("<null>")) << column;

    // Without the name column no row has a name: nothing is added.
    workbook({{"Nome", "cidade"}, {"Bia", "Serra"}});
    // The heading must be NomeRazao; Nome is not taken for it. The count below stays at the one
    // customer of the first import.
    EXPECT_EQ(CustomerImport::importRows(db(), CustomerImport::readSheet()).imported, 0);
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 1);
}

TEST_F(CustomerImportTest, aRowTheDatabaseRefusesIsSkippedAndCounted)
{
    workbook({{"NomeRazao"}, {"Ana"}, {"RECUSADO"}, {"Bia"}});
    // Makes the database itself reject the insert of this name, so the row fails at the write and
    // not in a check of the import.
    refuseWrites(QStringLiteral("INSERT"), QStringLiteral("Cada_CADA"), QStringLiteral("NEW.\"A1\" = 'RECUSADO'"));
    const CustomerImport::Result result = CustomerImport::importRows(db(), CustomerImport::readSheet());
    EXPECT_EQ(result.imported, 2);
    EXPECT_EQ(result.failed, 1);
    // Bia gets 00002: the refused row leaves no gap in the codes.
    EXPECT_EQ(codesAndNames(), (QStringList{"00001 Ana", "00002 Bia"}));
    EXPECT_EQ(CustomerImport::message(result),
              QStringLiteral("Importação realizada.\n\nClientes importados: 2\nLinhas não gravadas: 1"));
}

TEST_F(CustomerImportTest, refusedRowsAmongManyAreUndoneAloneAndTakeNoCode)
{
    // Enough rows for several batches on the server; refused rows early and late in
    // a batch, two together and the last one; a refused row's bad CNPJ is not counted.
    customer("00007", "Já cadastrado");
    // Positions count the data rows from 0, without the header.
    const QSet<int> refused{5, 150, 210, 211, 449};
    QList<QVariantList> rows{{"NomeRazao", "CNPJ"}};
    for (int i = 0; i < 450; ++i) {
        // Row 300 has no name, so it is neither imported nor counted as failed.
        const QVariant name = refused.contains(i) ? QVariant("RECUSADO") : i == 300 ? QVariant() : QVariant(QStringLiteral("Cliente %1").arg(i));
        // Rows 160 and 210 both carry a CNPJ that cannot be laid out, but 210 is also refused.
        rows << QVariantList{name, i == 160 || i == 210 ? QVariant("123") : QVariant()};
    }
    workbook(rows);
    refuseWrites(QStringLiteral("INSERT"), QStringLiteral("Cada_CADA"), QStringLiteral("NEW.\"A1\" = 'RECUSADO'"));

    QMap<int, QString> shown;  // the last code the window was shown for each row
    // The callback overwrites the entry, so a row reported more than once keeps its last code.
    // That one has to match the stored code.
    const CustomerImport::Result result = CustomerImport::importRows(
        db(), CustomerImport::readSheet(), [&](int row, int, const QString &code, const QString &) { shown[row] = code; });
    // 450 rows less 5 refused and 1 without a name. Of the two bad documents only row 160's
    // counts, as its customer was stored.
    EXPECT_EQ(result.imported, 444);
    EXPECT_EQ(result.failed, 5);
    EXPECT_EQ(result.invalidDocuments, 1);

    QStringList expected{"00007 Já cadastrado"};
    // Rebuilds the numbering by hand: rows 0 to 4 take 00008 to 00012, row 5 is refused and row 6
    // takes 00013.
    int code = 8;
    for (int i = 0; i < 450; ++i) {
        if (refused.contains(i) || i == 300) continue;
        const QString key = QStringLiteral("%1").arg(code++, 5, 10, QLatin1Char('0'));
        expected << key + QStringLiteral(" Cliente %1").arg(i);
        EXPECT_EQ(shown.value(i), key) << i;
    }
    EXPECT_EQ(codesAndNames(), expected);
    // The only CNPJ text in the sheet was 123, so nothing may have been stored in this column.
    EXPECT_EQ(count(QStringLiteral("Cada_CADA"), QStringLiteral("\"A23\" IS NOT NULL")), 0);
}

TEST_F(CustomerImportTest, theWindowShowsTheSheetAndImportsItOnEveryPress)
{
    // This workbook exists when the window opens, yet the grid is expected to have its headings
    // and no rows.
    workbook({kHeader, {"Ana", "Aninha"}, {"Bia", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                            QVariant(), QVariant(), QVariant(), QVariant(), "11222333000181"}});
    importa2 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Importação de dados para clientes"));
    ASSERT_EQ(form.DBGrid1->columnCount(), 14);
    // The grid has headings of its own: NomeRazao of the sheet appears under a longer caption.
    EXPECT_EQ(form.DBGrid1->horizontalHeaderItem(0)->text(), QStringLiteral("Nome - Razão Social"));
    EXPECT_EQ(form.DBGrid1->horizontalHeaderItem(13)->text(), QStringLiteral("observacoes"));
    EXPECT_EQ(form.DBGrid1->rowCount(), 0);  // the workbook is read when the import starts

    // Saved to the workbook after the window opened: the import takes it and shows it.
    workbook({kHeader, {"Ana", "Aninha"}, {"Bia"}, {"Caio", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                                      QVariant(), QVariant(), QVariant(), QVariant(), "11222333000181"}});
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Importação realizada.\n\nClientes importados: 3"));
    ASSERT_EQ(form.DBGrid1->rowCount(), 3);
    EXPECT_EQ(form.DBGrid1->item(0, 1)->text(), QStringLiteral("Aninha"));
    // The grid shows the cell as it is in the sheet, while CN below shows the same CNPJ as stored.
    EXPECT_EQ(form.DBGrid1->item(2, 10)->text(), QStringLiteral("11222333000181"));
    EXPECT_EQ(form.CD->text(), QStringLiteral("00003"));
    EXPECT_EQ(form.CN->text(), QStringLiteral("11222333/0001-81"));
    // The form is not shown in this test, so isVisible() would be false for any field.
    // isVisibleTo() tells whether the field itself is hidden.
    EXPECT_FALSE(form.CN->isVisibleTo(&form));

    // Pressed again, the same rows are added again.
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command1->click();
    // Nothing marks a row as already imported, so a second press adds them again under the
    // following codes.
    EXPECT_EQ(codesAndNames(), (QStringList{"00001 Ana", "00002 Bia", "00003 Caio", "00004 Ana", "00005 Bia", "00006 Caio"}));
    EXPECT_EQ(form.CN->text(), QStringLiteral("11222333/0001-81"));
}

TEST_F(CustomerImportTest, aLongSheetKeepsTheWindowPaintingWhileItIsStored)
{
    QList<QVariantList> rows{kHeader};
    for (int i = 1; i <= 3000; ++i) rows << QVariantList{QStringLiteral("Cliente %1").arg(i)};
    workbook(rows);
    importa2 form;
    form.show();

    // A timer of the window's thread runs between slices of the import: what the
    // user sees is repainted meanwhile.
    QStringList seen;
    int progressMaximum = 0;
    QTimer watch;
    // Notes the code on display at each tick and looks the progress dialog up by its object name.
    // Its maximum is copied at once, because the dialog may be gone when the click returns.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        seen << form.CD->text();
        if (auto *progress = form.findChild<QProgressDialog *>(QStringLiteral("progress")))
            progressMaximum = progress->maximum();
    });
    // An interval of 0 fires whenever the event loop runs. The click does not return before the
    // import ends, so the ticks depend on events being processed inside it.
    watch.start(0);
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command1->click();
    watch.stop();

    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Importação realizada.\n\nClientes importados: 3000"));
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 3000);
    // The label reads 0 until a first code is shown, so such ticks say nothing about progress.
    seen.removeAll(QStringLiteral("0"));
    ASSERT_FALSE(seen.isEmpty());
    // Comparing texts works because the codes have five digits with leading zeros. A first value
    // below 03000 means the label changed on the way and not only at the end.
    EXPECT_LT(seen.first(), QStringLiteral("03000"));  // the code in progress showed during the import
    EXPECT_EQ(progressMaximum, 3000);  // a progress dialog over the sheet's rows
}

TEST_F(CustomerImportTest, aDamagedWorkbookGivesTheMessageAndTheWindowGoesOn)
{
    // Most of these seeds make the reading library crash on this workbook.
    const XlsWriter book = XlsWriter::damageSample();
    const QByteArray good = book.workbook();

    QList<QPair<QString, QByteArray>> damaged;
    // The seeds are fixed and named in each label, so a failure points to the bytes that caused
    // it.
    for (unsigned seed : {1u, 6u, 9u, 18u, 24u, 69u, 78u})
        damaged << qMakePair(QStringLiteral("seed %1").arg(seed), XlsWriter::damaged(good, seed));
    // From an empty file to one that lacks just its last byte; even that one must be refused as a
    // whole.
    for (int size : {0, 512, int(good.size()) / 2, int(good.size()) - 1})
        damaged << qMakePair(QStringLiteral("cut at %1").arg(size), good.left(size));

    importa2 form;
    const QString path = QDir(folder()).filePath(QStringLiteral("dados1.xls"));
    for (const auto &[what, bytes] : damaged) {
        // Writes the raw bytes straight over dados1.xls, and closes the file before the click so
        // that the import finds them complete.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        dialogs->clear();
        dialogs->answer(Dialogs::Answer::Ok);
        form.Command1->click();
        // One message per press, with nothing added. Only its beginning is compared, so further
        // text may follow it.
        ASSERT_EQ(dialogs->messages().size(), 1) << what.toStdString();
        EXPECT_TRUE(dialogs->lastMessage().startsWith(
            QStringLiteral("Não foi possível abrir a planilha dados1.xls (folha Plan1). Nenhum cliente foi importado.")))
            << what.toStdString() << ": " << dialogs->lastMessage().toStdString();
        EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 0) << what.toStdString();
    }

    // The sound workbook is then imported by the same window.
    ASSERT_TRUE(book.save(path));
    // The same window is used after all the failures, which shows that none of them left it unable
    // to import. The sample holds 600 named rows.
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command1->click();
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 600);
}

TEST_F(CustomerImportTest, aWorkbookThatCannotBeOpenedImportsNothing)
{
    // The order of the cases matters: the first needs a folder without a workbook, and the second
    // leaves one behind.
    struct Case {
        const char *what;
        std::function<void()> prepare;
    } cases[] = {
        {"no workbook", [] {}},
        {"no sheet Plan1", [this] { workbook({{"NomeRazao"}, {"Ana"}}, QStringLiteral("Planilha1")); }},
    };
    for (const Case &c : cases) {
        c.prepare();
        importa2 form;
        EXPECT_EQ(form.DBGrid1->rowCount(), 0) << c.what;
        dialogs->clear();
        dialogs->answer(Dialogs::Answer::Ok);
        form.Command1->click();
        ASSERT_EQ(dialogs->messages().size(), 1) << c.what;
        EXPECT_TRUE(dialogs->lastMessage().startsWith(
            QStringLiteral("Não foi possível abrir a planilha dados1.xls (folha Plan1). Nenhum cliente foi importado.")))
            << c.what;
        // The label still shows its starting value, so no row was reached.
        EXPECT_EQ(form.CD->text(), QStringLiteral("0"));
        EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 0) << c.what;
    }

    // The workbook is found whatever the case of its name.
    QFile::remove(QDir(folder()).filePath(QStringLiteral("dados1.xls")));
    // The other workbook is removed first, since where file names are case-sensitive both would
    // exist side by side. The sheet is named plan1 here, so its case is ignored too.
    workbook({{"NomeRazao"}, {"Ana"}}, QStringLiteral("plan1"), QStringLiteral("DADOS1.XLS"));
    EXPECT_EQ(CustomerImport::importRows(db(), CustomerImport::readSheet()).imported, 1);
}
