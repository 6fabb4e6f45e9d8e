/*
 * Checks the holiday register through its form and through the Holidays functions. A holiday is
 * stored by day and month without a year, as four digits such as "2512", and the form shows it as
 * "25/12". The tests cover the order of the list, the lookup for a date, what saving accepts or
 * refuses, and deleting a row.
 */
#include "customers/AGENDA2.h"
#include "customers/Holidays.h"
#include "AgendaFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class HolidaysTest : public AgendaTest {
protected:
    void add(const char *day, const char *name) { Holidays::add(db(), {QString::fromUtf8(day), QString::fromUtf8(name)}); }
    // The day is typed key by key, so the box's own input handling sees each digit as it would
    // from a user. Clearing it first removes what a refused attempt left behind.
    void type(AGENDA2 &form, const QString &day, const QString &name)
    {
        form.a1->clear();
        QTest::keyClicks(form.a1, day);
        form.Text1->setText(name);
        form.Command2->click();
    }
};

TEST_F(HolidaysTest, theListIsOrderedByTheDayFirstText)
{
    // Sorting goes by the stored text, day before month, so "0211" (2 November) comes ahead of
    // "0709" (7 September).
    for (const char *day : {"3112", "0709", "2512", "0211", "0105"}) add(day, day);
    AGENDA2 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Cadastro de Feriados"));
    EXPECT_EQ(column(form.Grid1, 0), (QStringList{"01/05", "02/11", "07/09", "25/12", "31/12"}));
    EXPECT_EQ(heading(form.Grid1, 0), QStringLiteral("DATA"));
    EXPECT_EQ(heading(form.Grid1, 1), QStringLiteral("FERIADO"));
}

TEST_F(HolidaysTest, aHolidayNamesItsDayInEveryYear)
{
    add("0105", "Dia do Trabalho");
    EXPECT_EQ(Holidays::nameOn(db(), QDate(2025, 5, 1)), QStringLiteral("Dia do Trabalho"));
    EXPECT_EQ(Holidays::nameOn(db(), QDate(2026, 5, 1)), QStringLiteral("Dia do Trabalho"));
    // "0105" means 1 May; 5 January would match only if day and month were swapped.
    EXPECT_FALSE(Holidays::nameOn(db(), QDate(2025, 1, 5)));
}

TEST_F(HolidaysTest, savesOneHolidayPerDayAndRefusesDaysNoYearHas)
{
    AGENDA2 form;
    type(form, "2512", "Natal");
    EXPECT_EQ(column(form.Grid1, 1), QStringList{"Natal"});
    EXPECT_EQ(column(form.Grid1, 0), QStringList{"25/12"});
    EXPECT_TRUE(form.a1->text().remove('/').isEmpty());
    EXPECT_TRUE(form.Text1->text().isEmpty());

    type(form, "2512", "Outro nome");  // the day has its holiday: nothing, no message
    type(form, "0101", "");             // no name: nothing
    EXPECT_EQ(Holidays::list(db()).size(), 1);
    EXPECT_EQ(Holidays::list(db())[0].name, QStringLiteral("Natal"));

    // 31 February, 31 April, an incomplete day and day 00 of month 13: each must bring the message
    // and leave the name in its box.
    for (const char *day : {"3102", "3104", "12", "0013"}) {
        dialogs->answer(Dialogs::Answer::Ok);
        type(form, QString::fromUtf8(day), QStringLiteral("Inválido"));
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Data inválida.")) << day;
        EXPECT_EQ(form.Text1->text(), QStringLiteral("Inválido"));  // what was typed stays
    }
    // 29 February is accepted although most years lack it, because the stored day carries no year.
    type(form, "2902", "Bissexto");
    EXPECT_EQ(Holidays::list(db()).size(), 2);
}

TEST_F(HolidaysTest, aDoubleClickDeletesThatRowAndClosesTheForm)
{
    add("0101", "Feriado municipal");
    add("2006", "Feriado municipal");
    AGENDA2 form;
    form.show();
    dialogs->answer(Dialogs::Answer::No);
    // Row 1 is 20/06, since "0101" sorts before "2006". Answering No must leave both the holidays
    // and the open form as they are.
    form.removeRow(1);
    EXPECT_EQ(dialogs->boxes().last().message.text, QStringLiteral("Deseja apagar este lançamento?"));
    EXPECT_EQ(dialogs->boxes().last().message.title, QStringLiteral("Cadastro de Feriados"));
    EXPECT_EQ(Holidays::list(db()).size(), 2);
    EXPECT_TRUE(form.isVisible());

    // The clicked day goes, not the first holiday of the same name.
    dialogs->answer(Dialogs::Answer::Yes);
    form.removeRow(1);
    EXPECT_FALSE(form.isVisible());
    // A new form reads the register again, which shows that the row is gone from the database and
    // not just from the old grid.
    AGENDA2 again;
    EXPECT_EQ(column(again.Grid1, 0), QStringList{"01/01"});
}
