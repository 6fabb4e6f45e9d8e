/*
 * Checks consignments from the entry of a line to storage, printing and deletion, both through the
 * Consignments functions and through the CONSI screen with its print dialog and search window.
 * Lines typed on the screen go into a grid, saving writes header and lines and takes the goods out
 * of stock, and deleting puts them back. Printing stages the shown document in a table of its own.
 * The tests call the screen's handlers directly, so they must keep the order a user would cause.
 * Answers to message boxes are queued before the call that asks.
 */
#include "core/Forms.h"
#include "data/Products.h"
#include "orders/CONSI.h"
#include "orders/Consignments.h"
#include "orders/IMPEPEDc.h"
#include "orders/pesconsi.h"
#include "support/Fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <functional>

namespace {

using Dialogs::Answer;

// Sets up two products, a dollar rate and one bundle. The screen is created on first use, which
// lets a test change rates, products or positions before the screen reads them.
class ConsignmentTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        product("000010", "Mouse", "10", "50", "REAL");
        product("000020", "Cabo", "2", "1", "REAL");
        insert(QStringLiteral("DOLAR_A1"), {{QStringLiteral("A1"), QStringLiteral("5,25")}});
        // A bundle is stored as one row per component, and each row repeats the bundle's name,
        // price and commission. One MICRO holds three of product 000010 and two of 000020, costs
        // 100 before the rate is applied and earns 10 %.
        for (const auto &[code, qty] : {std::pair{"000010", "3"}, std::pair{"000020", "2"}})
            insert(QStringLiteral("KIT_KIT"), {{QStringLiteral("NOME"), QStringLiteral("MICRO")},
                                                {QStringLiteral("K4"), QStringLiteral("100")},
                                                {QStringLiteral("COMI"), QStringLiteral("10")},
                                                {QStringLiteral("COD"), QLatin1String(code)},
                                                {QStringLiteral("QTDA"), QLatin1String(qty)},
                                                {QStringLiteral("DESCRICAO"), QStringLiteral("PECA")}});
    }
    // Prices go into E22 (table 1) and E10 (table 3, fixed at 7), the percentage shown in P5 into
    // E15, the commission percentage into E17 and the stock into E30. The barcode is 789 followed
    // by the code. The currency is decoded as UTF-8 because DÓLAR has an accent that Latin-1
    // decoding would garble.
    void product(const char *code, const char *description, const char *stock, const char *price, const char *currency)
    {
        insert(QStringLiteral("Esto_ESTO"), {{QStringLiteral("CODIGO"), QLatin1String(code)},
                                              {QStringLiteral("E5"), QLatin1String(description)},
                                              {QStringLiteral("E6"), QStringLiteral("UN")},
                                              {QStringLiteral("E3"), QStringLiteral("789") + QLatin1String(code)},
                                              {QStringLiteral("E22"), QLatin1String(price)},
                                              {QStringLiteral("E10"), QStringLiteral("7")},
                                              {QStringLiteral("E15"), QStringLiteral("10")},
                                              {QStringLiteral("E17"), QStringLiteral("5")},
                                              {QStringLiteral("E23"), QString::fromUtf8(currency)},
                                              {QStringLiteral("E30"), QLatin1String(stock)}});
    }
    // The code must belong to a registered product, since the result of the lookup is dereferenced
    // directly.
    double stock(const QString &code) { return Products::byCode(db(), code)->stock(); }
    // Builds a document ready to save. The total in A45 is computed from the given lines so that
    // header and lines agree, and an empty number leaves it to the save to assign one.
    Document consignment(const QString &number, const QList<DocumentLine> &lines)
    {
        Document d;
        d.number = number;
        d.setField(QStringLiteral("A1"), QStringLiteral("JOAO"));
        d.setField(QStringLiteral("A3"), QStringLiteral("15/03/2025"));
        d.setField(QStringLiteral("A22"), QStringLiteral("ABERTA"));
        d.setField(QStringLiteral("A45"), QVariant::fromValue(Consignments::productsTotal(lines)));
        d.lines = lines;
        return d;
    }
    // The first call decides when the screen reads its rate and proposes its number. Data the
    // screen should see at that point has to be inserted before it.
    CONSI *form()
    {
        if (!m_form) m_form = Forms::get<CONSI>();
        return m_form;
    }
    // Enters a line as a user would. Leaving the code fills in description, unit and price, and
    // leaving the price then adds the line to the grid, so the two calls cannot change places.
    void enterLine(const QString &quantity, const QString &code)
    {
        form()->P1->setText(quantity);
        form()->P2->setEditText(code);
        form()->codeLeft();
        form()->priceLeft();
    }
    // Queues the Ok of the next `count` message boxes.
    void ok(int count = 1)
    {
        for (int i = 0; i < count; ++i) dialogs->answer(Answer::Ok);
    }
    // Starts out null in each test, because GoogleTest builds a new fixture object for each one.
    // The fixture does not delete the screen.
    CONSI *m_form = nullptr;
};

