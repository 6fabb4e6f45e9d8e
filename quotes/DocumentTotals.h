#pragma once
// The money figures of the quote, order and consignment screens. A figure these
// screens lay out "###,##0.00" is the figure later steps read: a line keeps its
// unit price, total and commission to the cent, the running totals are laid out
// after every line added, the IPI after every line counted, and the document
// total and the commission as they are shown. The discount and surcharge amounts
// are written as plain amounts, with their four decimals. So what a screen shows
// is what is summed, printed, stored and posted.
//
// The totals boxes rebuild the document total in their tab order (IPI, discount,
// surcharge, and on orders the freight), each from the parts before it, so passing
// a box again never counts its amount twice.

#include "data/Money.h"
#include "data/OrderDocuments.h"

#include <QList>
#include <QString>
#include <optional>

namespace DocumentTotals {

// The line as the lines grid shows it and the document stores it: unit price,
// line total and commission to the cent.
DocumentLine asShown(DocumentLine line);

// The IPI of the lines: each line total times its IPI % / 100, the sum laid out
// after every line. A bundle's components carry no amounts and add nothing.
Money ipi(const QList<DocumentLine> &lines);

// The document total as shown: products - discount + IPI + surcharge + freight.
Money total(Money products, Money discount, Money ipi, Money surcharge = {}, Money freight = {});

struct Discounted {
    Money discount;  // A42, the plain amount
    Money total;     // A45 before the surcharge (and the freight)
};
Discounted discount(Money products, double percent, Money ipi);

// The surcharge of a percentage of the products (A44, the plain amount); a zero
// percentage gives none, one below one (0,50) is applied.
Money surchargeOf(Money products, double percent);
struct Surcharged {
    Money surcharge;  // A44
    Money total;      // A45
};
// nullopt when the percentage is zero: the amount and the total are kept.
std::optional<Surcharged> surcharge(Money products, double percent, Money discount, Money ipi);

// The commission of the document total as shown; nullopt when the percentage is
// zero, in any written form: the summed line commissions are kept.
std::optional<Money> commission(Money total, double percent);

// How a screen writes a totals box it computes or reads from a stored document:
// the discount amount A42 and the surcharge amount A44 as plain amounts, the other
// amounts (A39, A45, A47, IP, TL) "###,##0.00". Nothing for a box that holds a
// rate or no amount.
std::optional<MoneyLayout> layoutOf(const QString &box);

} // namespace DocumentTotals
