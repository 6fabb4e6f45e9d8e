/*
 * Computes the totals of a document from the amounts passed in, keeping no state. The caller sets
 * the order: lines pass through asShown, ipi sums their tax, discount and surcharge give plain
 * amounts, and total joins the parts and lays out the result.
 */
#include "quotes/DocumentTotals.h"

namespace DocumentTotals {

namespace {
// The layout of every running total and of the document total.
constexpr MoneyLayout totalLayout = MoneyLayout::Grouped;
} // namespace

DocumentLine asShown(DocumentLine line)
{
    line.price = line.price.asShown(MoneyLayout::Grouped);
    line.total = line.total.asShown(MoneyLayout::NoLeadingZero);
    line.commission = line.commission.asShown(MoneyLayout::Grouped);
    return line;
}

Money ipi(const QList<DocumentLine> &lines)
{
    Money sum;
    // Rounding after each addition is part of the result: three line totals of 3.34 at 10 percent
    // add up as 0.33, 0.66, 0.99, where rounding once at the end would give 1.00.
    for (const DocumentLine &line : lines) sum = sum.plusShown(line.total.percent(line.ipi), totalLayout);
    return sum;
}

Money total(Money products, Money discount, Money ipi, Money surcharge, Money freight)
{
    return (products - discount + ipi + surcharge + freight).asShown(totalLayout);
}

Discounted discount(Money products, double percent, Money ipi)
{
    const Money amount = products.percent(percent);
    return {amount, total(products, amount, ipi)};
}

Money surchargeOf(Money products, double percent)
{
    return percent == 0 ? Money() : products.percent(percent);
}

std::optional<Surcharged> surcharge(Money products, double percent, Money discount, Money ipi)
{
    if (percent == 0) return std::nullopt;
    // The percentage is taken on the products before the discount: products 1000.00, discount
    // 100.00, IPI 50.00 and 10 percent give a surcharge of 100.00 and a total of 1050.00.
    const Money amount = surchargeOf(products, percent);
    return Surcharged{amount, total(products, discount, ipi, amount)};
}

std::optional<Money> commission(Money total, double percent)
{
    if (percent == 0) return std::nullopt;
    return total.percent(percent).asShown(totalLayout);
}

std::optional<MoneyLayout> layoutOf(const QString &box)
{
    const QString name = box.toUpper();
    if (name == QLatin1String("A42") || name == QLatin1String("A44")) return MoneyLayout::Plain;
    for (const char *amount : {"A39", "A45", "A47", "IP", "TL"})
        if (name == QLatin1String(amount)) return totalLayout;
    return std::nullopt;
}

} // namespace DocumentTotals
