/*
 * Keeps the three option lists in one table each, all with the column AGE, and reaches them
 * through the shared PickList functions or direct SQL.
 */
#include "customers/AgendaOptions.h"

#include "core/PickList.h"
#include "data/Db.h"

namespace AgendaOptions {

QString table(AgendaList list)
{
    // Without a default case, compilers can warn when a new list has no table here.
    switch (list) {
    case AgendaList::Positions: return QStringLiteral("AGE1_AGE");
    case AgendaList::Groups: return QStringLiteral("AGE2_AGE");
    case AgendaList::Events: return QStringLiteral("AGE3_AGE");
    }
    return {};
}

namespace {
PickListTable pickList(AgendaList list) { return {table(list), QStringLiteral("AGE")}; }
} // namespace

QStringList options(Db &db, AgendaList list) { return PickList::options(db, pickList(list)); }

bool contains(Db &db, AgendaList list, const QString &option)
{
    // The table name is quoted in, as it cannot be bound. A value comes back only when a row
    // matches.
    return db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE \"AGE\" = ? LIMIT 1").arg(Db::quote(table(list))), {option})
        .isValid();
}

bool add(Db &db, AgendaList list, const QString &option) { return PickList::add(db, pickList(list), option); }

int removeAll(Db &db, AgendaList list, const QString &option)
{
    return db.execute(QStringLiteral("DELETE FROM %1 WHERE \"AGE\" = ?").arg(Db::quote(table(list))), {option});
}
} // namespace AgendaOptions
