/*
 * Checks the rules of a counter sale from the first line to the fiscal export. Line, discount,
 * payment and plan figures are computed in memory; save then numbers the sale and writes its
 * lines, stock moves, cash entry, instalments and bills, and load, reverse and the stepping
 * functions work on what was stored. The sale passed to save is changed by it, so several tests
 * look at that object as well as at the tables. EcfPreSale turns a numbered sale into a text file,
 * and the last tests cover its refusals, its separators and a failed write.
 */
#include "counter/CounterSale.h"
#include "counter/EcfPreSale.h"
#include "counter/PreSales.h"

#include "data/Bills.h"
#include "data/CashBook.h"
#include "data/Db.h"
#include "data/Products.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <sys/resource.h>

namespace {

using namespace CounterSales;

// Takes Brazilian notation, with a comma for decimals and dots for thousands. The parsed value is
// used without a check, so the text must be a valid amount.
Money amount(const char *text) { return *Money::parse(QString::fromUtf8(text)); }
Money amount(const QString &text) { return *Money::parse(text); }

class CounterSaleTest : public AppTest {
protected:
    // The fixed values differ on purpose of telling columns apart: the price defaults to 10 for
    // TABELA 1, with 11 for TABELA 2, 12 for TABELA 3, and 6,5 as the cost copied into sale lines.
    void product(const QString &code, const QString &stock, const QString &price = QStringLiteral("10"),
                 const QString &currency = QStringLiteral("REAL"), const QString &barcode = {})
    {
        insert(Products::table, {{QStringLiteral("CODIGO"), code}, {QStringLiteral("E5"), QStringLiteral("PRODUTO ") + code},
                                 {QStringLiteral("E22"), price}, {QStringLiteral("E18"), QStringLiteral("11")},
                                 {QStringLiteral("E10"), QStringLiteral("12")}, {QStringLiteral("E23"), currency},
                                 {QStringLiteral("E30"), stock}, {QStringLiteral("E19"), QStringLiteral("6,5")},
                                 {QStringLiteral("E3"), barcode}, {QStringLiteral("E6"), QStringLiteral("UN")},
                                 {QStringLiteral("S5"), QStringLiteral("T")}, {QStringLiteral("E15"), QStringLiteral("18")},
                                 {QStringLiteral("T2"), QStringLiteral("84713012")}});
    }
    // Reads the product again on each call, so it shows what a save or reverse has written. The
    // code must exist.
    double stock(const QString &code) { return Products::byCode(db(), code)->stock(); }
    // Stored sale 000042 of one line that the fiscal file accepts, by seller ANA (code 0001).
    CounterSale exportable()
    {
        // The export writes the code of the seller, which is found through this row; the sale
        // itself carries just the name.
        insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X1"), QStringLiteral("0001")}, {QStringLiteral("X2"), QStringLiteral("ANA")}});
        product(QStringLiteral("000001"), QStringLiteral("7"));
        CounterSale s = sale({{"1", "000001", "10"}});
        s.items[0].st = QStringLiteral("T");
        s.items[0].ncm = QStringLiteral("8544");
        // The number is set by hand and the sale is not passed to save. That is enough for the
        // export, which accepts it without rows in the sales table.
        s.number = QStringLiteral("000042");
        return s;
    }

