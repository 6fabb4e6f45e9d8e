#pragma once
// The day's summary: six counts of what falls due today or needs action.

#include <QDate>
#include <QList>
#include <QString>

class Db;

struct Notice {
    QString text;  // "Aniversariante(s) do dia", ...
    int count = 0;
};

namespace DailyNotices {
// In order: customers' birthdays, agenda entries of every user, open payables and
// open receivables due on the day, products below their minimum stock, reminders.
QList<Notice> of(Db &db, const QDate &day);
} // namespace DailyNotices
