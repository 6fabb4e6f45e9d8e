#pragma once
// Texts at the edge: the pt-BR texts typed into and shown in entry boxes, and the
// values stored for them. Dates "dd/mm/yyyy", numbers with a decimal comma.

#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>
#include <stdexcept>

// A typed text that is not a valid value for its column. what() is the message
// shown to the user (in Portuguese).
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    QString message() const { return QString::fromUtf8(what()); }
};

namespace Values {
// "1.234,56", "1234,56", "-3", "0,5"; nullopt for anything else ("12,3,4", "abc", "").
std::optional<double> parseNumber(const QString &text);
// The greatest amount or number typed or read in, either sign: 99.999.999.999,99.
// No shop reaches it, and sums of such values stay far inside what is counted.
inline constexpr double MaxAmount = 99'999'999'999.99;
bool withinBound(double value);

// "15/03/2025", "15032025", "5/3/2025", "2025-03-15"; nullopt when not a real date.
std::optional<QDate> parseDate(const QString &text);
// An empty date box: "", blanks, "__/__/____", "  /  /    ".
bool isBlankDate(const QString &text);

// The decimal-comma text of a number, without grouping and without trailing zeros,
// at most `maxDecimals` decimals: 1250.5 -> "1250,5", 0 -> "0".
QString numberText(double value, int maxDecimals = 10);
// "dd/mm/yyyy"; empty for an invalid date.
QString dateText(const QDate &date);
// A scaled integer (value × 10^decimals) as "#,##0.00"-style text: 123456, 2 -> "1.234,56".
QString formatGrouped(std::int64_t scaled, int decimals);
// A number laid out "#,##0.00"-style with `decimals` decimals, rounded half away
// from zero; nothing for a number beyond what the layout can count.
std::optional<QString> formatRounded(double value, int decimals);
// "#,##0.00" of a number, rounded half away from zero.
QString formatMoney(double value);

// Typed texts to stored values; "" (or a blank date) gives a null value.
// Throw ValueError with a clear message naming `field` when the text does not fit
// (a number beyond MaxAmount is "Valor muito grande.").
QVariant dateFromText(const QString &text, const QString &field = {});
QVariant numberFromText(const QString &text, const QString &field = {});
} // namespace Values
