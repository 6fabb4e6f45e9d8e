#pragma once
// Money in ten-thousandths of a real (the old four-decimal currency), rounded
// half away from zero. Texts at the edge use the pt-BR decimal comma.
//
// An amount a user types or a file brings in is at most Money::max()
// (99.999.999.999,99) either way: no shop reaches it, and sums of such amounts
// stay far inside the count. Arithmetic whose result would not fit the count is
// refused with MoneyOverflow, never wrapped to a wrong amount.

#include "data/Values.h"

#include <QMetaType>
#include <QString>
#include <QVector>
#include <cstdint>
#include <optional>

// An amount beyond what the program counts. what() is the message shown.
class MoneyOverflow : public ValueError {
public:
    MoneyOverflow() : ValueError(message().toStdString()) {}
    static QString message() { return QStringLiteral("Valor muito grande."); }
};

// How the program writes an amount out. Each screen, printout and stored text
// field names its layout; where a computed amount is written with a two-decimal
// layout and later steps read it, they read the figure as written (asShown), so
// what is shown, printed, summed, stored and posted is one figure.
enum class MoneyLayout {
    Grouped,        // "###,##0.00": 1.234,50  0,50  0,00
    NoLeadingZero,  // "###,###.00": 1.234,50  ,50  ,00 (no digit before the comma below one)
    Plain,          // the plain amount with its own decimals: 1234,5  0,5  0
};

class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromUnits(std::int64_t tenThousandths) { return Money(tenThousandths); }
    // Rounded to 4 places; MoneyOverflow for a value the count cannot hold (or no number).
    static Money fromDouble(double value);
    static Money fromCents(std::int64_t cents);
    // "1.234,56", "1234,5", "-3", "" (zero). nullopt when the text is not an
    // amount or lies beyond max().
    static std::optional<Money> parse(const QString &text);
    // The greatest amount typed or read in: 99.999.999.999,99.
    static constexpr Money max() { return Money(9'999'999'999'999LL * 100); }
    // Whether the amount lies within ±max().
    constexpr bool withinBound() const { return m_units <= max().m_units && m_units >= -max().m_units; }

    constexpr std::int64_t units() const { return m_units; }
    double toDouble() const { return double(m_units) / 10000.0; }
    bool isZero() const { return m_units == 0; }

    // The amount as format(decimals) shows it: rounded half away from zero to
    // `decimals` places (0 to 4).
    Money asShown(int decimals = 2) const;
    // The amount as `layout` writes it: rounded to cents, or as it is for Plain.
    Money asShown(MoneyLayout layout) const;
    // A running total a screen writes again after every amount it takes in: the sum
    // as `layout` writes it, so the next amount is added to the figure shown.
    Money plusShown(Money amount, MoneyLayout layout = MoneyLayout::Grouped) const { return (*this + amount).asShown(layout); }
    // Rounded to whole cents, half away from zero.
    Money roundedToCents() const { return asShown(2); }
    // The one way the program lays out an amount: "#,##0.00" ("1.234,56",
    // "0,00", "-5,00"); with 3 decimals "#,##0.000" (weights, quantities).
    QString format(int decimals = 2) const;
    // The amount written with `layout`: "1.234,50", ",50" or "1234,5".
    QString format(MoneyLayout layout) const;
    // The plain decimal-comma text of the value ("1250,5", "17,2161", "0").
    QString toText() const;

    Money operator+(Money o) const;
    Money operator-(Money o) const;
    Money operator-() const;
    Money &operator+=(Money o) { return *this = *this + o; }
    Money &operator-=(Money o) { return *this = *this - o; }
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
