#pragma once
// Windows-1252 bytes: the one codec of the program. A character that has no
// Windows-1252 byte becomes "?".

#include <QByteArray>
#include <QString>

namespace Cp1252 {
QByteArray encode(const QString &text);
QString decode(const QByteArray &bytes);
// The Windows-1252 code of one character, or -1 when it has none.
int code(QChar c);
// The character of one Windows-1252 code (0..255).
QChar character(int code);
} // namespace Cp1252
