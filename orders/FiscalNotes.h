#pragma once
// The fiscal notes issued in a period, read from one of the two note files, with
// their count and total; optionally only the notes of one customer name.

#include "core/TypeAhead.h"
#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Db;

namespace FiscalNotes {

// The two files of issued notes, of the same layout.
inline const QString First = QStringLiteral("nf_nf");
inline const QString Second = QStringLiteral("nfx_nf");

struct Note {
    QString number;   // a1
    QString date;     // a7
    QString customer; // a5
    QString a3;
    Money total;      // a140
};
struct Found {
    QList<Note> notes;
    Money total;
};

// The notes of `table` issued from `from` to `to` (both included), by `a1`; with
// `customer`, only those whose customer name is exactly that text.
Found search(Db &db, const QString &table, const QDate &from, const QDate &to,
             const std::optional<QString> &customer = std::nullopt);

// The customer names offered for the search, as the user types: every customer
// but the carriers.
TypeAhead::Lookup customerNames();

} // namespace FiscalNotes
