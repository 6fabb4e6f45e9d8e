/*
 * Drives the stock entry and exit form ENTRADA through its widgets and compares the grids, the
 * totals and the stored records. A document goes from header and typed lines into Grid1 with
 * Command9, has its header amounts totalled by Command4, and is saved by Command16, which moves
 * the stock and opens the CDFOR instalment dialog. Other tests fill the same form from an order or
 * an NF-e file, or reopen and delete saved documents. Message answers and modal handlers must be
 * set up before the dialog they serve, because it runs inside the click.
 */
#include "StockFixture.h"
#include "core/Grids.h"
#include "customers/FocusEvents.h"

#include "core/Session.h"
#include "core/TypeAhead.h"
#include "products/CDFOR.h"
#include "products/ENTRADA.h"
#include "products/FrmNFe.h"
#include "platform/ReportPreview.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

// Path of a sample file in the tests' source tree. TOLVANE_TESTS_DIR must be a string literal,
// since it is joined to the next one at compile time.
QString fixture(const QString &name)
{
    return QStringLiteral(TOLVANE_TESTS_DIR "/products/data/") + name;
}

// Gives each test two registered products, one supplier and a new form. Product 000001 has stock 5
// and cost 100, 000002 has stock 1 and cost 10, and the expected stocks and totals below start
// from these.
class StockFormTest : public StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        product(QStringLiteral("000001"), QStringLiteral("HD 500GB"), QStringLiteral("5"),
                {{QStringLiteral("E8"), QStringLiteral("100")}, {QStringLiteral("E2"), QStringLiteral("FORN-HD")},
                 {QStringLiteral("E3"), QStringLiteral("7891234567895")}});
        product(QStringLiteral("000002"), QStringLiteral("MOUSE"), QStringLiteral("1"), {{QStringLiteral("E8"), QStringLiteral("10")}});
        insert(QStringLiteral("FORNEX_CLI"), {{QStringLiteral("a2"), QStringLiteral("OMEGA LTDA")}});
        form = new ENTRADA;
    }
    void TearDown() override
    {
        // The form goes first, while what the base fixture set up is still there.
        delete form;
        StockTest::TearDown();
    }
    void typeHeader(const QString &supplier = QStringLiteral("OMEGA LTDA"), const QString &number = QStringLiteral("4567"))
    {
        form->A2->setCurrentText(supplier);
        form->A3->setCurrentText(number);
    }
    // Types a line the way the user does: quantity, code (leaving the box looks the product up), cost.
    void typeLine(const QString &quantity, const QString &code, const QString &cost = {})
    {
        // The cost must be set last: leaving A6 looks the product up and puts the registered cost
        // in A8, which would replace one typed earlier. Without a cost argument the proposed one
        // stays.
        form->A5->setText(quantity);
        form->A6->setCurrentText(code);
        leave(form->A6);
        if (!cost.isEmpty()) form->A8->setText(cost);
    }
    ENTRADA *form = nullptr;
};

} // namespace

TEST_F(StockFormTest, LoadShowsAnEmptyEntryDocumentWithTheListsFilled)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Cadastro de  Estoque ( Entrada / Saída )"));
    EXPECT_EQ(form->A1->currentText(), QStringLiteral("ENTRADA"));
    // The tests run with a fixed today, which is also the date a document with an invalid date is
    // saved under.
    EXPECT_EQ(form->A4->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(form->A5->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form->A9->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form->TTLL->text(), QStringLiteral("0,00"));
    // The product and supplier boxes offer what begins with the text they show (here all).
    for (QComboBox *box : {form->A7, form->A6, form->A2, form->Combo1}) TypeAhead::refresh(box);
    EXPECT_EQ(form->A7->itemText(0), QStringLiteral("HD 500GB"));
    EXPECT_EQ(form->Combo1->itemText(0), QStringLiteral("HD 500GB"));
    EXPECT_EQ(form->A6->itemText(1), QStringLiteral("000002"));
    EXPECT_EQ(form->A2->itemText(0), QStringLiteral("OMEGA LTDA"));
    EXPECT_EQ(form->Grid1->horizontalHeaderItem(8)->text(), QStringLiteral("UNID."));

    // Typed text narrows what the boxes offer.
    form->A7->setEditText(QStringLiteral("mo"));
    form->A6->setEditText(QStringLiteral("000001"));
    for (QComboBox *box : {form->A7, form->A6}) TypeAhead::refresh(box);
    EXPECT_EQ(form->A7->count(), 1);
    EXPECT_EQ(form->A7->itemText(0), QStringLiteral("MOUSE"));
    EXPECT_EQ(form->A6->count(), 1);
}