    // A sale of `items` (quantity, code, unit price) paid by `form`.
    CounterSale sale(const QList<std::tuple<QString, QString, QString>> &items, const QString &form = QStringLiteral("DINHEIRO"))
    {
        CounterSale s;
        s.seller = QStringLiteral("ANA");
        s.customer = DefaultCustomer;
        s.paymentForm = form;
        s.instalments = QStringLiteral("001");
        // Each item is put in front, so the last one listed ends at index 0. Tests that look at
        // items or stored rows by position count from the newest.
        for (const auto &[qty, code, price] : items)
            s.items.prepend(makeLine(Values::parseNumber(qty), code, QStringLiteral("ITEM ") + code, amount(price), {}, {},
                                     {}, {}));
        // Net total and total are equal because no discount or surcharge is applied. Paid and
        // balance stay blank for the test or for save to fill.
        s.total = s.netTotal = runningTotal(s.items);
        return s;
    }
};

TEST_F(CounterSaleTest, LinesAreFormattedFromTheUnroundedPrice)
{
    struct Case { std::optional<double> qty; const char *price, *unit; std::optional<Money> line; };
    // 3 x 17,2161 = 51,6483, which gives 51,65. Multiplying the displayed 17,22 would give 51,66,
    // so this case fails if the price is rounded first. Without a quantity the line has a unit
    // price but no total.
    for (const Case &c : {Case{3, "17,2161", "17,22", amount("51,65")}, Case{1, "0,5", "0,50", amount("0,5")},
                          Case{2, "1234,5", "1.234,50", amount("2469")}, Case{std::nullopt, "10", "10,00", std::nullopt}}) {
        const SaleItem line = makeLine(c.qty, QStringLiteral("1"), QStringLiteral("A"), amount(c.price), {}, {}, {}, {});
        EXPECT_EQ(line.unitPrice.format(), QString::fromUtf8(c.unit)) << c.price;
        EXPECT_EQ(line.lineTotal, c.line) << c.price;
    }
    // A line without a total does not move the running total.
    EXPECT_EQ(runningTotal({makeLine(std::nullopt, "1", "A", amount("10"), {}, {}, {}, {}),
                            makeLine(1, "2", "B", amount("0,5"), {}, {}, {}, {})}),
              amount("0,5"));
}

TEST_F(CounterSaleTest, ALineOrATotalBeyondTheBoundIsRefusedNotWrapped)
{
    // One of this price is still accepted as a line total, and doubling it is what passes the
    // bound in the cases below.
    const Money price = amount("99.999.999.999,99");
    EXPECT_EQ(makeLine(1, "1", "A", price, {}, {}, {}, {}).lineTotal, price);
    // Two of the dearest line, a quantity past the bound, a total of lines past it.
    EXPECT_THROW(makeLine(2, "1", "A", price, {}, {}, {}, {}), MoneyOverflow);
    EXPECT_THROW(makeLine(1e15, "1", "A", amount("1"), {}, {}, {}, {}), MoneyOverflow);
    // Each line is within range by itself, so the exception can only come from adding them up.
    const SaleItem dear = makeLine(1, "1", "A", price, {}, {}, {}, {});
    EXPECT_THROW(runningTotal({dear, dear}), MoneyOverflow);
    // A surcharge of 100 percent doubles the amount and has to be refused just as a quantity of
    // two is.
    EXPECT_THROW(afterSurcharge(price, amount("100"), true), MoneyOverflow);
}

TEST_F(CounterSaleTest, ProductLookupPricesByTableConvertsDollarsAndWarnsOnlyByCode)
{
    // Priced in dollars with no stock, so this one product serves both the conversion and the
    // warning. The second is priced in reais and has stock.
    product(QStringLiteral("000001"), QStringLiteral("0"), QStringLiteral("10"), Products::Dollar, QStringLiteral("789"));
    product(QStringLiteral("000002"), QStringLiteral("4"));
    const Money rate = *Money::parse(QStringLiteral("5,25"));

    auto byCode = findProduct(db(), QStringLiteral("000001"), QStringLiteral("TABELA 1"), rate, QStringLiteral("NÃO"));
    ASSERT_TRUE(byCode);
    // 10 dollars x 5,25 = 52,5.
    EXPECT_EQ(*byCode->unitPrice, amount("52,5"));
    EXPECT_TRUE(byCode->outOfStockWarning);

    // The same product with the same stock of zero, found by barcode: the code comes back, but no
    // warning.
    auto byBarcode = findProduct(db(), QStringLiteral("789"), QStringLiteral("TABELA 1"), rate, QStringLiteral("NÃO"));
    ASSERT_TRUE(byBarcode);
    EXPECT_EQ(byBarcode->code, QStringLiteral("000001"));
    EXPECT_FALSE(byBarcode->outOfStockWarning);

    // Looked up by code as in the first call, so the SIM in the last argument is what silences the
    // warning.
    EXPECT_FALSE(findProduct(db(), QStringLiteral("000001"), QStringLiteral("TABELA 1"), rate, QStringLiteral("SIM"))->outOfStockWarning);
    EXPECT_EQ(*findProduct(db(), QStringLiteral("000002"), QStringLiteral("TABELA 2"), rate, {})->unitPrice, amount("11"));
    EXPECT_EQ(*findProduct(db(), QStringLiteral("000002"), QStringLiteral("TABELA 3"), rate, {})->unitPrice, amount("12"));
    // An unknown price table still finds the product but leaves the price blank, whereas an
    // unknown code finds nothing at all. Callers have to check both. The rate leaves prices in
    // reais alone, as 11 and 12 above show.
    EXPECT_FALSE(findProduct(db(), QStringLiteral("000002"), QStringLiteral("OUTRA"), rate, {})->unitPrice);
    EXPECT_FALSE(findProduct(db(), QStringLiteral("999"), QStringLiteral("TABELA 1"), rate, {}));
}

TEST_F(CounterSaleTest, ClosingFigures)
{
    // The last argument chooses between percent and amount: 10 percent off 200 leaves 180, while
    // 15 taken off as an amount leaves 185.
    EXPECT_EQ(afterDiscount(amount("200"), amount("10"), true), amount("180"));
    EXPECT_EQ(afterDiscount(amount("200"), amount("15"), false), amount("185"));
    EXPECT_EQ(afterSurcharge(amount("200"), amount("5"), true), amount("210"));
    EXPECT_EQ(afterSurcharge(amount("200"), amount("5"), false), amount("205"));

    // In both cases one of the two figures is zero: paying 150 on 100 gives 50 change and no
    // balance, paying 40 leaves 60 open and no change.
    const Payment over = payment(amount("100"), amount("150"));
    EXPECT_EQ(over.balance, Money());
    EXPECT_EQ(over.change, amount("50"));
    const Payment under = payment(amount("100"), amount("40"));
    EXPECT_EQ(under.balance, amount("60"));
    EXPECT_EQ(under.change, Money());
}

TEST_F(CounterSaleTest, PlanRunsThirtyDaysApartAndAddsUpToTheBalance)
{
    CounterSale s;
    s.balance = amount("100");
    s.netTotal = amount("100");
    s.instalments = QStringLiteral("003");
    // Lies before the day passed to buildPlan, which shows that a given first due date is used
    // even when it is past.
    s.firstDue = QDate(2025, 1, 10);
    s.paymentForm = QStringLiteral("CARTÃO");
    buildPlan(s, QDate(2025, 3, 15));
    ASSERT_EQ(s.plan.size(), 3);
    EXPECT_EQ(s.plan[0].due, QDate(2025, 1, 10));
    // The step is thirty days, not a month: 10/01 leads to 09/02 and then to 11/03.
    EXPECT_EQ(s.plan[1].due, QDate(2025, 2, 9));
    EXPECT_EQ(s.plan[2].due, QDate(2025, 3, 11));
    // 100 / 3 gives 33,33, and the last instalment takes the remaining cent, so 33,33 + 33,33 +
    // 33,34 = 100.
    EXPECT_EQ(s.plan[0].amount, amount("33,33"));
    EXPECT_EQ(s.plan[2].amount, amount("33,34"));
    EXPECT_EQ(s.plan[1].form, QStringLiteral("CARTÃO"));
    // buildPlan also moves firstDue thirty days past the last instalment. Running it again on the
    // same sale therefore does not repeat the dates.
    EXPECT_EQ(s.firstDue, QDate(2025, 4, 10));

    // Without a first due date the plan starts today; a blank balance is the net total.
    CounterSale blank;
    blank.netTotal = amount("10");
    blank.instalments = QStringLiteral("2");
    buildPlan(blank, QDate(2025, 3, 15));
    ASSERT_EQ(blank.plan.size(), 2);
    EXPECT_EQ(blank.plan[0].due, QDate(2025, 3, 15));
    EXPECT_EQ(blank.plan[1].amount, amount("5"));
}

TEST_F(CounterSaleTest, SavingNumbersTheSaleWritesLinesNewestFirstAndLowersStock)
{
    product(QStringLiteral("000001"), QStringLiteral("5"));
    // 2 x 10 + 1 x 80 = 100. The code 12S has no product, so that line moves no stock and gets no
    // cost.
    CounterSale s = sale({{"2", "000001", "10"}, {"1", "12S", "80"}});
    // More than the total, so the cash entry of 100,00 checked below can be told from the money
    // handed over.
    s.paid = amount("250");
    SaveResult first = save(db(), s);
    ASSERT_EQ(first.outcome, SaveOutcome::Saved);
    EXPECT_EQ(first.number, QStringLiteral("000001"));
    EXPECT_EQ(s.number, QStringLiteral("000001"));
    EXPECT_EQ(stock(QStringLiteral("000001")), 3);

    RecordSet rows = db().query(QStringLiteral("SELECT * FROM C50_C50 ORDER BY rowid"));
    ASSERT_EQ(rows.count(), 2);
    EXPECT_EQ(rows.text(QStringLiteral("codigo")), QStringLiteral("12S"));  // newest first
    EXPECT_EQ(rows.text(QStringLiteral("custo")), QString());
    EXPECT_EQ(rows.text(QStringLiteral("data")), QStringLiteral("15/03/2025"));
    EXPECT_EQ(rows.text(QStringLiteral("nrpar")), QStringLiteral("001"));
    // The second row is the line entered first, whose cost of 6,5 was copied from the product. The
    // total of the sale is repeated on the line.
    rows.moveNext();
    EXPECT_EQ(rows.text(QStringLiteral("custo")), QStringLiteral("6,5"));
    EXPECT_EQ(rows.text(QStringLiteral("total1")), QStringLiteral("100"));
    EXPECT_EQ(rows.text(QStringLiteral("nominal")), DefaultCustomer);

    // No form settings read: the net total goes to the cash book, whatever was paid.
    const QList<CashLine> cash = CashBook::select(db());
    ASSERT_EQ(cash.size(), 1);
    EXPECT_EQ(cash[0].amountOrZero().format(), QStringLiteral("100,00"));
    EXPECT_EQ(cash[0].history, QStringLiteral("Venda CONSUMIDOR FINAL"));
    EXPECT_EQ(cash[0].document, QStringLiteral("000001"));
    // The receivables flag was not set, so no bill is opened.
    EXPECT_EQ(count(Bills::Table), 0);

    CounterSale again = sale({{"1", "000001", "10"}});
    EXPECT_EQ(save(db(), again).number, QStringLiteral("000002"));
}

TEST_F(CounterSaleTest, EachLineFindsItsProductAsALookUpByCodeDoesAndMovesItsStock)
{
    product(QStringLiteral("000001"), QStringLiteral("5"));
    product(QStringLiteral("AB1"), QStringLiteral("2"));
    // The same code twice, a code typed in other letters, a service with no product.
    CounterSale s = sale({{"2", "000001", "10"}, {"1", "ab1", "20"}, {"1", "000001", "10"}, {"1", "SERV", "30"}});
    ASSERT_EQ(save(db(), s).outcome, SaveOutcome::Saved);
    // Both lines of the repeated code count: 5 - 2 - 1 = 2. An update based on the stock read at
    // the start would lose one of them.
    EXPECT_EQ(stock(QStringLiteral("000001")), 2);
    // The line says ab1 and the product AB1, so the letters' case does not matter for the stock
    // move.
    EXPECT_EQ(stock(QStringLiteral("AB1")), 1);
    QStringList costs;
    for (RecordSet rows = db().query(QStringLiteral("SELECT custo FROM C50_C50 ORDER BY rowid")); !rows.eof(); rows.moveNext())
        costs << rows.text(0);
    // Rows come newest first, so the blank cost belongs to SERV, which has no product.
    EXPECT_EQ(costs, (QStringList{QString(), QStringLiteral("6,5"), QStringLiteral("6,5"), QStringLiteral("6,5")}));
}

TEST_F(CounterSaleTest, PartPaidSaleOnReceivablesCreditsTheDownPaymentAndOpensOneBillPerInstalment)
{
    CounterSale s = sale({{"1", "SERV", "300"}}, QStringLiteral("CREDIÁRIO"));
    s.postToCash = QStringLiteral("NÃO");
    s.postToReceivables = QStringLiteral("SIM");
    s.costCentre = QStringLiteral("VENDAS");
    s.paid = amount("100");
    s.balance = amount("200");
    // No plan is given, so save has to build it from the balance, the count and the first due
    // date.
    s.instalments = QStringLiteral("003");
    s.firstDue = QDate(2025, 4, 15);
    ASSERT_EQ(save(db(), s).outcome, SaveOutcome::Saved);

    const QList<CashLine> cash = CashBook::select(db());
    // The cash book takes the 100 paid, not the 300 of the sale, and marks it as Entrada. The
    // other 200 go to the bills.
    ASSERT_EQ(cash.size(), 1);
    EXPECT_EQ(cash[0].amountOrZero().format(), QStringLiteral("100,00"));
    EXPECT_EQ(cash[0].history, QStringLiteral("Venda Entrada CONSUMIDOR FINAL"));
    EXPECT_EQ(cash[0].costCentre, QStringLiteral("VENDAS"));

    EXPECT_EQ(count(InstalmentsTable), 3);
    const QList<Bill> bills = Bills::select(db());
    ASSERT_EQ(bills.size(), 3);
    Money sum;
    for (const Bill &b : bills) {
        EXPECT_EQ(b.history, QStringLiteral("Venda Balcão Nr: 000001"));
        EXPECT_EQ(b.kind, BillKind::Receivable);
        EXPECT_TRUE(b.isOpen());
        sum += b.amountOrZero();
    }
    EXPECT_EQ(sum.format(), QStringLiteral("200,00"));
    // Thirty days after 15/04/2025.
    EXPECT_EQ(bills[1].due, QDate(2025, 5, 15));

    // The same sale with the cash flag on: still only the money taken in reaches the till.
    CounterSale both = s;
    // The copy carries the number given by the first save, and a sale with a stored number is
    // refused. Clearing number and plan makes it a new sale.
    both.number.clear();
    both.plan.clear();
    both.postToCash = QStringLiteral("SIM");
    ASSERT_EQ(save(db(), both).outcome, SaveOutcome::Saved);
    EXPECT_EQ(CashBook::select(db()).last().amountOrZero().format(), QStringLiteral("100,00"));
}

TEST_F(CounterSaleTest, RefusedSavesStoreNothing)
{
    // The S in A42 is what marks the customer as blocked.
    insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")},
                                         {QStringLiteral("A1"), QStringLiteral("JOÃO")}, {QStringLiteral("A42"), QStringLiteral("S")}});
    CounterSale stored = sale({{"1", "X", "10"}});
    ASSERT_EQ(save(db(), stored).outcome, SaveOutcome::Saved);

    CounterSale empty = sale({});
    CounterSale noForm = sale({{"1", "X", "10"}}, {});
    CounterSale blocked = sale({{"1", "X", "10"}});
    // Typed in small letters while the customer is stored in capitals, so the match has to ignore
    // case for the accented letter too.
    blocked.customer = QStringLiteral("joão");
    // Pointers rather than copies, so that changes made by save can be seen on the sales
    // afterwards.
    struct Case { CounterSale *sale; SaveOutcome outcome; };
    for (const Case &c : {Case{&empty, SaveOutcome::NoItems}, Case{&noForm, SaveOutcome::NoPaymentForm},
                          Case{&stored, SaveOutcome::AlreadyStored}, Case{&blocked, SaveOutcome::BlockedCustomer}})
        EXPECT_EQ(save(db(), *c.sale).outcome, c.outcome);
    // Even a refused save turns the blank paid amount into zero in the sale it was given.
    EXPECT_EQ(empty.paid, Money());
    // The one line and the one cash entry belong to the sale accepted at the start.
    EXPECT_EQ(count(LinesTable), 1);
    EXPECT_EQ(count(CashBook::Table), 1);
}