TEST_F(ConsignmentTest, bundleExpandsIntoComponentsOfWholeSets)
{
    // The code KIT marks a bundle and the description names it. Two sets at 525,00 make 1.050,00
    // with 105,00 of commission at 10 %. The components follow as rows of their own, marked with
    // ">", in quantities of 2 x 3 = 6 and 2 x 2 = 4.
    const auto lines = Consignments::linesFor(db(), {2, QStringLiteral("KIT"), QStringLiteral("MICRO"), QStringLiteral("CONJ"),
                                                     Money::fromCents(52500), 0, 0});
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].total, Money::fromCents(105000));
    EXPECT_EQ(lines[0].commission, Money::fromCents(10500));
    EXPECT_DOUBLE_EQ(lines[1].quantity, 6);
    EXPECT_EQ(lines[1].code, QStringLiteral("000010"));
    EXPECT_EQ(lines[1].description, QStringLiteral(">PECA"));
    EXPECT_DOUBLE_EQ(lines[2].quantity, 4);
    // An unknown bundle gives its own row only, and bad entries give nothing.
    const Money one = Money::fromCents(100);
    EXPECT_EQ(Consignments::linesFor(db(), {1, "KIT", "NADA", "CONJ", one, 0, 0}).size(), 1);
    // A zero quantity, an empty code and an empty description are each enough to give no line.
    for (const Consignments::LineEntry &bad : {Consignments::LineEntry{0, "000010", "Mouse", "UN", one, 0, 0},
                                               Consignments::LineEntry{1, "", "Mouse", "UN", one, 0, 0},
                                               Consignments::LineEntry{1, "000010", "", "UN", one, 0, 0}})
        EXPECT_TRUE(Consignments::linesFor(db(), bad).isEmpty());
    // A line total no box can hold is refused, never wrapped.
    EXPECT_THROW(Consignments::linesFor(db(), {100000, "000010", "Mouse", "UN", Money::max(), 0, 0}), MoneyOverflow);
}

TEST_F(ConsignmentTest, saveTakesStockOutAndDeleteGivesItBack)
{
    auto lines = Consignments::linesFor(db(), {1, "KIT", "MICRO", "CONJ", Money::fromCents(10000), 0, 0});
    // Sells product 000020 a second time, next to the two pieces inside the bundle. Both lines
    // must be taken off: 2 - 2 - 1,5 leaves -1,5.
    lines.append({1.5, QStringLiteral("000020"), QStringLiteral("Cabo"), QStringLiteral("M"), Money::fromCents(100),
                  Money::fromCents(150), {}, 0, {}});
    Document doc = consignment({}, lines);
    ASSERT_EQ(Consignments::check(db(), doc, {}), Consignments::SaveCheck::Ok);
    // The third argument is the number of pieces, which is stored as given in FORNE, here as
    // "2,5". The document has no number yet, so the save assigns the first one.
    const QString number = Consignments::save(db(), doc, 2.5, {}).number;
    EXPECT_EQ(number, QStringLiteral("00001"));
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("000010")), 7);
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("000020")), -1.5);  // negative stock is allowed
    const auto stored = OrderDocuments::read(db(), OrderDocuments::consignments(), number);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->header.value(QStringLiteral("FORNE")).toString(), QStringLiteral("2,5"));
    EXPECT_EQ(stored->field(QStringLiteral("A41")), QStringLiteral("0"));
    // Passing the number the document already has is what makes the check refuse it; the same
    // document passed with an empty one above was accepted.
    EXPECT_EQ(Consignments::check(db(), doc, number), Consignments::SaveCheck::AlreadySaved);

    EXPECT_TRUE(Consignments::remove(db(), number));
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("000010")), 10);
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("000020")), 2);
    EXPECT_FALSE(OrderDocuments::read(db(), OrderDocuments::consignments(), number));
    // A second removal finds nothing and reports false.
    EXPECT_FALSE(Consignments::remove(db(), number));
}

TEST_F(ConsignmentTest, badDateWritesNothing)
{
    Document doc = consignment(QStringLiteral("00003"), {{1, "000010", "Mouse", "UN", Money::fromCents(5000),
                                                          Money::fromCents(5000), {}, 0, {}}});
    // 31 February does not exist. The save must throw before anything is written, so the stock and
    // the header table are both checked afterwards.
    doc.setField(QStringLiteral("A3"), QStringLiteral("31/02/2025"));
    EXPECT_THROW(Consignments::save(db(), doc, 1, {}), ValueError);
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("000010")), 10);
    EXPECT_FALSE(OrderDocuments::headerExists(db(), OrderDocuments::consignments(), QStringLiteral("00003")));
}

