#pragma once
// The agenda (table AGENDA_AGENDA): dated appointments with hour, group, position,
// event, customer, telephone and comments, each stamped with the user who saved it
// last. Rows that the automatic scheduling and the quote and order follow-ups
// write carry no user: they show only in the lists of every user's entries.
//
// Widget-free: the agenda window, the automatic scheduling, the agenda search and
// the quote and order screens all store and read entries through here.

#include "core/QueryModel.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Db;

struct AgendaEntry {
    QString key;       // CODIGO, seven digits; empty for an entry not stored yet
    QDate date;        // A1
    QString hour;      // A2: "01:00".."24:45" or any text ("00", "COMERCIAL")
    QString group;     // A3
    QString position;  // A4: "ABERTA" for new entries
    QString event;     // A5
    QString customer;  // A6
    QString phone;     // A7
    QString comments;  // OB
    QString user;      // USU: empty for rows written without a user
};

// Which rows a list shows, and in which order.
struct AgendaQuery {
    QDate from, to;                   // both included; invalid: every date
    std::optional<QString> user;      // only the rows of this user (exact); nullopt: every row
    QString group;                    // only this group (exact); empty: any group
    enum class Order { ByHour, ByDate } order = Order::ByHour;

    // The rows dated from `from` to `to`, of every user or of `user` alone.
    static AgendaQuery dated(const QDate &from, const QDate &to, std::optional<QString> user = std::nullopt)
    {
        AgendaQuery query;
        query.from = from;
        query.to = to;
        query.user = std::move(user);
        return query;
    }
};

namespace AgendaBook {
inline const QString table = QStringLiteral("AGENDA_AGENDA");
// The position of a new entry.
inline const QString openPosition = QStringLiteral("ABERTA");

// The 96 quarter hours "01:00", "01:15", ... "24:45" of the hour lists.
const QStringList &quarterHours();
// The weekday names, Sunday first: "Domingo", "Segunda", ... "Sábado".
const QStringList &weekdayNames();
QString weekdayName(const QDate &date);

int count(Db &db);
// Stores the entry in one transaction: the row with its key is overwritten; with
// no key a new key is drawn (highest + 1, seven digits) and the row inserted; a
// key no row holds any more is inserted again under that key. Returns the key.
QString save(Db &db, const AgendaEntry &entry);
// Adds the entry under a new key, whatever its key says; inside a larger
// Transaction it is part of that write. Returns the key.
QString add(Db &db, const AgendaEntry &entry);
// Deletes the entry with this key; false when there was none.
bool remove(Db &db, const QString &key);
std::optional<AgendaEntry> find(Db &db, const QString &key);

// Moving through the book in key order. First and Last ignore `from`; Previous and
// Next give nullopt at either end or when `from` is no stored key.
enum class Step { First, Previous, Next, Last };
std::optional<AgendaEntry> step(Db &db, Step step, const QString &from = {});

// The rows of the query; by hour, or by date then hour.
QList<AgendaEntry> list(Db &db, const AgendaQuery &query);
// The same rows as a grid lists them: these columns, in the same order (every column when empty).
Listing listing(const AgendaQuery &query, const QStringList &columns);
} // namespace AgendaBook
