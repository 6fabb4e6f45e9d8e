#pragma once
// Writes a series of agenda entries at once: the same hour, group and event on a
// chosen weekday, or on a chosen day of the month, a chosen number of times,
// scanning day by day from a base date (the base date itself included).

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Db;

struct ScheduleRequest {
    QDate base;
    int times = 0;
    QString hour, group, event;
    QString customer, phone;  // the customer and telephone the agenda shows
};

struct ScheduleResult {
    QList<QDate> written;  // the dates of the entries written
    int daysExamined = 0;  // the progress count
    QDate nextBase;        // the day after the last day examined
};

namespace AutomaticScheduling {
// The weekday number of a name, Sunday first: "Domingo" 1 ... "Sábado" 7; nullopt
// for any other text (compared exactly).
std::optional<int> weekdayNumber(const QString &name);
// The day of the month of a text "1".."31" or "01".."31"; nullopt otherwise.
std::optional<int> monthDay(const QString &text);

// The entries are positioned "ABERTA", without comments and without a user, all
// stored in one transaction. A count of 0 or less writes nothing.
ScheduleResult byWeekday(Db &db, int weekday, const ScheduleRequest &request);
// Months without the chosen day (29, 30, 31) are passed over.
ScheduleResult byMonthDay(Db &db, int day, const ScheduleRequest &request);
} // namespace AutomaticScheduling