TEST_F(ConsignmentTest, searchFiltersByPeriodSellerAndPositionAndSums)
{
    // One line of quantity 1. Its code X is not a registered product, and the consignment is saved
    // all the same.
    const auto line = [](const char *description, Money price) {
        return QList<DocumentLine>{{1, "X", description, "UN", price, price, {}, 0, {}}};
    };
    Document a = consignment({}, line("A", Money::fromCents(1000)));
    Consignments::save(db(), a, 1, {});
    Document b = consignment({}, line("B", Money::fromCents(550)));
    b.setField(QStringLiteral("A1"), QStringLiteral("MARIA"));
    Consignments::save(db(), b, 1, {});
    Document old = consignment({}, line("C", Money::fromCents(9900)));
    // The date is given here as a QDate and elsewhere as text. The save accepts both forms, and
    // the last search finds all three documents.
    old.setField(QStringLiteral("A3"), QDate(2025, 1, 1));
    Consignments::save(db(), old, 1, {});

    const QDate day(2025, 3, 15);
    auto all = Consignments::search(db(), day, day);
    EXPECT_EQ(all.rows.size(), 2);
    EXPECT_EQ(all.total.format(), QStringLiteral("15,50"));
    EXPECT_EQ(all.rows[0].date, QDate(2025, 3, 15));
    EXPECT_EQ(all.rows[0].value, Money::fromCents(1000));
    EXPECT_EQ(Consignments::search(db(), day, day, QStringLiteral("MARIA")).rows.size(), 1);
    // The seller has to match in full; the beginning of a name finds nothing.
    EXPECT_EQ(Consignments::search(db(), day, day, QStringLiteral("MAR")).rows.size(), 0);
    EXPECT_EQ(Consignments::search(db(), day, day, {}, QStringLiteral("ABERTA")).rows.size(), 2);
    EXPECT_EQ(Consignments::search(db(), QDate(2025, 1, 1), day).rows.size(), 3);
}

TEST_F(ConsignmentTest, formStartsNumberedAndPricesByCodeBarcodeDescriptionAndBundle)
{
    EXPECT_EQ(form()->NP->text(), QStringLiteral("00001"));
    EXPECT_EQ(form()->DR->text(), QStringLiteral("5,25"));
    // Index 2 is the third price table, so the price comes from E10 (7,00) and not from E22
    // (50,00).
    form()->Combo3->setCurrentIndex(2);
    // A barcode typed in the code box is replaced by the product's own code.
    form()->P2->setEditText(QStringLiteral("789000010"));
    form()->codeLeft();
    EXPECT_EQ(form()->P2->currentText(), QStringLiteral("000010"));
    EXPECT_EQ(form()->P6->text(), QStringLiteral("7,00"));  // table 3
    EXPECT_EQ(form()->P5->text(), QStringLiteral("10"));
    form()->P2->setEditText({});
    form()->P3->setEditText(QStringLiteral("Mouse"));
    form()->descriptionLeft();
    EXPECT_EQ(form()->P6->text(), QStringLiteral("50,00"));  // the description always prices table 1
    form()->P2->setEditText({});
    // A bundle found by its name puts KIT in the code box and CONJ in the unit box. Its price of
    // 100 is converted at the rate of 5,25, which gives 525,00.
    form()->P3->setEditText(QStringLiteral("MICRO"));
    form()->descriptionLeft();
    EXPECT_EQ(form()->P2->currentText(), QStringLiteral("KIT"));
    EXPECT_EQ(form()->P4->text(), QStringLiteral("CONJ"));
    EXPECT_EQ(form()->P6->text(), QStringLiteral("525,00"));
}

// A product's price of four places is multiplied by the quantity before the
// line total is rounded; the line shows the price with cents.
TEST_F(ConsignmentTest, aProductPriceKeepsItsDecimalsUntilTheLineIsRounded)
{
    product("000030", "Parafuso", "10", "1,2346", "REAL");
    form()->P1->setText(QStringLiteral("3"));
    form()->P2->setEditText(QStringLiteral("000030"));
    form()->codeLeft();
    // The box keeps the value to four places, counted in ten-thousandths, while its text shows
    // cents. The line total must be taken from the value.
    EXPECT_EQ(form()->P6->value(), Money::fromUnits(12346));
    EXPECT_EQ(form()->P6->text(), QStringLiteral("1,23"));
    form()->priceLeft();
    ASSERT_EQ(form()->Grid1->rowCount(), 1);
    EXPECT_EQ(form()->Grid1->item(0, 4)->text(), QStringLiteral("1,23"));
    EXPECT_EQ(form()->Grid1->item(0, 5)->text(), QStringLiteral("3,70"));  // 3,7038, not the 3,69 of 1,23 x 3
    EXPECT_EQ(form()->TL->text(), QStringLiteral("3,70"));
}

