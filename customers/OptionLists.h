#pragma once
// The option lists the customer screens offer in their drop-downs.

#include <QString>
#include <QStringList>

class Db;

namespace OptionLists {
// Every value of `column` of `table`, in its order (the empty values included,
// as the lists show them).
QStringList values(Db &db, const QString &table, const QString &column);
// The state codes offered for an address, in the order the lists show them.
const QStringList &states();
} // namespace OptionLists
