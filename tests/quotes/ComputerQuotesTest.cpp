/*
 * Exercises computer quotes at two levels: the ComputerQuotes functions called directly on the
 * test database, then the KITORCA form and its companion dialogs driven through their widgets.
 * Stock rows are seeded as text, prices flow from them through picked lines into the totals, and
 * the same figures are then sought in widgets, stored rows, print jobs and the e-mail draft.
 * Dialog answers are scripted and must be queued before the action that opens the box, since the
 * box is answered during that action. Amounts are compared as formatted text or as Money,
 * depending on whether the wording or the value matters.
 */
#include "ledgers/FINA.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "quotes/ComputerQuoteSettings.h"
#include "quotes/ComputerQuotes.h"
#include "quotes/KITCOMPO.h"
#include "quotes/KITITEM.h"
#include "quotes/KITORCA.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Dereferences the parse result unchecked, so the text must be a valid amount. Both "1234,5" and
// "1.234,50" are accepted: the comma marks decimals and the dot groups thousands.
Money m(const char *text) { return *Money::parse(QString::fromUtf8(text)); }

class ComputerQuotesTest : public AppTest {
protected:
    // Seeds one stock row: E19 is the cost, E22 the sale price, E23 the currency and E30 the units
    // held. E11 and E26 stay unset, so tests of the slot picker, which depends on both, insert
    // their own rows instead.
    void product(const QString &code, const QString &cost, const QString &sale, const QString &currency = "REAL",
                 const QString &stock = "5")
    {
        insert("Esto_ESTO", {{"CODIGO", code}, {"E5", "PRODUTO " + code}, {"E19", cost}, {"E22", sale},
                             {"E23", currency}, {"E30", stock}});
    }
    // Products priced in DÓLAR are converted with this rate, so a test that uses them stores it
    // before asking for a price or total.
    void rate(const QString &value) { insert("DOLAR_A1", {{"A1", value}}); }
    // QTableWidget::item returns null for a cell that was never filled, so the row must exist
    // before this is called.
    static QString cell(QTableWidget *grid, int row, int column) { return grid->item(row, column)->text(); }
};

TEST_F(ComputerQuotesTest, TotalsAddTheFixedAmountThenThePercentage)
{
    product("1", "600", "700");
    product("2", "400", "450");
    // The costs are 600 and 400. With 50 fixed and 10 %, 1.000 + 50 = 1.050 and 1.050 × 1,10 =
    // 1.155. Taking the percentage first would give 1.150, so this case pins the order. A code
    // with no stock row adds nothing rather than failing the sum.
    struct Case {
        QStringList codes;
        const char *fixed;
        double percent;
        // The total after the fixed amount and before the percentage. It stays 0,00 when the
        // percentage is zero, even if a fixed amount was added, as the 50,00 case shows.
        const char *cash, *before;
    } cases[] = {
        {{}, "0", 0, "0,00", "0,00"},
        {{}, "50", 0, "50,00", "0,00"},
        {{"1", "2"}, "50", 10, "1.155,00", "1.050,00"},
        {{"1", "2"}, "0", 0.5, "1.005,00", "1.000,00"},
        {{"1", "UNKNOWN"}, "0", 0, "600,00", "0,00"},
    };
    for (const Case &c : cases) {
        const auto totals = ComputerQuotes::sum(db(), c.codes, false, *Money::parse(c.fixed), c.percent);
        EXPECT_EQ(totals.cash.format(), c.cash) << c.fixed << " " << c.percent;
        EXPECT_EQ(totals.before.format(), c.before);
    }
    // The flag switches from cost to sale prices: 700 + 450 = 1.150.
    EXPECT_EQ(ComputerQuotes::sum(db(), {"1", "2"}, true, Money(), 0).cash.format(), "1.150,00");
}

TEST_F(ComputerQuotesTest, TheCashTotalIsWrittenWithCentsAfterEachAddition)
{
    // These figures tell stepwise rounding from rounding once at the end: 3,665 × 1,125 is
    // 4,123125, which would be written 4,12 instead of 4,13. The sale price plays no part because
    // the flag is false.
    product("1", "0,33", "0,5");
    // 0,33 + 3,335 is written 3,67; 12,5 % of the 3,67 written gives 4,12875, written 4,13.
    const auto totals = ComputerQuotes::sum(db(), {"1"}, false, m("3,335"), 12.5);
    EXPECT_EQ(totals.before, m("3,67"));
    EXPECT_EQ(totals.cash, m("4,13"));
    // 1.234,50 and 3,33 %: 1.275,60885 written 1.275,61.
    product("2", "1234,5", "0");
    EXPECT_EQ(ComputerQuotes::sum(db(), {"2"}, false, Money(), 3.33).cash, m("1.275,61"));
}

