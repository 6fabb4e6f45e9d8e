#pragma once
// The PTBR collation and our LIKE, registered on every connection.
// Equality ignores case for all of Unicode and keeps accents ("não" = "NÃO",
// "jose" <> "josé"); order is accent-blind first ("Álvaro" before "Bruno").

#include <QString>

struct sqlite3;

namespace Collation {
void registerOn(sqlite3 *db);
// The comparison itself, on UTF-8 bytes: <0, 0, >0.
int compare(const char *a, int aLength, const char *b, int bLength);
// A text's key for equality: two texts are equal under the collation exactly when
// their keys are (for sets of texts kept by the program itself).
QString equalityKey(const QString &text);
// LIKE with % and _, folding case as the collation does; `escape` 0 for none.
bool like(const QString &pattern, const QString &text, QChar escape = QChar());
} // namespace Collation
