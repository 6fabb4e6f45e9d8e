#include "customers/Reminders.h"

#include "data/Db.h"
#include "data/Keys.h"

namespace Reminders {
namespace {
const QString table = QStringLiteral("lembra_lembra");

// The next reminder number, never one given before, so a number left on another
// station's screen can never reach a newer reminder. Runs inside the transaction.
QString nextNumber(Db &db)
{
    QString number = Keys::next(db, table, QStringLiteral("CD"), 1);
    const qulonglong last =
        db.scalar(QStringLiteral("SELECT \"last\" FROM \"lembra_ReminderCounter\"")).toString().toULongLong();
    if (number.toULongLong() <= last) number = QString::number(last + 1);
    db.execute(QStringLiteral("DELETE FROM \"lembra_ReminderCounter\""));
    db.insert(QStringLiteral("lembra_ReminderCounter"), {{QStringLiteral("last"), number}});
    return number;
}

QList<Reminder> read(Db &db, const QString &where, const Params &params)
{
    QList<Reminder> out;
    const QString sql = QStringLiteral("SELECT \"CD\", \"A4\", \"A13\" FROM \"lembra_lembra\"%1 "
                                       "ORDER BY \"A4\", length(\"CD\"), \"CD\"")
                            .arg(where);
    for (RecordSet rs = db.query(sql, params); !rs.eof(); rs.moveNext())
        out << Reminder{rs.text(0), rs.date(QStringLiteral("A4")), rs.text(2)};
    return out;
}
} // namespace

QList<Reminder> list(Db &db) { return read(db, {}, {}); }

QList<Reminder> onDay(Db &db, const QDate &date) { return read(db, QStringLiteral(" WHERE \"A4\" = ?"), {date}); }

QString save(Db &db, const Reminder &reminder)
{
    Transaction transaction(db);
    const Fields fields{{QStringLiteral("A4"), reminder.date}, {QStringLiteral("A13"), reminder.text}};
    QString number = reminder.number;
    if (number.isEmpty() || db.update(table, fields, QStringLiteral("\"CD\" = ?"), {number}) == 0) {
        // Another station may have deleted the reminder meanwhile: it is kept as a new one.
        number = nextNumber(db);
        db.insert(table, Fields{{QStringLiteral("CD"), number}} + fields);
    }
    transaction.commit();
    return number;
}

bool remove(Db &db, const QString &number)
{
    if (number.isEmpty()) return false;
    return db.execute(QStringLiteral("DELETE FROM \"lembra_lembra\" WHERE \"CD\" = ?"), {number}) > 0;
}
} // namespace Reminders