TEST_F(ComputerQuotesTest, DollarPricesUseTheRateAsShownAndPriceBaseItemsCount)
{
    // The rate has more decimals than are shown, and conversion uses the shown figure: 100 × 5,43
    // = 543,00, where the full rate would give 543,21.
    rate("5,4321");
    product("D", "100", "120", "DÓLAR");
    insert("BS_BS", {{"CODIGO", "B1"}, {"descricao", "PLACA"}, {"VV", "10"}});
    EXPECT_EQ(ComputerQuotes::shownRate(db())->format(), "5,43");
    EXPECT_EQ(ComputerQuotes::sum(db(), {"D"}, false, Money(), 0).cash.format(), "543,00");
    // B1 is found in BS_BS, not in the stock table, and its VV is converted like a dollar price:
    // 10 × 5,43 = 54,30, added to 543,00.
    EXPECT_EQ(ComputerQuotes::sum(db(), {"D", "B1"}, false, Money(), 0).cash.format(), "597,30");
}

TEST_F(ComputerQuotesTest, InstalmentPlanWithAndWithoutInterest)
{
    // The arguments after the name are the coefficient and the number of instalments. The three
    // plans cover the separate paths: a coefficient, none with a count to divide by, and neither.
    InstalmentPlans::save(db(), "10X", 0.1, 10);
    InstalmentPlans::save(db(), "SEM JUROS", 0, 10);
    InstalmentPlans::save(db(), "VAZIO", 0, 0);
    const Money cash = *Money::parse("1000"), down = *Money::parse("100");

    auto withInterest = ComputerQuotes::plan(db(), "10X", cash, down);
    ASSERT_TRUE(withInterest);
    EXPECT_EQ(withInterest->coefficient, 0.1);
    // A non-zero coefficient multiplies what remains after the down payment: (1.000 − 100) × 0,1 =
    // 90,00. The credit figure of 900,00 equals ten such instalments.
    EXPECT_EQ(withInterest->instalment.format(), "90,00");
    EXPECT_EQ(withInterest->credit.format(), "900,00");

    auto free = ComputerQuotes::plan(db(), "SEM JUROS", cash, down);
    // With coefficient 0 the remainder is divided by the count, 900 / 10, which gives the same
    // instalment. The credit figure differs, though: here it equals the full cash price, down
    // payment included.
    EXPECT_EQ(free->instalment.format(), "90,00");
    EXPECT_EQ(free->credit.format(), "1.000,00");

    // A plan without a number of instalments does not divide by zero.
    EXPECT_EQ(ComputerQuotes::plan(db(), "VAZIO", cash, down)->instalment.format(), "900,00");
    // An unknown plan name yields an empty result, so callers must test it before dereferencing.
    EXPECT_FALSE(ComputerQuotes::plan(db(), "NENHUM", cash, down));
}

