/*
 * Checks the financial reports: cash flow, income statement, party statement and totals per cost
 * centre. Tests seed bills, cash lines and bank lines through the fixture, or write rows straight
 * into a table, then compare the computed figures with sums worked out by hand. Much of the seeded
 * data is there to be left out, by status, date, kind or the case of a name. The last test drives
 * the statement window itself, from its name box to its grid and totals.
 */
#include "data/Bills.h"
#include "data/CashBook.h"
#include "documents/BillReports.h"
#include "documents/CashFlow.h"
#include "documents/IncomeStatement.h"
#include "documents/PartyStatement.h"
#include "support/Fixture.h"

namespace {
class FinanceReportsTest : public AppTest {
protected:
    // Stores one bill in its own transaction, issued ten days before it is due. The amount paid
    // stays empty unless given, which lets tests tell it apart from the bill amount.
    void bill(const QString &kind, const QDate &due, qint64 cents, const QString &status = BillStatus::Open,
              const QString &name = QStringLiteral("ANA"), const QString &centre = {}, std::optional<Money> paid = {},
              const QDate &settled = {})
    {
        Transaction tx;
        Bill b;
        b.kind = kind;
        b.issued = due.addDays(-10);
        b.due = due;
        b.amount = Money::fromCents(cents);
        b.status = status;
        b.counterpart = name;
        b.costCentre = centre;
        b.paid = paid;
        b.settledOn = settled;
        b.history = QStringLiteral("H");
        Bills::insert(db(), b);
        tx.commit();
    }
    // Stores one cash line in its own transaction. The amount is passed as positive either way;
    // the credit or debit factory sets the direction.
    void cash(const QDate &date, bool credit, qint64 cents)
    {
        Transaction tx;
        CashLine line = credit ? CashLine::credit(date, {}, Money::fromCents(cents), {})
                               : CashLine::debit(date, {}, Money::fromCents(cents), {});
        CashBook::insert(db(), line);
        tx.commit();
    }
    // Writes the bank row directly to its table, with the amount as a double and the direction
    // held in the kind column.
    void bank(const QDate &date, const QString &kind, qint64 cents)
    {
        insert(QStringLiteral("Ban_BAN"), {{QStringLiteral("D4"), date}, {QStringLiteral("D2"), kind},
                                            {QStringLiteral("D5"), Money::fromCents(cents).toDouble()}});
    }
    // Day of March 2025 unless another month is given.
    static QDate d(int day, int month = 3) { return QDate(2025, month, day); }
};

TEST_F(FinanceReportsTest, CashFlowRunsDayByDayOverOpenBillsAndCash)
{
    bill(BillKind::Receivable, d(10), 10000);
    bill(BillKind::Payable, d(11), 3000);
    bill(BillKind::Receivable, d(11), 99900, BillStatus::Settled);  // settled: enters nothing
    cash(d(10), true, 2000);
    cash(d(12), false, 500);
    cash(d(1), true, 7000);  // before the period: only in the cash balance
    bank(d(5), CashKind::Credit, 40000);
    bank(d(20), CashKind::Credit, 1000);  // after the end date

    const CashFlowResult r = CashFlow::compute(db(), d(10), d(12));
    // Both ends of the period get a row, so 10 to 12 March gives three.
    ASSERT_EQ(r.days.size(), 3);
    // Open bills and cash are added together: 100,00 receivable plus 20,00 cash.
    EXPECT_EQ(r.days[0].inflow, Money::fromCents(12000));
    EXPECT_EQ(r.days[1].opening, Money::fromCents(12000));
    EXPECT_EQ(r.days[1].outflow, Money::fromCents(3000));
    // The running balance starts at zero on the first day: 120,00 in, less 30,00 on day 11 and
    // 5,00 on day 12, leaves 85,00.
    EXPECT_EQ(r.days[2].closing, Money::fromCents(8500));
    EXPECT_EQ(r.totalIn, Money::fromCents(12000));
    EXPECT_EQ(r.totalOut, Money::fromCents(3500));
    EXPECT_EQ(r.balance, Money::fromCents(8500));
    // Equal to the balance only by the choice of numbers: 70,00 from before the period, plus
    // 20,00, less 5,00.
    EXPECT_EQ(r.cash, Money::fromCents(8500));
    // The bank balance runs from before the period up to the end date, so day 5 counts and day 20
    // does not.
    EXPECT_EQ(r.banks, Money::fromCents(40000));
    EXPECT_EQ(r.receivable, Money::fromCents(10000));
    EXPECT_EQ(r.payable, Money::fromCents(3000));
}

TEST_F(FinanceReportsTest, CashFlowPeriodEdges)
{
    // The limit is on the difference between the dates: 60 days pass and 61 do not. As both ends
    // count, the longest period has 61 rows.
    EXPECT_FALSE(CashFlow::tooLong(d(1), d(1).addDays(60)));
    EXPECT_TRUE(CashFlow::tooLong(d(1), d(1).addDays(61)));
    EXPECT_EQ(CashFlow::compute(db(), d(1), d(1).addDays(60)).days.size(), 61);
    cash(d(1), true, 100);
    const CashFlowResult backwards = CashFlow::compute(db(), d(5), d(4));
    EXPECT_TRUE(backwards.days.isEmpty());
    EXPECT_EQ(backwards.cash, Money::fromCents(100));  // balances still at the end date
    // With no days to run, the bill total is empty rather than zero.
    EXPECT_FALSE(backwards.receivable.has_value());
}

TEST_F(FinanceReportsTest, WipeEmptiesCashBillsAndBankLines)
{
    bill(BillKind::Receivable, d(10), 100);
    cash(d(10), true, 100);
    bank(d(10), CashKind::Credit, 100);
    // This row must survive the wipe, which is meant to leave the cost centre groups alone.
    insert(QStringLiteral("GRUPO_A1"), {{QStringLiteral("A1"), QStringLiteral("G")}, {QStringLiteral("A2"), QStringLiteral("C")}});
    CashFlow::wipeFinance(db());
    for (const char *table : {"Contas_CADA", "Caixa_CADA", "Ban_BAN"})
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table)).toInt(), 0) << table;
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM GRUPO_A1")).toInt(), 1);
}

