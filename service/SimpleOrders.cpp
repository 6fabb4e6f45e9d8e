/*
 * Stores simplified orders as groups of rows that share one number, and rebuilds an order from its
 * group. Saving settles the number, deletes the group, inserts it anew and may add a cash-book
 * credit, all in one transaction. The period search folds the rows back to one entry per order,
 * and stageList() writes those entries as text for printing. The number helpers hand their work to
 * GroupedRows with the same table, column and width.
 */
#include "service/SimpleOrders.h"

#include "data/CashBook.h"
#include "data/Db.h"
#include "data/ReportRun.h"
#include "data/Values.h"
#include "platform/Clock.h"
#include "service/GroupedRows.h"

namespace SimpleOrders {

namespace {
// Formatting, proposing and claiming share this width. Numbers are stored as text, so "12" and
// "00012" would be two different orders.
constexpr int NumberWidth = 5;
const QString Number = QStringLiteral("A2");

Fields rowOf(const SimpleOrder &o, const SimpleOrderLine &line)
{
    // A date is stored only when one was entered.
    auto date = [](const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(); };
    // The line supplies just A12, A13 and A14; the other values come from the header. An order
    // with two equipment lines thus gives two rows that differ at most in those three columns.
    return {{QStringLiteral("A1"), date(o.entryDate)}, {Number, o.number}, {QStringLiteral("A3"), o.customer},
            {QStringLiteral("A4"), o.phone}, {QStringLiteral("A5"), o.fax}, {QStringLiteral("A6"), o.contact},
            {QStringLiteral("A7"), o.address}, {QStringLiteral("A8"), o.complement},
            {QStringLiteral("A9"), o.district}, {QStringLiteral("A10"), o.city}, {QStringLiteral("A11"), o.state},
            {QStringLiteral("A12"), line.equipment}, {QStringLiteral("A13"), line.serial},
            {QStringLiteral("A14"), line.problem}, {QStringLiteral("A15"), o.attendant},
            {QStringLiteral("A16"), o.callType}, {QStringLiteral("A17"), o.notes}, {QStringLiteral("A21"), o.work},
            {QStringLiteral("A22"), o.warranty}, {QStringLiteral("FECHA"), date(o.closingDate)},
            {QStringLiteral("VALOR"), QVariant::fromValue(o.total)}, {QStringLiteral("VP"), QVariant::fromValue(o.parts)},
            {QStringLiteral("VM"), QVariant::fromValue(o.labour)},
            {QStringLiteral("POSICAO"), o.position}, {QStringLiteral("N1"), o.n1}, {QStringLiteral("N2"), o.n2},
            {QStringLiteral("N3"), o.n3}, {QStringLiteral("N4"), o.n4}};
}
} // namespace

QString formatNumber(const QString &typed) { return GroupedRows::formatNumber(typed, NumberWidth); }
QString proposeNumber(Db &db) { return GroupedRows::propose(db, table, Number, NumberWidth); }
bool exists(Db &db, const QString &number) { return GroupedRows::exists(db, table, Number, number); }

std::optional<SimpleOrder> load(Db &db, const QString &number)
{
    // The rowid order brings the lines back in the order save() inserted them.
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM \"OSRE_OSRE\" WHERE \"A2\" = ? ORDER BY rowid"), {number});
    if (rs.isEmpty()) return std::nullopt;
    SimpleOrder o;
    // Each pass overwrites the header fields and appends one line, so three rows give one header
    // and three lines.
    for (; !rs.eof(); rs.moveNext()) {
        o.entryDate = rs.date("A1");
        o.number = rs.text("A2");
        o.customer = rs.text("A3");
        o.phone = rs.text("A4");
        o.fax = rs.text("A5");
        o.contact = rs.text("A6");
        o.address = rs.text("A7");
        o.complement = rs.text("A8");
        o.district = rs.text("A9");
        o.city = rs.text("A10");
        o.state = rs.text("A11");
        o.attendant = rs.text("A15");
        o.callType = rs.text("A16");
        o.notes = rs.text("A17");
        o.work = rs.text("A21");
        o.warranty = rs.text("A22");
        o.closingDate = rs.date("FECHA");
        o.total = rs.money("VALOR");
        o.parts = rs.money("VP");
        o.labour = rs.money("VM");
        o.position = rs.text("POSICAO");
        o.n1 = rs.text("N1");
        o.n2 = rs.text("N2");
        o.n3 = rs.text("N3");
        o.n4 = rs.text("N4");
        o.lines.append({rs.text("A12"), rs.text("A13"), rs.text("A14")});
    }
    return o;
}

