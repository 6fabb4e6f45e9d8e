#pragma once
// The two-level cost-centre tree: main groups (CG_A1) and the cost centres under
// them (GRUPO_A1). A cost-centre name is unique over the whole tree; bills, cash
// lines and payment forms keep the name, so deleting never touches them.

#include <QString>
#include <QStringList>

class Db;

namespace CostCentreTree {
// True when a group of this name exists (capitals and small letters alike).
bool groupExists(Db &db, const QString &name);
// Adds the group, its name in capitals.
void addGroup(Db &db, const QString &name);
// Deletes the groups of this name; their cost centres stay.
void removeGroup(Db &db, const QString &name);
// The cost centres stored under exactly this group text, in stored order.
QStringList centresOf(Db &db, const QString &group);
// Adds the cost centre under the group; false (nothing added) when a cost centre
// of that name exists under any group.
bool addCentre(Db &db, const QString &group, const QString &name);
// Deletes the first cost centre of this name.
void removeCentre(Db &db, const QString &name);
// Empties both levels of the tree.
void removeAll(Db &db);
} // namespace CostCentreTree
