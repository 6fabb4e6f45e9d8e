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

class CounterSaleTest : public AppTest {
protected:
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
    double stock(const QString &code) { return Products::byCode(db(), code)->stock(); }
    // Stored sale 000042 of one line that the fiscal file accepts, by seller ANA (code 0001).
    CounterSale exportable()
    {
        insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X1"), QStringLiteral("0001")}, {QStringLiteral("X2"), QStringLiteral("ANA")}});
        product(QStringLiteral("000001"), QStringLiteral("7"));
        CounterSale s = sale({{"1", "000001", "10"}});
        s.items[0].st = QStringLiteral("T");
        s.items[0].ncm = QStringLiteral("8544");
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
        for (const auto &[qty, code, price] : items)
            s.items.prepend(makeLine(qty, code, QStringLiteral("ITEM ") + code, price, {}, {}, {}, {}));
        s.total = s.netTotal = runningTotal(s.items);
        return s;
    }
};

TEST_F(CounterSaleTest, LinesAreFormattedFromTheUnroundedPrice)
{
    struct Case { const char *qty, *price, *unit, *line; };
    for (const Case &c : {Case{"3", "17,2161", "17,22", "51,65"}, Case{"1", "0,5", ",50", ",50"},
                          Case{"2", "1234,5", "1.234,50", "2.469,00"}, Case{"x", "10", "10,00", ""}}) {
        const SaleItem line = makeLine(QString::fromUtf8(c.qty), QStringLiteral("1"), QStringLiteral("A"),
                                       QString::fromUtf8(c.price), {}, {}, {}, {});
        EXPECT_EQ(line.unitPrice, QString::fromUtf8(c.unit)) << c.price;
        EXPECT_EQ(line.lineTotal, QString::fromUtf8(c.line)) << c.qty << " x " << c.price;
    }
    // A line without a total does not move the running total.
    EXPECT_EQ(runningTotal({makeLine("x", "1", "A", "10", {}, {}, {}, {}), makeLine("1", "2", "B", "0,5", {}, {}, {}, {})}),
              QStringLiteral("0,50"));
}

TEST_F(CounterSaleTest, ProductLookupPricesByTableConvertsDollarsAndWarnsOnlyByCode)
{
    product(QStringLiteral("000001"), QStringLiteral("0"), QStringLiteral("10"), Products::Dollar, QStringLiteral("789"));
    product(QStringLiteral("000002"), QStringLiteral("4"));
    const Money rate = *Money::parse(QStringLiteral("5,25"));

    auto byCode = findProduct(db(), QStringLiteral("000001"), QStringLiteral("TABELA 1"), rate, QStringLiteral("NÃO"));
    ASSERT_TRUE(byCode);
    EXPECT_EQ(*byCode->unitPrice, QStringLiteral("52,5"));
    EXPECT_TRUE(byCode->outOfStockWarning);

    auto byBarcode = findProduct(db(), QStringLiteral("789"), QStringLiteral("TABELA 1"), rate, QStringLiteral("NÃO"));
    ASSERT_TRUE(byBarcode);
    EXPECT_EQ(byBarcode->code, QStringLiteral("000001"));
    EXPECT_FALSE(byBarcode->outOfStockWarning);

    EXPECT_FALSE(findProduct(db(), QStringLiteral("000001"), QStringLiteral("TABELA 1"), rate, QStringLiteral("SIM"))->outOfStockWarning);
    EXPECT_EQ(*findProduct(db(), QStringLiteral("000002"), QStringLiteral("TABELA 2"), rate, {})->unitPrice, QStringLiteral("11"));
    EXPECT_EQ(*findProduct(db(), QStringLiteral("000002"), QStringLiteral("TABELA 3"), rate, {})->unitPrice, QStringLiteral("12"));
    EXPECT_FALSE(findProduct(db(), QStringLiteral("000002"), QStringLiteral("OUTRA"), rate, {})->unitPrice);
    EXPECT_FALSE(findProduct(db(), QStringLiteral("999"), QStringLiteral("TABELA 1"), rate, {}));
}

TEST_F(CounterSaleTest, ClosingFigures)
{
    EXPECT_EQ(*afterDiscount(QStringLiteral("200,00"), QStringLiteral("10"), true), QStringLiteral("180,00"));
    EXPECT_EQ(*afterDiscount(QStringLiteral("200,00"), QStringLiteral("15"), false), QStringLiteral("185,00"));
    EXPECT_EQ(*afterSurcharge(QStringLiteral("200,00"), QStringLiteral("5"), true), QStringLiteral("210,00"));
    EXPECT_FALSE(afterDiscount(QStringLiteral("200,00"), QStringLiteral("abc"), true));

    const Payment over = *payment(QStringLiteral("100,00"), QStringLiteral("150"));
    EXPECT_EQ(over.balance, QStringLiteral("0,00"));
    EXPECT_EQ(over.change, QStringLiteral("50,00"));
    const Payment under = *payment(QStringLiteral("100,00"), QStringLiteral("40"));
    EXPECT_EQ(under.balance, QStringLiteral("60,00"));
    EXPECT_EQ(under.change, QStringLiteral("0,00"));
}

