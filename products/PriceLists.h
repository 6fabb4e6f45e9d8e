#pragma once
// What the price lists and product pickers show: products and services found by
// part of their names. Nothing here writes; typed texts are matched literally.

#include "core/QueryModel.h"
#include "data/Money.h"
#include "data/Products.h"

#include <QList>
#include <QString>

class Db;

namespace PriceLists {

// The lists read the products' rows straight into their grids, a screen at a
// time: each listing selects the given `columns` of the products (CODIGO, E5,
// E22, E18, E10, E30, E24, E27...).

// Active products whose description begins with `prefix`, by description (all
// active products for an empty prefix).
Listing activeProductsStartingWith(const QString &prefix, const QStringList &columns);
// Products, active or not, whose `column` (E5 description, E27 notes) contains
// `text`, ordered by that column; every product for an empty text.
Listing productsContaining(const QString &column, const QString &text, const QStringList &columns);

struct Service {
    QString code;         // COD
    QString description;  // A1
    Money price;          // A2
    QString site;         // A3, as stored
};
// Services whose description contains `text` (all for an empty text), by description.
QList<Service> servicesContaining(Db &db, const QString &text);

} // namespace PriceLists