TEST_F(ConsignmentTest, linesTotalsDiscountSurchargeAndRemoval)
{
    // 1,5 x 50,00 and 2 x 50,00 make 175,00. The same product entered twice stays as two rows.
    enterLine(QStringLiteral("1,5"), QStringLiteral("000010"));
    enterLine(QStringLiteral("2"), QStringLiteral("000010"));
    EXPECT_EQ(form()->Grid1->rowCount(), 2);
    EXPECT_EQ(form()->PC->text(), QStringLiteral("3"));  // whole pieces only
    EXPECT_EQ(form()->A45->text(), QStringLiteral("175,00"));
    EXPECT_EQ(form()->Grid1->item(0, 6)->text(), QStringLiteral("3,75"));  // 5 % commission

    // A double click takes the row out of the grid, lowers the totals and puts its quantity back
    // into the entry box to be corrected.
    form()->lineDoubleClicked(0);
    EXPECT_EQ(form()->PC->text(), QStringLiteral("2"));
    EXPECT_EQ(form()->A39->text(), QStringLiteral("100,00"));
    EXPECT_DOUBLE_EQ(form()->P1->number(), 1.5);

    enterLine(QStringLiteral("2"), QStringLiteral("000010"));  // products 200,00
    // Called twice on purpose: the second call must replace the 10 % of 200,00 and not add it
    // again.
    form()->ipiEntered();
    form()->ipiEntered();
    EXPECT_EQ(form()->IP->text(), QStringLiteral("20,00"));
    // Clears the tax again so that the totals below depend only on products, discount and
    // surcharge.
    form()->IP->setValue(Money());
    form()->totalLeft(form()->IP);
    form()->A41->setText(QStringLiteral("10"));
    form()->totalLeft(form()->A41);
    // The discount and surcharge amounts are written as plain amounts.
    EXPECT_EQ(form()->A42->value(), Money::fromCents(2000));
    EXPECT_EQ(form()->A42->text(), QStringLiteral("20"));
    EXPECT_EQ(form()->A45->text(), QStringLiteral("180,00"));
    // The surcharge is taken from the products, not from the discounted total: 5 % of 200,00 is
    // 10, where 5 % of 180,00 would be 9. The repeated call must not add it twice.
    form()->A43->setText(QStringLiteral("5"));
    form()->totalLeft(form()->A43);
    form()->totalLeft(form()->A43);
    EXPECT_EQ(form()->A44->text(), QStringLiteral("10"));
    EXPECT_EQ(form()->A45->text(), QStringLiteral("190,00"));

    // Row 0 is used both times because the remaining row moves up after the first removal.
    form()->lineDoubleClicked(0);
    form()->lineDoubleClicked(0);
    EXPECT_EQ(form()->Grid1->rowCount(), 0);
    EXPECT_EQ(form()->PC->text(), QStringLiteral("0"));
}

