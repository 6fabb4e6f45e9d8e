#include "data/Money.h"

#include "data/Values.h"

#include <cmath>

namespace {
std::int64_t roundHalfAway(double v) { return static_cast<std::int64_t>(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5)); }

// Multiplies without the binary error of values like 17.2161 * 3: the factor is
// taken at 10 decimals, which covers every rate and quantity the program keeps.
std::int64_t scaledProduct(std::int64_t units, double factor)
{
    const long double exact = static_cast<long double>(units) * static_cast<long double>(factor);
    const long double r = exact < 0 ? std::ceil(exact - 0.5L - 1e-9L) : std::floor(exact + 0.5L + 1e-9L);
    return static_cast<std::int64_t>(r);
}
} // namespace

Money Money::fromDouble(double value)
{
    // Round through the decimal text so 0.29 * 10000 (2899.9999...) becomes 2900.
    const long double scaled = static_cast<long double>(value) * 10000.0L;
    const long double r = scaled < 0 ? std::ceil(scaled - 0.5L - 1e-7L) : std::floor(scaled + 0.5L + 1e-7L);
    return Money(static_cast<std::int64_t>(r));
}

std::optional<Money> Money::parse(const QString &text)
{
    if (text.trimmed().isEmpty()) return Money();
    const std::optional<double> value = Values::parseNumber(text);
    if (!value) return std::nullopt;
    return fromDouble(*value);
}

Money Money::roundedToCents() const
{
    const std::int64_t sign = m_units < 0 ? -1 : 1;
    const std::int64_t a = m_units * sign;
    return Money(sign * ((a + 50) / 100) * 100);
}

QString Money::format() const { return Values::formatGrouped(roundedToCents().m_units / 100, 2); }

QString Money::toText() const { return Values::numberText(toDouble(), 4); }

Money Money::operator*(double factor) const { return Money(scaledProduct(m_units, factor)); }

Money Money::operator/(double divisor) const
{
    return Money(roundHalfAway(static_cast<double>(m_units) / divisor));
}

QVector<Money> Money::split(int count) const
{
    QVector<Money> parts;
    if (count <= 0) return parts;
    const Money each = Money(roundHalfAway(double(m_units) / count)).roundedToCents();
    Money given;
    for (int i = 0; i + 1 < count; ++i) {
        parts << each;
        given += each;
    }
    parts << (*this - given);
    return parts;
}
