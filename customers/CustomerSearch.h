#pragma once
// The customer look-ups of the two search windows.

#include "core/QueryModel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Db;

namespace CustomerSearch {

// The customers of a result grid (name, nickname, phone, city and code), in
// name order, read as the grid shows them.
// Every customer.
Listing all();
// The customers whose `column` holds exactly `value` (letter case included); an
// empty value lists every customer.
Listing byColumn(const QString &column, const QString &value);
// The customers whose return date is `day`.
Listing byReturnDate(const QDate &day);

// Names, and nicknames, that contain `text` (blanks around it ignored, letter
// case ignored), one entry per customer, both in the order of the customers' names.
Listing namesContaining(const QString &text);
Listing nicknamesContaining(const QString &text);

// The options offered for a kind of search; `column` is the customer column
// the kind compares. Empty for "TODOS" and for an unknown kind.
struct Kind {
    QString title;        // "POR TIPO/REGIÃO", ...
    QString optionTable;  // where the options come from
    QString optionColumn;
    QString column;       // the customer column compared
};
const QList<Kind> &kinds();
const Kind *kind(const QString &title);
inline const QString everyCustomer = QStringLiteral("TODOS");

} // namespace CustomerSearch