QString save(Db &db, SimpleOrder &order, const QString &owned, bool creditCash, const QString &cashHistory)
{
    Transaction tx(db);
    // The number must be settled before the delete below, which removes whatever rows carry it.
    // The result also goes back into the caller's order, so the new rows and the cash credit use
    // the final number.
    order.number = GroupedRows::claim(db, table, Number, NumberWidth, order.number, owned);
    db.execute(QStringLiteral("DELETE FROM \"OSRE_OSRE\" WHERE \"A2\" = ?"), {order.number});
    // An order without lines writes no row, and load() would then find nothing under its number,
    // so callers need to supply at least one line.
    for (const SimpleOrderLine &line : order.lines) db.insert(table, rowOf(order, line));
    if (creditCash) {
        // The credit is dated with the current day, not with the order's closing date.
        CashLine line = CashLine::credit(Clock::today(), order.number, order.total, cashHistory);
        line.costCentre = CashCostCentre;
        CashBook::insert(db, line);
    }
    // The replaced rows and the cash credit take effect together here.
    tx.commit();
    return order.number;
}

int remove(Db &db, const QString &number)
{
    return db.execute(QStringLiteral("DELETE FROM \"OSRE_OSRE\" WHERE \"A2\" = ?"), {number});
}

QList<ListedSimpleOrder> inPeriod(Db &db, const QDate &from, const QDate &to)
{
    QList<ListedSimpleOrder> found;
    // DISTINCT works because the selected columns are all header values, equal in every row of an
    // order. Adding an equipment column would list an order with three different lines three
    // times. Orders stored without an entry date match no period.
    RecordSet rs = db.query(
        QStringLiteral("SELECT DISTINCT \"A1\", \"FECHA\", \"A2\", \"A3\", \"VALOR\", \"POSICAO\", \"A15\" "
                       "FROM \"OSRE_OSRE\" WHERE \"A1\" BETWEEN ? AND ? ORDER BY \"A1\""),
        {from, to});
    for (; !rs.eof(); rs.moveNext())
        found.append({rs.date("A1"), rs.date("FECHA"), rs.text("A2"), rs.text("A3"), rs.money("VALOR"),
                      rs.text("POSICAO"), rs.text("A15")});
    return found;
}

void stageList(Db &db, const QList<ListedSimpleOrder> &orders, const QDate &from, const QDate &to)
{
    ReportStagingTable staging(QStringLiteral("rela14_rela14"), db);
    // Rows of an earlier print are removed first. The period is repeated in every staged row, so
    // an empty list leaves the table empty and without a period.
    staging.clear();
    for (const ListedSimpleOrder &o : orders)
        staging.add({{QStringLiteral("DI"), Values::dateText(from)}, {QStringLiteral("DF"), Values::dateText(to)},
                     {QStringLiteral("x1"), Values::dateText(o.opened)}, {QStringLiteral("x2"), Values::dateText(o.closed)},
                     {QStringLiteral("x3"), o.number}, {QStringLiteral("x4"), o.customer},
                     {QStringLiteral("valor"), o.total.format()}, {QStringLiteral("x5"), o.position},
                     {QStringLiteral("x6"), o.attendant}});
}

} // namespace SimpleOrders
