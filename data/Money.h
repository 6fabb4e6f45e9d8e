#pragma once
// Money in ten-thousandths of a real (the old four-decimal currency), rounded
// half away from zero. Texts at the edge use the pt-BR decimal comma.

#include <QMetaType>
#include <QString>
#include <QVector>
#include <cstdint>
#include <optional>

class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromUnits(std::int64_t tenThousandths) { return Money(tenThousandths); }
    static Money fromDouble(double value);   // rounded to 4 places
    static Money fromCents(std::int64_t cents) { return Money(cents * 100); }
    // "1.234,56", "1234,5", "-3", "" (zero). nullopt when the text is not an amount.
    static std::optional<Money> parse(const QString &text);

    constexpr std::int64_t units() const { return m_units; }
    double toDouble() const { return double(m_units) / 10000.0; }
    bool isZero() const { return m_units == 0; }

    // Rounded to whole cents, half away from zero.
    Money roundedToCents() const;
    // "#,##0.00": "1.234,56", "0,00", "-5,00".
    QString format() const;
    // The plain decimal-comma text of the value ("1250,5", "17,2161", "0").
    QString toText() const;

    Money operator+(Money o) const { return Money(m_units + o.m_units); }
    Money operator-(Money o) const { return Money(m_units - o.m_units); }
    Money operator-() const { return Money(-m_units); }
    Money &operator+=(Money o) { m_units += o.m_units; return *this; }
    Money &operator-=(Money o) { m_units -= o.m_units; return *this; }
    // A price times a quantity or a rate; the product is rounded to 4 places.
    Money operator*(double factor) const;
    Money operator/(double divisor) const;
    // Percentage of the value (rate 10 means 10 %), rounded to 4 places.
    Money percent(double rate) const { return *this * (rate / 100.0); }
    auto operator<=>(const Money &) const = default;

    // Splits the value into `count` instalments that add up to it exactly; each is
    // rounded to cents and the remainder goes to the last one.
    QVector<Money> split(int count) const;

private:
    constexpr explicit Money(std::int64_t units) : m_units(units) {}
    std::int64_t m_units = 0;
};

Q_DECLARE_METATYPE(Money)
