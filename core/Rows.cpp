/*
 * Builds short SQL statements around the first row that matches a condition. Table and column
 * names are quoted here, and values travel as bound parameters. The where and orderBy texts go
 * into the SQL as they are, so they must be SQL written by the program, with ? marks matching
 * params.
 */
#include "core/Rows.h"

namespace Rows {
namespace {
QString whereClause(const QString &where) { return where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where; }
} // namespace

QVariant first(Db &db, const QString &table, const QString &where, const Params &params, const QString &orderBy)
{
    // The three texts are put in by one arg call, so a %1 inside the condition is not taken for a
    // placeholder.
    return db.scalar(QStringLiteral("SELECT rowid FROM %1%2 ORDER BY %3 LIMIT 1")
                         .arg(Db::quote(table), whereClause(where), orderBy),
                     params);
}

void remove(Db &db, const QString &table, const QVariant &rowId)
{
    db.execute(QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(Db::quote(table)), {rowId});
}

bool saveFirst(Db &db, const QString &table, const Fields &fields, const QString &where, const Params &params,
               const QString &orderBy, const Fields &whenAdding)
{
    // The search and the write share one transaction, so the row found is still the one to update
    // when the write runs.
    Transaction transaction(db);
    const QVariant row = first(db, table, where, params, orderBy);
    // An update leaves whenAdding aside; those values join the fields only in a new row.
    if (row.isValid())
        db.update(table, fields, QStringLiteral("rowid=?"), {row});
    else
        db.insert(table, Fields(fields) << whenAdding);
    transaction.commit();
    return !row.isValid();
}

std::optional<QStringList> readFirst(Db &db, const QString &table, const QStringList &columns, const QString &where,
                                     const Params &params, const QString &orderBy)
{
    QStringList quoted;
    for (const QString &c : columns) quoted << Db::quote(c);
    const RecordSet rs = db.query(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4 LIMIT 1")
                                      .arg(quoted.join(QLatin1Char(',')), Db::quote(table), whereClause(where), orderBy),
                                  params);
    if (rs.eof()) return std::nullopt;
    QStringList out;
    // The texts come out in the order of columns, one for each name asked for.
    for (int i = 0; i < columns.size(); ++i) out << rs.text(i);
    return out;
}
} // namespace Rows
