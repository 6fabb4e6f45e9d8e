#include "products/ProductPricing.h"

namespace ProductPricing {
namespace {

// The rate as the box holds it: four places.
double rateOf(double rate) { return Money::fromDouble(rate).toDouble(); }
double round4(double value) { return Money::fromDouble(value).toDouble(); }

} // namespace

Money finalCost(Money initialCost, Money charges) { return initialCost + charges; }

std::optional<Money> profitFromMargin(Money finalCost, double margin)
{
    const double rate = rateOf(margin);
    if (rate == 0) return std::nullopt;
    return Money::fromDouble((finalCost * rate).toDouble() / 100.0);
}

Money priceFromProfit(Money finalCost, Money profit) { return finalCost + profit; }

std::optional<MarginFromPrice> marginFromPrice(Money initialCost, double margin, Money price)
{
    if (rateOf(margin) != 0 || initialCost.isZero()) return std::nullopt;
    const Money profit = price - initialCost;
    // The ratio at four places, times 100 held in single precision, then four places again:
    // a margin of a thousand per cent or more shows the single-precision digits.
    const float percent = float(round4(profit.toDouble() / initialCost.toDouble()) * 100.0);
    return MarginFromPrice{profit, round4(double(percent))};
}

std::optional<Money> markupPrice(Money finalCost, double markup)
{
    const double rate = rateOf(markup);
    if (rate == 0) return std::nullopt;
    return finalCost + (finalCost * rate) / 100.0;
}

Money discountAmount(Money initialCost, double maxDiscount)
{
    return Money::fromDouble((initialCost * rateOf(maxDiscount)).toDouble() / 100.0);
}

} // namespace ProductPricing
