#include "data/Money.h"

#include "data/Values.h"

#include <cmath>

namespace {
// The scaled value as a count of ten-thousandths, rounded half away from zero;
// MoneyOverflow when it does not fit (or is no number at all).
std::int64_t toUnits(long double scaled, long double nudge)
{
    const long double r = scaled < 0 ? std::ceil(scaled - 0.5L - nudge) : std::floor(scaled + 0.5L + nudge);
    // 9.2e18 is the end of the count; anything at or past it would wrap.
    if (!(std::fabs(r) < 9.2e18L)) throw MoneyOverflow();
    return static_cast<std::int64_t>(r);
}
} // namespace

Money Money::fromDouble(double value)
{
    // Round through the decimal text so 0.29 * 10000 (2899.9999...) becomes 2900.
    return Money(toUnits(static_cast<long double>(value) * 10000.0L, 1e-7L));
}

Money Money::fromCents(std::int64_t cents)
{
    std::int64_t units = 0;
    if (__builtin_mul_overflow(cents, std::int64_t(100), &units)) throw MoneyOverflow();
    return Money(units);
}

std::optional<Money> Money::parse(const QString &text)
{
    if (text.trimmed().isEmpty()) return Money();
    const std::optional<double> value = Values::parseNumber(text);
    if (!value || !Values::withinBound(*value)) return std::nullopt;
    return fromDouble(*value);
}

namespace {
// The count of ten-thousandths per last place shown with `decimals` decimals.
std::int64_t placeOf(int decimals)
{
    std::int64_t place = 1;
    for (int i = qBound(0, decimals, 4); i < 4; ++i) place *= 10;
    return place;
}
} // namespace

Money Money::asShown(int decimals) const
{
    // Computed on the remainder, so no step can pass the count's end.
    const std::int64_t place = placeOf(decimals);
    const std::int64_t rest = m_units % place;
    const Money down(m_units - rest);
    if (2 * rest >= place) return down + Money(place);
    if (2 * rest <= -place) return down - Money(place);
    return down;
}

Money Money::asShown(MoneyLayout layout) const { return layout == MoneyLayout::Plain ? *this : asShown(2); }

QString Money::format(int decimals) const
{
    const std::int64_t place = placeOf(decimals);
    return Values::formatGrouped(asShown(decimals).m_units / place, qBound(0, decimals, 4));
}

QString Money::format(MoneyLayout layout) const
{
    switch (layout) {
    case MoneyLayout::Grouped: break;
    case MoneyLayout::NoLeadingZero: {
        QString text = format();
        if (text.startsWith(QLatin1String("0,"))) text.remove(0, 1);
        else if (text.startsWith(QLatin1String("-0,"))) text.remove(1, 1);
        return text;
    }
    case MoneyLayout::Plain: return toText();
    }
    return format();
}

QString Money::toText() const { return Values::numberText(toDouble(), 4); }

Money Money::operator+(Money o) const
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(m_units, o.m_units, &sum)) throw MoneyOverflow();
    return Money(sum);
}

Money Money::operator-(Money o) const
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(m_units, o.m_units, &difference)) throw MoneyOverflow();
    return Money(difference);
}

Money Money::operator-() const { return Money() - *this; }

// Multiplies without the binary error of values like 17.2161 * 3: the product is
// nudged by far less than a ten-thousandth before it is rounded.
Money Money::operator*(double factor) const
{
    return Money(toUnits(static_cast<long double>(m_units) * static_cast<long double>(factor), 1e-9L));
}

Money Money::operator/(double divisor) const
{
    return Money(toUnits(static_cast<long double>(m_units) / static_cast<long double>(divisor), 0.0L));
}

QVector<Money> Money::split(int count) const
{
    QVector<Money> parts;
    if (count <= 0) return parts;
    const Money each = (*this / count).roundedToCents();
    Money given;
    for (int i = 0; i + 1 < count; ++i) {
        parts << each;
        given += each;
    }
    parts << (*this - given);
    return parts;
}
