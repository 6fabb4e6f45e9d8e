/*
 * Computes a cash flow for a period: balances of cash and banks, totals of open bills, and a
 * day-by-day table. compute() takes the balances and totals straight from SUM queries, then loads
 * four sets of amounts grouped by day and walks the calendar over them, carrying each closing into
 * the next opening. wipeFinance() stands apart and empties the tables these figures come from.
 */
#include "documents/CashFlow.h"

#include "data/Bills.h"
#include "data/CashBook.h"
#include "data/Db.h"

#include <QHash>

namespace CashFlow {
namespace {
// Lower bound of the balance queries; entries dated before it do not count.
const QDate kOrigin(1900, 1, 1);

// SUM over no rows yields NULL, which becomes nullopt here, so a caller can tell "no bills" from a
// total of zero. sum() gives up that difference.
std::optional<Money> sumOrNone(Db &db, const QString &sql, const Params &params)
{
    const QVariant v = db.scalar(sql, params);
    if (v.isNull()) return std::nullopt;
    return Money::fromDouble(v.toDouble());
}

Money sum(Db &db, const QString &sql, const Params &params) { return sumOrNone(db, sql, params).value_or(Money()); }

// Amounts per day of a grouped query "SELECT day, SUM(...) ... GROUP BY day".
QHash<QDate, Money> perDay(Db &db, const QString &sql, const Params &params)
{
    QHash<QDate, Money> byDay;
    for (RecordSet rs = db.query(sql, params); !rs.eof(); rs.moveNext())
        byDay[rs.date(QStringLiteral("day"))] += Money::fromDouble(rs.number(QStringLiteral("total")));
    return byDay;
}
} // namespace

// A period of exactly MaxDays days between its dates still passes, and so does a reversed one,
// whose distance is negative.
bool tooLong(const QDate &start, const QDate &end) { return start.daysTo(end) > MaxDays; }

CashFlowResult compute(Db &db, const QDate &start, const QDate &end)
{
    CashFlowResult r;
    // Balances run from kOrigin to the end date, so start has no influence on them: they include
    // everything before the period as well as the period itself.
    const QString cashSum =
        QStringLiteral("SELECT SUM(\"A5\") FROM \"Caixa_CADA\" WHERE \"A1\" BETWEEN ? AND ? AND \"A2\" = ?");
    r.cash = sum(db, cashSum, {kOrigin, end, CashKind::Credit}) - sum(db, cashSum, {kOrigin, end, CashKind::Debit});
    const QString bankSum =
        QStringLiteral("SELECT SUM(\"D5\") FROM \"Ban_BAN\" WHERE \"D4\" BETWEEN ? AND ? AND \"D2\" = ?");
    r.banks = sum(db, bankSum, {kOrigin, end, CashKind::Credit}) - sum(db, bankSum, {kOrigin, end, CashKind::Debit});
    const QString openSum = QStringLiteral(
        "SELECT SUM(\"D5\") FROM \"Contas_CADA\" WHERE \"D1\" = ? AND \"BX\" = ? AND \"D3\" BETWEEN ? AND ?");
    r.receivable = sumOrNone(db, openSum, {BillKind::Receivable, BillStatus::Open, start, end});
    r.payable = sumOrNone(db, openSum, {BillKind::Payable, BillStatus::Open, start, end});
    // A reversed period returns with the balances filled in but with no days.
    if (end < start) return r;

    const QString bills = QStringLiteral(
        "SELECT \"D3\" AS day, SUM(\"D5\") AS total FROM \"Contas_CADA\" WHERE \"D1\" = ? AND \"BX\" = ? "
        "AND \"D3\" BETWEEN ? AND ? GROUP BY \"D3\"");
    const QString cash = QStringLiteral("SELECT \"A1\" AS day, SUM(\"A5\") AS total FROM \"Caixa_CADA\" "
                                        "WHERE \"A2\" = ? AND \"A1\" BETWEEN ? AND ? GROUP BY \"A1\"");
    const auto receivables = perDay(db, bills, {BillKind::Receivable, BillStatus::Open, start, end});
    const auto payables = perDay(db, bills, {BillKind::Payable, BillStatus::Open, start, end});
    const auto credits = perDay(db, cash, {CashKind::Credit, start, end});
    const auto debits = perDay(db, cash, {CashKind::Debit, start, end});

    // The running amount starts empty, not from r.cash or r.banks, so it shows the net movement of
    // the period. With 100 in and 30 out the first day closes at 70; 20 out on the next takes it
    // from 70 to 50.
    Money running;
    for (QDate d = start; d <= end; d = d.addDays(1)) {
        CashFlowDay day;
        day.date = d;
        day.opening = running;
        // A day missing from a hash gives a default Money, so days without movement still get a
        // row. Bank entries take no part in these amounts.
        day.inflow = receivables.value(d) + credits.value(d);
        day.outflow = payables.value(d) + debits.value(d);
        day.closing = running + day.inflow - day.outflow;
        running = day.closing;
        r.totalIn += day.inflow;
        r.totalOut += day.outflow;
        r.days.append(day);
    }
    r.balance = running;
    return r;
}

void wipeFinance(Db &db)
{
    // The three deletions share one transaction; commit comes last, so a failure in one of them
    // does not leave the others applied alone.
    Transaction tx(db);
    CashBook::clear(db);
    db.execute(QStringLiteral("DELETE FROM \"Contas_CADA\""));
    db.execute(QStringLiteral("DELETE FROM \"Ban_BAN\""));
    tx.commit();
}
} // namespace CashFlow