TEST_F(FinanceReportsTest, IncomeStatementTakesSettledBillsDueInThePeriod)
{
    bill(BillKind::Payable, d(10), 3000, BillStatus::Settled);
    bill(BillKind::Receivable, d(10), 10000, BillStatus::Settled);
    bill(BillKind::Receivable, d(11), 5000);                                  // open: not listed
    bill(BillKind::Receivable, d(1, 4), 7000, BillStatus::Settled);           // due outside
    bank(d(1), CashKind::Credit, 2000);
    bank(d(2), CashKind::Debit, 500);
    cash(d(10), true, 1000);
    cash(d(10), false, 300);
    // The result uses bills only: 100,00 received less 30,00 paid. Bank (20,00 - 5,00) and cash
    // (10,00 - 3,00) are reported beside it and do not enter it.
    const auto f = IncomeStatement::financial(db(), d(1), d(31));
    EXPECT_EQ(f.paid.size(), 1);
    EXPECT_EQ(f.received.size(), 1);
    EXPECT_EQ(f.result, Money::fromCents(7000));
    EXPECT_EQ(f.banks, Money::fromCents(1500));
    EXPECT_EQ(f.cash, Money::fromCents(700));
}

TEST_F(FinanceReportsTest, StatementTotalsAreRewrittenWithCentsAfterEveryAmount)
{
    // Amounts stored with fractions of a cent: each total shows 0,33, 0,66 and 0,99,
    // not the 1,00 of their exact sum, and the result is taken from what is shown.
    Transaction tx;
    // A unit is a ten-thousandth, so 3333 is 0,3333. Rounding after each addition gives 0,33, then
    // 0,6633 as 0,66, then 0,9933 as 0,99. The same fraction goes into a service order, so the
    // sales total meets the same case.
    for (int i = 0; i < 3; ++i) {
        Bill b;
        b.kind = BillKind::Receivable;
        b.due = d(10);
        b.amount = Money::fromUnits(3333);
        b.paid = Money::fromUnits(3333);
        b.status = BillStatus::Settled;
        b.counterpart = QStringLiteral("ANA");
        b.costCentre = QStringLiteral("LUZ");
        Bills::insert(db(), b);
        insert(QStringLiteral("OS_OS"), {{QStringLiteral("CODIGO"), QStringLiteral("0000%1").arg(i)}, {QStringLiteral("O12"), d(5)},
                                         {QStringLiteral("O21"), QStringLiteral("Executado")}, {QStringLiteral("V4"), 0.3333}});
    }
    // Two payable bills of 0,005 in different cost centres, so the group total has to round across
    // centres as well. They have no counterpart and stay out of ANA's statement.
    for (const QString &centre : {QStringLiteral("AGUA"), QStringLiteral("LUZ")}) {
        Bill paid;
        paid.kind = BillKind::Payable;
        paid.due = d(10);
        paid.amount = Money::fromUnits(50);
        paid.status = BillStatus::Settled;
        paid.costCentre = centre;
        Bills::insert(db(), paid);
    }
    tx.commit();

    const auto f = IncomeStatement::financial(db(), d(1), d(31));
    EXPECT_EQ(f.totalReceived, Money::fromCents(99));
    EXPECT_EQ(f.totalPaid, Money::fromCents(2));  // 0,005 twice: 0,01 and then 0,02
    // Taken from the rounded totals, 0,99 - 0,02. The exact amounts would give 0,9899, shown as
    // 0,99.
    EXPECT_EQ(f.result, Money::fromCents(97));
    EXPECT_EQ(PlanTotals::compute(db(), {QStringLiteral("AGUA"), QStringLiteral("LUZ")}, QStringLiteral("PAGAS"), d(1), d(31))
                  ->groupTotal,
              Money::fromCents(2));
    const auto s = IncomeStatement::sales(db(), d(1), d(31));
    EXPECT_EQ(s.services, Money::fromCents(99));
    EXPECT_EQ(s.total(), Money::fromCents(99));
    EXPECT_EQ(PartyStatement::settled(db(), QStringLiteral("ANA"), d(1), d(31)).receivable, Money::fromCents(99));
    // Every bill of ANA here is settled, so the open statement adds up to zero.
    EXPECT_EQ(PartyStatement::open(db(), QStringLiteral("ANA"), d(1), d(31)).receivable, Money());
}

