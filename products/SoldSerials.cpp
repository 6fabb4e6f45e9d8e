/*
 * Keeps the serial numbers delivered with orders. order gathers an order's lines for the form,
 * save stores one row per serial, and the three listing functions only build SQL and parameters
 * for a result grid to run. The rowid in each listing is what remove later needs to delete one
 * entry.
 */
#include "products/SoldSerials.h"

#include "data/Db.h"

namespace SoldSerials {
namespace {
const QString table = QStringLiteral("SERIAL_SERIAL");

Listing entries(const QString &where, const Params &params, const QString &order)
{
    // The column positions are a contract with the grid: rowid comes sixth, at index 5, which is
    // EntryId. A column added before it would move it.
    QString sql = QStringLiteral("SELECT \"A1\", \"x2\", \"x1\", \"s3\", \"s1\", rowid FROM \"SERIAL_SERIAL\"");
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    return {sql + QStringLiteral(" ORDER BY ") + order, params};
}
} // namespace

std::optional<Order> order(Db &db, const QString &number)
{
    Cursor cursor = db.stream(
        QStringLiteral("SELECT \"A1\", \"A3\", \"P1\", \"P2\", \"P3\" FROM \"PEDIDO_PEDIDO\" WHERE \"codigo\" = ? ORDER BY rowid"),
        {number});
    std::optional<Order> found;
    while (cursor.next()) {
        // Customer and date are repeated on the order's lines, so the first row supplies them and
        // every row, the first included, adds an item.
        if (!found) found = Order{cursor.text(0), cursor.value(1).toDate(), {}};
        found->items.append({cursor.value(2).toDouble(), cursor.text(3), cursor.text(4)});
    }
    return found;
}

void save(Db &db, const QList<Entry> &list)
{
    // The commit is reached only after every insert has succeeded. An entry's id is not written,
    // as the row gets its own rowid.
    Transaction tx(db);
    for (const Entry &e : list)
        db.insert(table, {{QStringLiteral("A1"), e.order},
                          {QStringLiteral("x1"), e.customer},
                          {QStringLiteral("x2"), e.date},
                          {QStringLiteral("s1"), e.serial},
                          {QStringLiteral("s2"), e.code},
                          {QStringLiteral("s3"), e.product}});
    tx.commit();
}

Listing bySerial(const QString &serial) { return entries(QStringLiteral("\"s1\" = ?"), {serial}, QStringLiteral("rowid")); }

Listing byCustomer(const QString &customer)
{
    return entries(QStringLiteral("\"x1\" = ?"), {customer}, QStringLiteral("rowid"));
}

// rowid breaks ties, so serials of one order stay in the order they were stored.
Listing all() { return entries({}, {}, QStringLiteral("\"A1\", rowid")); }

void remove(Db &db, qint64 id)
{
    Transaction tx(db);
    // Deletes by rowid because the same serial may stand in several rows; an id no longer stored
    // deletes nothing.
    db.execute(QStringLiteral("DELETE FROM \"SERIAL_SERIAL\" WHERE rowid = ?"), {id});
    tx.commit();
}

} // namespace SoldSerials
