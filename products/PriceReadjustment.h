#pragma once
// Raising or lowering, in one pass, the sale price 1 or the initial cost of every
// product of one brand (E7) or one group (E26) by a percentage. A cost pass also
// recomputes the discount amount, the final cost, the margin amount and price 1
// from the new cost. Prices 2 and 3 never change.

#include <QString>

class Db;

namespace PriceReadjustment {
inline const QString Brand = QStringLiteral("E7");
inline const QString Group = QStringLiteral("E26");

// Price 1 of every product whose `scopeColumn` equals `scope` exactly gets
// `percent` % of itself added (a negative percent lowers it). Products without a
// price 1 are passed over. One transaction; returns how many products changed.
int salePricePass(Db &db, const QString &scopeColumn, const QString &scope, double percent);

// The initial cost E8 of every product in the scope gets `percent` % of itself
// added (the added amount rounded to four places), then, as the registry computes
// its final cost,
//   E12 = E8 × E11 / 100, E19 = E8 + E14, E21 = E19 × E20 / 100, E22 = E19 + E21
// (an empty E11, E14 or E20 counting as 0; the charges E14 are kept). Products
// without a cost are passed over.
int costPass(Db &db, const QString &scopeColumn, const QString &scope, double percent);
} // namespace PriceReadjustment