TEST_F(StockFormTest, AddingLinesChecksTheHeaderAndKeepsTheTotals)
{
    dialogs->answer(Dialogs::Answer::Ok);
    // The header is checked supplier first, then document number; each missing one stops the line
    // from being added and brings its own message.
    form->Command9->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Primeiro informe o nome do fornecedor."));
    form->A2->setCurrentText(QStringLiteral("OMEGA LTDA"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command9->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Primeiro informe o número do documento."));
    form->A3->setCurrentText(QStringLiteral("1"));

    // A quantity of "0" or a missing code adds nothing and says nothing.
    typeLine(QStringLiteral("0"), QStringLiteral("000002"));
    form->Command9->click();
    EXPECT_EQ(form->Grid1->rowCount(), 0);

    // An empty quantity is one; the registered cost is proposed, so nothing is asked.
    typeLine(QString(), QStringLiteral("000002"));
    EXPECT_EQ(form->A7->currentText(), QStringLiteral("MOUSE"));
    // E30 shows the stock of the product found, here 1, as an amount of 1,00.
    EXPECT_EQ(form->E30->value(), Money::fromCents(100));
    form->Command9->click();
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    // Quantity, code, description, unit cost and line total; the remaining columns stay empty for
    // this typed line.
    EXPECT_EQ(Grids::row(form->Grid1, 0), (QStringList{QStringLiteral("1"), QStringLiteral("000002"), QStringLiteral("MOUSE"),
                                                QStringLiteral("10,00"), QStringLiteral("10,00"), QString(), QString(),
                                                QString(), QString()}));
    EXPECT_TRUE(form->A5->isBlank());
    EXPECT_EQ(form->A6->currentText(), QString());

    // A cost under one real: its line total shows no digit before the comma.
    typeLine(QStringLiteral("1"), QStringLiteral("000002"), QStringLiteral("0,50"));
    // No keeps the registered 10 but still adds the line at the typed 0,50, so the total becomes
    // 10,00 + 0,50.
    dialogs->answer(Dialogs::Answer::No);
    form->Command9->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("O valor de custo é diferente do cadastro, deseja atualizar o mesmo?"));
    EXPECT_EQ(Grids::row(form->Grid1, 1).value(4), QStringLiteral(",50"));
    EXPECT_EQ(column(QStringLiteral("000002"), QStringLiteral("E8")), QStringLiteral("10"));
    EXPECT_EQ(form->NR2->text(), QStringLiteral("2"));
    EXPECT_EQ(form->A9->text(), QStringLiteral("10,50"));
    EXPECT_EQ(form->TTLL->text(), QStringLiteral("10,50"));

    // A decimal quantity; the grid shows it as typed.
    typeLine(QStringLiteral("1,5"), QStringLiteral("000002"));
    form->Command9->click();
    EXPECT_EQ(Grids::row(form->Grid1, 2).value(0), QStringLiteral("1,5"));
    EXPECT_EQ(Grids::row(form->Grid1, 2).value(4), QStringLiteral("15,00"));
    EXPECT_EQ(form->TTLL->value(), Money::fromCents(2550));
}

TEST_F(StockFormTest, TypedCostCanUpdateTheRegistry)
{
    typeHeader();
    // 120,00 differs from the registered 100, so the form asks. Yes writes the typed cost to both
    // E8 and E19, and the line comes to 2 x 120,00.
    typeLine(QStringLiteral("2"), QStringLiteral("000001"), QStringLiteral("120,00"));
    dialogs->answer(Dialogs::Answer::Yes);
    form->Command9->click();
    EXPECT_EQ(column(QStringLiteral("000001"), QStringLiteral("E8")), QStringLiteral("120"));
    EXPECT_EQ(column(QStringLiteral("000001"), QStringLiteral("E19")), QStringLiteral("120"));
    EXPECT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->TTLL->text(), QStringLiteral("240,00"));
}

TEST_F(StockFormTest, SupplierCodeOrBarcodeFindsTheProductAndShowsItsCode)
{
    // FORN-HD is the E2 of product 000001 and the long number its E3. Either one is replaced in A6
    // by the product's own code, which is what the line would then carry.
    for (const QString &typed : {QStringLiteral("FORN-HD"), QStringLiteral("7891234567895")}) {
        typeLine(QStringLiteral("1"), typed);
        EXPECT_EQ(form->A6->currentText(), QStringLiteral("000001"));
        EXPECT_EQ(form->A7->currentText(), QStringLiteral("HD 500GB"));
        EXPECT_EQ(form->A8->value(), Money::fromCents(10000));
        EXPECT_EQ(form->A8->text(), QStringLiteral("100,00"));
        // The cost comparison uses the cost of the product found.
        EXPECT_EQ(form->C2->currentText(), QStringLiteral("100"));
    }
    // A description alone finds the product too.
    form->A6->setCurrentText(QString());
    form->A7->setCurrentText(QStringLiteral("MOUSE"));
    leave(form->A7);
    EXPECT_EQ(form->A6->currentText(), QStringLiteral("000002"));
    // An unknown code keeps what was typed.
    typeLine(QStringLiteral("1"), QStringLiteral("ZZZ"));
    EXPECT_EQ(form->A6->currentText(), QStringLiteral("ZZZ"));
}