// A piece is a whole unit: the fraction of a quantity is not counted, on the
// screen, in the stored count or when the consignment is opened again; a bundle
// counts its whole sets.
// Awkward figures through the consignment screen: each amount the grid or a totals
// box shows is the figure the printout stages, the consignment stores and its
// reload shows again.
TEST_F(ConsignmentTest, everyAmountIsTheFigureShownPrintedAndStored)
{
    product("Q1", "Placa", "100", "99,99", "REAL");
    product("Q2", "Cabo", "100", "0,33", "REAL");
    // Sets a commission of 3 % and clears the percentage in E15, so that the expected totals hold
    // nothing but products, discount and surcharge.
    db().execute(QStringLiteral("UPDATE \"Esto_ESTO\" SET \"E17\" = 3, \"E15\" = 0 WHERE \"CODIGO\" IN ('Q1', 'Q2')"));
    // In the first case 0,33 x 1,5 is 0,495 and shows as ,50, and the two rows add up to 1,00 and
    // not 0,99. In the second, 12,5 % of 99,99 is 12,49875 and is kept as 12,4988, and 3,33 % is
    // kept as 3,3297. The total is 99,99 - 12,4988 + 3,3297 = 90,8209, shown as 90,82.
    const struct Case {
        const char *label;
        QStringList quantities;
        const char *code;
        const char *discount, *surcharge;  // typed percentages; "" for none
        QStringList lineTotals, lineCommissions;
        const char *products, *discountAmount, *surchargeAmount, *total;
    } cases[] = {
        {"0,33 x 1,5 typed twice, the second time as 1,50", {"1,5", "1,50"}, "Q2", "", "", {",50", ",50"}, {"0,01", "0,01"}, "1,00", "0,00", "0,00",
         "1,00"},
        {"99,99 less 12,5 % and plus 3,33 %", {"1"}, "Q1", "12,5", "3,33", {"99,99"}, {"3,00"}, "99,99", "12,4988",
         "3,3297", "90,82"},
    };
    const auto stored = [this](const char *sql, const QString &number) { return storedAmounts(QLatin1String(sql), {number}); };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The screen is shared by the cases, so it is cleared first. The number is read after
        // that, because clearing proposes the next free one.
        form()->limpa();
        const QString number = form()->NP->text();
        form()->A1->setEditText(QStringLiteral("JOAO"));
        for (const QString &quantity : c.quantities) enterLine(quantity, QLatin1String(c.code));
        for (const auto &[box, typed] : {std::pair{form()->A41, c.discount}, {form()->A43, c.surcharge}})
            if (*typed) {
                // Setting the text alone does not recalculate; leaving the box does.
                box->setText(QLatin1String(typed));
                form()->totalLeft(box);
            }
        // Quantities stay as they were typed, so 1,5 and 1,50 remain different texts although they
        // are the same amount.
        EXPECT_EQ(Grids::column(form()->Grid1, 0), c.quantities);
        EXPECT_EQ(Grids::column(form()->Grid1, 5), c.lineTotals);
        EXPECT_EQ(Grids::column(form()->Grid1, 6), c.lineCommissions);
        EXPECT_EQ(form()->TL->text(), QLatin1String(c.products));
        EXPECT_EQ(form()->A42->text(), QLatin1String(c.discountAmount));
        EXPECT_EQ(form()->A44->text(), QLatin1String(c.surchargeAmount));
        EXPECT_EQ(form()->A45->text(), QLatin1String(c.total));

        ok();
        form()->save();
        // The total is stored in the header table, while line amounts, discount and surcharge are
        // read from the line table. Ordering by rowid returns the lines in the order they were
        // written.
        EXPECT_EQ(stored("SELECT \"VALOR\" FROM \"TLPEDc_TLPED\" WHERE \"CODIGO\" = ?", number), plainFigures({c.total}));
        EXPECT_EQ(stored("SELECT \"P7\" FROM \"PEDIDOC_PEDIDO\" WHERE \"Codigo\" = ? ORDER BY rowid", number),
                  plainFigures(c.lineTotals));
        EXPECT_EQ(stored("SELECT \"P8\" FROM \"PEDIDOC_PEDIDO\" WHERE \"Codigo\" = ? ORDER BY rowid", number),
                  plainFigures(c.lineCommissions));
        EXPECT_EQ(stored("SELECT \"A42\" FROM \"PEDIDOC_PEDIDO\" WHERE \"Codigo\" = ? LIMIT 1", number),
                  plainFigures({c.discountAmount}));
        EXPECT_EQ(stored("SELECT \"A44\" FROM \"PEDIDOC_PEDIDO\" WHERE \"Codigo\" = ? LIMIT 1", number),
                  plainFigures({c.surchargeAmount}));

        Consignments::stage(db(), form()->printed(), form()->clauseLines(), QStringLiteral("CONSIGNAÇÃO"), {});
        QStringList printedTotals, printedLines;
        // Reads the whole staging table without a filter. The second case expects a single row
        // after the first one staged two, so staging has to replace what was there before. The
        // totals are repeated on the rows, and the last row read supplies them.
        for (RecordSet rs = db().query(QStringLiteral("SELECT * FROM \"IMPEDI_PEDIDO\" ORDER BY rowid")); !rs.eof();
             rs.moveNext()) {
            printedLines << rs.text(QStringLiteral("P7"));
            printedTotals = {rs.text(QStringLiteral("A42")), rs.text(QStringLiteral("A44")), rs.text(QStringLiteral("A45"))};
        }
        EXPECT_EQ(printedLines, c.lineTotals);
        EXPECT_EQ(printedTotals, QStringList({c.discountAmount, c.surchargeAmount, c.total}));

        // Reloaded, the consignment shows the totals it stored.
        form()->NP->setText(number);
        form()->reload();
        EXPECT_EQ(Grids::column(form()->Grid1, 5), c.lineTotals);
        EXPECT_EQ(form()->TL->text(), QLatin1String(c.products));
        EXPECT_EQ(form()->A45->text(), QLatin1String(c.total));
    }
}

