/*
 * Stores, finds and lists agenda rows, converting between table columns and AgendaEntry with
 * entryOf() and fieldsOf(). add() and save() draw a key and write the row inside one transaction.
 * Keys are digits kept as text and ordered by length first, an order that step() and listing()
 * must share so that moving through the book and listing it agree. listing() builds a statement
 * without running it; list() runs it and collects the entries.
 */
#include "customers/AgendaBook.h"

#include "data/Db.h"
#include "data/Keys.h"

namespace AgendaBook {
namespace {
const QString keyColumn = QStringLiteral("CODIGO");
constexpr int keyWidth = 7;

// Reads the current row by column name, so the record set must not be at its end; callers test
// eof() first. A field added here needs its counterpart in fieldsOf(), or it would be read but not
// stored.
AgendaEntry entryOf(const RecordSet &rs)
{
    AgendaEntry e;
    e.key = rs.text(QStringLiteral("CODIGO"));
    e.date = rs.date(QStringLiteral("A1"));
    e.hour = rs.text(QStringLiteral("A2"));
    e.group = rs.text(QStringLiteral("A3"));
    e.position = rs.text(QStringLiteral("A4"));
    e.event = rs.text(QStringLiteral("A5"));
    e.customer = rs.text(QStringLiteral("A6"));
    e.phone = rs.text(QStringLiteral("A7"));
    e.comments = rs.text(QStringLiteral("OB"));
    e.user = rs.text(QStringLiteral("USU"));
    return e;
}

// The key is passed apart from the entry because a newly drawn key is not in e.key.
Fields fieldsOf(const AgendaEntry &e, const QString &key)
{
    return {{QStringLiteral("CODIGO"), key},       {QStringLiteral("A1"), e.date},
            {QStringLiteral("A2"), e.hour},        {QStringLiteral("A3"), e.group},
            {QStringLiteral("A4"), e.position},    {QStringLiteral("A5"), e.event},
            {QStringLiteral("A6"), e.customer},    {QStringLiteral("A7"), e.phone},
            {QStringLiteral("OB"), e.comments},    {QStringLiteral("USU"), e.user}};
}

// Length comes first because plain text order would put "10000000" before "9999999".
const QString keyOrder = QStringLiteral("length(\"CODIGO\"), \"CODIGO\"");
} // namespace

const QStringList &quarterHours()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList hours = [] {
        QStringList list;
        for (int hour = 1; hour <= 24; ++hour)
            for (int minute = 0; minute < 60; minute += 15)
                list << QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
        return list;
    }();
    return hours;
}

const QStringList &weekdayNames()
{
    // The positions carry meaning: weekdayName() indexes with Qt's day number modulo 7, and
    // AutomaticScheduling::weekdayNumber() returns the position plus 1. Sunday, 7 in Qt, gives 7 %
    // 7 = 0, "Domingo"; Saturday gives 6, "Sábado".
    static const QStringList names{QStringLiteral("Domingo"), QStringLiteral("Segunda"), QStringLiteral("Terça"),
                                   QStringLiteral("Quarta"),  QStringLiteral("Quinta"),  QStringLiteral("Sexta"),
                                   QStringLiteral("Sábado")};
    return names;
}

// QDate reports weekday 0 for an invalid date, which would read as "Domingo"; the test gives an
// empty text instead.
QString weekdayName(const QDate &date)
{
    // Qt counts Monday as 1 and Sunday as 7; the names start on Sunday.
    return date.isValid() ? weekdayNames().at(date.dayOfWeek() % 7) : QString();
}

int count(Db &db) { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM \"AGENDA_AGENDA\"")).toInt(); }

// entry.key is ignored, so a caller may pass the same entry repeatedly and get a new row each
// time, as the automatic scheduling does.
QString add(Db &db, const AgendaEntry &entry)
{
    Transaction transaction(db);
    const QString key = Keys::next(db, table, keyColumn, keyWidth);
    db.insert(table, fieldsOf(entry, key));
    transaction.commit();
    return key;
}

QString save(Db &db, const AgendaEntry &entry)
{
    Transaction transaction(db);
    QString key = entry.key;
    if (key.isEmpty()) key = Keys::next(db, table, keyColumn, keyWidth);
    // The update doubles as the test for existence. It changes no row when the key was just drawn
    // or its row has since been deleted, and then the insert stores the entry under that same key.
    if (db.update(table, fieldsOf(entry, key), QStringLiteral("\"CODIGO\" = ?"), {key}) == 0)
        db.insert(table, fieldsOf(entry, key));
    transaction.commit();
    return key;
}