TEST_F(StockFormTest, RemovingALineKeepsEveryOtherLineWhole)
{
    // The order brings its own total of 30,00, which is 10,00 for each of the three lines.
    form->fillFromOrder(QStringLiteral("OMEGA LTDA"), Money::fromCents(3000),
                        {line(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("ITEM A")),
                         line(QStringLiteral("1"), QStringLiteral("B"), QStringLiteral("ITEM B")),
                         line(QStringLiteral("1"), QStringLiteral("C"), QStringLiteral("ITEM C"))});
    EXPECT_EQ(form->A2->currentText(), QStringLiteral("OMEGA LTDA"));
    EXPECT_EQ(Grids::row(form->Grid1, 2).value(5), QStringLiteral("NÃO"));
    EXPECT_EQ(form->A9->text(), QStringLiteral("30,00"));
    // NR2 is set here so that the removal has a count of 3 to lower.
    form->NR2->setText(QStringLiteral("3"));
    Q_EMIT form->Grid1->cellDoubleClicked(1, 0);
    ASSERT_EQ(form->Grid1->rowCount(), 2);
    // The line after the removed one moves up whole: A and C keep their own codes, and lines()
    // reads them back in the same order.
    EXPECT_EQ(Grids::row(form->Grid1, 0).value(1), QStringLiteral("A"));
    EXPECT_EQ(Grids::row(form->Grid1, 1).value(1), QStringLiteral("C"));
    EXPECT_EQ(form->NR2->text(), QStringLiteral("2"));
    EXPECT_EQ(form->A9->text(), QStringLiteral("20,00"));
    // The document total takes the line off and is written as the plain amount.
    EXPECT_EQ(form->TTLL->text(), QStringLiteral("20"));
    EXPECT_EQ(form->TTLL->value(), Money::fromCents(2000));
    EXPECT_EQ(form->lines().size(), 2);
    EXPECT_EQ(form->lines()[1].code, QStringLiteral("C"));
}

TEST_F(StockFormTest, TheDocumentStoresAndHandsOnTheFiguresItShows)
{
    typeHeader();
    // 0,33 x 1,5 twice: each line writes 0,50 and the totals 1,00, not 0,99.
    for (int i = 0; i < 2; ++i) {
        // 1,5 x 0,33 = 0,495, which is rounded to 0,50 before it is added to the totals.
        typeLine(QStringLiteral("1,5"), QStringLiteral("000002"), QStringLiteral("0,33"));
        dialogs->answer(Dialogs::Answer::No);  // the registered cost stays
        form->Command9->click();
    }
    // 1.234,50 x 0,125 = 154,3125, written 154,31; a cost typed 0,335 is written 0,34.
    typeLine(QStringLiteral("0,125"), QStringLiteral("000001"), QStringLiteral("1234,5"));
    dialogs->answer(Dialogs::Answer::No);
    form->Command9->click();
    typeLine(QStringLiteral("1"), QStringLiteral("000002"), QStringLiteral("0,335"));
    dialogs->answer(Dialogs::Answer::No);
    form->Command9->click();
    ASSERT_EQ(form->Grid1->rowCount(), 4);
    EXPECT_EQ(form->Grid1->item(0, 4)->text(), QStringLiteral(",50"));
    EXPECT_EQ(form->Grid1->item(2, 4)->text(), QStringLiteral("154,31"));
    EXPECT_EQ(form->Grid1->item(3, 3)->text(), QStringLiteral("0,34"));
    // 0,50 + 0,50 + 154,31 + 0,34 = 155,65: the totals are the sum of the figures shown.
    EXPECT_EQ(form->A9->text(), QStringLiteral("155,65"));
    EXPECT_EQ(form->TTLL->value(), Money::fromCents(15565));
    // Taking a line off takes what it showed.
    Q_EMIT form->Grid1->cellDoubleClicked(3, 0);
    EXPECT_EQ(form->A9->text(), QStringLiteral("155,31"));
    EXPECT_EQ(form->TTLL->value(), Money::fromCents(15531));
    // Totalised, a freight of 0,005 gives 155,315, written 155,32.
    form->V1->setText(QStringLiteral("0,005"));
    form->Command4->click();
    EXPECT_EQ(form->TTLL->value(), Money::fromCents(15532));

    QString handedOn;
    // The handler runs while the dialog is open inside the click below, and its cast relies on
    // Command16 opening CDFOR. Rejecting that dialog leaves the stock document saved, as the rows
    // read afterwards show.
    onModal([&](QDialog &dialog) {
        handedOn = static_cast<CDFOR &>(dialog).C3->text();
        dialog.reject();
    });
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command16->click();
    EXPECT_EQ(handedOn, QStringLiteral("155,32"));
    // Three rows, as the fourth line was taken off. Each carries its own A8 and A9 but the whole
    // document's TTLL, so 155,32 repeats. Money writes 0,50 where the grid writes ,50.
    RecordSet lines = db().query(QStringLiteral("SELECT A8, A9, TTLL FROM Movi_MOVI ORDER BY rowid"));
    QStringList stored;
    for (; !lines.eof(); lines.moveNext())
        stored << lines.money(QStringLiteral("A8")).format() + QLatin1Char(' ') + lines.money(QStringLiteral("A9")).format() +
                      QLatin1Char(' ') + lines.money(QStringLiteral("TTLL")).format();
    EXPECT_EQ(stored, (QStringList{QStringLiteral("0,33 0,50 155,32"), QStringLiteral("0,33 0,50 155,32"),
                                   QStringLiteral("1.234,50 154,31 155,32")}));
}