TEST_F(CounterSaleTest, PlanRunsThirtyDaysApartAndAddsUpToTheBalance)
{
    CounterSale s;
    s.balance = QStringLiteral("100,00");
    s.netTotal = QStringLiteral("100,00");
    s.instalments = QStringLiteral("003");
    s.firstDue = QStringLiteral("10/01/2025");
    s.paymentForm = QStringLiteral("CARTÃO");
    buildPlan(s, QDate(2025, 3, 15));
    ASSERT_EQ(s.plan.size(), 3);
    EXPECT_EQ(s.plan[0].due, QStringLiteral("10/01/2025"));
    EXPECT_EQ(s.plan[1].due, QStringLiteral("09/02/2025"));
    EXPECT_EQ(s.plan[2].due, QStringLiteral("11/03/2025"));
    EXPECT_EQ(s.plan[0].amount, QStringLiteral("33,33"));
    EXPECT_EQ(s.plan[2].amount, QStringLiteral("33,34"));
    EXPECT_EQ(s.plan[1].form, QStringLiteral("CARTÃO"));
    EXPECT_EQ(s.firstDue, QStringLiteral("10/04/2025"));
}

TEST_F(CounterSaleTest, SavingNumbersTheSaleWritesLinesNewestFirstAndLowersStock)
{
    product(QStringLiteral("000001"), QStringLiteral("5"));
    CounterSale s = sale({{"2", "000001", "10"}, {"1", "12S", "80"}});
    s.paid = QStringLiteral("250,00");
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
    EXPECT_EQ(stock(QStringLiteral("000001")), 2);
    EXPECT_EQ(stock(QStringLiteral("AB1")), 1);
    QStringList costs;
    for (RecordSet rows = db().query(QStringLiteral("SELECT custo FROM C50_C50 ORDER BY rowid")); !rows.eof(); rows.moveNext())
        costs << rows.text(0);
    EXPECT_EQ(costs, (QStringList{QString(), QStringLiteral("6,5"), QStringLiteral("6,5"), QStringLiteral("6,5")}));
}

TEST_F(CounterSaleTest, PartPaidSaleOnReceivablesCreditsTheDownPaymentAndOpensOneBillPerInstalment)
{
    CounterSale s = sale({{"1", "SERV", "300"}}, QStringLiteral("CREDIÁRIO"));
    s.postToCash = QStringLiteral("NÃO");
    s.postToReceivables = QStringLiteral("SIM");
    s.costCentre = QStringLiteral("VENDAS");
    s.paid = QStringLiteral("100,00");
    s.balance = QStringLiteral("200,00");
    s.instalments = QStringLiteral("003");
    s.firstDue = QStringLiteral("15/04/2025");
    ASSERT_EQ(save(db(), s).outcome, SaveOutcome::Saved);

    const QList<CashLine> cash = CashBook::select(db());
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
    EXPECT_EQ(bills[1].due, QDate(2025, 5, 15));

    // The same sale with the cash flag on: still only the money taken in reaches the till.
    CounterSale both = s;
    both.number.clear();
    both.plan.clear();
    both.postToCash = QStringLiteral("SIM");
    ASSERT_EQ(save(db(), both).outcome, SaveOutcome::Saved);
    EXPECT_EQ(CashBook::select(db()).last().amountOrZero().format(), QStringLiteral("100,00"));
}

TEST_F(CounterSaleTest, RefusedSavesStoreNothing)
{
    insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")},
                                         {QStringLiteral("A1"), QStringLiteral("JOÃO")}, {QStringLiteral("A42"), QStringLiteral("S")}});
    CounterSale stored = sale({{"1", "X", "10"}});
    ASSERT_EQ(save(db(), stored).outcome, SaveOutcome::Saved);

    CounterSale empty = sale({});
    CounterSale noForm = sale({{"1", "X", "10"}}, {});
    CounterSale blocked = sale({{"1", "X", "10"}});
    blocked.customer = QStringLiteral("joão");
    struct Case { CounterSale *sale; SaveOutcome outcome; };
    for (const Case &c : {Case{&empty, SaveOutcome::NoItems}, Case{&noForm, SaveOutcome::NoPaymentForm},
                          Case{&stored, SaveOutcome::AlreadyStored}, Case{&blocked, SaveOutcome::BlockedCustomer}})
        EXPECT_EQ(save(db(), *c.sale).outcome, c.outcome);
    EXPECT_EQ(empty.paid, QStringLiteral("0,00"));
    EXPECT_EQ(count(LinesTable), 1);
    EXPECT_EQ(count(CashBook::Table), 1);
}

