#pragma once
// Code 39 bar codes drawn as bars (no bar-code font needed).

#include <QString>

namespace Code39 {
// The characters a code can hold: digits, capitals, space and - . $ / + %.
bool encodable(QChar c);
// The elements of the whole symbol, start and stop included: alternately a bar and
// a space, starting and ending with a bar; 'n' narrow, 'w' wide, one narrow space
// between characters. The text is taken in capitals; asterisks around it (the way
// stored label codes keep them) are the start and stop characters, not data, and
// characters outside the set are left out.
QString elements(const QString &text);
// Width of a wide element in narrow units.
constexpr int kWide = 3;
} // namespace Code39
