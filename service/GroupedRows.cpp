/*
 * Settles which number a document stored over several rows is shown, proposed and saved under.
 */
#include "service/GroupedRows.h"

#include "data/Db.h"
#include "data/Keys.h"

namespace GroupedRows {

QString formatNumber(const QString &typed, int width)
{
    const QString text = typed.trimmed();
    // An empty entry stays empty instead of being padded into a number.
    if (text.isEmpty()) return text;
    for (QChar c : text)
        if (!c.isDigit()) return text;
    return Keys::pad(text.toULongLong(), width);
}

QString propose(Db &db, const QString &table, const QString &column, int width)
{
    return Keys::propose(db, table, column, width);
}

bool exists(Db &db, const QString &table, const QString &column, const QString &number)
{
    // Names cannot be bound as parameters, so they are quoted; the number is bound.
    const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(Db::quote(table), Db::quote(column));
    return db.scalar(sql, {number}).isValid();
}

QString claim(Db &db, const QString &table, const QString &column, int width, const QString &number,
              const QString &owned)
{
    // With "00012" owned, saving "00012" again skips the query and overwrites its own rows.
    if (number == owned || !exists(db, table, column, number)) return number;
    return Keys::next(db, table, column, width);
}

} // namespace GroupedRows
