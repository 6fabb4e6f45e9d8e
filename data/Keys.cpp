#include "data/Keys.h"

#include "data/Db.h"

#include <QRegularExpression>

namespace Keys {

QString pad(qulonglong number, int width) { return QString::number(number).rightJustified(width, QLatin1Char('0')); }

bool lessThan(const QString &a, const QString &b)
{
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

namespace {
// The highest all-digit key, "" when none.
QString highest(Db &db, const QString &table, const QString &column)
{
    const QString col = Db::quote(column);
    // Walks the key index from the top; the first all-digit key is the highest.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %1 <> '' AND %1 NOT GLOB '*[^0-9]*' "
                                       "ORDER BY length(%1) DESC, %1 COLLATE BINARY DESC LIMIT 1")
                            .arg(col, Db::quote(table));
    return db.scalar(sql).toString();
}

QString plusOne(const QString &highest, int width)
{
    bool ok = false;
    const qulonglong value = highest.toULongLong(&ok);
    return pad(ok ? value + 1 : 1, width);
}

QString highestPlusOne(Db &db, const QString &table, const QString &column, int width)
{
    return plusOne(highest(db, table, column), width);
}

// A key is drawn under the writer lock, or another workstation may draw it too.
void requireTransaction(Db &db, const QString &table)
{
    if (!db.inTransaction())
        throw DbError(QStringLiteral("Chave de %1 sorteada fora de uma transação.").arg(table));
}
} // namespace

QString next(Db &db, const QString &table, const QString &column, int width)
{
    requireTransaction(db, table);
    return highestPlusOne(db, table, column, width);
}

QString propose(Db &db, const QString &table, const QString &column, int width)
{
    return highestPlusOne(db, table, column, width);
}

QString claim(Db &db, const QString &table, const QString &column, int width, const QString &proposed)
{
    if (!proposed.trimmed().isEmpty()) {
        const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                                .arg(Db::quote(table), Db::quote(column));
        if (!db.scalar(sql, {proposed.trimmed()}).isValid()) return proposed.trimmed();
    }
    return next(db, table, column, width);
}

Run::Run(Db &db, const QString &table, const QString &column, int width) : m_width(width)
{
    requireTransaction(db, table);
    m_highest = highest(db, table, column);
}

QString Run::next() const { return plusOne(m_highest, m_width); }

void Run::taken(const QString &key)
{
    // The same order as the query above: all digits only, longest, then greatest text.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(key).hasMatch()) return;
    if (key.size() > m_highest.size() || (key.size() == m_highest.size() && key > m_highest)) m_highest = key;
}

} // namespace Keys
