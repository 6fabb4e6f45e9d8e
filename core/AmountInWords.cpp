/*
 * Spells an amount by cutting its text into integer digits and centavos, then the integer into
 * groups of three. AmountInWords checks and pads the digits, HundredsInWords words each group, and
 * the results are joined from right to left with scale words and commas. centavosWords reuses
 * HundredsInWords for the last two digits. The word tables are indexed directly by digit, so a
 * character must be checked or mapped to 0 before a lookup.
 */
#include "core/AmountInWords.h"

#include <QStringList>

namespace {
const QStringList &unitWords()
{
    // The empty word at index 0 makes a zero digit vanish, and HundredsInWords tests for it when
    // placing "e".
    static const QStringList words = {QString(), QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("três"),
                                      QStringLiteral("quatro"), QStringLiteral("cinco"), QStringLiteral("seis"),
                                      QStringLiteral("sete"), QStringLiteral("oito"), QStringLiteral("nove")};
    return words;
}

// 2..9 the tens; 10..19 the numbers ten to nineteen.
const QStringList &tensWords()
{
    static const QStringList words = {
        QString(),                 QStringLiteral("dez"),       QStringLiteral("vinte"),
        QStringLiteral("trinta"),  QStringLiteral("quarenta"),  QStringLiteral("cinquenta"),
        QStringLiteral("sessenta"), QStringLiteral("setenta"),  QStringLiteral("oitenta"),
        QStringLiteral("noventa"), QStringLiteral("dez"),       QStringLiteral("onze"),
        QStringLiteral("doze"),    QStringLiteral("treze"),     QStringLiteral("quatorze"),
        QStringLiteral("quinze"),  QStringLiteral("dezesseis"), QStringLiteral("dezessete"),
        QStringLiteral("dezoito"), QStringLiteral("dezenove")};
    return words;
}

const QStringList &hundredWords()
{
    static const QStringList words = {QString(),
                                      QStringLiteral("cem"),
                                      QStringLiteral("duzentos"),
                                      QStringLiteral("trezentos"),
                                      QStringLiteral("quatrocentos"),
                                      QStringLiteral("quinhentos"),
                                      QStringLiteral("seiscentos"),
                                      QStringLiteral("setecentos"),
                                      QStringLiteral("oitocentos"),
                                      QStringLiteral("novecentos")};
    return words;
}

// Singular and plural scale word of each group of three digits from the right.
const QStringList &scaleWords()
{
    // Indexed by 2 * g for the singular and 2 * g + 1 for the plural, g being the group counted
    // from the right, starting at 0; six pairs cover 18 digits.
    static const QStringList words = {QString(),
                                      QString(),
                                      QStringLiteral("mil "),
                                      QStringLiteral("mil "),
                                      QStringLiteral("milhão "),
                                      QStringLiteral("milhões "),
                                      QStringLiteral("bilhão "),
                                      QStringLiteral("bilhões "),
                                      QStringLiteral("trilhão "),
                                      QStringLiteral("trilhões "),
                                      QStringLiteral("quadrilhão "),
                                      QStringLiteral("quadrilhões ")};
    return words;
}

int digitAt(const QString &digits, int i)
{
    const QChar c = digits.at(i);
    return c.isDigit() ? c.digitValue() : 0;
}

bool onlyDigits(const QString &text)
{
    // Empty text passes, which lets ",56" through as an amount without integer digits.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

QString capitalised(const QString &text)
{
    if (text.isEmpty()) return text;
    return text.at(0).toUpper() + text.mid(1);
}

QString centavosWords(const QString &cents, bool afterReais)
{
    // The added 0 makes a full group whose words start with a space, so "05" gives " cinco" and
    // then " e cinco centavos."
    const QString words = HundredsInWords(QLatin1Char('0') + cents);
    const QString unit = words.trimmed() == QLatin1String("um") ? QStringLiteral(" centavo.") : QStringLiteral(" centavos.");
    if (afterReais) return QStringLiteral(" e") + words + unit;
    return capitalised(words.trimmed()) + unit;
}
} // namespace

QString HundredsInWords(const QString &digits)
{
    if (digits.size() != 3) return {};
    const int h = digitAt(digits, 0), t = digitAt(digits, 1), u = digitAt(digits, 2);
    QString hundreds = hundredWords()[h];
    QString tens, units;
    if (t == 1) {
        // "215" takes entry 10 + 5, "quinze", and leaves units empty so that no second "e"
        // follows.
        tens = tensWords()[10 + u];
    } else {
        tens = tensWords()[t];
        units = unitWords()[u];
    }
    // 100 alone stays "cem"; 101 becomes "cento e um".
    if (h == 1 && (t != 0 || u != 0)) hundreds = QStringLiteral("cento");

    QString out;
    if (!hundreds.isEmpty()) {
        out = hundreds;
        if (!tens.isEmpty() || !units.isEmpty()) out += QStringLiteral(" e");
    }
    if (!tens.isEmpty()) {
        out += QLatin1Char(' ') + tens;
        if (!units.isEmpty()) out += QStringLiteral(" e");
    }
    if (!units.isEmpty()) out += QLatin1Char(' ') + units;
    return out;
}

QString AmountInWords(const QString &text)
{
    if (text.isEmpty() || text.size() < 3) return {};
    // Everything before the last three characters is the integer part; the last
    // two are the centavos; the separator between them is never read.
    QString integer = text.left(text.size() - 3).trimmed();
    // Thousands dots are dropped, so "1.234,56" reads as 1234.
    integer.remove(QLatin1Char('.'));
    const QString cents = text.right(2);
    if (!onlyDigits(integer) || !onlyDigits(cents)) return {};
    while (integer.startsWith(QLatin1Char('0'))) integer.remove(0, 1);
    // Checked after leading zeros are gone; a seventh group would index past the end of
    // scaleWords.
    if (integer.size() > 18) return {};

    if (integer.isEmpty()) {
        if (cents == QLatin1String("00")) return QStringLiteral("Zero reais.");
        return centavosWords(cents, false);
    }

    // Rounds up: 4 digits make 2 groups, so "1234" is padded to "001234".
    const int groups = int(integer.size() + 2) / 3;
    integer = integer.rightJustified(groups * 3, QLatin1Char('0'));
    QString built;
    for (int g = 0; g < groups; ++g) {
        const QString digits = integer.mid(integer.size() - 3 * (g + 1), 3);
        if (digits == QLatin1String("000")) continue;
        const QString words = HundredsInWords(digits);
        // Only the group "001" gives words starting with "um"; "021" gives "vinte e um" and takes
        // the plural.
        const bool singular = words.trimmed().startsWith(QLatin1String("um"));
        QString group = QString(words + QLatin1Char(' ') + scaleWords()[2 * g + (singular ? 0 : 1)]).trimmed();
        // The leftmost group gets no comma, and it is never "000" because leading zeros were
        // removed, so the finished text cannot begin with one. "001234" first yields ",duzentos e
        // trinta e quatro", then "um mil" goes in front.
        if (g < groups - 1) group.prepend(QLatin1Char(','));
        built = QString(group + built).trimmed();
    }
    // "um" is the only word in the tables that starts with u, so this turns "um mil" into "Hum
    // mil".
    built = built.startsWith(QLatin1Char('u')) ? QStringLiteral("Hu") + built.mid(1) : capitalised(built);
    // Matches exactly one real; "Hum mil" is longer and takes the plural.
    built += built == QLatin1String("Hum") ? QStringLiteral(" real") : QStringLiteral(" reais");

    if (cents == QLatin1String("00")) return built + QLatin1Char('.');
    return built + centavosWords(cents, true);
}