TEST_F(ConsignmentTest, piecesCountTheWholePartOfEachQuantity)
{
    form()->A1->setEditText(QStringLiteral("JOAO"));
    // The count is 13 + 2 = 15: the fraction is dropped on each line. The 13 pieces exceed the
    // stock of two, which does not stop the save.
    enterLine(QStringLiteral("13"), QStringLiteral("000020"));
    enterLine(QStringLiteral("2,5"), QStringLiteral("000010"));
    EXPECT_EQ(form()->PC->text(), QStringLiteral("15"));
    ok();
    form()->save();
    ASSERT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    const auto stored = OrderDocuments::read(db(), OrderDocuments::consignments(), QStringLiteral("00001"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->header.value(QStringLiteral("FORNE")).toString(), QStringLiteral("15"));
    form()->limpa();
    form()->NP->setText(QStringLiteral("1"));
    form()->reload();
    EXPECT_EQ(form()->PC->text(), QStringLiteral("15"));

    form()->limpa();
    // One and a half sets count as one piece. The grid shows the bundle and its two components,
    // but the components add nothing to the count, and taking out the bundle's row brings it to
    // zero.
    form()->P1->setText(QStringLiteral("1,5"));
    form()->P3->setEditText(QStringLiteral("MICRO"));
    form()->descriptionLeft();
    form()->priceLeft();
    ASSERT_EQ(form()->Grid1->rowCount(), 3);
    EXPECT_EQ(form()->PC->text(), QStringLiteral("1"));
    form()->lineDoubleClicked(0);
    EXPECT_EQ(form()->PC->text(), QStringLiteral("0"));
}

TEST_F(ConsignmentTest, unknownCodeOffersQuickInsert)
{
    form()->P1->setText(QStringLiteral("1"));
    form()->P2->setEditText(QStringLiteral("NOVO1"));
    form()->P3->setEditText(QStringLiteral("Teclado"));
    form()->P4->setText(QStringLiteral("UN"));
    form()->P6->setText(QStringLiteral("30,00"));
    // Agreeing to register the unknown product creates it from the boxes on the screen, and the
    // line is then added in the same call.
    dialogs->answer(Answer::Yes);
    form()->priceLeft();
    EXPECT_TRUE(Products::exists(db(), QStringLiteral("NOVO1")));
    EXPECT_EQ(form()->Grid1->rowCount(), 1);
}

TEST_F(ConsignmentTest, screenSavesReloadsRepositionsDeletesAndRefusesChanges)
{
    // One Ok for each of the next three saves: refused without a name, accepted, and refused as
    // already saved.
    ok(3);
    form()->save();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("O campo [Nome/Razão Social], não pode ficar em branco."));
    form()->A1->setEditText(QStringLiteral("JOAO"));
    enterLine(QStringLiteral("3"), QStringLiteral("000010"));
    form()->save();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("000010")), 7);
    form()->save();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Este documento já foi incluido."));
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("000010")), 7);
    // These answer the refused removal of a line and the change of position. Once the consignment
    // is saved its lines are locked, so the row stays in the grid.
    ok(2);
    form()->lineDoubleClicked(0);
    EXPECT_EQ(form()->Grid1->rowCount(), 1);

    form()->A22->setEditText(QStringLiteral("ACERTADA"));
    form()->changePosition();
    form()->limpa();
    EXPECT_EQ(form()->NP->text(), QStringLiteral("00002"));
    // The number can be typed without its zeros; the reload completes it to 00001.
    form()->NP->setText(QStringLiteral("1"));
    form()->reload();
    EXPECT_EQ(form()->NP->text(), QStringLiteral("00001"));
    EXPECT_EQ(form()->A1->currentText(), QStringLiteral("JOAO"));
    EXPECT_EQ(form()->A22->currentText(), QStringLiteral("ACERTADA"));
    EXPECT_EQ(form()->TL->text(), QStringLiteral("150,00"));
    EXPECT_EQ(form()->PC->text(), QStringLiteral("3"));

    // The Yes confirms the deletion. The first Ok closes its success message and the second the
    // refusal at the end, where the position of a consignment that is gone cannot be changed.
    dialogs->answer(Answer::Yes);
    ok(2);
    form()->remove();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Exclusão realizada com sucesso."));
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("000010")), 10);
    EXPECT_EQ(form()->Grid1->rowCount(), 1);  // the screen keeps the deleted consignment
    form()->changePosition();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Pedido não localizado."));
}

TEST_F(ConsignmentTest, positionsAndClauses)
{
    dialogs->answerInput(QStringLiteral("ABERTA"));
    form()->editPositions();
    EXPECT_EQ(form()->A22->findText(QStringLiteral("ABERTA")), 0);
    // Typing a position that is already listed offers to delete it. With No the list stays as it
    // is, and with Yes, further down, the entry goes.
    dialogs->answerInput(QStringLiteral("ABERTA"));
    dialogs->answer(Answer::No);
    form()->editPositions();
    EXPECT_EQ(form()->A22->count(), 1);
    dialogs->answerInput(QStringLiteral("ABERTA"));
    dialogs->answer(Answer::Yes);
    dialogs->answer(Answer::Ok);
    form()->editPositions();
    EXPECT_EQ(form()->A22->count(), 0);
    // An empty optional stands for a cancelled input box, which must neither change the list nor
    // open a message.
    dialogs->answerInput(std::nullopt);
    form()->editPositions();

    form()->CC2->setText(QStringLiteral("Devolver em 30 dias"));
    ok(2);
    // Saving twice must leave a single record, so the second save has to replace the first. The
    // clauses are counted from zero, which puts CC2 at index 1.
    form()->saveClauses();
    form()->saveClauses();
    EXPECT_EQ(Consignments::clauses(db()).value(1), QStringLiteral("Devolver em 30 dias"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM \"CON2_A1\"")).toInt(), 1);
}

TEST_F(ConsignmentTest, printNeedsSavedConsignmentAndStagesShownLines)
{
    form()->A1->setEditText(QStringLiteral("JOAO"));
    enterLine(QStringLiteral("2"), QStringLiteral("000010"));
    IMPEPEDc dialog(form());
    // The first Ok closes the refusal to print an unsaved document, the second the message of the
    // save that follows.
    ok(2);
    dialog.imprime();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Documento não localizado."));
    form()->save();
    dialog.A15->clear();
    dialog.A12->setText(QStringLiteral("Recife"));
    dialog.A13->setText(QStringLiteral("PE"));
    // Written after the save and not saved itself. The printout takes the clauses from the screen,
    // not from the database.
    form()->CC1->setText(QStringLiteral("Cláusula"));
    // Staged directly, without going through the dialog's own print call. Of the ten customer
    // fields only the eighth and ninth, city and state, are filled, and they are joined into one
    // text with two spaces.
    Consignments::stage(db(), form()->printed(), form()->clauseLines(), dialog.TT->text(),
                        {{}, {}, {}, {}, {}, {}, {}, dialog.A12->text(), dialog.A13->text(), {}});
    RecordSet rows = db().query(QStringLiteral("SELECT * FROM \"IMPEDI_PEDIDO\""));
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.text(QStringLiteral("PP")), QStringLiteral("CONSIGNAÇÃO"));
    EXPECT_EQ(rows.text(QStringLiteral("CIDADE")), QStringLiteral("Recife  PE"));
    EXPECT_EQ(rows.text(QStringLiteral("CC1")), QStringLiteral("Cláusula"));
    EXPECT_EQ(rows.text(QStringLiteral("P7")), QStringLiteral("100,00"));
}