TEST_F(ComputerQuotesTest, PickedLinePricesInCostAndSaleModes)
{
    rate("5");
    product("D", "100", "150", "DÓLAR");
    const Money cost = *Money::parse("200");
    // Unlike the quote total, a picked line does not combine the two markups: a non-zero
    // percentage wins and the fixed amount is ignored. With 0,5 % and 30 the price is 201,00, not
    // 231,00 or 231,15. The fixed amount applies only when the percentage is zero.
    struct Case {
        double percent;
        const char *fixed, *price, *difference;
    } cases[] = {{10, "0", "220,00", "20,00"}, {0, "30", "230,00", "30,00"}, {0, "0", "200,00", "0,00"},
                 {0.5, "30", "201,00", "1,00"}};
    for (const Case &c : cases) {
        // Code X has no stock row, yet a line comes back: in cost mode the listed amount is itself
        // the base, so no stock record is needed.
        const auto line = ComputerQuotes::pickedLine(db(), "X", "ITEM", cost, false, c.percent, *Money::parse(c.fixed));
        EXPECT_EQ(line->price.format(), c.price);
        EXPECT_EQ(line->base, m("200"));
        EXPECT_EQ(line->difference.format(), c.difference);
    }
    // The price is the figure the line writes, and the difference is taken from it.
    const struct {
        const char *listed;
        double percent;
        const char *fixed, *price, *difference;
    } awkward[] = {{"0,33", 12.5, "0", "0,37", "0,04"},         // 0,37125
                   {"1234,5", 3.33, "0", "1.275,61", "41,11"},   // 1.275,60885
                   {"0,33", 0, "0,165", "0,50", "0,17"}};         // 0,495
    for (const auto &c : awkward) {
        const auto line = ComputerQuotes::pickedLine(db(), "X", "ITEM", m(c.listed), false, c.percent, m(c.fixed));
        EXPECT_EQ(line->price, m(c.price)) << c.listed << " " << c.percent;
        EXPECT_EQ(line->difference, m(c.difference)) << c.listed << " " << c.percent;
        const auto base = ComputerQuotes::priceBaseLine("B", "ITEM", m(c.listed), c.percent);
        // Comparing the price with its own shown form proves that it carries no hidden decimals.
        // The difference must then be exact against that rounded price, not against the unrounded
        // product.
        EXPECT_EQ(base.price, base.price.asShown()) << c.listed;
        EXPECT_EQ(base.difference, base.price - m(c.listed)) << c.listed;
    }
    // In sale mode the listed 750 stands and the 10 % is not applied. The base is looked up by
    // code and converted, 100 × 5 = 500, leaving a difference of 250.
    const auto sale = ComputerQuotes::pickedLine(db(), "D", "PRODUTO D", *Money::parse("750"), true, 10, Money());
    EXPECT_EQ(sale->price, m("750"));
    EXPECT_EQ(sale->base, m("500"));
    EXPECT_EQ(sale->difference, m("250"));
    // Sale mode needs the stock row for its base, so an unknown code gives no line at all.
    EXPECT_FALSE(ComputerQuotes::pickedLine(db(), "GONE", "X", cost, true, 0, Money()));
}

TEST_F(ComputerQuotesTest, SavingTwiceKeepsOneSetOfRowsAndTheSearchListsItOnce)
{
    ComputerQuote quote;
    quote.header.number = "00001";
    quote.header.customer = "MARIA";
    quote.header.equipment = "PC GAMER";
    quote.header.date = QDate(2025, 3, 15);
    quote.header.position = "ABERTO";
    quote.header.cash = m("1234,5");
    quote.header.percent = 2.5;
    quote.header.coefficient = 0.0875;
    // The blanks in the middle matter: observations are kept by position, and "F" must come back
    // at index 5 instead of closing up behind "B".
    quote.header.observations = QStringList{"A", "B", "", "", "", "F"};
    for (const char *code : {"1", "2", "3"}) quote.lines.append({"ITEM", code, m("10"), m("8"), m("2")});
    // The last argument is the number under which the caller already holds this quote. It is empty
    // for a first save; passing the number back makes the second save replace the rows instead of
    // adding to them.
    const QString number = ComputerQuotes::save(db(), quote, {});
    EXPECT_EQ(number, "00001");
    EXPECT_EQ(ComputerQuotes::save(db(), quote, number), "00001");  // the quote held is replaced
    // Each quote line is one table row sharing the CODIGO, so three lines saved twice must leave
    // three rows, not six.
    EXPECT_EQ(count("KITORCA_KITORCA", "CODIGO = ?", {"00001"}), 3);

    const auto loaded = ComputerQuotes::load(db(), "00001");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->header.cash, m("1234,5"));
    EXPECT_EQ(loaded->header.date, QDate(2025, 3, 15));
    EXPECT_EQ(loaded->header.percent, 2.5);
    EXPECT_EQ(loaded->header.coefficient, 0.0875);
    EXPECT_EQ(loaded->header.observations.value(5), "F");
    EXPECT_EQ(loaded->lines.size(), 3);
    EXPECT_EQ(loaded->lines[0].price, m("10"));

    // The search returns one entry per quote although three rows carry its header. Filtering on A6
    // is case-sensitive, so "maria" does not find MARIA.
    EXPECT_EQ(ComputerQuotes::search(db()).size(), 1);
    EXPECT_EQ(ComputerQuotes::search(db(), "A6", "MARIA").size(), 1);
    EXPECT_TRUE(ComputerQuotes::search(db(), "A6", "maria").isEmpty());
    EXPECT_EQ(ComputerQuotes::nextNumber(db()), "00002");
}

