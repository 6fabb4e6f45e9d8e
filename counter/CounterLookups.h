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
// The lines as grid rows: code, description, the three prices, stock.
QList<QStringList> rows(const QList<ProductLine> &lines);
// The option list of one column of a table, in order (C13_A1 brands, C14_A1
// groups; customer names, product descriptions); `distinct` drops repeats.
QStringList options(Db &db, const QString &table, const QString &column = QStringLiteral("A1"), bool distinct = false);

} // namespace CounterLookups