TEST_F(FinanceReportsTest, IncomeStatementSalesAndProductLines)
{
    insert(QStringLiteral("OS_OS"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")}, {QStringLiteral("O12"), d(5)},
                                     {QStringLiteral("O21"), QStringLiteral("Executado")}, {QStringLiteral("V4"), 100.0}});
    // This service order has no value: it must still be listed, with an empty value instead of
    // zero.
    insert(QStringLiteral("OS_OS"), {{QStringLiteral("CODIGO"), QStringLiteral("00002")}, {QStringLiteral("O12"), d(6)},
                                     {QStringLiteral("O21"), QStringLiteral("Executado")}});
    insert(QStringLiteral("TLPED_TLPED"), {{QStringLiteral("CODIGO"), QStringLiteral("00007")}, {QStringLiteral("DATA"), d(5)},
                                           {QStringLiteral("VALOR"), 50.0}});
    // Three lines of the same counter sale. Each repeats the sale total of 30,00, which must count
    // once and not add up to 90,00.
    for (int i = 0; i < 3; ++i)
        insert(QStringLiteral("C50_C50"),
               {{QStringLiteral("numero"), QStringLiteral("000009")}, {QStringLiteral("data"), d(5)},
                {QStringLiteral("total1"), 30.0}, {QStringLiteral("descricao"), i == 0 ? QStringLiteral("MOUSE 'USB'") : QStringLiteral("CABO")},
                {QStringLiteral("subtotal"), 10.0}});
    // The stock name has no apostrophes, while the sale line has them around USB.
    insert(QStringLiteral("Esto_ESTO"), {{QStringLiteral("CODIGO"), QStringLiteral("1")}, {QStringLiteral("E5"), QStringLiteral("MOUSE USB")},
                                         {QStringLiteral("E30"), 4.0}});

    // Empty dates are replaced by default bounds, which have to be wide enough to take in the rows
    // of March 2025.
    const auto s = IncomeStatement::sales(db(), IncomeStatement::startOr({}), IncomeStatement::endOr({}));
    ASSERT_EQ(s.rows.size(), 4);  // two service orders, one order, one counter sale
    EXPECT_FALSE(s.rows[1].value.has_value());
    EXPECT_EQ(s.services, Money::fromCents(10000));
    EXPECT_EQ(s.orders, Money::fromCents(5000));
    EXPECT_EQ(s.counter, Money::fromCents(3000));
    EXPECT_EQ(s.total(), Money::fromCents(18000));

    // Unlike the sales list, this one has a row for each line sold, so the single counter sale
    // gives three.
    const auto p = IncomeStatement::products(db(), d(1), d(31));
    ASSERT_EQ(p.size(), 3);
    // The apostrophes are gone from the name, and the product is matched with its stock of 4.
    EXPECT_EQ(p[0].product, QStringLiteral("MOUSE USB"));
    EXPECT_EQ(p[0].stock, 4.0);
    // CABO has no stock record, so the figure is empty and cannot be mistaken for a stock of zero.
    EXPECT_FALSE(p[1].stock);
}

