/*
 * Exercises the agenda's storage functions directly against the test database, with no window
 * involved: key assignment, saving, filtered and ordered lists, stepping by key and two small
 * helpers. Entries are mostly written through the fixture's entry(), which calls AgendaBook::add
 * and hands back the new key. Lists are reduced to their event texts, so where several rows are
 * stored each gets an event that identifies it. The expected keys and counts rely on the book
 * being empty when a test begins.
 */
#include "customers/AgendaBook.h"
#include "AgendaFixture.h"

namespace {
const QDate today(2025, 3, 15);

QStringList events(const QList<AgendaEntry> &entries)
{
    QStringList out;
    for (const AgendaEntry &e : entries) out << e.event;
    return out;
}
} // namespace

using AgendaBookTest = AgendaTest;

TEST_F(AgendaBookTest, keysKeepSevenDigitsAndStartAgainOnAnEmptyBook)
{
    EXPECT_EQ(entry(today, "10:00", "a"), QStringLiteral("0000001"));
    // Written past AgendaBook::add to make the highest key jump. The next key must be 100, so it
    // follows the highest stored key; counting the two rows would have given 0000003.
    insert(AgendaBook::table, {{"CODIGO", "0000099"}, {"A1", today}});
    EXPECT_EQ(entry(today, "10:00", "b"), QStringLiteral("0000100"));

    db().execute(QStringLiteral("DELETE FROM \"AGENDA_AGENDA\""));
    EXPECT_EQ(entry(today, "10:00", "c"), QStringLiteral("0000001"));
}

TEST_F(AgendaBookTest, savingOverwritesTheKeyedRowAndMakesItTheSaversEntry)
{
    const QString key = entry(today, "10:00", "Visita", "ANA");
    // The copy keeps its key, and that key makes the save below overwrite the row instead of
    // adding a second one.
    AgendaEntry e = *AgendaBook::find(db(), key);
    e.event = QStringLiteral("Ligação");
    e.user = QStringLiteral("BIA");
    EXPECT_EQ(AgendaBook::save(db(), e), key);
    EXPECT_EQ(AgendaBook::count(db()), 1);
    EXPECT_EQ(AgendaBook::find(db(), key)->event, QStringLiteral("Ligação"));
    // The row now belongs to BIA alone, so the same day filtered by ANA is empty.
    EXPECT_TRUE(AgendaBook::list(db(), AgendaQuery::dated(today, today, QStringLiteral("ANA"))).isEmpty());
    EXPECT_EQ(events(AgendaBook::list(db(), AgendaQuery::dated(today, today, QStringLiteral("BIA")))),
              QStringList{"Ligação"});

    // An entry deleted meanwhile by another station is stored again under its key.
    AgendaBook::remove(db(), key);
    EXPECT_EQ(AgendaBook::save(db(), e), key);
    EXPECT_EQ(AgendaBook::count(db()), 1);
}

TEST_F(AgendaBookTest, listsSelectByDateUserAndGroupInTheirOrder)
{
    entry(today, "14:00", "ana-14", "ANA", "VISITAS");
    entry(today, "09:15", "ana-09", "ANA");
    entry(today, "00", "quote", "");
    entry(today, "COMERCIAL", "order", "");
    entry(today, "08:00", "lower-case user", "ana");
    entry(today.addDays(1), "07:00", "tomorrow", "ANA", "VISITAS");
    entry(today.addDays(-1), "23:00", "yesterday", "ANA");

    // Only the rows whose user is exactly the logged-in one.
    EXPECT_EQ(events(AgendaBook::list(db(), AgendaQuery::dated(today, today, QStringLiteral("ANA")))),
              (QStringList{"ana-09", "ana-14"}));
    // Every user's rows: the hour text orders them, so "00" comes first and "COMERCIAL" last.
    EXPECT_EQ(events(AgendaBook::list(db(), AgendaQuery::dated(today, today))),
              (QStringList{"quote", "lower-case user", "ana-09", "ana-14", "order"}));
    // The whole book by hour alone mixes the dates.
    EXPECT_EQ(events(AgendaBook::list(db(), {})).mid(0, 4), (QStringList{"quote", "tomorrow", "lower-case user", "ana-09"}));

    // Both ends of the range are included. With ByDate the date outranks the hour: yesterday's
    // 23:00 comes before today's 09:15, and tomorrow's 07:00 comes last.
    AgendaQuery byDate = AgendaQuery::dated(today.addDays(-1), today.addDays(1), QStringLiteral("ANA"));
    byDate.order = AgendaQuery::Order::ByDate;
    EXPECT_EQ(events(AgendaBook::list(db(), byDate)), (QStringList{"yesterday", "ana-09", "ana-14", "tomorrow"}));
    byDate.group = QStringLiteral("VISITAS");
    EXPECT_EQ(events(AgendaBook::list(db(), byDate)), (QStringList{"ana-14", "tomorrow"}));
    byDate.group = QStringLiteral("visitas");  // the group is matched exactly
    EXPECT_TRUE(AgendaBook::list(db(), byDate).isEmpty());
}

TEST_F(AgendaBookTest, stepsThroughTheBookInKeyOrder)
{
    using AgendaBook::Step;
    EXPECT_FALSE(AgendaBook::step(db(), Step::First));
    EXPECT_FALSE(AgendaBook::step(db(), Step::Last));
    // Twelve entries carry the keys past 0000009, where the zero padding matters: as text
    // "0000009" sorts before "0000010", while a bare "10" would sort before "9".
    for (int i = 0; i < 12; ++i) entry(today, "10:00", QString::number(i + 1));
    EXPECT_EQ(AgendaBook::step(db(), Step::First)->key, QStringLiteral("0000001"));
    EXPECT_EQ(AgendaBook::step(db(), Step::Last)->key, QStringLiteral("0000012"));
    EXPECT_EQ(AgendaBook::step(db(), Step::Next, "0000009")->key, QStringLiteral("0000010"));
    EXPECT_EQ(AgendaBook::step(db(), Step::Previous, "0000010")->key, QStringLiteral("0000009"));
    EXPECT_FALSE(AgendaBook::step(db(), Step::Previous, "0000001"));
    EXPECT_FALSE(AgendaBook::step(db(), Step::Next, "0000012"));
    EXPECT_FALSE(AgendaBook::step(db(), Step::Next, "0000099"));  // no such entry
}

TEST_F(AgendaBookTest, quarterHoursAndWeekdayNames)
{
    const QStringList &hours = AgendaBook::quarterHours();
    // Must hold before the fixed indexes below are read. The list runs through 24 hours of 4
    // quarters, starting at 01:00, so index 92 (23 x 4) is the first quarter of hour 24.
    ASSERT_EQ(hours.size(), 96);
    EXPECT_EQ(hours.first(), QStringLiteral("01:00"));
    EXPECT_EQ(hours[1], QStringLiteral("01:15"));
    EXPECT_EQ(hours[92], QStringLiteral("24:00"));
    EXPECT_EQ(hours.last(), QStringLiteral("24:45"));
    EXPECT_EQ(AgendaBook::weekdayName(QDate(2025, 3, 16)), QStringLiteral("Domingo"));
    EXPECT_EQ(AgendaBook::weekdayName(QDate(2025, 3, 18)), QStringLiteral("Terça"));
    EXPECT_EQ(AgendaBook::weekdayName(QDate(2025, 3, 15)), QStringLiteral("Sábado"));
}
