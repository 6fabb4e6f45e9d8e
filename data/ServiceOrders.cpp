/*
 * Reads service orders as rows of column texts, gets their new numbers from Keys, and reads and
 * writes the numbering mode. A number given by a caller goes through formatNumber before it is
 * looked up or claimed, so it is compared in the form the key is stored in.
 */
#include "data/ServiceOrders.h"

#include "data/Db.h"
#include "data/Keys.h"

namespace ServiceOrders {

namespace {
ServiceOrderRow rowOf(const RecordSet &rs)
{
    ServiceOrderRow row;
    for (int i = 0; i < rs.columnCount(); ++i) row.set(rs.columnName(i), rs.text(i));
    return row;
}
} // namespace

// Surrounding blanks and leading zeros do not matter: " 042 " parses to 42 and becomes "00042".
QString formatNumber(const QString &typed)
{
    bool ok = false;
    const qulonglong value = typed.trimmed().toULongLong(&ok);
    return ok ? Keys::pad(value, NumberWidth) : typed.trimmed();
}

std::optional<ServiceOrderRow> byNumber(Db &db, const QString &number)
{
    // The explicit BINARY collation overrides the column's own, which ignores letter case.
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM \"OS_OS\" WHERE \"CODIGO\" = ? COLLATE BINARY LIMIT 1"),
                            {formatNumber(number)});
    if (rs.eof()) return std::nullopt;
    return rowOf(rs);
}

bool exists(Db &db, const QString &number)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM \"OS_OS\" WHERE \"CODIGO\" = ? COLLATE BINARY LIMIT 1"),
                     {formatNumber(number)})
        .isValid();
}

QString nextNumber(Db &db) { return Keys::propose(db, table, QStringLiteral("CODIGO"), NumberWidth); }

QString drawNumber(Db &db) { return Keys::next(db, table, QStringLiteral("CODIGO"), NumberWidth); }

QString claimNumber(Db &db, const QString &proposed)
{
    return Keys::claim(db, table, QStringLiteral("CODIGO"), NumberWidth, formatNumber(proposed));
}

QList<ServiceOrderRow> byColumn(Db &db, const QString &column, const QString &value)
{
    QList<ServiceOrderRow> rows;
    // Length comes first so that "99999" precedes "100000". The value is compared as given: "42"
    // does not find CODIGO "00042" here.
    const QString sql = QStringLiteral("SELECT * FROM \"OS_OS\" WHERE %1 = ? COLLATE BINARY "
                                       "ORDER BY length(\"CODIGO\"), \"CODIGO\"")
                            .arg(Db::quote(column));
    for (RecordSet rs = db.query(sql, {value}); !rs.eof(); rs.moveNext()) rows << rowOf(rs);
    return rows;
}

} // namespace ServiceOrders

namespace NumberingMode {

QString read(Db &db) { return db.scalar(QStringLiteral("SELECT \"rd\" FROM \"rd_rd\" ORDER BY \"rd\" LIMIT 1")).toString(); }

bool write(Db &db, const QString &mode)
{
    if (mode != Local && mode != Network) return false;
    // The subquery picks the row that read() takes. On an empty table it yields NULL, so no row
    // matches, and the result is still true.
    db.execute(QStringLiteral("UPDATE \"rd_rd\" SET \"rd\" = ? WHERE rowid = "
                              "(SELECT rowid FROM \"rd_rd\" ORDER BY \"rd\" LIMIT 1)"),
               {mode});
    return true;
}

} // namespace NumberingMode
