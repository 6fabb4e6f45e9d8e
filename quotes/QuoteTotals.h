#pragma once
// The totals of a sales quote as its totals boxes rebuild them in tab order: IPI,
// discount, surcharge, commission. Each step sets the total from the parts before
// it, so passing a box again never counts its amount twice.

#include "data/Money.h"

#include <QList>
#include <optional>

struct QuoteLineAmounts {
    Money total;  // line total
    double ipi;   // IPI percentage
};

namespace QuoteTotals {
// The IPI of the lines: line total × IPI % / 100, summed.
Money ipi(const QList<QuoteLineAmounts> &lines);
struct Discounted {
    Money discount;  // A42
    Money total;     // A45 before the surcharge
};
Discounted discount(Money products, double percent, Money ipi);
// nullopt when the percentage is zero (the amount and the total are kept).
struct Surcharged {
    Money surcharge;  // A44
    Money total;      // A45
};
std::optional<Surcharged> surcharge(Money products, double percent, Money discount, Money ipi);
// nullopt when the percentage is zero: the summed line commissions are kept.
std::optional<Money> commission(Money total, double percent);
} // namespace QuoteTotals