TEST_F(FinanceReportsTest, PartyStatementMatchesTheNameExactlyAndShowsAmountsPaid)
{
    // The two open bills fall on the first and last day of the period, and both must be listed.
    // The one for "ana" differs only in case and must not be.
    bill(BillKind::Payable, d(1), 1000, BillStatus::Open, QStringLiteral("ANA"));
    bill(BillKind::Receivable, d(31), 2000, BillStatus::Open, QStringLiteral("ANA"));
    bill(BillKind::Receivable, d(10), 3000, BillStatus::Open, QStringLiteral("ana"));
    bill(BillKind::Receivable, d(10), 3000, BillStatus::Settled, QStringLiteral("ANA"), {}, Money::fromCents(3300));
    const auto open = PartyStatement::open(db(), QStringLiteral("ANA"), d(1), d(31));
    ASSERT_EQ(open.lines.size(), 2);
    EXPECT_EQ(open.payable, Money::fromCents(1000));
    EXPECT_EQ(open.receivable, Money::fromCents(2000));
    const auto settled = PartyStatement::settled(db(), QStringLiteral("ANA"), d(1), d(31));
    ASSERT_EQ(settled.lines.size(), 1);
    // The settled statement adds the amount paid, 33,00, and not the bill amount of 30,00.
    EXPECT_EQ(settled.receivable, Money::fromCents(3300));
}

TEST_F(FinanceReportsTest, PlanTotalsPerCostCentre)
{
    const QStringList centres{QStringLiteral("LUZ"), QStringLiteral("AGUA")};
    // While no bill exists, the total of a centre is empty and not zero.
    EXPECT_FALSE(PlanTotals::compute(db(), centres, QStringLiteral("A PAGAR"), d(1), d(31))->rows[0].total.has_value());
    bill(BillKind::Payable, d(5), 1000, BillStatus::Settled, {}, QStringLiteral("LUZ"), Money::fromCents(1));
    bill(BillKind::Payable, d(6), 500, BillStatus::Open, {}, QStringLiteral("LUZ"));
    // Rows keep the order of the list passed in, so LUZ is row 0 although AGUA comes first in the
    // alphabet. The open bill of 5,00 is not part of PAGAS.
    const auto paid = PlanTotals::compute(db(), centres, QStringLiteral("PAGAS"), d(1), d(31));
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->rows[0].total, Money::fromCents(1000));  // the bill amount, not the amount paid
    // AGUA has no bill of its own, yet here its total is zero, not empty.
    EXPECT_EQ(paid->rows[1].total, Money());
    EXPECT_EQ(paid->groupTotal, Money::fromCents(1000));
    // Without a bill kind there is no result at all, so callers must test the optional before
    // reading it.
    EXPECT_FALSE(PlanTotals::compute(db(), centres, QString(), d(1), d(31)));
}
} // namespace

#include "core/Forms.h"
#include "core/TypeAhead.h"
#include "documents/CONCLIE.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {
// Reopening the unnamed namespace in the same source file gives the same namespace, so the fixture
// above is still visible.
TEST_F(FinanceReportsTest, StatementWindowListsOpenAndSettledBillsOfTheName)
{
    bill(BillKind::Payable, d(15), 1000);
    bill(BillKind::Receivable, d(15), 2000, BillStatus::Settled, QStringLiteral("ANA"), {}, Money::fromCents(2500));
    // One customer and one supplier, both beginning with A, so that a single letter matches both
    // and a second letter separates them.
    insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")}, {QStringLiteral("A1"), QStringLiteral("ANA")}});
    insert(QStringLiteral("FORNEX_CLI"), {{QStringLiteral("a2"), QStringLiteral("ATACADO")}});
    auto *form = Forms::get<CONCLIE>();
    // The name box offers the customers, then the suppliers, that begin with the typed text.
    TypeAhead::refresh(form->D9);
    EXPECT_EQ(form->D9->count(), 2);
    EXPECT_EQ(form->D9->itemText(1), QStringLiteral("ATACADO"));
    form->D9->setEditText(QStringLiteral("A"));
    TypeAhead::refresh(form->D9);
    EXPECT_EQ(form->D9->count(), 2);
    // ANA no longer matches, which leaves only the supplier.
    form->D9->setEditText(QStringLiteral("AT"));
    TypeAhead::refresh(form->D9);
    EXPECT_EQ(form->D9->count(), 1);
    form->D9->setCurrentText(QStringLiteral("ANA"));
    // No period is entered before the click, so the window's own dates must take in bills due in
    // March 2025.
    form->Command1->click();
    // The name has two bills but this grid has one row: the settled bill does not share it with
    // the open one.
    EXPECT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->D11->value(), Money::fromCents(1000));
    // The amount paid, 25,00, and not the bill amount of 20,00.
    EXPECT_EQ(form->D12X->value(), Money::fromCents(2500));
    EXPECT_EQ(form->D12X->text(), QStringLiteral("25,00"));
}
} // namespace