TEST_F(CounterSaleTest, BlankFiguresAreStoredAsZeroAndComeBackSo)
{
    CounterSale s = sale({{"1", "X", "10"}});
    // A blank figure is an empty optional and does not compare equal to zero, so the checks below
    // tell a stored zero from one that was left blank.
    s.total.reset();
    s.netTotal.reset();
    s.plan << SaleInstalment{QStringLiteral("1"), {}, {}, std::nullopt, s.paymentForm};
    ASSERT_EQ(save(db(), s).outcome, SaveOutcome::Saved);
    // What the save stored is also in the sale, as the screen shows it.
    for (const std::optional<Money> &figure : {s.total, s.discount, s.surcharge, s.netTotal, s.paid, s.balance, s.change})
        EXPECT_EQ(figure, Money());
    EXPECT_EQ(s.paidIn, QStringLiteral("0"));
    const CounterSale loaded = *load(db(), s.number);
    EXPECT_EQ(loaded.discount, Money());
    EXPECT_EQ(loaded.paid, Money());
    EXPECT_EQ(loaded.paidIn, QStringLiteral("0"));
    // An instalment without a date or an amount is stored without them.
    ASSERT_EQ(loaded.plan.size(), 1);
    EXPECT_FALSE(loaded.plan[0].due.isValid());
    EXPECT_FALSE(loaded.plan[0].amount);
}

