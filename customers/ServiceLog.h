#pragma once
// The customer-service log (table ATE_CADA): one logged call per row, key CODIGO
// (seven digits, highest + 1, drawn when a new entry is saved).

#include <QList>
#include <QString>
#include <optional>

class Db;

namespace ServiceLog {

inline const QString table = QStringLiteral("ATE_CADA");

// One call as the form's boxes hold it ("dd/mm/yyyy" date, "" when blank).
struct Entry {
    QString code;       // CODIGO, "" for an entry not stored yet
    QString customer;   // A1
    QString date;       // A2
    QString time;       // A3, the short "TL HR" text
    QString equipment;  // A4
    QString solution;   // A5
    bool operator==(const Entry &) const = default;
};

// The entries of the customer (the name compared ignoring letter case) in the
// order they were logged; with an empty name every entry, by customer name.
QList<Entry> list(Db &db, const QString &customer);

std::optional<Entry> byCode(Db &db, const QString &code);

// Stores the entry in one transaction and returns its code: an entry without a
// code gets the next one; an entry with a code replaces the stored one (and is
// stored again under its code when another user deleted it meanwhile). Throws
// ValueError for a date that does not fit (nothing is written), DbError when the
// database refuses.
QString save(Db &db, const Entry &entry);

// Deletes the entry; false when there was none.
bool remove(Db &db, const QString &code);

} // namespace ServiceLog
