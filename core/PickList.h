#pragma once
// The one-column option lists (units, brands, positions, ...): one option per
// row, stored exactly as typed, listed in the column's order, and looked up
// ignoring the difference between capital and small letters.

#include <QString>
#include <QStringList>
#include <optional>

class Db;

struct PickListTable {
    QString table;                       // "C2_A1"
    QString column = QStringLiteral("A1");
};

namespace PickList {
// Every option, in order.
QStringList options(Db &db, const PickListTable &list);
// Adds the option unless an equal one (ignoring case) is listed; true when added.
bool add(Db &db, const PickListTable &list, const QString &option);
// Deletes the first option equal to `option` (ignoring case) and returns it as it
// was stored; nullopt when none is listed.
std::optional<QString> remove(Db &db, const PickListTable &list, const QString &option);
} // namespace PickList