TEST_F(CounterSaleTest, SavingASaleFromAPreSaleDeletesThatPreSale)
{
    PreSale p{{}, QStringLiteral("TABELA 1"), QStringLiteral("ANA"), DefaultCustomer, QStringLiteral("DINHEIRO"),
              amount("20"), {{QStringLiteral("000001"), QStringLiteral("A"), 2, 0, amount("10"), amount("20")}}};
    EXPECT_EQ(PreSales::save(db(), p), QStringLiteral("000001"));
    // Saving the same object again makes a second pre-sale under a new number, instead of
    // replacing the first.
    EXPECT_EQ(PreSales::save(db(), p), QStringLiteral("000002"));
    EXPECT_EQ(PreSales::list(db()).size(), 2);
    EXPECT_EQ(PreSales::load(db(), QStringLiteral("000002")).items.size(), 1);

    CounterSale s = sale({{"2", "000001", "10"}});
    s.preSale = QStringLiteral("000001");
    ASSERT_EQ(save(db(), s).outcome, SaveOutcome::Saved);
    const QList<PreSale> left = PreSales::list(db());
    // The pre-sale named in the sale is gone and the other stays, although both have the same
    // contents.
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].number, QStringLiteral("000002"));
}

TEST_F(CounterSaleTest, APreSaleSoldOnAnotherConnectionRefusesTheSecondSale)
{
    product(QStringLiteral("000001"), QStringLiteral("10"));
    PreSale p{{}, QStringLiteral("TABELA 1"), QStringLiteral("ANA"), DefaultCustomer, QStringLiteral("DINHEIRO"),
              amount("30"), {{QStringLiteral("000001"), QStringLiteral("A"), 3, 0, amount("10"), amount("30")}}};
    const QString number = PreSales::save(db(), p);
    // Two workstations, each with its own connection, close the same pre-sale.
    auto another = db().openAnother();  // a second workstation
    // Just a reference, so the connection held by another must stay alive as long as it is used.
    Db &other = *another;
    CounterSale first = sale({{"3", "000001", "10"}});
    first.preSale = number;
    // Copied before the first save, so it has no number yet and still names the pre-sale, as a
    // second screen would.
    CounterSale second = first;
    ASSERT_EQ(save(other, first).outcome, SaveOutcome::Saved);
    const SaveResult refused = save(db(), second);
    EXPECT_EQ(refused.outcome, SaveOutcome::PreSaleGone);
    // A refused sale must not keep a number, or it would look stored.
    EXPECT_TRUE(second.number.isEmpty());
    EXPECT_EQ(second.preSale, number);  // still the pre-sale it came from
    // 10 - 3 = 7: the stock went down once. Together with the single cash entry and the single
    // line this shows that the refused save left nothing behind.
    EXPECT_EQ(stock(QStringLiteral("000001")), 7);
    EXPECT_EQ(count(CashBook::Table), 1);
    EXPECT_EQ(count(QStringLiteral("C50_C50")), 1);
}

