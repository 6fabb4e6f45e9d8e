/*
 * Keeps the holiday table, where the day is four characters of text with no year, so one row
 * serves every year. Dates are turned into that same text before they are looked up.
 */
#include "customers/Holidays.h"

#include "data/Db.h"

namespace Holidays {
namespace {
const QString table = QStringLiteral("AGE4_AGE");
}

QList<Holiday> list(Db &db)
{
    QList<Holiday> out;
    // Text order puts "0102" (1 February) before "0201" (2 January).
    for (RecordSet rs = db.query(QStringLiteral("SELECT \"A1\", \"A2\" FROM \"AGE4_AGE\" "
                                                "ORDER BY \"A1\" COLLATE BINARY, rowid"));
         !rs.eof(); rs.moveNext())
        out << Holiday{rs.text(0), rs.text(1)};
    return out;
}

QString shown(const QString &day) { return day.left(2) + QLatin1Char('/') + day.mid(2); }

bool isValidDay(const QString &day)
{
    bool ok = false;
    day.toInt(&ok);
    // 2000 is a leap year, so 29 February counts as a day of the year.
    return ok && day.size() == 4 && QDate(2000, day.mid(2, 2).toInt(), day.left(2).toInt()).isValid();
}

bool add(Db &db, const Holiday &holiday)
{
    // The look-up and the insert share one transaction; the early return leaves it uncommitted
    // with nothing written.
    Transaction transaction(db);
    if (db.scalar(QStringLiteral("SELECT 1 FROM \"AGE4_AGE\" WHERE \"A1\" = ? LIMIT 1"), {holiday.day}).isValid())
        return false;
    db.insert(table, {{QStringLiteral("A1"), holiday.day}, {QStringLiteral("A2"), holiday.name}});
    transaction.commit();
    return true;
}

bool remove(Db &db, const Holiday &holiday)
{
    // The inner SELECT picks a single rowid, so one call deletes at most one row even if
    // duplicates exist.
    return db.execute(QStringLiteral("DELETE FROM \"AGE4_AGE\" WHERE rowid = (SELECT rowid FROM \"AGE4_AGE\" "
                                     "WHERE \"A1\" = ? AND \"A2\" = ? COLLATE BINARY LIMIT 1)"),
                      {holiday.day, holiday.name}) > 0;
}

std::optional<QString> nameOn(Db &db, const QDate &date)
{
    if (!date.isValid()) return std::nullopt;
    // 25 December of whatever year is looked up as "2512".
    RecordSet rs = db.query(QStringLiteral("SELECT \"A2\" FROM \"AGE4_AGE\" WHERE \"A1\" = ? ORDER BY rowid LIMIT 1"),
                            {date.toString(QStringLiteral("ddMM"))});
    if (rs.eof()) return std::nullopt;
    return rs.text(0);
}
} // namespace Holidays