// The unit cost is multiplied before the line total is rounded, and the product's
// cost it is compared with and written to keeps its decimals.
TEST_F(StockFormTest, AUnitCostKeepsItsDecimalsAndTheRegisteredOneAsksNothing)
{
    product(QStringLiteral("000003"), QStringLiteral("PARAFUSO"), QStringLiteral("0"), {{QStringLiteral("E8"), QStringLiteral("1,2346")}});
    typeHeader();
    typeLine(QStringLiteral("8"), QStringLiteral("000003"));
    // The value keeps four decimals, 12346 ten-thousandths, while the text shows two. A
    // calculation made from the text would lose 0,0046 on each unit.
    EXPECT_EQ(form->A8->value(), Money::fromUnits(12346));
    EXPECT_EQ(form->A8->text(), QStringLiteral("1,23"));
    form->Command9->click();  // the registered cost: no question
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->Grid1->item(0, 3)->text(), QStringLiteral("1,23"));
    // 8 x 1,2346 is rounded once, at the end; from the shown 1,23 it would be 9,84.
    EXPECT_EQ(form->Grid1->item(0, 4)->text(), QStringLiteral("9,88"));  // 9,8768

    // A cost typed with three decimals: 8 x 0,125 = 1,00, and the registry takes it as typed.
    typeLine(QStringLiteral("8"), QStringLiteral("000003"), QStringLiteral("0,125"));
    // Yes stores the cost unrounded. Rounding it to 0,13 first would give a line of 1,04 instead
    // of 1,00.
    dialogs->answer(Dialogs::Answer::Yes);
    form->Command9->click();
    ASSERT_EQ(form->Grid1->rowCount(), 2);
    EXPECT_EQ(form->Grid1->item(1, 4)->text(), QStringLiteral("1,00"));
    EXPECT_EQ(column(QStringLiteral("000003"), QStringLiteral("E8")), QStringLiteral("0,125"));
    EXPECT_EQ(form->TTLL->value(), Money::fromCents(1088));
}

TEST_F(StockFormTest, TotaliseAddsTheHeaderAmounts)
{
    form->fillFromOrder(QStringLiteral("OMEGA LTDA"), Money::fromCents(10000), {});
    // V1, V2, V3, PP and CC are added and DD is taken off: 100,00 + 10,00 + 5,00 + 18,00 + 1,65 +
    // 7,60 - 2,25 = 140,00.
    form->V1->setText(QStringLiteral("10,00"));
    form->V2->setText(QStringLiteral("5,00"));
    form->V3->setText(QStringLiteral("18,00"));
    form->PP->setText(QStringLiteral("1,65"));
    form->CC->setText(QStringLiteral("7,60"));
    form->DD->setText(QStringLiteral("2,25"));
    form->Command4->click();
    EXPECT_EQ(form->TTLL->text(), QStringLiteral("140,00"));
    EXPECT_EQ(form->TTLL->value(), Money::fromCents(14000));
    form->V1->clear();
    leave(form->V1);
    EXPECT_EQ(form->V1->text(), QStringLiteral("0,00"));
}