TEST_F(ComputerQuotesTest, SellingTakesOneUnitPerLine)
{
    product("1", "10", "20", "REAL", "5");
    // Stock falls by one for each line, so the repeated code takes two: 5 − 2 = 3. The B1 line has
    // no stock row here and does not upset the count.
    ComputerQuotes::sell(db(), {{"A", "1", {}, {}, {}}, {"A", "1", {}, {}, {}}, {"BASE", "B1", {}, {}, {}}});
    EXPECT_EQ(db().scalar("SELECT E30 FROM Esto_ESTO WHERE CODIGO = '1'").toDouble(), 3);
}

// Adds no members: it gives the form tests their own suite name while keeping the seeding helpers.
class KitorcaFormTest : public ComputerQuotesTest {};

// The texts of every page of a print job, in order.
QStringList printedTexts(const PageModel &job)
{
    QStringList texts;
    for (const Page &page : job.pages)
        for (const PageItem &item : page.items)
            if (item.kind == PageItem::Kind::Text) texts << item.text;
    return texts;
}

TEST_F(KitorcaFormTest, TheStoredQuotePrintsAsAQuoteAndAsASale)
{
    product("1", "1000", "1234,5");
    product("2", "100", "150");
    InstalmentPlans::save(db(), "10X", 0.1, 10);
    KITORCA form;
    form.O[0]->setText("GARANTIA 1 ANO");
    form.A1->setEditText("MARIA");
    form.A4->setText("3333-4444");
    form.A12->setText("PC GAMER");
    // The line prices add up to 1.384,50, but the printed total is 1.100,00: totals are summed
    // from the stock costs of the codes, 1.000 + 100, not from the prices written in the lines.
    form.appendLine({"PLACA MÃE", "1", m("1.234,50"), m("1.000,00"), m("234,50")});
    form.appendLine({"MEMÓRIA", "2", m("150,00"), m("100,00"), m("50,00")});
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    ASSERT_EQ(dialogs->messages().last(), "Orçamento gravado.");

    dialogs->answerPrinter(true);
    // Printing works from the stored quote with the number on the form, so the save above has to
    // come first. The argument chooses between quote (false) and sale (true), and each job uses up
    // its own printer answer.
    form.print(false);
    dialogs->answerPrinter(true);
    form.print(true);
    ASSERT_EQ(printer->jobs.size(), 2);
    EXPECT_EQ(printer->titles, QStringList({"Orçamento - Computador", "Venda - Computador"}));

    const QStringList quote = printedTexts(printer->jobs[0]);
    for (const char *shown : {"ORÇAMENTO", "Nº 00001", "Cliente: MARIA", "Telefone: 3333-4444   Fax: ",
                              "Equipamento: PC GAMER", "PLACA MÃE", "MEMÓRIA", "1.100,00", "GARANTIA 1 ANO"})
        EXPECT_TRUE(quote.contains(QString::fromUtf8(shown))) << shown;
    // The quote names the components; their prices stay with the shop.
    EXPECT_FALSE(quote.contains("1.234,50"));

    const QStringList sale = printedTexts(printer->jobs[1]);
    for (const char *shown : {"VENDA", "Nº 00001", "Cliente: MARIA", "PLACA MÃE", "1.234,50", "MEMÓRIA", "150,00",
                              "1.100,00", "Assinatura do cliente"})
        EXPECT_TRUE(sale.contains(QString::fromUtf8(shown))) << shown;
}

