/*
 * Lays out CPF and CNPJ numbers and verifies their check digits. The Format functions strip
 * punctuation first, while the Check functions pick characters by position and so depend on the
 * layout they are given. Both checks pass their base and two weight lists to answer(), which
 * computes the digits and compares them with the end of the text.
 */
#include "core/TaxNumbers.h"

#include "core/Texts.h"
#include "platform/Dialogs.h"

#include <QList>
#include <optional>

namespace {
const QString kSeparators = QStringLiteral(".,/-");

// The digits of `text`, or nullopt when one of them is not a digit (or missing).
std::optional<QList<int>> digitsOf(const QString &text)
{
    QList<int> out;
    for (QChar c : text) {
        // An explicit range is used because QChar::isDigit also accepts digits of other scripts.
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        out << c.unicode() - '0';
    }
    return out;
}

// Weighted sum modulo 11: a remainder of 0 or 1 gives 0, any other r gives 11 - r.
int checkDigit(const QList<int> &digits, const QList<int> &weights)
{
    int sum = 0;
    // The weights must be at least as many as the digits: 9 then 10 for a CPF, 12 then 13 for a
    // CNPJ.
    for (int i = 0; i < digits.size(); ++i) sum += digits[i] * weights[i];
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

QString answer(const std::optional<QList<int>> &base, const QList<int> &first, const QList<int> &second,
               const QString &text)
{
    if (!base || text.size() < 2) {
        Dialogs::error(QStringLiteral("Tipos incompatíveis: o número tem caracteres que não são dígitos."));
        return {};
    }
    QList<int> digits = *base;
    const int d1 = checkDigit(digits, first);
    // The second sum includes the first check digit as computed, not as typed.
    digits << d1;
    const int d2 = checkDigit(digits, second);
    // The check characters are compared as text, not read as digits.
    return text.right(2) == QString::number(d1) + QString::number(d2) ? QStringLiteral("True")
                                                                      : QStringLiteral("False");
}
} // namespace

// Short input keeps its separators ("123" gives "123..-"), and characters past the eleventh are
// dropped.
QString FormatCpf(const QString &text)
{
    const QString d = StripChars(kSeparators, text);
    return d.mid(0, 3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('-') +
           d.mid(9, 2);
}

QString FormatCnpj(const QString &text)
{
    const QString d = StripChars(kSeparators, text);
    return d.mid(0, 2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3) + QLatin1Char('/') +
           d.mid(8, 4) + QLatin1Char('-') + d.mid(12, 2);
}

QString CheckCpf(const QString &text)
{
    // The "x" makes digitsOf fail, sending short text to the message. For 11144477735 the sums are
    // 162 (remainder 8, digit 3) and 204 (remainder 6, digit 5), matching "35".
    const QString base = text.size() >= 9 ? text.left(9) : QStringLiteral("x");
    return answer(digitsOf(base), {10, 9, 8, 7, 6, 5, 4, 3, 2}, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}, text);
}

QString CheckCnpj(const QString &text)
{
    // With 16 characters this is 9, just past the slash; fourteen plain digits would give 7,
    // inside the first eight.
    const qsizetype branchAt = text.size() - 7;
    const QString base = text.size() >= 8 && branchAt >= 0 ? text.left(8) + text.mid(branchAt, 4) : QStringLiteral("x");
    return answer(digitsOf(base.size() == 12 ? base : QStringLiteral("x")), {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2},
                  {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, text);
}
