#include "products/ProductPricing.h"

#include "data/Money.h"
#include "data/Values.h"

#include <cmath>

namespace ProductPricing {
namespace {

// A box text as a four-place number; a blank box is zero.
std::optional<Money> amount(const QString &text) { return Money::parse(text); }

QString text(Money value) { return value.toText(); }
QString text(double value) { return Values::numberText(value); }

double round4(double value) { return Money::fromDouble(value).toDouble(); }

} // namespace

std::optional<QString> finalCost(const QString &initialCost, const QString &charges)
{
    const auto cost = amount(initialCost), extra = amount(charges);
    if (!cost || !extra) return std::nullopt;
    return text(*cost + *extra);
}

std::optional<QString> profitFromMargin(const QString &finalCost, const QString &margin)
{
    const auto cost = amount(finalCost), rate = amount(margin);
    if (!cost || !rate || rate->isZero()) return std::nullopt;
    return text((*cost * rate->toDouble()).toDouble() / 100.0);
}

std::optional<QString> priceFromProfit(const QString &finalCost, const QString &profit)
{
    const auto cost = amount(finalCost), gain = amount(profit);
    if (!cost || !gain) return std::nullopt;
    return text(*cost + *gain);
}

std::optional<MarginFromPrice> marginFromPrice(const QString &initialCost, const QString &margin, const QString &price)
{
    const auto cost = amount(initialCost), rate = amount(margin), sale = amount(price);
    if (!cost || !rate || !sale || !rate->isZero() || cost->isZero()) return std::nullopt;
    const Money profit = *sale - *cost;
    // The ratio at four places, times 100 held in single precision, then four places again:
    // a margin of a thousand per cent or more shows the single-precision digits.
    const float percent = float(round4(profit.toDouble() / cost->toDouble()) * 100.0);
    return MarginFromPrice{text(profit), text(round4(double(percent)))};
}

std::optional<QString> markupPrice(const QString &finalCost, const QString &markup)
{
    const auto cost = amount(finalCost), rate = amount(markup);
    if (!cost || !rate || rate->isZero()) return std::nullopt;
    return text(*cost + (*cost * rate->toDouble()) / 100.0);
}

std::optional<QString> discountAmount(const QString &initialCost, const QString &maxDiscount)
{
    const auto cost = amount(initialCost), rate = amount(maxDiscount);
    if (!cost || !rate) return std::nullopt;
    return text((*cost * rate->toDouble()).toDouble() / 100.0);
}

} // namespace ProductPricing
