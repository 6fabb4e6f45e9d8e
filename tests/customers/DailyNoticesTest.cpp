/*
 * Checks the six daily notices, first as counted by DailyNotices::of for a given day and then as
 * the window lists them. The fixture's helpers write birthdays, bills and products straight into
 * their tables, and counts() reduces the notices to their numbers. The notices come in a fixed
 * order, so texts and counts are compared by position.
 */
#include "customers/DailyNotices.h"
#include "customers/Reminders.h"
#include "customers/veraviso.h"
#include "AgendaFixture.h"

#include <QLineEdit>
#include <QPushButton>

class DailyNoticesTest : public AgendaTest {
protected:
    // The birth date is text with the day first, and a null variant stores a customer without one.
    // The code doubles as the name, which these tests never look at.
    void customer(const char *code, const QVariant &birth)
    {
        insert(QStringLiteral("Cada_CADA"), {{"CODIGO", QString::fromUtf8(code)}, {"A1", QString::fromUtf8(code)}, {"A34", birth}});
    }
    void bill(const char *code, const char *kind, const QDate &due, const char *status)
    {
        insert(QStringLiteral("Contas_CADA"), {{"CODIGO", QString::fromUtf8(code)}, {"D1", QString::fromUtf8(kind)},
                                               {"D3", due}, {"BX", QString::fromUtf8(status)}});
    }
    // Variants allow a stock that is null, which is a different case from a stock of zero.
    void product(const char *code, const QVariant &stock, const QVariant &minimum)
    {
        insert(QStringLiteral("Esto_ESTO"), {{"CODIGO", QString::fromUtf8(code)}, {"E30", stock}, {"E25", minimum}});
    }
    QList<int> counts(const QDate &day)
    {
        QList<int> out;
        for (const Notice &n : DailyNotices::of(db(), day)) out << n.count;
        return out;
    }
};

TEST_F(DailyNoticesTest, countsWhatFallsOnTheDay)
{
    const QDate day(2025, 3, 5);
    customer("00001", "05/03/1980");  // day and month match
    customer("00002", "03/05/1980");  // month and day swapped: no
    customer("00003", QVariant());    // no birth date
    customer("00004", "05/03/2001");
    entry(day, "10:00", "mine", "ANA");
    entry(day, "00", "quote follow-up", "");  // no user counts as well
    entry(day.addDays(1), "10:00", "tomorrow", "ANA");
    bill("000001", "Pagar", day, "A");
    bill("000002", "Pagar", day, "F");            // settled
    bill("000003", "Pagar", day.addDays(-1), "A");  // due yesterday
    bill("000004", "Receber", day, "A");
    bill("000005", "Receber", day, "A");
    bill("000006", "receber", day, "A");  // compared as the database compares text
    product("000001", 0.0, 0.0);
    product("000002", 1.0, 2.0);
    product("000003", 2.5, 2.0);
    product("000004", QVariant(), 3.0);
    Reminders::save(db(), {QString(), day, QStringLiteral("a")});
    Reminders::save(db(), {QString(), day.addDays(30), QStringLiteral("b")});

    const QList<Notice> notices = DailyNotices::of(db(), day);
    QStringList texts;
    for (const Notice &n : notices) texts << n.text;
    EXPECT_EQ(texts, (QStringList{"Aniversariante(s) do dia", "Agendamento(s)", "Conta(s) a pagar", "Conta(s) a receber",
                                  "Produto(s) comprar", "Lembrete(s)"}));
    // Counted are customers 00001 and 00004, the two entries of the day, one open bill to pay,
    // three to receive including "receber", product 000002 with stock 1 below its minimum of 2,
    // and reminder "a". A stock equal to the minimum, above it or null is not counted.
    EXPECT_EQ(counts(day), (QList<int>{2, 2, 1, 3, 1, 1}));
    // On 13 June nothing else falls due, but the product still counts, because that notice depends
    // on the stock and not on the day.
    EXPECT_EQ(counts(day.addDays(100)), (QList<int>{0, 0, 0, 0, 1, 0}));
}

TEST_F(DailyNoticesTest, theWindowShowsSixLinesWithTheirCounts)
{
    // The window is given no day, so this entry is counted only because the tests run with
    // 15/03/2025 as the current day.
    entry(QDate(2025, 3, 15), "10:00", "today", "");
    veraviso form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Avisos do dia"));
    EXPECT_EQ(column(form.Grid1, 0), (QStringList{"Aniversariante(s) do dia", "Agendamento(s)", "Conta(s) a pagar",
                                                  "Conta(s) a receber", "Produto(s) comprar", "Lembrete(s)"}));
    EXPECT_EQ(column(form.Grid1, 1), (QStringList{"0", "1", "0", "0", "0", "0"}));
    EXPECT_TRUE(striped(form.Grid1));
    form.show();
    form.Command1->click();
    EXPECT_FALSE(form.isVisible());
}