TEST_F(CounterSaleTest, AnUnreadablePlanDateStoresNothing)
{
    product(QStringLiteral("000001"), QStringLiteral("5"));
    CounterSale s = sale({{"1", "000001", "10"}});
    s.plan << SaleInstalment{QStringLiteral("1"), QStringLiteral("31/02/2025"), {}, QStringLiteral("10,00"), s.paymentForm};
    EXPECT_THROW(save(db(), s), ValueError);
    EXPECT_EQ(count(LinesTable), 0);
    EXPECT_EQ(stock(QStringLiteral("000001")), 5);
    EXPECT_EQ(count(CashBook::Table), 0);
}

TEST_F(CounterSaleTest, SavingASaleFromAPreSaleDeletesThatPreSale)
{
    PreSale p{{}, QStringLiteral("TABELA 1"), QStringLiteral("ANA"), DefaultCustomer, QStringLiteral("DINHEIRO"),
              QStringLiteral("20,00"), {{QStringLiteral("000001"), QStringLiteral("A"), QStringLiteral("2"),
                                         QStringLiteral("0"), QStringLiteral("10,00"), QStringLiteral("20,00")}}};
    EXPECT_EQ(PreSales::save(db(), p), QStringLiteral("000001"));
    EXPECT_EQ(PreSales::save(db(), p), QStringLiteral("000002"));
    EXPECT_EQ(PreSales::list(db()).size(), 2);
    EXPECT_EQ(PreSales::load(db(), QStringLiteral("000002")).items.size(), 1);

    CounterSale s = sale({{"2", "000001", "10"}});
    s.preSale = QStringLiteral("000001");
    ASSERT_EQ(save(db(), s).outcome, SaveOutcome::Saved);
    const QList<PreSale> left = PreSales::list(db());
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].number, QStringLiteral("000002"));
}

TEST_F(CounterSaleTest, APreSaleSoldOnAnotherConnectionRefusesTheSecondSale)
{
    product(QStringLiteral("000001"), QStringLiteral("10"));
    PreSale p{{}, QStringLiteral("TABELA 1"), QStringLiteral("ANA"), DefaultCustomer, QStringLiteral("DINHEIRO"),
              QStringLiteral("30,00"), {{QStringLiteral("000001"), QStringLiteral("A"), QStringLiteral("3"),
                                         QStringLiteral("0"), QStringLiteral("10,00"), QStringLiteral("30,00")}}};
    const QString number = PreSales::save(db(), p);
    // Two workstations, each with its own connection, close the same pre-sale.
    auto another = db().openAnother();  // a second workstation
    Db &other = *another;
    CounterSale first = sale({{"3", "000001", "10"}});
    first.preSale = number;
    CounterSale second = first;
    ASSERT_EQ(save(other, first).outcome, SaveOutcome::Saved);
    const SaveResult refused = save(db(), second);
    EXPECT_EQ(refused.outcome, SaveOutcome::PreSaleGone);
    EXPECT_TRUE(second.number.isEmpty());
    EXPECT_EQ(second.preSale, number);  // still the pre-sale it came from
    EXPECT_EQ(stock(QStringLiteral("000001")), 7);
    EXPECT_EQ(count(CashBook::Table), 1);
    EXPECT_EQ(count(QStringLiteral("C50_C50")), 1);
}

