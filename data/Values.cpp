/*
 * Converts between the text a user types or reads, in Brazilian form (decimal comma, points
 * between thousands, day first), and doubles, dates and scaled integers. Parsers return an empty
 * optional for text they can't accept. The two field converters at the end build on them, turning
 * blank input into a null QVariant and bad input into a ValueError that names the field. For
 * output, money is rounded to a scaled integer and then grouped, with plain number text as the
 * fallback.
 */
#include "data/Values.h"

#include <QRegularExpression>
#include <cmath>

namespace Values {

std::optional<double> parseNumber(const QString &input)
{
    QString text = input.trimmed();
    if (text.isEmpty()) return std::nullopt;
    // Grouped with points and an optional decimal comma, or plain digits with one.
    static const QRegularExpression grouped(QStringLiteral("^[-+]?\\d{1,3}(\\.\\d{3})+(,\\d+)?$"));
    static const QRegularExpression plain(QStringLiteral("^[-+]?(\\d+(,\\d*)?|,\\d+)$"));
    if (grouped.match(text).hasMatch()) {
        text.remove(QLatin1Char('.'));
    } else if (!plain.match(text).hasMatch()) {
        return std::nullopt;
    }
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    // The plain pattern allows a trailing comma, so "5," arrives here as "5." and is read as 5.
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

// True for empty text too, and for an unfilled mask such as "__/__/____".
bool isBlankDate(const QString &text)
{
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('_') && c != QLatin1Char('/')) return false;
    return true;
}

std::optional<QDate> parseDate(const QString &input)
{
    const QString text = input.trimmed();
    static const QRegularExpression dayFirst(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    static const QRegularExpression digits(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    QDate date;
    if (auto m = dayFirst.match(text); m.hasMatch())
        date = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    else if (auto m = digits.match(text); m.hasMatch())
        date = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    else if (auto m = iso.match(text); m.hasMatch())
        date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // The patterns check only the shape; a day such as 31/02/2024 is refused here.
    if (!date.isValid()) return std::nullopt;
    return date;
}

// Both ends are included; NaN fails both comparisons and is out of bounds.
bool withinBound(double value) { return value <= MaxAmount && value >= -MaxAmount; }

QString numberText(double value, int maxDecimals)
{
    if (!std::isfinite(value)) return QStringLiteral("0");
    QString text = QString::number(value, 'f', maxDecimals);
    // Zeros are trimmed only after a decimal point, so 100 with no decimals stays "100".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    // A tiny negative such as -0.001 at two decimals has been trimmed to "-0" by now.
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString dateText(const QDate &date) { return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

QString formatGrouped(std::int64_t scaled, int decimals)
{
    const bool negative = scaled < 0;
    // Adding 1 before negating keeps the smallest int64 from overflowing.
    std::uint64_t magnitude = negative ? std::uint64_t(-(scaled + 1)) + 1 : std::uint64_t(scaled);
    std::uint64_t divisor = 1;
    for (int i = 0; i < decimals; ++i) divisor *= 10;
    const QString whole = QString::number(magnitude / divisor);
    QString grouped;
    for (int i = 0; i < whole.size(); ++i) {
        // A point goes in wherever a multiple of three digits remains: -1234567 with 2 decimals
        // has whole part 12345 and gives "-12.345,67".
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += QLatin1Char('.');
        grouped += whole[i];
    }
    if (decimals > 0)
        grouped += QLatin1Char(',') + QString::number(magnitude % divisor).rightJustified(decimals, QLatin1Char('0'));
    return negative && magnitude != 0 ? QLatin1Char('-') + grouped : grouped;
}

std::optional<QString> formatRounded(double value, int decimals)
{
    const long double scaled = static_cast<long double>(value) * std::pow(10.0L, decimals);
    // Halves round away from zero. The 1e-7 makes up for binary doubles just under a half: 1.005
    // scales to about 100.49999999999999 and still gives "1,01".
    const long double rounded = scaled < 0 ? std::ceil(scaled - 0.5L - 1e-7L) : std::floor(scaled + 0.5L + 1e-7L);
    // Beyond this the scaled amount no longer fits the count (or is no number at all).
    if (!(std::fabs(rounded) < 9e18L)) return std::nullopt;
    return formatGrouped(static_cast<std::int64_t>(rounded), decimals);
}

// Amounts too large to scale come out ungrouped; infinities and NaN come out as "0".
QString formatMoney(double value) { return formatRounded(value, 2).value_or(numberText(value)); }

namespace {
QString fieldPrefix(const QString &field) { return field.isEmpty() ? QString() : field + QStringLiteral(": "); }
} // namespace

QVariant dateFromText(const QString &text, const QString &field)
{
    // Tested before parsing, because parseDate gives the same empty result for blank and for
    // malformed text.
    if (isBlankDate(text)) return QVariant();
    const std::optional<QDate> date = parseDate(text);
    if (!date)
        throw ValueError(QString(fieldPrefix(field) + QStringLiteral("data inválida \"%1\". Digite a data como dd/mm/aaaa.")
                              .arg(text.trimmed())).toStdString());
    return *date;
}

QVariant numberFromText(const QString &text, const QString &field)
{
    if (text.trimmed().isEmpty()) return QVariant();
    const std::optional<double> value = parseNumber(text);
    // arg() applies to the message alone, before the prefix is joined, so a "%1" in the field name
    // is left as it is.
    if (!value)
        throw ValueError(QString(fieldPrefix(field) + QStringLiteral("valor inválido \"%1\". Digite só números, com vírgula decimal.")
                              .arg(text.trimmed())).toStdString());
    if (!withinBound(*value)) throw ValueError(QString(fieldPrefix(field) + QStringLiteral("Valor muito grande.")).toStdString());
    return *value;
}
} // namespace Values