TEST_F(KitorcaFormTest, TheQuoteStoresPrintsAndReloadsTheFiguresItShows)
{
    // E11 and E26 are filled because the picker offers a product only under its slot's group and
    // with E11 present.
    insert("Esto_ESTO", {{"CODIGO", "1"}, {"E5", "CABO"}, {"E19", "0,33"}, {"E23", "REAL"}, {"E26", "CABOS"}, {"E11", "0"}});
    ComponentSlots::post(db(), "CABO", "CABOS");
    KITORCA form;
    // XX holds the percentage and A46 the fixed amount. The line takes only the percentage, while
    // the total takes both: 0,33 + 3,335 is written 3,67, and 12,5 % more is written 4,13.
    form.XX->setText("12,5");
    form.A46->setText("3,335");
    KITITEM picker(&form);
    picker.showSlot("CABO", "CABOS");
    // Picking appends the line to the form given to the picker and refreshes its totals, so Soma
    // is not called here.
    picker.pick(0);
    ASSERT_EQ(form.Grid1->rowCount(), 1);
    const QStringList line{cell(form.Grid1, 0, 2), cell(form.Grid1, 0, 3), cell(form.Grid1, 0, 4)};
    EXPECT_EQ(line, QStringList({"0,37", "0,33", "0,04"}));  // 0,33 + 12,5 % = 0,37125
    EXPECT_EQ(form.cu->text(), "3,67");
    EXPECT_EQ(form.A39->text(), "4,13");

    form.A1->setEditText("MARIA");
    form.A12->setText("PC");
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    // One row holds both the quote total (A39) and its line's price, base and difference (v1, v2,
    // v3).
    const RecordSet row = db().query("SELECT A39, v1, v2, v3 FROM KITORCA_KITORCA");
    EXPECT_EQ(row.money("A39"), m("4,13"));
    EXPECT_EQ(row.money("v1"), m("0,37"));
    EXPECT_EQ(row.money("v2"), m("0,33"));
    EXPECT_EQ(row.money("v3"), m("0,04"));

    dialogs->answerPrinter(true);
    form.print(true);
    ASSERT_EQ(printer->jobs.size(), 1);
    const QStringList printed = printedTexts(printer->jobs[0]);
    EXPECT_TRUE(printed.contains("0,37")) << printed.join('|').toStdString();
    EXPECT_TRUE(printed.contains("4,13")) << printed.join('|').toStdString();

    // A second form shares no widget state with the first, so the figures it shows must have come
    // from the stored row.
    KITORCA again;
    again.NP->setText(form.NP->text());
    again.Command1->click();
    EXPECT_EQ(again.A39->text(), "4,13");
    EXPECT_EQ(cell(again.Grid1, 0, 2), "0,37");
}

TEST_F(KitorcaFormTest, SaveRefusesWithoutLinesCustomerOrEquipment)
{
    KITORCA form;
    EXPECT_EQ(form.NP->text(), "00001");
    // One answer for each of the three clicks below. Save stops at the first missing item,
    // checking lines, then customer, then equipment, so each click gets one step further and
    // nothing is written.
    for (int i = 0; i < 3; ++i) dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    form.appendLine({"CPU", "1", m("10,00"), m("8,00"), m("2,00")});
    form.Command16->click();
    form.A1->setEditText("MARIA");
    form.Command16->click();
    EXPECT_EQ(dialogs->messages(), QStringList({"Realize o lançamento do kit antes de gravar.",
                                             "O campo [Cliente], não pode ficar em branco.",
                                             "O campo [Equipamento], não pode ficar em branco."}));
    EXPECT_EQ(count("KITORCA_KITORCA"), 0);
}

TEST_F(KitorcaFormTest, SaveLoadDeleteAndPrintOfAQuote)
{
    product("1", "100", "150");
    KITORCA form;
    form.O[0]->setText("GARANTIA 1 ANO");
    form.A1->setEditText("MARIA");
    form.A12->setText("PC");
    form.appendLine({"CPU", "1", m("110,00"), m("100,00"), m("10,00")});
    // The total shows the stock cost of 100, not the line's 110, because no markup is set on the
    // form.
    EXPECT_EQ(form.A39->text(), "100,00");

    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    EXPECT_EQ(dialogs->messages().last(), "Orçamento gravado.");

    // Starting a new quote takes the next number and empties the lines but keeps the observation
    // text, so standing terms need not be typed again.
    form.Command5->click();  // new quote
    EXPECT_EQ(form.NP->text(), "00002");
    EXPECT_EQ(form.Grid1->rowCount(), 0);
    EXPECT_EQ(form.O[0]->text(), "GARANTIA 1 ANO");

    // A short number is padded before the lookup, and the box is rewritten in its five-digit form.
    form.NP->setText("1");
    form.Command1->click();
    EXPECT_EQ(form.NP->text(), "00001");
    EXPECT_EQ(form.A1->currentText(), "MARIA");
    ASSERT_EQ(form.Grid1->rowCount(), 1);
    EXPECT_EQ(cell(form.Grid1, 0, 2), "110,00");

    // Changing the number without loading leaves the old line on screen. Print and delete both act
    // on the number in the box, so neither may fall back on the quote still displayed.
    form.NP->setText("00009");
    dialogs->answer(Dialogs::Answer::Ok);
    form.print(false);
    EXPECT_EQ(dialogs->messages().last(), "Orçamento não localizado.");

    // Deleting a number that holds no quote deletes nothing and says so.
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command3->click();
    EXPECT_EQ(dialogs->messages().last(), "Orçamento não localizado.");
    EXPECT_EQ(form.NP->text(), "00009");
    EXPECT_EQ(form.Grid1->rowCount(), 1);
    EXPECT_EQ(count("KITORCA_KITORCA"), 1);

    form.NP->setText("00001");
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command3->click();
    EXPECT_EQ(dialogs->messages().last(), "Exclusão realizada com sucesso.");
    EXPECT_EQ(count("KITORCA_KITORCA"), 0);
    // With the table empty again, the form resets and numbering restarts at 00001.
    EXPECT_EQ(form.NP->text(), "00001");
    EXPECT_EQ(form.Grid1->rowCount(), 0);
}