TEST_F(CounterSaleTest, StoredSalesReloadStepAndReverse)
{
    product(QStringLiteral("000001"), QStringLiteral("5"));
    for (int i = 0; i < 3; ++i) {
        // Each sale is worth 2 x 10 + 0,5 = 20,5 and takes two from stock.
        CounterSale s = sale({{"2", "000001", "10"}, {"1", "S1S", "0,5"}});
        // The comma joins the assignments into one statement, so both depend on the condition. The
        // second sale alone gets two instalments.
        if (i == 1) s.instalments = QStringLiteral("002"), s.balance = amount("20,5");
        save(db(), s);
    }
    EXPECT_EQ(firstNumber(db()), QStringLiteral("000001"));
    EXPECT_EQ(lastNumber(db()), QStringLiteral("000003"));
    EXPECT_EQ(nextNumber(db(), QStringLiteral("000001")), QStringLiteral("000002"));
    // Stepping past either end gives an empty number rather than wrapping round or staying put.
    EXPECT_EQ(nextNumber(db(), QStringLiteral("000003")), QString());
    EXPECT_EQ(previousNumber(db(), QStringLiteral("000002")), QStringLiteral("000001"));
    EXPECT_EQ(previousNumber(db(), QStringLiteral("000001")), QString());

    const CounterSale loaded = *load(db(), QStringLiteral("000002"));
    ASSERT_EQ(loaded.items.size(), 2);
    // The order of the stored lines is kept on loading, with the newest first.
    EXPECT_EQ(loaded.items[0].code, QStringLiteral("S1S"));
    EXPECT_EQ(loaded.items[0].unitPrice, amount("0,5"));
    EXPECT_EQ(loaded.items[1].quantity, 2);
    EXPECT_EQ(loaded.items[1].lineTotal, amount("20"));
    EXPECT_EQ(loaded.netTotal, amount("20,5"));
    EXPECT_EQ(loaded.date, QDate(2025, 3, 15));
    EXPECT_EQ(loaded.plan.size(), 2);
    EXPECT_FALSE(load(db(), QStringLiteral("000009")));

    // 5 - 3 x 2 = -1: a sale is not refused for lack of stock. Reversing one sale gives back two
    // and leaves 1.
    EXPECT_EQ(stock(QStringLiteral("000001")), -1);
    EXPECT_TRUE(reverse(db(), QStringLiteral("000003")));
    EXPECT_EQ(stock(QStringLiteral("000001")), 1);
    EXPECT_FALSE(reverse(db(), QStringLiteral("000003")));  // not stored any more: nothing changes
    EXPECT_EQ(stock(QStringLiteral("000001")), 1);
    EXPECT_FALSE(exists(db(), QStringLiteral("000003")));
    EXPECT_EQ(count(CashBook::Table), 3);  // the cash credits stay
    CounterSale next = sale({{"1", "X", "1"}});
    // With 000003 reversed the highest stored number is 000002, so the number is given out again.
    // The cash entry of the reversed sale is still there under the same number.
    EXPECT_EQ(save(db(), next).number, QStringLiteral("000003"));
}

