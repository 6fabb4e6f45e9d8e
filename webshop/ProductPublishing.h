#pragma once
// The catalogue as the web shop receives it: the rows of the five review grids
// (products, details, delivery lines, showcase, category pairs), built from the
// product registry, and their writing into the exchange file.

#include "data/Money.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Db;

namespace ProductPublishing {
// One published product: the 17 grid columns, "Código" to "Estoque".
using Row = QStringList;

struct Catalogue {
    QList<Row> products;     // Grid1
    QList<Row> details;      // Grid2: text, product code
    QList<Row> delivery;     // Grid3: text, product code
    QList<Row> showcase;     // Grid4: code, description, price, "from" price, photo
    QList<Row> categories;   // Grid5: category, sub-category
};

QStringList productHeaders();
QStringList showcaseHeaders();

// The site price of a product: E18, times the dollar rate when E23 is exactly
// "DÓLAR" and `dollarRate` is given.
Money sitePrice(const Money &e18, const QString &currency, std::optional<Money> dollarRate);
// The "from" price: the site price plus 15 %.
Money fromPrice(const Money &price);
// E10 when not zero, else E18.
Money resellerPrice(const Money &e10, const Money &e18);
// Photo n (1..4) of a product, "sfN.jpg" when empty.
QString photo(const QString &name, int n);

// Gathers the catalogue for the exchange file: clears `produtos` of `site`,
// stores the first nine showcase products (S3 "SIM") in the showcase slots and
// lists the slots 1..9 whose product exists.
Catalogue gather(Db &db, Db &site, std::optional<Money> dollarRate);

// The catalogue for the direct upload: prices as stored (no dollar
// conversion), products without brand and stock, the filled showcase slots in
// order (empty ones skipped). nullopt, with the code, at the first slot whose
// code no product has.
std::optional<Catalogue> gatherDirect(Db &db, QString &missingCode);

// Writes the catalogue into site.MDB (showcase slots, products, details,
// delivery lines, category pairs), replacing what the tables held.
void send(Db &site, const Catalogue &catalogue);
} // namespace ProductPublishing
