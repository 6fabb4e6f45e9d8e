/*
 * Computes a quote's amounts without keeping state: the caller passes earlier results, such as the
 * IPI, into later steps.
 */
#include "quotes/QuoteTotals.h"

namespace QuoteTotals {

Money ipi(const QList<QuoteLineAmounts> &lines)
{
    Money sum;
    for (const QuoteLineAmounts &line : lines) sum += line.total.percent(line.ipi);
    return sum;
}

// Products of 200.00 at 10 % with 8.00 IPI give a discount of 20.00 and a total of 188.00.
Discounted discount(Money products, double percent, Money ipi)
{
    const Money amount = products.percent(percent);
    return {amount, products - amount + ipi};
}

std::optional<Surcharged> surcharge(Money products, double percent, Money discount, Money ipi)
{
    if (percent == 0) return std::nullopt;
    const Money amount = products.percent(percent);
    return Surcharged{amount, products - discount + ipi + amount};
}

std::optional<Money> commission(Money total, double percent)
{
    if (percent == 0) return std::nullopt;
    return total.percent(percent);
}

} // namespace QuoteTotals