TEST_F(CounterSaleTest, EcfFileHoldsTheHeaderAndOneLinePerItem)
{
    insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X1"), QStringLiteral("0001")}, {QStringLiteral("X2"), QStringLiteral("ANA")}});
    insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X1"), QStringLiteral("0002")}, {QStringLiteral("X2"), QStringLiteral("BIA")}});
    insert(QStringLiteral("venpg_venpg"), {{QStringLiteral("k1"), QStringLiteral("DINHEIRO")}, {QStringLiteral("Cd"), QStringLiteral("1")}});
    product(QStringLiteral("000001"), QStringLiteral("7"), QStringLiteral("10"), Products::Real, QStringLiteral("789"));
    CounterSale s = sale({{"2", "000001", "10"}});
    s.items[0].st = QStringLiteral("T");
    s.items[0].icms = QStringLiteral("18");
    s.items[0].ncm = QStringLiteral("84713012");
    s.number = QStringLiteral("000123");
    // Differs from the 20,00 of the item, which shows that the header takes the net total and does
    // not add up the lines.
    s.netTotal = amount("1.234,50");
    const QDateTime at(QDate(2025, 3, 5), QTime(14, 7, 9));

    const EcfPreSale::Result result = EcfPreSale::write(db(), s, at);
    ASSERT_EQ(result.outcome, EcfPreSale::Outcome::Written);
    // The file name pads the number to eight digits, while the header inside keeps the six digits
    // of the sale.
    EXPECT_EQ(EcfPreSale::message(result), QStringLiteral("Arquivo exportado para a sub pasta ECF. Número: 00000123"));
    QFile file(QDir(folder()).filePath(QStringLiteral("ECF/00000123.djp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The time is written as day, month, year, hour, minute and second without separators, and
    // amounts have a dot and no thousands mark. Splitting at the line feed leaves the carriage
    // return on each line.
    EXPECT_EQ(lines[0], QByteArray("PRE|000123|05032025140709|0|CONSUMIDOR FINAL||1|1234.50|0.00|0.00||0001|||||||||||\r"));
    // Quantity and unit price carry three decimals, the line total two. The stock is still 7,
    // because exporting does not sell anything.
    EXPECT_EQ(lines[1], QByteArray("PIT|1|000001|2.000|10.000|0.00|0.00|20.00|789|ITEM 000001||UN|T|18|N|N|N|N|7||0001|ANA|"
                                   "0|0|0|0|0|0|0|0|0|0|0|84713012|\r"));
    QFile sellers(QDir(folder()).filePath(QStringLiteral("ECF/vendedor.txt")));
    ASSERT_TRUE(sellers.open(QIODevice::ReadOnly));
    // The seller list holds each seller in the table, not just the one of this sale.
    EXPECT_EQ(sellers.readAll(), QByteArray("0001|ANA|\r\n0002|BIA|\r\n"));
}

TEST_F(CounterSaleTest, EcfRefusalsWriteNothing)
{
    CounterSale s = sale({{"1", "12S", "80"}});
    s.number = QStringLiteral("000001");
    CounterSale unsaved = s;
    unsaved.number.clear();
    // This sale has no ST either, as has the unsaved one, so their messages also prove the order
    // of the checks: number, then seller, then the items.
    CounterSale noSeller = s;
    noSeller.seller.clear();
    CounterSale noNcm = s;
    noNcm.items[0].st = QStringLiteral("T");
    struct Case { const CounterSale *sale; EcfPreSale::Outcome outcome; const char *message; };
    for (const Case &c : {Case{&unsaved, EcfPreSale::Outcome::NotSaved, "Grave a venda antes."},
                          Case{&noSeller, EcfPreSale::Outcome::NoSeller, "Selecione o vendedor."},
                          Case{&s, EcfPreSale::Outcome::NoSt, "Exportação de cupom cancelada - produto sem ST. - Nome: ITEM 12S"},
                          Case{&noNcm, EcfPreSale::Outcome::NoNcm, "Exportação de cupom cancelada - produto sem NCM. - Nome: ITEM 12S"}}) {
        const EcfPreSale::Result r = EcfPreSale::write(db(), *c.sale, QDateTime::currentDateTime());
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(EcfPreSale::message(r), QString::fromUtf8(c.message));
    }
    // Not even the folder is created, so the checks come before the first write.
    EXPECT_FALSE(QDir(folder()).exists(QStringLiteral("ECF")));
}

TEST_F(CounterSaleTest, EcfFieldsCannotShiftOrSplitTheLines)
{
    CounterSale s = exportable();
    s.items[0].description = QStringLiteral("CABO|USB");
    // The bar would add a field and the line end would start a false item line. Each of these
    // characters becomes one blank, so the carriage return and line feed leave two.
    s.customer = QStringLiteral("JOSÉ|SILVA\r\nPIT");
    ASSERT_EQ(EcfPreSale::write(db(), s, QDateTime(QDate(2025, 3, 15), QTime(10, 30))).outcome, EcfPreSale::Outcome::Written);
    QFile file(QDir(folder()).filePath(QStringLiteral("ECF/00000042.djp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3);  // the header, one item line, nothing after the last line end
    EXPECT_TRUE(lines[0].startsWith("PRE|000042|15032025103000|0|JOS\xc9 SILVA  PIT||")) << lines[0].toStdString();
    // A line that gained or lost a field would have another number of bars. The count is that of
    // the header with a plain customer name.
    EXPECT_EQ(lines[0].count('|'), 22);
    EXPECT_TRUE(lines[1].contains("|CABO USB|"));
    EXPECT_EQ(lines[1].count('|'), 34);
    for (const char *text : {"A|B", "A\rB", "A\nB", "A\r\nB"})
        EXPECT_EQ(EcfPreSale::field(QString::fromUtf8(text)).count(QLatin1Char(' ')), QString::fromUtf8(text).size() - 2);
}

TEST_F(CounterSaleTest, EcfExportThatCannotBeWrittenLeavesTheEarlierFileAsItWas)
{
    CounterSale s = exportable();
    ASSERT_EQ(EcfPreSale::write(db(), s, QDateTime(QDate(2025, 3, 15), QTime(10, 30))).outcome, EcfPreSale::Outcome::Written);
    const QString path = QDir(folder()).filePath(QStringLiteral("ECF/00000042.djp"));
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray before = earlier.readAll();
    earlier.close();

    // The disk takes no file longer than 64 bytes: the seller list fits, the sale does not.
    s.items[0].quantity = 2;
    // Starts out as Written, so the check for Failed below needs a real answer from write.
    EcfPreSale::Result result{EcfPreSale::Outcome::Written, {}};
    {
        // Passing the size limit raises SIGXFSZ, which would end the test program. Ignored, it
        // turns into an ordinary write error that the export can report.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit small = previous;
        // Lowers just the soft limit. The hard limit stays, so the process may raise the soft one
        // again afterwards.
        small.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &small);
        result = EcfPreSale::write(db(), s, QDateTime(QDate(2025, 3, 16), QTime(9, 0)));
        // The limit holds for the whole process, so it is lifted before anything else writes a
        // file, and before the signal handler is put back.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    EXPECT_EQ(result.outcome, EcfPreSale::Outcome::Failed);
    EXPECT_EQ(EcfPreSale::message(result), QStringLiteral("Operação não realizada."));
    // Opening again goes by the path, so this reads whatever file stands there after the failed
    // export.
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), before);
    // No half-written file is left beside it.
    EXPECT_EQ(QDir(QDir(folder()).filePath(QStringLiteral("ECF"))).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("00000042.djp"), QStringLiteral("vendedor.txt")}));
}

} // namespace
