/*
 * Keeps groups and their cost centres in two tables joined only by the group's name as text.
 * addCentre checks for a duplicate name itself, while addGroup does not, so groupExists has to be
 * asked first to keep groups unique. Emptying the tree clears both tables in one transaction.
 */
#include "ledgers/CostCentreTree.h"

#include "data/Db.h"

namespace CostCentreTree {

bool groupExists(Db &db, const QString &name)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM CG_A1 WHERE \"A1\" = ? LIMIT 1"), {name}).isValid();
}

void addGroup(Db &db, const QString &name)
{
    Transaction tx(db);
    db.insert(QStringLiteral("CG_A1"), {{QStringLiteral("A1"), name.toUpper()}});
    tx.commit();
}

void removeGroup(Db &db, const QString &name)
{
    db.execute(QStringLiteral("DELETE FROM CG_A1 WHERE \"A1\" = ?"), {name});
}

QStringList centresOf(Db &db, const QString &group)
{
    QStringList names;
    // COLLATE BINARY makes the match exact, so centres stored under "CASA" are not listed for
    // "Casa".
    for (RecordSet rs = db.query(QStringLiteral("SELECT \"A2\" FROM GRUPO_A1 WHERE \"A1\" = ? COLLATE BINARY "
                                                "ORDER BY rowid"),
                                 {group});
         !rs.eof(); rs.moveNext())
        names << rs.text(0);
    return names;
}

bool addCentre(Db &db, const QString &group, const QString &name)
{
    Transaction tx(db);
    // The lookup ignores the group: "Luz" under one group blocks "Luz" under another.
    if (db.scalar(QStringLiteral("SELECT 1 FROM GRUPO_A1 WHERE \"A2\" = ? LIMIT 1"), {name}).isValid()) return false;
    db.insert(QStringLiteral("GRUPO_A1"), {{QStringLiteral("A1"), group}, {QStringLiteral("A2"), name}});
    tx.commit();
    return true;
}

void removeCentre(Db &db, const QString &name)
{
    // The inner query picks the lowest matching rowid, so at most one row goes.
    db.execute(QStringLiteral("DELETE FROM GRUPO_A1 WHERE rowid = (SELECT rowid FROM GRUPO_A1 WHERE \"A2\" = ? "
                              "COLLATE BINARY ORDER BY rowid LIMIT 1)"),
               {name});
}

void removeAll(Db &db)
{
    Transaction tx(db);
    db.execute(QStringLiteral("DELETE FROM GRUPO_A1"));
    db.execute(QStringLiteral("DELETE FROM CG_A1"));
    tx.commit();
}
} // namespace CostCentreTree
