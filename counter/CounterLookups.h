#pragma once
// The product lists the sale screens search: by part of the description, by
// group, brand or site category, or all, in description order.

#include "core/QueryModel.h"

#include <QList>
#include <QString>
#include <QStringList>

class Db;

namespace CounterLookups {

enum class By { All, Description, Group, Brand, SiteCategory };
// The products a search finds, as the sale's result grids list them (code,
// description, the three prices, stock), in description order.
Listing products(By by, const QString &text = {});
// Shows the three prices of such a grid as "###,###.00" (",00" for none).
void showPrices(QueryModel *rows);
// The option list of one column of a small table, in order (C13_A1 brands,
// C14_A1 groups, G5E_G5D site categories); `distinct` drops repeats.
QStringList options(Db &db, const QString &table, const QString &column = QStringLiteral("A1"), bool distinct = false);

} // namespace CounterLookups
