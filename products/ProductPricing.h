#pragma once
// The arithmetic that links a product's costs, margin and three price tables on
// the registry form. Each figure is recomputed when the user enters or leaves one
// particular box, never all at once: these functions take the boxes' values and
// give the value the box receives. Sums and products are taken in four-place
// fixed point; rates are percentages (10 means 10 %).
//
// A result of nullopt leaves the boxes as they are: the margin or rate is zero.

#include "data/Money.h"

#include <optional>

namespace ProductPricing {

// Final cost E19 := initial cost E8 + charges E14 (entering E19).
Money finalCost(Money initialCost, Money charges);
// Profit amount E21 := (E19 × margin E20) / 100 (leaving E20); nullopt for a zero margin.
std::optional<Money> profitFromMargin(Money finalCost, double margin);
// Price of table 1 E22 := E19 + E21 (entering E22).
Money priceFromProfit(Money finalCost, Money profit);

// Leaving a typed price of table 1: with a zero margin and a non-zero initial
// cost, the profit and the margin are taken back from the price over the
// initial cost (not the final cost).
struct MarginFromPrice {
    Money profit;   // E21 := E22 − E8
    double margin;  // E20 := ((E22 − E8) / E8, 4 places) × 100, in single precision, 4 places
};
std::optional<MarginFromPrice> marginFromPrice(Money initialCost, double margin, Money price);

// Price of table 2 or 3 (E18, E10) := E19 + E19 × markup / 100 (leaving G1 or G2);
// nullopt for a zero markup.
std::optional<Money> markupPrice(Money finalCost, double markup);

// The hidden amount E12 := (E8 × maximum discount E11) / 100 (leaving E11).
Money discountAmount(Money initialCost, double maxDiscount);

} // namespace ProductPricing
