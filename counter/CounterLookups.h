#pragma once
// The product lists the sale screens search: by part of the description, by
// group, brand or site category, or all, in description order.

#include <QList>
#include <QString>
#include <QStringList>

class Db;

namespace CounterLookups {

struct ProductLine {
    QString code, description, price1, price2, price3, stock;  // prices "###,###.00"
};
enum class By { All, Description, Group, Brand, SiteCategory };
QList<ProductLine> products(Db &db, By by, const QString &text = {});
// The one-column option list of this table (C13_A1 brands, C14_A1 groups), in order.
QStringList options(Db &db, const QString &table);

} // namespace CounterLookups
