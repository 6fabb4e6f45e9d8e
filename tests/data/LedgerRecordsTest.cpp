/*
 * Runs Bills and CashBook against the fixture's database: records go in through add and addLine,
 * each in its own committed transaction, and come back through the lookups, deletions and totals
 * being tested. Expected codes follow the order of insertion, six digits for bills and seven for
 * cash lines, so adding or reordering records in a test changes them.
 */
#include "data/Bills.h"
#include "data/CashBook.h"
#include "support/Fixture.h"

namespace {
class LedgerRecordsTest : public AppTest {
protected:
    // Builds an unsettled bill of ANA; tests then alter just the fields they are about.
    Bill bill(const QString &kind, const QString &document, qint64 cents, const QString &history = QStringLiteral("H"))
    {
        Bill b;
        b.kind = kind;
        b.issued = QDate(2025, 3, 1);
        b.due = QDate(2025, 3, 20);
        b.document = document;
        b.amount = Money::fromCents(cents);
        b.history = history;
        b.counterpart = QStringLiteral("ANA");
        return b;
    }
    QString add(Bill b)
    {
        Transaction tx;
        const QString code = Bills::insert(db(), b);
        tx.commit();
        return code;
    }
    void addLine(CashLine line)
    {
        Transaction tx;
        CashBook::insert(db(), line);
        tx.commit();
    }
};

TEST_F(LedgerRecordsTest, BillsAreNumberedInSixDigitsAndReadBackWithEveryColumn)
{
    Bill first = bill(BillKind::Receivable, QStringLiteral("OS 00012"), 12345);
    first.paid = Money::fromCents(100);
    // Negative on purpose: the sign has to survive the round trip.
    first.lateDays = -3;
    first.interestRate = 1.5;
    // Set in units and compared in units below, so a stored value that lost even one unit would
    // fail.
    first.interest = Money::fromUnits(37035);
    first.settledOn = QDate(2025, 3, 15);
    first.status = BillStatus::Settled;
    EXPECT_EQ(add(first), QStringLiteral("000001"));
    EXPECT_EQ(add(bill(BillKind::Payable, QStringLiteral("X"), 1)), QStringLiteral("000002"));

    const std::optional<Bill> read = Bills::find(db(), QStringLiteral("000001"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->document, QStringLiteral("OS 00012"));
    EXPECT_EQ(*read->amount, Money::fromCents(12345));
    EXPECT_EQ(*read->interest, Money::fromUnits(37035));
    EXPECT_EQ(*read->lateDays, -3);
    EXPECT_EQ(read->settledOn, QDate(2025, 3, 15));
    EXPECT_FALSE(read->isOpen());
    EXPECT_EQ(Bills::latest(db())->code, QStringLiteral("000002"));
}

TEST_F(LedgerRecordsTest, BillsOfADocumentOrAHistoryPrefixAreFoundAndDeletedExactly)
{
    // Of these five, only postedDocument("42") gives the document "OS 42". The longer "OS 421" and
    // the lower-case "os 42" must not match, so documents compare whole and by case.
    add(bill(BillKind::Receivable, Bills::postedDocument(QStringLiteral("42")), 100));
    add(bill(BillKind::Receivable, QStringLiteral("OS 421"), 100));
    add(bill(BillKind::Receivable, QStringLiteral("os 42"), 100));
    add(bill(BillKind::Receivable, QString(), 100, QStringLiteral("00042Recebimento de pedido de venda")));
    add(bill(BillKind::Receivable, QString(), 100, QStringLiteral("00043Recebimento de pedido de venda")));

    EXPECT_EQ(Bills::byDocument(db(), QStringLiteral("OS 42")).size(), 1);
    EXPECT_EQ(Bills::byHistoryPrefix(db(), QStringLiteral("00042")).size(), 1);
    // As a prefix, an empty history would fit all five receivables; here it must delete none.
    EXPECT_EQ(Bills::removeReceivablesWithHistory(db(), QString()), 0);
    EXPECT_EQ(Bills::removeByDocument(db(), QStringLiteral("OS 42")), 1);
    // The same "00042" finds a bill by prefix above but deletes nothing, because deletion wants
    // the complete history text.
    EXPECT_EQ(Bills::removeReceivablesWithHistory(db(), QStringLiteral("00042")), 0);
    EXPECT_EQ(Bills::removeReceivablesWithHistory(db(), QStringLiteral("00042Recebimento de pedido de venda")), 1);
    // Five added, one removed by document and one by history.
    EXPECT_EQ(count(QStringLiteral("Contas_CADA")), 3);
}

TEST_F(LedgerRecordsTest, OpenReceivablesOfACustomerLeaveOutPayablesAndSettledBills)
{
    add(bill(BillKind::Receivable, QStringLiteral("1"), 100));
    add(bill(BillKind::Payable, QStringLiteral("2"), 100));
    Bill settled = bill(BillKind::Receivable, QStringLiteral("3"), 100);
    settled.status = BillStatus::Settled;
    add(settled);
    Bill other = bill(BillKind::Receivable, QStringLiteral("4"), 100);
    other.counterpart = QStringLiteral("BIA");
    add(other);
    // Lower-case "ana" still finds ANA, so the name is matched without regard to case. Bill 2
    // drops out as payable, 3 as settled and 4 as BIA's.
    const QList<Bill> open = Bills::openReceivablesOf(db(), QStringLiteral("ana"));
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.first().document, QStringLiteral("1"));
}

TEST_F(LedgerRecordsTest, CashBalanceCountsOnlyExactCreditsAndDebits)
{
    addLine(CashLine::credit(QDate(2025, 3, 14), QStringLiteral("1"), Money::fromCents(10000), QStringLiteral("a")));
    addLine(CashLine::debit(QDate(2025, 3, 15), QStringLiteral("2"), Money::fromCents(3050), QStringLiteral("b")));
    CashLine shouting = CashLine::credit(QDate(2025, 3, 15), QStringLiteral("3"), Money::fromCents(999), {});
    // The upper-case kind is neither an exact credit nor an exact debit: the line is stored and
    // listed, yet adds to no sum.
    shouting.kind = QStringLiteral("CRÉDITO");
    addLine(shouting);

    // 100,00 in minus 30,50 out gives 69,50; the 9,99 of the third line is ignored.
    EXPECT_EQ(CashBook::balance(db()), Money::fromCents(6950));
    // The same day at both ends still covers that day, so the range is inclusive.
    EXPECT_EQ(CashBook::balance(db(), QDate(2025, 3, 15), QDate(2025, 3, 15)), Money::fromCents(-3050));
    const QList<CashLine> today = CashBook::onDate(db(), QDate(2025, 3, 15));
    ASSERT_EQ(today.size(), 2);
    // The debit was the second line inserted, and the list starts with it.
    EXPECT_EQ(today.first().code, QStringLiteral("0000002"));
    const CashTotals totals = CashBook::totals(today);
    EXPECT_EQ(totals.debits, Money::fromCents(3050));
    EXPECT_EQ(totals.credits, Money());
}
} // namespace
