#pragma once
// The shop's holidays (table AGE4_AGE): a day and month ("ddmm", the same every
// year) and a name, at most one holiday per day.

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Db;

struct Holiday {
    QString day;   // "2512"
    QString name;
};

namespace Holidays {
// Every holiday, ordered by the stored "ddmm" text (day first, then month).
QList<Holiday> list(Db &db);
// "2512" -> "25/12".
QString shown(const QString &day);
// True when "ddmm" names a day that some year has (2902 included).
bool isValidDay(const QString &day);
// Stores the holiday unless the day already has one; true when stored.
bool add(Db &db, const Holiday &holiday);
// Deletes the holiday of that day with that name; false when there was none.
bool remove(Db &db, const Holiday &holiday);
// The name of the holiday that falls on the date's day and month.
std::optional<QString> nameOn(Db &db, const QDate &date);
} // namespace Holidays