TEST_F(CounterSaleTest, StoredSalesReloadStepAndReverse)
{
    product(QStringLiteral("000001"), QStringLiteral("5"));
    for (int i = 0; i < 3; ++i) {
        CounterSale s = sale({{"2", "000001", "10"}, {"1", "S1S", "0,5"}});
        if (i == 1) s.instalments = QStringLiteral("002"), s.balance = QStringLiteral("20,50");
        save(db(), s);
    }
    EXPECT_EQ(firstNumber(db()), QStringLiteral("000001"));
    EXPECT_EQ(lastNumber(db()), QStringLiteral("000003"));
    EXPECT_EQ(nextNumber(db(), QStringLiteral("000001")), QStringLiteral("000002"));
    EXPECT_EQ(nextNumber(db(), QStringLiteral("000003")), QString());
    EXPECT_EQ(previousNumber(db(), QStringLiteral("000002")), QStringLiteral("000001"));
    EXPECT_EQ(previousNumber(db(), QStringLiteral("000001")), QString());

    const CounterSale loaded = *load(db(), QStringLiteral("000002"));
    ASSERT_EQ(loaded.items.size(), 2);
    EXPECT_EQ(loaded.items[0].code, QStringLiteral("S1S"));
    EXPECT_EQ(loaded.items[0].unitPrice, QStringLiteral("0,50"));
    EXPECT_EQ(loaded.items[1].lineTotal, QStringLiteral("20,00"));
    EXPECT_EQ(loaded.netTotal, QStringLiteral("20,50"));
    EXPECT_EQ(loaded.plan.size(), 2);
    EXPECT_FALSE(load(db(), QStringLiteral("000009")));

    EXPECT_EQ(stock(QStringLiteral("000001")), -1);
    EXPECT_TRUE(reverse(db(), QStringLiteral("000003")));
    EXPECT_EQ(stock(QStringLiteral("000001")), 1);
    EXPECT_FALSE(reverse(db(), QStringLiteral("000003")));  // not stored any more: nothing changes
    EXPECT_EQ(stock(QStringLiteral("000001")), 1);
    EXPECT_FALSE(exists(db(), QStringLiteral("000003")));
    EXPECT_EQ(count(CashBook::Table), 3);  // the cash credits stay
    CounterSale next = sale({{"1", "X", "1"}});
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
    s.netTotal = QStringLiteral("1.234,50");
    const QDateTime at(QDate(2025, 3, 5), QTime(14, 7, 9));

    const EcfPreSale::Result result = EcfPreSale::write(db(), s, at);
    ASSERT_EQ(result.outcome, EcfPreSale::Outcome::Written);
    EXPECT_EQ(EcfPreSale::message(result), QStringLiteral("Arquivo exportado para a sub pasta ECF. Número: 00000123"));
    QFile file(QDir(folder()).filePath(QStringLiteral("ECF/00000123.djp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_EQ(lines[0], QByteArray("PRE|000123|05032025140709|0|CONSUMIDOR FINAL||1|1234.50|0.00|0.00||0001|||||||||||\r"));
    EXPECT_EQ(lines[1], QByteArray("PIT|1|000001|2.000|10.000|0.00|0.00|20.00|789|ITEM 000001||UN|T|18|N|N|N|N|7||0001|ANA|"
                                   "0|0|0|0|0|0|0|0|0|0|0|84713012|\r"));
    QFile sellers(QDir(folder()).filePath(QStringLiteral("ECF/vendedor.txt")));
    ASSERT_TRUE(sellers.open(QIODevice::ReadOnly));
    EXPECT_EQ(sellers.readAll(), QByteArray("0001|ANA|\r\n0002|BIA|\r\n"));
}

TEST_F(CounterSaleTest, EcfRefusalsWriteNothing)
{
    CounterSale s = sale({{"1", "12S", "80"}});
    s.number = QStringLiteral("000001");
    CounterSale unsaved = s;
    unsaved.number.clear();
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
    EXPECT_FALSE(QDir(folder()).exists(QStringLiteral("ECF")));
}

TEST_F(CounterSaleTest, EcfFieldsCannotShiftOrSplitTheLines)
{
    CounterSale s = exportable();
    s.items[0].description = QStringLiteral("CABO|USB");
    s.customer = QStringLiteral("JOSÉ|SILVA\r\nPIT");
    ASSERT_EQ(EcfPreSale::write(db(), s, QDateTime(QDate(2025, 3, 15), QTime(10, 30))).outcome, EcfPreSale::Outcome::Written);
    QFile file(QDir(folder()).filePath(QStringLiteral("ECF/00000042.djp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3);  // the header, one item line, nothing after the last line end
    EXPECT_TRUE(lines[0].startsWith("PRE|000042|15032025103000|0|JOS\xc9 SILVA  PIT||")) << lines[0].toStdString();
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
    s.items[0].quantity = QStringLiteral("2");
    EcfPreSale::Result result{EcfPreSale::Outcome::Written, {}};
    {
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit small = previous;
        small.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &small);
        result = EcfPreSale::write(db(), s, QDateTime(QDate(2025, 3, 16), QTime(9, 0)));
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    EXPECT_EQ(result.outcome, EcfPreSale::Outcome::Failed);
    EXPECT_EQ(EcfPreSale::message(result), QStringLiteral("Operação não realizada."));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), before);
    // No half-written file is left beside it.
    EXPECT_EQ(QDir(QDir(folder()).filePath(QStringLiteral("ECF"))).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("00000042.djp"), QStringLiteral("vendedor.txt")}));
}

} // namespace
