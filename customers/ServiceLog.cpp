/*
 * Reads and writes the customer-service log. Each query passes through entries(), which turns the
 * rows into form texts by column name, while save() tries an update first and inserts only when no
 * row was there to change.
 */
#include "customers/ServiceLog.h"

#include "data/Db.h"
#include "data/Keys.h"
#include "data/Values.h"

namespace ServiceLog {

namespace {
QList<Entry> entries(RecordSet rs)
{
    QList<Entry> out;
    for (; !rs.eof(); rs.moveNext())
        out.append({rs.text("CODIGO"), rs.text("A1"), rs.text("A2"), rs.text("A3"), rs.text("A4"), rs.text("A5")});
    return out;
}
} // namespace

QList<Entry> list(Db &db, const QString &customer)
{
    // With no customer given, rowid still keeps the entries of one name in the order of logging.
    if (customer.isEmpty()) return entries(db.query(QStringLiteral("SELECT * FROM ATE_CADA ORDER BY A1, rowid")));
    return entries(db.query(QStringLiteral("SELECT * FROM ATE_CADA WHERE A1 = ? ORDER BY rowid"), {customer}));
}

std::optional<Entry> byCode(Db &db, const QString &code)
{
    const QList<Entry> found = entries(db.query(QStringLiteral("SELECT * FROM ATE_CADA WHERE CODIGO = ?"), {code}));
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

QString save(Db &db, const Entry &entry)
{
    // The date is converted before the transaction begins, so a ValueError leaves the database
    // untouched.
    const Fields fields{{QStringLiteral("A1"), entry.customer},
                        {QStringLiteral("A2"), Values::dateFromText(entry.date, QStringLiteral("DATA"))},
                        {QStringLiteral("A3"), entry.time},
                        {QStringLiteral("A4"), entry.equipment},
                        {QStringLiteral("A5"), entry.solution}};
    Transaction transaction(db);
    QString code = entry.code;
    if (code.isEmpty() || db.update(table, fields, QStringLiteral("CODIGO = ?"), {code}) == 0) {
        // A code whose row has gone is used again; only an entry without one draws a new number,
        // inside the transaction.
        if (code.isEmpty()) code = Keys::next(db, table, QStringLiteral("CODIGO"), 7);
        db.insert(table, Fields{{QStringLiteral("CODIGO"), code}} << fields);
    }
    transaction.commit();
    return code;
}

bool remove(Db &db, const QString &code)
{
    return db.execute(QStringLiteral("DELETE FROM ATE_CADA WHERE CODIGO = ?"), {code}) > 0;
}

} // namespace ServiceLog