TEST_F(KitorcaFormTest, SellingLowersStockAndOpensThePostingDialogForTheCustomer)
{
    product("1", "100", "150", "REAL", "4");
    // The form opens this dialog through Screens by name, so it must be registered before the
    // sale. The registration is cleared at the end so that it does not outlast the test.
    Screens::registerForm<FINA>("FINA");
    KITORCA form;
    form.A1->setEditText("MARIA");
    form.appendLine({"CPU", "1", m("110,00"), m("100,00"), m("10,00")});
    form.appendLine({"CPU", "1", m("110,00"), m("100,00"), m("10,00")});
    dialogs->answer(Dialogs::Answer::Yes);
    QString customer;
    // The handler is set before the click because it has to run while the modal dialog is open;
    // afterwards the dialog's fields can no longer be relied on.
    onModal([&](QDialog &dialog) { customer = dialog.findChild<QLineEdit *>("D9")->text(); });
    form.Command37->click();
    EXPECT_EQ(customer, "MARIA");
    // Two lines with the same code take two units: 4 − 2 = 2. Neither a saved quote nor an
    // equipment name is needed to sell.
    EXPECT_EQ(db().scalar("SELECT E30 FROM Esto_ESTO WHERE CODIGO = '1'").toDouble(), 2);
    Screens::clear();
}

TEST_F(KitorcaFormTest, SlotPickerListsTheSlotProductsAndAppendsThePick)
{
    rate("5");
    insert("Esto_ESTO", {{"CODIGO", "1"}, {"E5", "HD"}, {"E19", "100"}, {"E22", "200"}, {"E23", "DÓLAR"},
                         {"E26", "DISCOS"}, {"E11", "0"}});
    insert("Esto_ESTO", {{"CODIGO", "2"}, {"E5", "SSD"}, {"E19", "50"}, {"E23", "REAL"}, {"E26", "DISCOS"}});
    // Posting the same slot twice must leave one entry, which the form's Grid2 count checks.
    ComponentSlots::post(db(), "ARMAZENAMENTO", "DISCOS");
    ComponentSlots::post(db(), "ARMAZENAMENTO", "DISCOS");
    KITORCA form;
    ASSERT_EQ(form.Grid2->rowCount(), 1);
    form.XX->setText("10");

    KITITEM picker(&form);
    picker.showSlot("ARMAZENAMENTO", "DISCOS");
    ASSERT_EQ(picker.Grid2->rowCount(), 1);  // a product without E11 is not offered
    // The picker shows the converted cost without markup, 100 × 5 = 500,00. The 10 % on the form
    // is added when the line is picked, giving 550,00.
    EXPECT_EQ(cell(picker.Grid2, 0, 2), "500,00");
    picker.pick(0);
    ASSERT_EQ(form.Grid1->rowCount(), 1);
    EXPECT_EQ(cell(form.Grid1, 0, 2), "550,00");
    EXPECT_EQ(form.A39->text(), "550,00");

    // One pick at sale prices turns the whole quote to sale prices.
    KITITEM all(&form);
    all.listAtSalePrices();
    all.pick(0);
    EXPECT_EQ(form.Text2->text(), "v");
    EXPECT_EQ(form.A39->text(), "2.200,00");
}

} // namespace

