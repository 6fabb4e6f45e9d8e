/*
 * Turns text into the narrow and wide elements of a Code 39 symbol. elements() cleans the text,
 * frames it with asterisks and looks up each character's nine elements in one table, which
 * encodable() also uses to decide what may be data.
 */
#include "platform/Code39.h"

namespace Code39 {
namespace {
// Nine elements per character (bar, space, bar, ... bar); 1 is wide.
struct Symbol {
    char c;
    const char *pattern;
};
constexpr Symbol kSymbols[] = {
    {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"}, {'4', "000110001"},
    {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"}, {'8', "100100100"}, {'9', "001100100"},
    {'A', "100001001"}, {'B', "001001001"}, {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"},
    {'F', "001011000"}, {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
    {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"}, {'O', "100010010"},
    {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"}, {'S', "001000110"}, {'T', "000010110"},
    {'U', "110000001"}, {'V', "011000001"}, {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"},
    {'Z', "011010000"}, {'-', "010000101"}, {'.', "110000100"}, {' ', "011000100"}, {'$', "010101000"},
    {'/', "010100010"}, {'+', "010001010"}, {'%', "000101010"}, {'*', "010010100"},
};

const char *pattern(QChar c)
{
    for (const Symbol &s : kSymbols)
        if (QLatin1Char(s.c) == c) return s.pattern;
    return nullptr;
}
} // namespace

// The asterisk is in the table for start and stop only, so it is refused as data.
bool encodable(QChar c) { return c != QLatin1Char('*') && pattern(c) != nullptr; }

QString elements(const QString &text)
{
    QString data = text.toUpper();
    // The size check keeps a lone "*" from counting as both ends; the filter below drops it
    // anyway.
    if (data.size() >= 2 && data.startsWith(QLatin1Char('*')) && data.endsWith(QLatin1Char('*')))
        data = data.mid(1, data.size() - 2);
    QString symbol = QStringLiteral("*");
    for (QChar c : data)
        if (encodable(c)) symbol += c;
    symbol += QLatin1Char('*');

    QString out;
    // "a" becomes "*A*": three characters of nine elements and two gaps, 29 in all. Empty text
    // still gives "**", 19 elements.
    for (int i = 0; i < symbol.size(); ++i) {
        if (i > 0) out += QLatin1Char('n');
        // pattern() cannot return null here, since symbol holds only encodable characters and the
        // two asterisks.
        for (const char *p = pattern(symbol[i]); *p; ++p) out += *p == '1' ? QLatin1Char('w') : QLatin1Char('n');
    }
    return out;
}
} // namespace Code39
