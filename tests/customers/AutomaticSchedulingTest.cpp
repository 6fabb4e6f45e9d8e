/*
 * Checks the creation of a series of agenda entries, first through AutomaticScheduling directly
 * and then through the form AGENDA4. A request carries a base date, a count and the texts to
 * store; the scan walks forward from the base date, writes an entry on each matching day until the
 * count is reached, and reports the days examined and the next base date. The form takes customer
 * and phone from the shared AGENDA form and puts the next base date back into its own box, so
 * consecutive runs continue one another.
 */
#include "core/Forms.h"
#include "customers/AGENDA.h"
#include "customers/AGENDA4.h"
#include "customers/AgendaOptions.h"
#include "customers/AutomaticScheduling.h"
#include "AgendaFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
QList<QDate> storedDates(Db &db)
{
    QList<QDate> dates;
    // The query gets no limits, so the whole agenda comes back. The dates are then sorted to make
    // the result independent of the listing order, and duplicates are kept so that an entry
    // written twice would show up.
    for (const AgendaEntry &e : AgendaBook::list(db, AgendaQuery::dated({}, {}, std::nullopt))) dates << e.date;
    std::sort(dates.begin(), dates.end());
    return dates;
}
} // namespace

class AutomaticSchedulingTest : public AgendaTest {
protected:
    // Fills the texts with fixed values; the weekday or day of the month is not part of the
    // request and is passed separately to the scan.
    ScheduleRequest request(const QDate &base, int times)
    {
        ScheduleRequest r;
        r.base = base;
        r.times = times;
        r.hour = QStringLiteral("09:00");
        r.group = QStringLiteral("VISITAS");
        r.event = QStringLiteral("Manutenção");
        r.customer = QStringLiteral("Padaria Sol");
        r.phone = QStringLiteral("27 3333-0000");
        return r;
    }
};

TEST_F(AutomaticSchedulingTest, scansDayByDayFromTheBaseDate)
{
    struct Case {
        const char *what;
        bool byWeekday;
        int chosen;  // weekday number (Sunday 1) or day of the month
        QDate base;
        int times;
        QList<QDate> dates;
        // Counts the base date and the last match as well. From Monday 5 January to Wednesday 21
        // January that is 17 days; from 15 January to 31 May it is 17 + 28 + 31 + 30 + 31 = 137.
        int examined;
    } cases[] = {
        {"Wednesdays from a Monday", true, 4, QDate(2026, 1, 5), 3,
         {QDate(2026, 1, 7), QDate(2026, 1, 14), QDate(2026, 1, 21)}, 17},
        {"a Sunday base date matches itself", true, 1, QDate(2026, 1, 4), 1, {QDate(2026, 1, 4)}, 1},
        {"the 31st passes over short months", false, 31, QDate(2026, 1, 15), 3,
         {QDate(2026, 1, 31), QDate(2026, 3, 31), QDate(2026, 5, 31)}, 137},
        {"no 29 February in 2027", false, 29, QDate(2027, 2, 1), 2, {QDate(2027, 3, 29), QDate(2027, 4, 29)}, 88},
        {"a count of 0 writes nothing", true, 2, QDate(2026, 1, 5), 0, {}, 0},
    };
    for (const Case &c : cases) {
        // Emptied for each case, because storedDates reads the whole table and would otherwise
        // include the dates of earlier cases.
        db().execute(QStringLiteral("DELETE FROM \"AGENDA_AGENDA\""));
        const ScheduleRequest r = request(c.base, c.times);
        const ScheduleResult result = c.byWeekday ? AutomaticScheduling::byWeekday(db(), c.chosen, r)
                                                  : AutomaticScheduling::byMonthDay(db(), c.chosen, r);
        EXPECT_EQ(result.written, c.dates) << c.what;
        EXPECT_EQ(storedDates(db()), c.dates) << c.what;
        EXPECT_EQ(result.daysExamined, c.examined) << c.what;
        // The next base is the day after the last one examined: 5 January plus 17 days is 22
        // January. With a count of 0 nothing is examined and the base stays put.
        EXPECT_EQ(result.nextBase, c.base.addDays(c.examined)) << c.what;
    }
}