TEST_F(StockFormTest, SavingMovesTheStockThenHandsThePurchaseToTheInstalmentDialog)
{
    // Supplier and number are empty too, but the check for lines comes first and its message is
    // the one shown.
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command16->click();
    EXPECT_EQ(dialogs->lastMessage(),
              QStringLiteral("Para movimentar o estoque, faça o lançamento do(s) produto(s) antes de confirmar."));
    typeHeader();
    typeLine(QStringLiteral("2"), QStringLiteral("000001"));
    form->Command9->click();
    form->A4->setText(QStringLiteral("31/02/2025"));  // not a date: today is saved

    bool shown = false;
    // Acts as the user in the instalment dialog, which receives date, supplier, total and number
    // from the form; one instalment of 200 covers the whole 2 x 100,00. The shown flag proves that
    // the handler ran, since its checks would otherwise be skipped without a failure.
    onModal([&](QDialog &dialog) {
        shown = true;
        auto &payments = static_cast<CDFOR &>(dialog);
        EXPECT_EQ(payments.C1->text(), QStringLiteral("15/03/2025"));
        EXPECT_EQ(payments.C2->text(), QStringLiteral("OMEGA LTDA"));
        EXPECT_EQ(payments.C3->text(), QStringLiteral("200,00"));
        EXPECT_EQ(payments.document(), QStringLiteral("4567"));
        payments.C6->setCurrentText(QStringLiteral("CONTAS"));
        payments.C5->setText(QStringLiteral("200"));
        payments.C7->setText(QStringLiteral("15/04/2025"));
        payments.Command14->click();
        payments.Command1->click();
    });
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command16->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada com sucesso."));
    // Command9 is disabled once the document is saved, so no further line can be added with it.
    // The stock goes from 5 to 7.
    EXPECT_FALSE(form->Command9->isEnabled());
    EXPECT_EQ(stock(QStringLiteral("000001")), QStringLiteral("7"));
    EXPECT_EQ(count(QStringLiteral("Contas_CADA"), QStringLiteral("\"D4\" = '4567' AND \"D9\" = 'OMEGA LTDA'")), 1);

    // The same supplier and number again.
    dialogs->answer(Dialogs::Answer::Ok);
    // Supplier and number identify an entry, so the repeat is refused and the two units are not
    // counted again.
    form->Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Esta entrada já foi confimada [Verifique]."));
    EXPECT_EQ(stock(QStringLiteral("000001")), QStringLiteral("7"));
}

TEST_F(StockFormTest, NfeFileFillsTheDocumentAndASecondFileReplacesIt)
{
    // A date typed before the import; neither file replaces it.
    form->A4->setText(QStringLiteral("01/03/2025"));
    // The file answer is queued inside the handler, just before the click in FrmNFe that asks for
    // it. The handler can hold file by reference because it runs inside the outer click, before
    // import returns.
    auto import = [this](const QString &file) {
        onModal([&](QDialog &dialog) {
            dialogs->answerFile(fixture(file));
            static_cast<FrmNFe &>(dialog).Command12->click();
        });
        form->Command12->click();
    };
    import(QStringLiteral("nfe-simples.xml"));
    import(QStringLiteral("nfe-three-items.xml"));
    // The grid holds the second file's items alone: importing again empties it instead of adding
    // to it.
    ASSERT_EQ(form->Grid1->rowCount(), 3);
    EXPECT_EQ(form->NR2->text(), QStringLiteral("3"));
    EXPECT_EQ(form->A2->currentText(), QStringLiteral("DISTRIBUIDORA DE INFORMÁTICA ÔMEGA LTDA"));
    EXPECT_EQ(form->A3->currentText(), QStringLiteral("83492756"));
    EXPECT_EQ(form->A4->text(), QStringLiteral("01/03/2025"));
    // The totals are the invoice's, not the sum of its lines.
    EXPECT_EQ(form->A9->text(), QStringLiteral("1.200,00"));
    // Total and header amounts come from the file as they are; Command4 is not clicked.
    EXPECT_EQ(form->TTLL->text(), QStringLiteral("1.234,56"));
    EXPECT_EQ(form->V1->text(), QStringLiteral("15,50"));
    EXPECT_EQ(form->PP->text(), QStringLiteral("19,80"));
    EXPECT_EQ(form->CC->text(), QStringLiteral("91,20"));
    EXPECT_EQ(form->DD->text(), QStringLiteral("3,00"));
    // An imported quantity is written with two decimals, 2,00, where a typed line keeps what was
    // typed. Columns 6 to 8 are filled from the file; the typed line tested earlier leaves them
    // empty.
    EXPECT_EQ(Grids::row(form->Grid1, 0), (QStringList{QStringLiteral("2,00"), QStringLiteral("HD-500"),
                                                QStringLiteral("DISCO RIGIDO 500GB SATA"), QStringLiteral("12,50"),
                                                QStringLiteral("25,00"), QStringLiteral("Não"), QStringLiteral("84717012"),
                                                QStringLiteral("00"), QStringLiteral("UN")}));

    // Saved twice, the second is refused: supplier and cNF repeat.
    onModal([](QDialog &dialog) { dialog.reject(); });
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command16->click();
    // HD-500 is not among the products SetUp stores, so the save registers it, with the bought
    // quantity as its stock and column 6 of the grid in T2.
    EXPECT_EQ(column(QStringLiteral("HD-500"), QStringLiteral("E30")), QStringLiteral("2"));
    EXPECT_EQ(column(QStringLiteral("HD-500"), QStringLiteral("T2")), QStringLiteral("84717012"));
    import(QStringLiteral("nfe-three-items.xml"));
    dialogs->answer(Dialogs::Answer::Ok);
    // Refused before the stock moves: E30 stays 2 instead of becoming 4.
    form->Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Esta entrada já foi confimada [Verifique]."));
    EXPECT_EQ(column(QStringLiteral("HD-500"), QStringLiteral("E30")), QStringLiteral("2"));
}