#include "quotes/emailcpu.h"
#include <QFile>

namespace {

TEST_F(KitorcaFormTest, EmailDraftNeedsAnAddressAndWritesTheQuoteLines)
{
    KITORCA form;
    // The ampersand here and the angle brackets in the product name check that user text is
    // escaped before it enters the HTML draft.
    form.A1->setEditText("MARIA & FILHOS");
    form.A12->setText("PC ESCRITÓRIO");
    form.O[0]->setText("GARANTIA 1 ANO");
    form.appendLine({"PLACA <MÃE>", "1", m("110,00"), m("100,00"), m("10,00")});
    emailcpu email(&form);
    dialogs->answer(Dialogs::Answer::Ok);
    // An empty path is how send reports that no draft was made; the reason reaches the user
    // through the message box.
    EXPECT_TRUE(email.send().isEmpty());
    EXPECT_EQ(dialogs->lastMessage(), "Não existe e-mail cadastrado.");

    email.A2->setText("maria@example.com");
    const QString path = email.send();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(path.endsWith("Documento nº 00001.eml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The draft is decoded as Latin-1, so the accented expectations below match only if it was
    // written in that encoding.
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(text.contains("Subject:ORÇAMENTO nº:00001")) << text.toStdString();
    EXPECT_TRUE(text.contains("Nome:     MARIA &amp; FILHOS"));
    EXPECT_TRUE(text.contains("Equipamento: PC ESCRITÓRIO"));
    EXPECT_TRUE(text.contains("<TD><right><FONT SIZE=2>1</TD><TD><left><FONT SIZE=2>1</TD><TD><left><FONT SIZE=2>"
                              "PLACA &lt;MÃE&gt;</TD><TD align=right><A CLASS=AY3>110,00"));
    EXPECT_TRUE(text.contains("<FONT FACE=ARIAL SIZE=2><b>GARANTIA 1 ANO"));
    EXPECT_TRUE(text.contains("Data:     15/03/2025"));
}

TEST_F(KitorcaFormTest, TheTotalBoxesStartAtZero)
{
    KITORCA form;
    // Soma recomputes both boxes from the lines and markups. A46 counts towards A39 even without
    // lines, but cu stays 0,00 because no percentage is set.
    form.Soma();
    EXPECT_EQ(form.A39->text(), "0,00");
    EXPECT_EQ(form.cu->text(), "0,00");
    form.A46->setText("50");
    form.Soma();
    EXPECT_EQ(form.A39->text(), "50,00");
    EXPECT_EQ(form.cu->text(), "0,00");
    // Clearing the plan shows its amounts as every amount is shown, not "0".
    form.Command2->click();
    EXPECT_EQ(form.P1->text(), "0,00");
    EXPECT_EQ(form.P5->text(), "0,00");
    EXPECT_EQ(form.P2->text(), "0,00");
    EXPECT_EQ(form.XX->text(), "0,00");
}

TEST_F(KitorcaFormTest, ABlockedCustomerIsRefusedOnTheCustomerBox)
{
    // A42 set to "S" marks the customer as blocked. The phone number is there to show that none of
    // the customer's data reaches the form after the refusal.
    insert("Cada_CADA", {{"CODIGO", "00001"}, {"A1", "PEDRO"}, {"A42", "S"}, {"A4", "1111"}});
    KITORCA form;
    form.A1->setEditText("PEDRO");
    dialogs->answer(Dialogs::Answer::Ok);
    // The check runs when the box loses focus. Sending the event directly avoids needing a visible
    // window with real focus, and sendEvent delivers it before returning, so the answer is already
    // queued.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(form.A1, &out);
    EXPECT_EQ(dialogs->lastMessage(), "Atenção este cliente está bloqueado para novas compras, favor verificar.");
    EXPECT_EQ(form.A1->currentText(), "");
    EXPECT_EQ(form.A4->text(), "");
}

TEST_F(KitorcaFormTest, TwoScreensShowingTheSameNumberKeepBothQuotes)
{
    // Seeding 00006 makes both forms propose 00007. Showing a number does not reserve it; it is
    // taken only on save.
    insert("KITORCA_KITORCA", {{"CODIGO", "00006"}, {"A6", "ANTIGO"}});
    KITORCA first, second;
    ASSERT_EQ(first.NP->text(), "00007");
    ASSERT_EQ(second.NP->text(), "00007");
    for (KITORCA *form : {&first, &second}) {
        form->A1->setEditText(form == &first ? "PRIMEIRO" : "SEGUNDO");
        form->A12->setText("PC");
        form->appendLine({"CPU", "1", m("10,00"), m("8,00"), m("2,00")});
        dialogs->answer(Dialogs::Answer::Ok);
        // The second form gets an extra answer because its save first reports the change of
        // number, then the success.
        if (form == &second) dialogs->answer(Dialogs::Answer::Ok);
        form->Command16->click();
    }
    EXPECT_EQ(dialogs->messages(),
              QStringList({"Orçamento gravado.", "Número alterado para 00008.", "Orçamento gravado."}));
    EXPECT_EQ(first.NP->text(), "00007");
    EXPECT_EQ(second.NP->text(), "00008");
    EXPECT_EQ(db().scalar("SELECT A6 FROM KITORCA_KITORCA WHERE CODIGO = '00007'").toString(), "PRIMEIRO");
    EXPECT_EQ(db().scalar("SELECT A6 FROM KITORCA_KITORCA WHERE CODIGO = '00008'").toString(), "SEGUNDO");

    // Saving again replaces the screen's own quote; a loaded quote is replaced too.
    dialogs->answer(Dialogs::Answer::Ok);
    // The form now holds 00008 as its own, so this save replaces it without moving to another
    // number. Loading 00006 below gives the form that quote in the same way.
    second.Command16->click();
    EXPECT_EQ(second.NP->text(), "00008");
    second.NP->setText("00006");
    second.Command1->click();
    second.A12->setText("NOTEBOOK");
    dialogs->answer(Dialogs::Answer::Ok);
    second.Command16->click();
    EXPECT_EQ(second.NP->text(), "00006");
    // One row for each of 00006, 00007 and 00008: the later saves replaced rows and added none.
    EXPECT_EQ(count("KITORCA_KITORCA"), 3);
    EXPECT_EQ(db().scalar("SELECT A11 FROM KITORCA_KITORCA WHERE CODIGO = '00006'").toString(), "NOTEBOOK");
}

TEST_F(KitorcaFormTest, TheEmailDraftIsSentFromTheCompanyEmailToOneAddress)
{
    // The e-mail in this row becomes the sender on the draft's first line.
    insert("c15_C15", {{"nome", "X"}, {"email", "loja@x.com.br"}, {"comp", "www.loja.com.br"}});
    KITORCA form;
    form.A1->setEditText("MARIA");
    form.appendLine({"CPU", "1", m("10,00"), m("8,00"), m("2,00")});
    emailcpu email(&form);
    // Two addresses in one field are refused before anything is written, so no draft file may
    // exist afterwards.
    email.A2->setText("a@b.com,c@d.com");
    dialogs->answer(Dialogs::Answer::Ok);
    EXPECT_TRUE(email.send().isEmpty());
    EXPECT_EQ(dialogs->lastMessage(), "E-mail inválido.");
    EXPECT_FALSE(QFile::exists(EmailDraft::pathFor("00001")));

    email.A2->setText("maria@example.com");
    const QString path = email.send();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readLine().trimmed().endsWith("<loja@x.com.br>"));
    // One call in total shows that the refused attempt never tried to start the mail program.
    EXPECT_EQ(shell->calls.size(), 1);

    // No mail program to start: the user is told, the draft stays.
    shell->succeed = false;
    dialogs->answer(Dialogs::Answer::Ok);
    email.Command9->click();
    EXPECT_EQ(dialogs->lastMessage(), "Não foi possível abrir o programa de e-mail.");
}

TEST_F(KitorcaFormTest, EmptyingTheSlotListNeedsBaseMaintenance)
{
    ComponentSlots::post(db(), "MEMÓRIA", "RAM");
    KITCOMPO editor;
    editor.Command1->click();  // without the right: no question, nothing deleted
    EXPECT_TRUE(dialogs->boxes().isEmpty());
    EXPECT_EQ(ComponentSlots::all(db()).size(), 1);

    // The right is checked before the question is asked, so the same click now reaches the
    // confirmation and a Yes empties the list.
    Session::current().granted = {"Manutenção na base"};
    dialogs->answer(Dialogs::Answer::Yes);
    editor.Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), "Confirma operação?");
    EXPECT_TRUE(ComponentSlots::all(db()).isEmpty());
}

} // namespace
