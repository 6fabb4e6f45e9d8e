/*
 * Supplies choices for drop-downs: one list read from a table column, sorted and with repeated
 * values kept, and one fixed list of state codes.
 */
#include "customers/OptionLists.h"

#include "data/Db.h"

namespace OptionLists {

QStringList values(Db &db, const QString &table, const QString &column)
{
    // A list that no subsystem of this installation keeps offers nothing.
    if (!db.schema().find(table)) return {};
    QStringList result;
    Cursor cursor = db.stream(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(Db::quote(column), Db::quote(table)));
    while (cursor.next()) result << cursor.text(0);
    return result;
}

const QStringList &states()
{
    // Split once, on the first call; the returned reference stays valid until the program ends.
    static const QStringList codes = QStringLiteral("AC AL AM AP BA CE DF ES EX GO MA MG MS MT PA PB PE PI PR RJ RN RR "
                                                    "RS SC SE SP TO RO")
                                         .split(QLatin1Char(' '));
    return codes;
}

} // namespace OptionLists
