/*
 * Works on any one-column list: the table and column names come from the PickListTable and are
 * quoted into the SQL, while the option itself is bound as a parameter. add() and remove() each
 * look up and write within one transaction.
 */
#include "core/PickList.h"

#include "core/Rows.h"

namespace PickList {

QStringList options(Db &db, const PickListTable &list)
{
    const QString column = Db::quote(list.column);
    RecordSet rs = db.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(column, Db::quote(list.table)));
    QStringList out;
    for (; !rs.eof(); rs.moveNext()) out << rs.text(0);
    return out;
}

bool add(Db &db, const PickListTable &list, const QString &option)
{
    Transaction transaction(db);
    if (Rows::first(db, list.table, Db::quote(list.column) + QStringLiteral("=?"), {option}).isValid()) return false;
    db.insert(list.table, {{list.column, option}});
    transaction.commit();
    return true;
}

std::optional<QString> remove(Db &db, const PickListTable &list, const QString &option)
{
    Transaction transaction(db);
    RecordSet rs = db.query(QStringLiteral("SELECT rowid, %2 FROM %1 WHERE %2=? ORDER BY rowid LIMIT 1")
                                .arg(Db::quote(list.table), Db::quote(list.column)),
                            {option});
    if (rs.eof()) return std::nullopt;
    // Taken before the delete, so the caller learns the stored spelling: removing "kg" may return
    // "KG".
    const QString stored = rs.text(1);
    Rows::remove(db, list.table, rs.value(0));
    transaction.commit();
    return stored;
}

} // namespace PickList
