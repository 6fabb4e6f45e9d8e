/*
 * Walks day by day from the base date and writes an entry on each day a test accepts, until enough
 * are written. The weekday and month-day functions supply that test and check its range first,
 * because scan() would not end with a test that never holds.
 */
#include "customers/AutomaticScheduling.h"

#include "customers/AgendaBook.h"
#include "data/Db.h"

#include <functional>

namespace AutomaticScheduling {
namespace {
ScheduleResult scan(Db &db, const ScheduleRequest &request, const std::function<bool(const QDate &)> &matches)
{
    ScheduleResult result;
    result.nextBase = request.base;
    if (request.times <= 0 || !request.base.isValid()) return result;
    AgendaEntry entry;
    entry.hour = request.hour;
    entry.group = request.group;
    entry.position = AgendaBook::openPosition;
    entry.event = request.event;
    entry.customer = request.customer;
    entry.phone = request.phone;
    // Covers the whole series: nothing is committed until the last entry is written.
    Transaction transaction(db);
    QDate day = request.base;
    while (result.written.size() < request.times) {
        ++result.daysExamined;
        if (matches(day)) {
            entry.date = day;
            AgendaBook::add(db, entry);
            result.written << day;
        }
        day = day.addDays(1);
    }
    transaction.commit();
    // day is already past the last one examined. Day 31, once, from 1 April examines 30 + 31 = 61
    // days and gives 1 June.
    result.nextBase = day;
    return result;
}
} // namespace

std::optional<int> weekdayNumber(const QString &name)
{
    const int index = AgendaBook::weekdayNames().indexOf(name);
    if (index < 0) return std::nullopt;
    return index + 1;
}

std::optional<int> monthDay(const QString &text)
{
    bool ok = false;
    const int day = text.trimmed().toInt(&ok);
    // The length limit rejects texts such as "007".
    if (!ok || day < 1 || day > 31 || text.trimmed().size() > 2) return std::nullopt;
    return day;
}

ScheduleResult byWeekday(Db &db, int weekday, const ScheduleRequest &request)
{
    // Qt numbers Monday 1 .. Sunday 7; here Sunday is 1.
    if (weekday < 1 || weekday > 7) return {{}, 0, request.base};
    return scan(db, request, [weekday](const QDate &d) { return d.dayOfWeek() % 7 + 1 == weekday; });
}

ScheduleResult byMonthDay(Db &db, int day, const ScheduleRequest &request)
{
    if (day < 1 || day > 31) return {{}, 0, request.base};
    return scan(db, request, [day](const QDate &d) { return d.day() == day; });
}
} // namespace AutomaticScheduling
