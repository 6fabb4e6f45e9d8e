#include "data/Search.h"

namespace Search {

QString escapeLike(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('!')) out += QLatin1Char('!');
        out += c;
    }
    return out;
}

Condition beginsWith(const QString &column, const QString &prefix)
{
    const QString col = Db::quote(column);
    if (prefix.isEmpty()) return {QStringLiteral("1=1"), {}};
    // Every text that begins with the prefix sorts between the prefix and the
    // prefix followed by U+FFFF, the character both collations sort above every
    // other one (the last code point, U+10FFFF, is unassigned and sorts below
    // U+FFFD on the server's ICU collation).
    const QString upper = prefix + QChar(0xFFFF);
    return {QStringLiteral("(%1 >= ? AND %1 < ? AND %1 LIKE ? ESCAPE '!')").arg(col),
            {prefix, upper, escapeLike(prefix) + QLatin1Char('%')}};
}

Condition contains(const QString &column, const QString &text)
{
    if (text.isEmpty()) return {QStringLiteral("1=1"), {}};
    return {QStringLiteral("%1 LIKE ? ESCAPE '!'").arg(Db::quote(column)),
            {QLatin1Char('%') + escapeLike(text) + QLatin1Char('%')}};
}

} // namespace Search