bool remove(Db &db, const QString &key)
{
    if (key.isEmpty()) return false;
    return db.execute(QStringLiteral("DELETE FROM \"AGENDA_AGENDA\" WHERE \"CODIGO\" = ?"), {key}) > 0;
}

std::optional<AgendaEntry> find(Db &db, const QString &key)
{
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM \"AGENDA_AGENDA\" WHERE \"CODIGO\" = ? LIMIT 1"), {key});
    if (rs.eof()) return std::nullopt;
    return entryOf(rs);
}

std::optional<AgendaEntry> step(Db &db, Step step, const QString &from)
{
    // Each case adds a sort order, and for Previous and Next a condition too, so that the wanted
    // row comes first and LIMIT 1 picks it.
    QString sql = QStringLiteral("SELECT * FROM \"AGENDA_AGENDA\"");
    Params params;
    switch (step) {
    case Step::First: sql += QStringLiteral(" ORDER BY ") + keyOrder; break;
    case Step::Last: sql += QStringLiteral(" ORDER BY length(\"CODIGO\") DESC, \"CODIGO\" DESC"); break;
    case Step::Previous:
    case Step::Next: {
        // A key that is not stored would still have neighbours, and the query would return one of
        // them; this check makes the step fail instead.
        if (from.isEmpty() || !find(db, from)) return std::nullopt;
        const bool next = step == Step::Next;
        // Keys compare by length, then text, as the lists order them.
        sql += next ? QStringLiteral(" WHERE length(\"CODIGO\") > length(?1) OR (length(\"CODIGO\") = length(?1) "
                                     "AND \"CODIGO\" > ?1) ORDER BY ") + keyOrder
                    : QStringLiteral(" WHERE length(\"CODIGO\") < length(?1) OR (length(\"CODIGO\") = length(?1) "
                                     "AND \"CODIGO\" < ?1) ORDER BY length(\"CODIGO\") DESC, \"CODIGO\" DESC");
        // The numbered ?1 lets this one value serve all three places in the condition. Previous
        // sorts downwards so that the nearest smaller key comes first: from "0000010" it reaches
        // "0000009", not the start of the book.
        params << from;
        break;
    }
    }
    RecordSet rs = db.query(sql + QStringLiteral(" LIMIT 1"), params);
    if (rs.eof()) return std::nullopt;
    return entryOf(rs);
}

Listing listing(const AgendaQuery &query, const QStringList &columns)
{
    // Each condition is added together with its parameter, because every ? takes the value at the
    // same position. With only a start date and a group set, the list holds the date first, then
    // the group.
    QStringList conditions;
    Params params;
    if (query.from.isValid()) {
        conditions << QStringLiteral("\"A1\" >= ?");
        params << query.from;
    }
    if (query.to.isValid()) {
        conditions << QStringLiteral("\"A1\" <= ?");
        params << query.to;
    }
    // The user and the group are matched exactly, capitals and accents alike.
    if (query.user) {
        // A user that is set but empty is still a condition, unlike an empty group, which means
        // any group.
        conditions << QStringLiteral("\"USU\" = ? COLLATE BINARY");
        params << *query.user;
    }
    if (!query.group.isEmpty()) {
        conditions << QStringLiteral("\"A3\" = ? COLLATE BINARY");
        params << query.group;
    }
    QStringList quoted;
    // Column names cannot be bound as parameters, so they are quoted into the statement.
    for (const QString &c : columns) quoted << Db::quote(c);
    QString sql = QStringLiteral("SELECT ") + (columns.isEmpty() ? QStringLiteral("*") : quoted.join(QStringLiteral(", "))) +
                  QStringLiteral(" FROM \"AGENDA_AGENDA\"");
    if (!conditions.isEmpty()) sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    // By hour, the rows of different days are mixed, since the date takes no part in the order.
    // Hours compare as text: "00" comes before "01:00", and "COMERCIAL" after the digits. The key
    // settles ties.
    sql += query.order == AgendaQuery::Order::ByHour ? QStringLiteral(" ORDER BY \"A2\", ")
                                                     : QStringLiteral(" ORDER BY \"A1\", \"A2\", ");
    sql += keyOrder;
    return {sql, params};
}

QList<AgendaEntry> list(Db &db, const AgendaQuery &query)
{
    // No columns are named, which selects all of them; entryOf() needs every one.
    const Listing all = listing(query, {});
    QList<AgendaEntry> entries;
    for (RecordSet rs = db.query(all.sql, all.params); !rs.eof(); rs.moveNext()) entries << entryOf(rs);
    return entries;
}
} // namespace AgendaBook