TEST_F(ConsignmentTest, searchWindowHandsTheNumberBack)
{
    form()->A1->setEditText(QStringLiteral("JOAO"));
    enterLine(QStringLiteral("1"), QStringLiteral("000010"));
    ok();
    form()->save();
    // Clearing moves the proposed number on, so finding 00001 in the box later proves that the
    // search window put it there.
    form()->limpa();
    pesconsi search(form());
    search.search(pesconsi::Filter::None);
    ASSERT_EQ(search.Grid1->rowCount(), 1);
    EXPECT_EQ(search.TL->text(), QStringLiteral("50,00"));
    search.choose(0);
    EXPECT_EQ(form()->NP->text(), QStringLiteral("00001"));
    search.A1->setEditText(QStringLiteral("OUTRO"));
    search.search(pesconsi::Filter::Seller);
    EXPECT_EQ(search.Grid1->rowCount(), 0);
    EXPECT_EQ(search.TL->text(), QStringLiteral("0"));  // nothing listed reads 0
}

TEST_F(ConsignmentTest, dollarProductsArePricedAtTheRateShown)
{
    // Changed before the screen is first used, since that is when it reads the rate. The price
    // must follow the rate as shown: 100 x 5,43 is 543,00, where the full 5,4321 would give
    // 543,21.
    db().execute(QStringLiteral("UPDATE \"DOLAR_A1\" SET \"A1\" = 5.4321"));
    product("000030", "Placa", "1", "100", "DÓLAR");
    EXPECT_EQ(form()->DR->text(), QStringLiteral("5,43"));
    form()->P2->setEditText(QStringLiteral("000030"));
    form()->codeLeft();
    EXPECT_EQ(form()->P6->text(), QStringLiteral("543,00"));
    // Code and price are emptied so that the second 543,00 can come only from the search by
    // description.
    form()->P2->setEditText({});
    form()->P6->clear();
    form()->P3->setEditText(QStringLiteral("Placa"));
    form()->descriptionLeft();
    EXPECT_EQ(form()->P6->text(), QStringLiteral("543,00"));
}

TEST_F(ConsignmentTest, thePositionListMatchesExactly)
{
    insert(QStringLiteral("CON1_A1"), {{QStringLiteral("A1"), QStringLiteral("ABERTA")}});
    dialogs->answerInput(QStringLiteral("aberta"));  // another spelling: added, nothing asked
    form()->editPositions();
    EXPECT_EQ(form()->A22->count(), 2);
    EXPECT_TRUE(dialogs->messages().isEmpty());
    dialogs->answerInput(QStringLiteral("ABERTA"));
    dialogs->answer(Answer::Yes);
    dialogs->answer(Answer::Ok);
    form()->editPositions();
    // This is the first message of the whole test, because adding the other spelling asked
    // nothing. It must name the entry that matches exactly, and the lower-case one survives.
    EXPECT_EQ(dialogs->messages().first(), QStringLiteral("Confirma exclusão: ABERTA?"));
    EXPECT_EQ(Consignments::positionListed(db(), QStringLiteral("ABERTA")), false);
    EXPECT_EQ(Consignments::positionListed(db(), QStringLiteral("aberta")), true);
}

TEST_F(ConsignmentTest, aShownNumberIsAProposalAndALoadedOneIsRefused)
{
    insert(QStringLiteral("TLPEDc_TLPED"), {{QStringLiteral("CODIGO"), QStringLiteral("00041")}});
    form()->limpa();
    // A second screen open at the same time. Neither has saved yet, so both propose the number
    // after 00041.
    CONSI second;
    EXPECT_EQ(form()->NP->text(), QStringLiteral("00042"));
    EXPECT_EQ(second.NP->text(), QStringLiteral("00042"));
    for (CONSI *screen : {form(), &second}) {
        screen->A1->setEditText(QStringLiteral("JOAO"));
        screen->P1->setText(QStringLiteral("1"));
        screen->P2->setEditText(QStringLiteral("000010"));
        screen->codeLeft();
        screen->priceLeft();
        ok(screen == &second ? 2 : 1);  // the second is told its new number
        screen->save();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    }
    EXPECT_EQ(second.NP->text(), QStringLiteral("00043"));
    EXPECT_TRUE(dialogs->messages().contains(QStringLiteral("Número alterado para 00043.")));
    // Both consignments took one piece each, so the renumbered one was stored in full.
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("000010")), 8);

    // Unlike a number that is merely proposed, the number of a loaded consignment is never
    // exchanged for a new one. Saving it again is refused and takes nothing more out of stock.
    form()->NP->setText(QStringLiteral("42"));
    form()->reload();
    ok();
    form()->save();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Este documento já foi incluido."));
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("000010")), 8);
}

