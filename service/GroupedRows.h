#pragma once
// Documents stored as one row per line, all rows of a document carrying its
// number (simplified orders, supplier exchanges): the number proposed when the
// form opens and the rule that keeps a save from overwriting another document.

#include <QString>

class Db;

namespace GroupedRows {
// A typed number: digits padded to `width` ("12" -> "00012"); anything else trimmed.
QString formatNumber(const QString &typed, int width);
// The highest stored number plus one, `width` digits.
QString propose(Db &db, const QString &table, const QString &column, int width);
bool exists(Db &db, const QString &table, const QString &column, const QString &number);
// The number to save under, inside the saving transaction: `number` itself when it
// is the one this screen loaded or saved (`owned`) or holds no rows yet; otherwise
// (a proposal another station has used meanwhile) the next free number.
QString claim(Db &db, const QString &table, const QString &column, int width, const QString &number,
              const QString &owned);
} // namespace GroupedRows
