/*
 * Reads bills from the database in two ways: as one party's statement, line by line, and as sums
 * per cost centre. In both, a status separates open bills from settled ones and a kind separates
 * payables from receivables. The statement totals a settled bill by what was paid, whereas the
 * plan totals sum the bill amount for settled bills too, so the two can differ for the same bills.
 */
#include "documents/PartyStatement.h"

#include "data/Bills.h"
#include "data/Db.h"

namespace PartyStatement {
namespace {
List collect(Db &db, const QString &name, const QDate &start, const QDate &end, const QString &status)
{
    List list;
    // BETWEEN includes both end dates. Bills due on the same day are ordered by their code, which
    // keeps the listing stable.
    const QList<Bill> bills = Bills::select(
        db, QStringLiteral("\"D3\" BETWEEN ? AND ? AND \"BX\" = ? AND \"D9\" = ? COLLATE BINARY"),
        {start, end, status, name}, QStringLiteral("\"D3\", \"CODIGO\""));
    const bool paidAmounts = status == BillStatus::Settled;
    for (const Bill &bill : bills) {
        // A settled bill with no paid amount counts as zero; it does not fall back to the bill
        // amount.
        const Money amount = paidAmounts ? bill.paid.value_or(Money()) : bill.amountOrZero();
        // Both amounts start empty and the kind fills at most one. A bill of neither kind is still
        // listed, but adds to no total.
        Line line{bill.due, bill.document, std::nullopt, std::nullopt, bill.code, bill.history};
        if (bill.kind == BillKind::Payable) {
            line.payable = amount;
            list.payable = list.payable.plusShown(amount);
        } else if (bill.kind == BillKind::Receivable) {
            line.receivable = amount;
            list.receivable = list.receivable.plusShown(amount);
        }
        list.lines.append(line);
    }
    return list;
}
} // namespace

List open(Db &db, const QString &name, const QDate &start, const QDate &end)
{
    return collect(db, name, start, end, BillStatus::Open);
}

List settled(Db &db, const QString &name, const QDate &start, const QDate &end)
{
    return collect(db, name, start, end, BillStatus::Settled);
}
} // namespace PartyStatement

namespace PlanTotals {
// The order carries meaning: compute derives the status and the side from the position in this
// list.
QStringList kinds()
{
    return {QStringLiteral("A PAGAR"), QStringLiteral("A RECEBER"), QStringLiteral("PAGAS"), QStringLiteral("RECEBIDAS")};
}

QStringList costCentres(Db &db, const QString &group)
{
    QStringList names;
    for (RecordSet rs = db.table(QStringLiteral("GRUPO_A1"), QStringLiteral("\"A1\" = ?"), {group},
                                 QStringLiteral("\"A1\", rowid"));
         !rs.eof(); rs.moveNext())
        names.append(rs.text(QStringLiteral("A2")));
    return names;
}

std::optional<Result> compute(Db &db, const QStringList &centres, const QString &kind, const QDate &start,
                              const QDate &end)
{
    // The first two kinds are open and the last two settled; even positions are payable and odd
    // ones receivable. "PAGAS" is 2, so settled and payable; "A RECEBER" is 1, so open and
    // receivable.
    const int k = kinds().indexOf(kind);
    if (k < 0) return std::nullopt;
    const QString status = k < 2 ? BillStatus::Open : BillStatus::Settled;
    const QString side = k % 2 == 0 ? BillKind::Payable : BillKind::Receivable;
    const bool anyBill = db.scalar(QStringLiteral("SELECT count(*) FROM \"Contas_CADA\"")).toInt() > 0;
    Result result;
    for (const QString &centre : centres) {
        Row row{centre, std::nullopt};
        if (anyBill) {
            // COALESCE turns the sum over no rows into 0, so a centre without matching bills shows
            // zero and not an empty total.
            row.total = Money::fromDouble(
                db.scalar(QStringLiteral("SELECT COALESCE(SUM(\"D5\"), 0) FROM \"Contas_CADA\" WHERE \"D3\" BETWEEN ? "
                                         "AND ? AND \"BX\" = ? AND \"D8\" = ? COLLATE BINARY AND \"D1\" = ?"),
                          {start, end, status, centre, side})
                    .toDouble());
            result.groupTotal = result.groupTotal.plusShown(*row.total);
        }
        result.rows.append(row);
    }
    return result;
}
} // namespace PlanTotals