TEST_F(StockFormTest, UnusableNfeFilesAndACancelledChoice)
{
    typeHeader(QStringLiteral("OMEGA LTDA"), QStringLiteral("1"));
    typeLine(QStringLiteral("1"), QStringLiteral("000002"));
    form->Command9->click();
    // The failing flag is for files expected to be refused, as it queues the Ok that closes the
    // error message.
    auto import = [this](const QString &path, bool failing = false) {
        onModal([&](QDialog &dialog) {
            dialogs->answerFile(path);
            if (failing) dialogs->answer(Dialogs::Answer::Ok);
            static_cast<FrmNFe &>(dialog).Command12->click();
        });
        form->Command12->click();
    };
    import(QString());  // cancelled
    EXPECT_EQ(form->Grid1->rowCount(), 1);

    const QString failure = QStringLiteral("Teve um erro ao carregar o arquivo. Favor dar entrada MANUALMENTE!!!");
    import(fixture(QStringLiteral("nfe-without-issuer-cnpj.xml")), true);
    EXPECT_EQ(dialogs->lastMessage(), failure);
    EXPECT_EQ(dialogs->boxes().last().message.title, QStringLiteral("Erro ao pegar informações"));
    EXPECT_EQ(form->A2->currentText(), QStringLiteral("OMEGA LTDA"));
    EXPECT_EQ(form->Grid1->rowCount(), 1);

    // A blank issuer CNPJ: the document is not reset, the items are appended.
    import(fixture(QStringLiteral("nfe-blank-issuer-cnpj.xml")));
    // The typed line plus one item from the file. The document number is taken over as 77 while
    // the supplier stays.
    EXPECT_EQ(form->Grid1->rowCount(), 2);
    EXPECT_EQ(form->A2->currentText(), QStringLiteral("OMEGA LTDA"));
    EXPECT_EQ(form->A3->currentText(), QStringLiteral("77"));

    // A file nested a million levels deep is refused like any unusable file; the
    // document keeps its lines and the form goes on working.
    const QString deep = QDir(folder()).filePath(QStringLiteral("profunda.xml"));
    {
        // The braces close the file before it is imported, so the buffered end of its 11 million
        // bytes is written out.
        QFile file(deep);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("<NFe>").repeated(1000000) + QByteArray("</NFe>").repeated(1000000));
    }
    import(deep, true);
    EXPECT_EQ(dialogs->lastMessage(), failure);
    EXPECT_EQ(form->Grid1->rowCount(), 2);
    EXPECT_EQ(form->A3->currentText(), QStringLiteral("77"));

    // The issuer is read, then the reading stops for want of an invoice.
    import(fixture(QStringLiteral("nfe-issuer-only.xml")), true);
    EXPECT_EQ(dialogs->lastMessage(), failure);
    // This failure does not leave the document as it was: the issuer replaces the supplier, and
    // the lines and totals are already cleared when the reading stops.
    EXPECT_EQ(form->A2->currentText(), QStringLiteral("FORNECEDOR RESUMO"));
    EXPECT_EQ(form->Grid1->rowCount(), 0);
    EXPECT_EQ(form->TTLL->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form->A9->text(), QStringLiteral("0,00"));
}

TEST_F(StockFormTest, ReopeningAndDeletingASavedDocument)
{
    // Saved without the form, so reopening must rely on the database alone. The entry of 2 lifts
    // the stock from 5 to 7.
    StockDocuments::save(db(), header(QStringLiteral("OMEGA LTDA"), QStringLiteral("55")),
         {line(QStringLiteral("2"), QStringLiteral("000001"), QStringLiteral("HD 500GB"), QStringLiteral("100"), QStringLiteral("SN9"))});
    EXPECT_EQ(stock(QStringLiteral("000001")), QStringLiteral("7"));

    form->Command15->click();
    ASSERT_EQ(form->Grid10->rowCount(), 1);
    EXPECT_EQ(Grids::row(form->Grid10, 0), (QStringList{QStringLiteral("ENTRADA"), QStringLiteral("10/03/2025"), QStringLiteral("55"),
                                                 QStringLiteral("OMEGA LTDA"), QStringLiteral("100,00"), QStringLiteral("COMPRA")}));
    dialogs->answer(Dialogs::Answer::Ok);
    // Double-clicking a document in the list loads it and returns to the first tab. A9 comes from
    // its line, 2 x 100,00.
    Q_EMIT form->Grid10->cellDoubleClicked(0, 0);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Movimentação encontrada, para uma nova movimentação use outro número de doc."));
    EXPECT_EQ(form->SSTab2->currentIndex(), 0);
    EXPECT_EQ(form->A4->text(), QStringLiteral("10/03/2025"));
    EXPECT_EQ(form->A11->text(), QStringLiteral("SN9"));
    EXPECT_EQ(form->A9->text(), QStringLiteral("200,00"));
    EXPECT_EQ(form->NR2->text(), QStringLiteral("1"));
    EXPECT_EQ(Grids::row(form->Grid1, 0).value(3), QStringLiteral("100,00"));

    // A number and supplier that match nothing: totals reset, lines kept, no message.
    form->A3->setCurrentText(QStringLiteral("999"));
    // Command17 looks up the number and supplier in the header boxes. No answer is queued, as no
    // message is expected.
    form->Command17->click();
    EXPECT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->TTLL->text(), QStringLiteral("0,00"));

    form->A3->setCurrentText(QStringLiteral("55"));
    // No leaves the document in place. With Yes two answers are needed, one for the question and
    // one for the closing notice, in that order.
    dialogs->answer(Dialogs::Answer::No);
    form->Command13->click();
    EXPECT_EQ(count(StockDocuments::Table), 1);
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command13->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Movimentação excluida e itens estornados com sucesso."));
    EXPECT_EQ(count(StockDocuments::Table), 0);
    EXPECT_EQ(stock(QStringLiteral("000001")), QStringLiteral("5"));
}

