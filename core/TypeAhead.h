#pragma once
// A drop-down list that picks from a large registry (customers, products,
// suppliers...) without loading it: as the user types, the box asks the database
// for the first entries that begin with the typed text (capitals and small
// letters alike, accents kept) and offers those; the shared entry behaviour then
// completes the text from them as it always did. Small fixed lists (positions,
// payment forms, states) stay plain lists.
//
//   TypeAhead::attach(D9, TypeAhead::column(QStringLiteral("Cada_CADA"), QStringLiteral("A1")));

#include <QString>
#include <QStringList>
#include <functional>

class Db;
class QComboBox;

namespace TypeAhead {
// The most entries a box offers at once.
constexpr int Limit = 50;

// The entries to offer for a typed beginning (at most Limit).
using Lookup = std::function<QStringList(Db &db, const QString &typed)>;

// Makes the editable box offer lookup(typed) as the user types, and when its
// list is opened.
void attach(QComboBox *box, Lookup lookup);
// Offers again what fits the text the box shows (after the program set it).
void refresh(QComboBox *box);

// How a column's values are offered: one entry per row, as a registry lists its
// names (two customers of the same name are two entries), or each value once, as
// a column of documents is (the customer of many orders).
enum class Rows { Each, Distinct };

// The non-empty values of `column` of `table` that begin with `typed`, in the
// column's order, at most `limit`: a range on the column's index. `only` narrows
// the rows with a fixed condition of the program's own (never typed text).
QStringList beginningWith(Db &db, const QString &table, const QString &column, const QString &typed,
                          int limit = Limit, const QString &only = {}, Rows rows = Rows::Each);
// The lookup of one column of a registry, one entry per row.
Lookup column(const QString &table, const QString &column, const QString &only = {});
// The lookup of the distinct values of one column.
Lookup values(const QString &table, const QString &column);
// Several lookups one after the other (customers, then suppliers...), at most Limit in all.
Lookup chain(const QList<Lookup> &lookups);
} // namespace TypeAhead
