#include "customers/AgendaOptions.h"

#include "data/Db.h"

namespace AgendaOptions {

QString table(AgendaList list)
{
    switch (list) {
    case AgendaList::Positions: return QStringLiteral("AGE1_AGE");
    case AgendaList::Groups: return QStringLiteral("AGE2_AGE");
    case AgendaList::Events: return QStringLiteral("AGE3_AGE");
    }
    return {};
}

QStringList options(Db &db, AgendaList list)
{
    QStringList out;
    for (RecordSet rs = db.query(QStringLiteral("SELECT \"AGE\" FROM %1 ORDER BY \"AGE\"").arg(Db::quote(table(list))));
         !rs.eof(); rs.moveNext())
        out << rs.text(0);
    return out;
}

bool contains(Db &db, AgendaList list, const QString &option)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE \"AGE\" = ? LIMIT 1").arg(Db::quote(table(list))), {option})
        .isValid();
}

void add(Db &db, AgendaList list, const QString &option) { db.insert(table(list), {{QStringLiteral("AGE"), option}}); }

int removeAll(Db &db, AgendaList list, const QString &option)
{
    return db.execute(QStringLiteral("DELETE FROM %1 WHERE \"AGE\" = ?").arg(Db::quote(table(list))), {option});
}
} // namespace AgendaOptions