TEST_F(AutomaticSchedulingTest, entriesAreOpenWithTheAgendaCustomerAndNoUser)
{
    // Weekday 2 is Monday and 5 January 2026 is a Monday, so the base date itself is the first of
    // the two entries.
    AutomaticScheduling::byWeekday(db(), 2, request(QDate(2026, 1, 5), 2));
    const QList<AgendaEntry> entries = AgendaBook::list(db(), {});
    ASSERT_EQ(entries.size(), 2);
    // mid(1) drops the first text and compares the rest from the hour on. "ABERTA" is not in the
    // request, so the scheduler supplies it.
    for (const AgendaEntry &e : entries)
        EXPECT_EQ(texts(e).mid(1), (QStringList{"09:00", "VISITAS", "ABERTA", "Manutenção", "Padaria Sol", "27 3333-0000",
                                                "", ""}));
}

TEST_F(AutomaticSchedulingTest, onlyTheSevenNamesAndDaysOneToThirtyOneAreAccepted)
{
    EXPECT_EQ(AutomaticScheduling::weekdayNumber(QStringLiteral("Domingo")), 1);
    EXPECT_EQ(AutomaticScheduling::weekdayNumber(QStringLiteral("Sábado")), 7);
    // Near misses: wrong case, missing accent, empty text and a trailing space. The name has to
    // match exactly.
    for (const char *name : {"domingo", "Terca", "", "Segunda "})
        EXPECT_FALSE(AutomaticScheduling::weekdayNumber(QString::fromUtf8(name))) << name;
    EXPECT_EQ(AutomaticScheduling::monthDay(QStringLiteral("01")), 1);
    EXPECT_EQ(AutomaticScheduling::monthDay(QStringLiteral("31")), 31);
    // "001" is refused although it reads as 1, so the length of the text matters as well as its
    // value.
    for (const char *day : {"0", "32", "x", "", "001"}) EXPECT_FALSE(AutomaticScheduling::monthDay(QString::fromUtf8(day))) << day;
}

TEST_F(AutomaticSchedulingTest, formWritesTheSeriesWithTheAgendaCustomer)
{
    AgendaOptions::add(db(), AgendaList::Groups, QStringLiteral("VISITAS"));
    AgendaOptions::add(db(), AgendaList::Events, QStringLiteral("Manutenção"));
    // Taken from Forms instead of being built locally, because AGENDA4 has to find this same
    // instance to read the customer and the phone.
    AGENDA *agenda = Forms::get<AGENDA>();
    agenda->A6->setEditText(QStringLiteral("Padaria Sol"));
    agenda->A7->setText(QStringLiteral("27 3333-0000"));

    AGENDA4 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Agendamento Automático"));
    EXPECT_EQ(form.a1->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(form.C1->currentText(), QStringLiteral("Segunda"));
    EXPECT_EQ(form.C1->count(), 7);
    EXPECT_EQ(form.D1->currentText(), QStringLiteral("01"));
    EXPECT_EQ(form.D1->count(), 31);
    EXPECT_EQ(form.C2->text(), QStringLiteral("0"));
    EXPECT_EQ(form.C4->itemText(0), QStringLiteral("VISITAS"));
    EXPECT_EQ(form.D5->itemText(0), QStringLiteral("Manutenção"));

    form.a1->setText(QStringLiteral("05/01/2026"));
    form.C1->setEditText(QStringLiteral("Quarta"));
    form.C2->setText(QStringLiteral("3"));
    form.C3->setEditText(QStringLiteral("09:00"));
    form.C4->setEditText(QStringLiteral("VISITAS"));
    form.C5->setEditText(QStringLiteral("Manutenção"));
    // Queued before the click, since the success message opens and needs its answer while the
    // click is still running.
    dialogs->answer(Dialogs::Answer::Ok);
    form.SSCommand8->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Agendamento realizado com sucesso."));
    // Wednesdays 7, 14 and 21 January are reached after 17 days from the 5th, which leaves the
    // 22nd as the new base date.
    EXPECT_EQ(form.CC->text(), QStringLiteral("17"));
    EXPECT_EQ(form.a1->text(), QStringLiteral("22/01/2026"));
    const QList<AgendaEntry> entries = AgendaBook::list(db(), {});
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].customer, QStringLiteral("Padaria Sol"));
    EXPECT_EQ(entries[0].phone, QStringLiteral("27 3333-0000"));

    // A second run goes on from the day after the last one examined.
    form.C2->setText(QStringLiteral("1"));
    dialogs->answer(Dialogs::Answer::Ok);
    form.SSCommand8->click();
    // Starting on 22 January, the next Wednesday is the 28th. Had the base gone back to the 5th,
    // the 7th would have been written again.
    EXPECT_EQ(storedDates(db()).last(), QDate(2026, 1, 28));

    // By day of the month, with the agenda's boxes emptied meanwhile.
    agenda->A6->setEditText({});
    agenda->A7->clear();
    // The second run examined the 22nd to the 28th, so this one starts on 29 January and meets the
    // 31st on its third day.
    form.D1->setEditText(QStringLiteral("31"));
    form.D2->setText(QStringLiteral("1"));
    form.D3->setEditText(QStringLiteral("10:00"));
    form.D4->setEditText(QStringLiteral("VISITAS"));
    form.D5->setEditText(QStringLiteral("Manutenção"));
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command1->click();
    EXPECT_EQ(storedDates(db()).last(), QDate(2026, 1, 31));
    // The result can be dereferenced because five entries are stored by now. Its empty customer
    // shows that the agenda's boxes are read at the click, not when AGENDA4 opens.
    const AgendaEntry last = *AgendaBook::step(db(), AgendaBook::Step::Last);
    EXPECT_TRUE(last.customer.isEmpty());
    EXPECT_TRUE(last.phone.isEmpty());
}