TEST_F(ConsignmentTest, escQuitsAtOnceUnlessUnsavedLinesStand)
{
    form()->escapePressed();
    EXPECT_EQ(quitCalls, 1);
    form()->A1->setEditText(QStringLiteral("JOAO"));
    enterLine(QStringLiteral("1"), QStringLiteral("000010"));
    dialogs->answer(Answer::No);
    form()->escapePressed();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Documento não gravado. Deseja realmente sair do sistema?"));
    EXPECT_EQ(quitCalls, 1);
    EXPECT_EQ(form()->Grid1->rowCount(), 1);
    ok();
    form()->save();
    // Drops the earlier messages, so that the empty list at the end proves that no question was
    // asked after the save.
    dialogs->clear();
    form()->escapePressed();
    EXPECT_EQ(quitCalls, 2);
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(ConsignmentTest, linesUnderANumberStoredMeanwhileByAnotherScreenAreStillUnsaved)
{
    CONSI other;
    // This also creates the fixture's screen before the other one saves, so both really hold the
    // same proposed number.
    ASSERT_EQ(other.NP->text(), form()->NP->text());
    other.A1->setEditText(QStringLiteral("JOAO"));
    other.P1->setText(QStringLiteral("1"));
    other.P2->setEditText(QStringLiteral("000010"));
    other.codeLeft();
    other.priceLeft();
    ok();
    other.save();
    ASSERT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));

    // The number shown here now exists in the database, but it belongs to the other screen's
    // document. Finding the number stored is therefore no proof that these lines were saved, and
    // the question must still come.
    form()->A1->setEditText(QStringLiteral("JOAO"));
    enterLine(QStringLiteral("1"), QStringLiteral("000010"));
    dialogs->clear();
    dialogs->answer(Answer::No);
    form()->escapePressed();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Documento não gravado. Deseja realmente sair do sistema?"));
    EXPECT_EQ(quitCalls, 0);
    EXPECT_EQ(form()->Grid1->rowCount(), 1);
}

TEST_F(ConsignmentTest, aWriteTheDatabaseRefusesIsReportedAndTheScreenGoesOn)
{
    insert(QStringLiteral("CON1_A1"), {{QStringLiteral("A1"), QStringLiteral("ABERTA")}});
    form()->A1->setEditText(QStringLiteral("JOAO"));
    enterLine(QStringLiteral("1"), QStringLiteral("000010"));
    ok();
    // Saved while writing is still possible, because deleting and changing the position need a
    // stored consignment to work on.
    form()->save();
    ASSERT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    db().execute(QStringLiteral("PRAGMA query_only = ON"));  // as a read-only or full database would
    struct Action {
        const char *name;
        std::function<void()> askedFirst;  // queues the answers to the questions before the write
        std::function<void()> run;
    } actions[] = {
        {"Apaga", [this] { dialogs->answer(Answer::Yes); }, [this] { form()->remove(); }},
        {"Altera posição", [] {}, [this] { form()->changePosition(); }},
        {"nova posição", [this] { dialogs->answerInput(QStringLiteral("FECHADA")); }, [this] { form()->editPositions(); }},
        {"exclui posição", [this] { dialogs->answerInput(QStringLiteral("ABERTA")); dialogs->answer(Answer::Yes); },
         [this] { form()->editPositions(); }},
        {"cláusulas", [] {}, [this] { form()->saveClauses(); }},
    };
    // The answers are taken in the order they are queued: first those to the action's own
    // questions, then the Ok for the error message. All five actions run on the same screen, so
    // each one also shows that the failure before it did no harm.
    for (const Action &a : actions) {
        SCOPED_TRACE(a.name);
        a.askedFirst();
        dialogs->answer(Answer::Ok);
        a.run();
        EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("Operação não realizada."))) << dialogs->lastMessage().toStdString();
    }
    db().execute(QStringLiteral("PRAGMA query_only = OFF"));
    // None of the refused writes may leave a trace: one consignment, the single position inserted
    // at the start, and a stock of 9 after the one piece sold.
    EXPECT_EQ(count(QStringLiteral("TLPEDc_TLPED")), 1);
    EXPECT_EQ(count(QStringLiteral("CON1_A1")), 1);
    EXPECT_DOUBLE_EQ(stock(QStringLiteral("000010")), 9);
}

TEST_F(ConsignmentTest, thePrintDialogPreselectsNoSize)
{
    IMPEPEDc dialog(form());
    // Neither size button may start out checked, so the user has to choose. The title, on the
    // other hand, is filled in from the start.
    EXPECT_FALSE(dialog.A1->isChecked());
    EXPECT_FALSE(dialog.a2->isChecked());
    EXPECT_EQ(dialog.TT->text(), QStringLiteral("CONSIGNAÇÃO"));
}

} // namespace
