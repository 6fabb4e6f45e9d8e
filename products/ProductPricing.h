#pragma once
// The arithmetic that links a product's costs, margin and three price tables on
// the registry form. Each figure is recomputed when the user enters or leaves one
// particular box, never all at once: these functions take the box texts and give
// the text the box receives (decimal comma, no grouping, no trailing zeros, not
// rounded to cents). Sums and products are taken in four-place fixed point.
//
// A result of nullopt leaves the boxes as they are: the margin or rate is zero,
// or a box holds a text that is not a number.

#include <QString>
#include <optional>

namespace ProductPricing {

// Final cost E19 := initial cost E8 + charges E14 (entering E19).
std::optional<QString> finalCost(const QString &initialCost, const QString &charges);
// Profit amount E21 := (E19 × margin E20) / 100 (leaving E20); nullopt for a zero margin.
std::optional<QString> profitFromMargin(const QString &finalCost, const QString &margin);
// Price of table 1 E22 := E19 + E21 (entering E22).
std::optional<QString> priceFromProfit(const QString &finalCost, const QString &profit);

// Leaving a typed price of table 1: with a zero margin and a non-zero initial
// cost, the profit and the margin are taken back from the price over the
// initial cost (not the final cost).
struct MarginFromPrice {
    QString profit;  // E21 := E22 − E8
    QString margin;  // E20 := ((E22 − E8) / E8, 4 places) × 100, in single precision, 4 places
};
std::optional<MarginFromPrice> marginFromPrice(const QString &initialCost, const QString &margin, const QString &price);

// Price of table 2 or 3 (E18, E10) := E19 + E19 × markup / 100 (leaving G1 or G2);
// nullopt for a zero markup.
std::optional<QString> markupPrice(const QString &finalCost, const QString &markup);

// The hidden amount E12 := (E8 × maximum discount E11) / 100 (leaving E11).
std::optional<QString> discountAmount(const QString &initialCost, const QString &maxDiscount);

} // namespace ProductPricing