TEST_F(StockFormTest, HistoryListsCountAndDeleteTheChosenLine)
{
    // Two entry lines here and one exit below: 000001 goes 5 + 2 - 1 = 6 and 000002 goes 1 + 3 =
    // 4.
    StockDocuments::save(db(), header(QStringLiteral("OMEGA LTDA"), QStringLiteral("1")),
         {line(QStringLiteral("2"), QStringLiteral("000001"), QStringLiteral("HD 500GB"), QStringLiteral("100"), QStringLiteral("SN1")),
          line(QStringLiteral("3"), QStringLiteral("000002"), QStringLiteral("MOUSE"), QStringLiteral("10"))});
    StockDocuments::save(db(), header(QStringLiteral("ALFA"), QStringLiteral("2"), StockDocuments::Exit),
         {line(QStringLiteral("1"), QStringLiteral("000001"), QStringLiteral("HD 500GB"), QStringLiteral("100"))});

    dialogs->answer(Dialogs::Answer::Ok);
    form->Command3->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Primeiro informe o nome do fornecedor."));
    form->A2->setCurrentText(QStringLiteral("OMEGA LTDA"));
    form->Command3->click();
    EXPECT_EQ(form->Grid2->rowCount(), 2);
    // The first counter is the number of lines, NR5 adds their quantities, 2 + 3, and the last one
    // their amounts, 2 x 100,00 + 3 x 10,00 = 230,00.
    EXPECT_EQ(form->nr->text(), QStringLiteral("2"));
    EXPECT_EQ(form->NR5->text(), QStringLiteral("5"));
    EXPECT_EQ(form->tt->text(), QStringLiteral("230,00"));
    // A supplier without lines counts "0" in all three counters.
    form->A2->setCurrentText(QStringLiteral("NINGUÉM"));
    form->Command3->click();
    EXPECT_EQ(form->nr->text() + form->NR5->text() + form->tt->text(), QStringLiteral("000"));
    form->A2->setCurrentText(QStringLiteral("OMEGA LTDA"));
    form->Command3->click();

    form->Combo1->setCurrentText(QStringLiteral("HD 500GB"));
    // Command8 lists by product whatever the supplier, so ALFA's exit stands beside the entry
    // although A2 still shows OMEGA LTDA.
    form->Command8->click();
    ASSERT_EQ(form->Grid2->rowCount(), 2);
    EXPECT_EQ(Grids::row(form->Grid2, 1).value(1), QStringLiteral("ALFA"));
    // The list by product deletes the line it shows, an exit here: its quantity goes back.
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    Q_EMIT form->Grid2->cellDoubleClicked(1, 0);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Exclusão realizada com sucesso."));
    // A1 was ENTRADA when the form loaded and now shows the kind of the deleted line. Undoing an
    // exit adds its unit, 6 + 1 = 7.
    EXPECT_EQ(form->A1->currentText(), QStringLiteral("SAÍDA"));
    EXPECT_EQ(form->Grid2->rowCount(), 1);
    EXPECT_EQ(stock(QStringLiteral("000001")), QStringLiteral("7"));

    form->Text1->setText(QStringLiteral("SN1"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command10->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Movimentação Número: 1  Fornecedor: OMEGA LTDA"));
    form->Text1->setText(QStringLiteral("nenhum"));
    form->Command10->click();  // no message

    form->Command1->click();
    EXPECT_EQ(form->Grid2->rowCount(), 2);
}

TEST_F(StockFormTest, ZeroingAsksForTheWordSimInTheSupplierBox)
{
    // Without the maintenance right the button does nothing and says nothing.
    form->A2->setCurrentText(QStringLiteral("SIM"));
    // The word SIM is already in the box, so it is the missing right that stops the zeroing.
    form->Command37->click();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_EQ(stock(QStringLiteral("000001")), QStringLiteral("5"));

    // The right is read at the click, not when the form is built, since the form exists already.
    Session::current().granted = {QStringLiteral("Manutenção na base")};
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form->A2->setCurrentText(QStringLiteral("OMEGA"));
    // The supplier box doubles as the confirmation: Yes alone is not enough, and OMEGA leaves the
    // stock at 5.
    form->Command37->click();
    EXPECT_EQ(dialogs->lastMessage(),
              QStringLiteral("Para confirmar a operação, digite no campo Fornecedor a palavra SIM e clique aqui novamente."));
    EXPECT_EQ(stock(QStringLiteral("000001")), QStringLiteral("5"));
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    // Lower case is accepted. Both products go to 0, from 5 and from 1.
    form->A2->setCurrentText(QStringLiteral("sim"));
    form->Command37->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada."));
    EXPECT_EQ(stock(QStringLiteral("000001")), QStringLiteral("0"));
    EXPECT_EQ(stock(QStringLiteral("000002")), QStringLiteral("0"));
}

TEST_F(StockFormTest, MovementCodesAreAddedInCapitalsAndDeletedWhenTypedAgain)
{
    // Each click opens one input prompt. An unknown code is added, one already in the list leads
    // to a question about deleting it, and the comparison ignores case.
    dialogs->answerInput(QStringLiteral("compra"));
    form->Command11->click();
    EXPECT_EQ(form->A15->count(), 1);
    EXPECT_EQ(form->A15->itemText(0), QStringLiteral("COMPRA"));
    dialogs->answerInput(QStringLiteral("Compra"));
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command11->click();
    // Boxes 0 and 1 are the two input prompts, so 2 is the question. It quotes the code as typed,
    // Compra, not as stored.
    EXPECT_EQ(dialogs->boxes()[2].message.text, QStringLiteral("Confirma exclusão: Compra?"));
    EXPECT_EQ(form->A15->count(), 0);
    // nullopt stands for a cancelled prompt: no code is added.
    dialogs->answerInput(std::nullopt);
    form->Command11->click();
    EXPECT_EQ(form->A15->count(), 0);
}

TEST_F(StockFormTest, LabelsOfTheDocumentArePrintedFromItsQueue)
{
    typeHeader(QStringLiteral("OMEGA LTDA"), QStringLiteral("55"));
    // CONTA ties a queued label to its document as number, hyphen, supplier, so it has to match
    // the header typed above. The label under 56-OUTRO belongs to another document.
    insert(QStringLiteral("barra2_BARRA"), {{QStringLiteral("CODIGO"), QStringLiteral("*000001*")},
                                            {QStringLiteral("DES"), QStringLiteral("HD 500GB")},
                                            {QStringLiteral("VALOR"), QStringLiteral("12,50")},
                                            {QStringLiteral("CONTA"), QStringLiteral("55-OMEGA LTDA")}});
    insert(QStringLiteral("barra2_BARRA"), {{QStringLiteral("CODIGO"), QStringLiteral("*X*")}, {QStringLiteral("CONTA"), QStringLiteral("56-OUTRO")}});
    bool previewed = false;
    onModal([&](QDialog &dialog) {
        previewed = true;
        EXPECT_EQ(static_cast<ReportPreview &>(dialog).document().pages.pages.size(), 1);
    });
    form->Command6->click();
    EXPECT_TRUE(previewed);

    // Without its template the label print says so in the form's own words.
    const QByteArray reports = qgetenv("TOLVANE_REPORTS");
    // The test's own folder holds no report template, so the label print cannot find one there.
    qputenv("TOLVANE_REPORTS", folder().toUtf8());
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command6->click();
    // Restored before the assertions: a failing ASSERT leaves the test at once and would hand the
    // wrong folder to the tests after it.
    qputenv("TOLVANE_REPORTS", reports);
    ASSERT_EQ(dialogs->boxes().size(), 1);
    EXPECT_EQ(dialogs->boxes()[0].message.text, QStringLiteral("Erro ao gerar relatório."));
    EXPECT_EQ(dialogs->boxes()[0].message.icon, Dialogs::Icon::Exclamation);
    EXPECT_EQ(dialogs->boxes()[0].message.title, form->windowTitle());
}

TEST_F(StockFormTest, ReportsButtonOpensTheMovementReportsOnTheShownDocument)
{
    typeHeader(QStringLiteral("OMEGA LTDA"), QStringLiteral("55"));
    QString opened;
    // The object name identifies the dialog; opened stays empty if Command5 shows none.
    onModal([&](QDialog &dialog) { opened = dialog.objectName(); });
    form->Command5->click();
    EXPECT_EQ(opened, QStringLiteral("IMPEMOVI"));
}