TEST_F(AutomaticSchedulingTest, formRefusesMissingValuesWithoutWriting)
{
    AGENDA4 form;
    // Both counts are above zero, so a click that was wrongly accepted would write entries and
    // fail the final count of 0.
    form.C2->setText(QStringLiteral("2"));
    form.D2->setText(QStringLiteral("2"));
    const struct {
        QComboBox *box;
        const char *message;
    } weekdayOption[] = {{form.C1, "Dia da semana não pode ficar em branco."},
                         {form.C3, "Hora não pode ficar em branco."},
                         {form.C4, "Grupo não pode ficar em branco."},
                         {form.C5, "Evento não pode ficar em branco."}};
    // Each pass refills the four boxes and then empties one, so the message can be traced to that
    // box alone.
    for (const auto &missing : weekdayOption) {
        form.C1->setEditText(QStringLiteral("Segunda"));
        form.C3->setEditText(QStringLiteral("09:00"));
        form.C4->setEditText(QStringLiteral("G"));
        form.C5->setEditText(QStringLiteral("E"));
        missing.box->setEditText({});
        dialogs->answer(Dialogs::Answer::Ok);
        form.SSCommand8->click();
        EXPECT_EQ(dialogs->lastMessage(), QString::fromUtf8(missing.message));
    }
    // A typed weekday that is no weekday would scan without end: refused.
    form.C1->setEditText(QStringLiteral("Feriado"));
    // The last pass left this box empty. It is filled again so that the refusal is about the
    // weekday and not about the missing event.
    form.C5->setEditText(QStringLiteral("E"));
    dialogs->answer(Dialogs::Answer::Ok);
    form.SSCommand8->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Dia da semana inválido."));

    // The day-of-month option says nothing about a missing value.
    const int shown = int(dialogs->boxes().size());
    for (QComboBox *missing : {form.D1, form.D3, form.D4, form.D5}) {
        form.D1->setEditText(QStringLiteral("10"));
        form.D3->setEditText(QStringLiteral("09:00"));
        form.D4->setEditText(QStringLiteral("G"));
        form.D5->setEditText(QStringLiteral("E"));
        missing->setEditText({});
        form.Command1->click();
    }
    EXPECT_EQ(dialogs->boxes().size(), shown);
    form.D1->setEditText(QStringLiteral("32"));
    // Emptied by the last pass, and needed again for the click to get as far as checking day 32.
    form.D5->setEditText(QStringLiteral("E"));
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Dia do mês inválido."));
    EXPECT_EQ(AgendaBook::count(db()), 0);

    // A count of 0 writes nothing and still reports success; an empty base date is today.
    form.D1->setEditText(QStringLiteral("10"));
    form.D2->setText(QStringLiteral("0"));
    form.a1->clear();
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Agendamento realizado com sucesso."));
    EXPECT_EQ(AgendaBook::count(db()), 0);
    // The cleared base becomes today, and with no days examined the next base is that same day.
    EXPECT_EQ(form.a1->text(), QStringLiteral("15/03/2025"));
}
