#pragma once
// Reminders (table lembra_lembra): short dated notes shared by every user, apart
// from the agenda. CD is the reminder's number, given when it is first stored.

#include <QDate>
#include <QList>
#include <QString>

class Db;

struct Reminder {
    QString number;  // CD; empty for a reminder not stored yet
    QDate date;      // A4
    QString text;    // A13
};

namespace Reminders {
// Every reminder, by date.
QList<Reminder> list(Db &db);
// The reminders of exactly that date.
QList<Reminder> onDay(Db &db, const QDate &date);
// Stores the reminder: the row with its number is overwritten; with no number, or
// a number that no row holds any more, it is added under a new number. Returns
// the number it is stored under.
QString save(Db &db, const Reminder &reminder);
// Deletes the reminder with this number; false when there was none.
bool remove(Db &db, const QString &number);
} // namespace Reminders
