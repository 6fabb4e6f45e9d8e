/*
 * Drives the LEMBRA form by its buttons and boxes and checks the outcome twice, on screen and in
 * the rows Reminders reads back from the database. Rows get in either directly with add or through
 * the form with save, which queues the answer to the message box before the click that raises it.
 * The form remembers the number of a loaded reminder, and a save overwrites that one; with none
 * loaded it stores a new row. The expected dates rest on a fresh form showing 15/03/2025.
 */
#include "core/Cale.h"
#include "customers/LEMBRA.h"
#include "customers/Reminders.h"
#include "AgendaFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
const QString done = QStringLiteral("Operação realizada com sucesso.");
}

class RemindersTest : public AgendaTest {
protected:
    // Stores a row without the form; the empty first field asks for a new number, which is
    // returned.
    QString add(const QDate &date, const QString &text) { return Reminders::save(db(), {QString(), date, text}); }
    void save(LEMBRA &form)
    {
        // Queued first, because the message box opens while click() is still running.
        dialogs->answer(Dialogs::Answer::Ok);
        form.Command20->click();
    }
};

TEST_F(RemindersTest, aNewReminderMovesTheDateThirtyDaysOnAndCanBeSavedAgain)
{
    LEMBRA form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Lembretes"));
    EXPECT_EQ(form.A4->text(), QStringLiteral("15/03/2025"));
    form.A4->setText(QStringLiteral("10/01/2026"));
    form.A13->setPlainText(QStringLiteral("Renovar o domínio"));
    save(form);
    EXPECT_EQ(dialogs->lastMessage(), done);
    // Ten January plus thirty days: 21 days reach the end of the month, 9 more give 09/02.
    EXPECT_EQ(form.A4->text(), QStringLiteral("09/02/2026"));
    EXPECT_EQ(form.A13->toPlainText(), QStringLiteral("Renovar o domínio"));
    // Still empty after the save, so the next one adds a reminder instead of overwriting this one.
    EXPECT_TRUE(form.CD->text().isEmpty());
    EXPECT_EQ(form.Grid1->rowCount(), 0);  // the list is not refilled

    save(form);  // a second reminder a month later
    const QList<Reminder> stored = Reminders::list(db());
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].date, QDate(2026, 1, 10));
    EXPECT_EQ(stored[1].date, QDate(2026, 2, 9));
    EXPECT_NE(stored[0].number, stored[1].number);

    form.Command19->click();  // "Novo" lists them
    EXPECT_EQ(column(form.Grid1, 0), (QStringList{"10/01/2026", "09/02/2026"}));
    EXPECT_EQ(column(form.Grid1, 1), (QStringList{"Renovar o domínio", "Renovar o domínio"}));
    EXPECT_TRUE(form.A13->toPlainText().isEmpty());
    EXPECT_EQ(form.A4->text(), QStringLiteral("15/03/2025"));
}

TEST_F(RemindersTest, aLoadedReminderIsOverwrittenAndMovesOn)
{
    add(QDate(2025, 3, 1), QStringLiteral("Pagar aluguel"));
    LEMBRA form;
    ASSERT_EQ(form.Grid1->rowCount(), 1);
    form.loadRow(0);
    EXPECT_EQ(form.A4->text(), QStringLiteral("01/03/2025"));
    EXPECT_EQ(form.A13->toPlainText(), QStringLiteral("Pagar aluguel"));
    const QString number = form.CD->text();
    ASSERT_FALSE(number.isEmpty());

    // Each save stores the date on screen and then moves it thirty days on. The first stores 01/03
    // and shows 31/03; the second stores 31/03 and shows 30/04.
    save(form);
    save(form);
    const QList<Reminder> stored = Reminders::list(db());
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].date, QDate(2025, 3, 31));
    EXPECT_EQ(form.A4->text(), QStringLiteral("30/04/2025"));
    EXPECT_EQ(form.CD->text(), number);

    // Deleted meanwhile by another station, whose next reminder never takes the
    // number still on this screen: the text is kept as a new reminder.
    Reminders::remove(db(), number);
    // Added before the form saves again: had it been given the freed number, that save would
    // overwrite it.
    const QString other = add(QDate(2025, 1, 1), QStringLiteral("outro"));
    EXPECT_NE(other, number);
    save(form);
    ASSERT_EQ(Reminders::list(db()).size(), 2);
    EXPECT_EQ(Reminders::list(db())[0].text, QStringLiteral("outro"));
    // value(0) yields a default reminder when the day has none, so a missing row fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(Reminders::onDay(db(), QDate(2025, 4, 30)).value(0).text, QStringLiteral("Pagar aluguel"));
    EXPECT_NE(form.CD->text(), number);
    EXPECT_NE(form.CD->text(), other);

    form.loadRow(5);  // no such row: nothing
}

TEST_F(RemindersTest, theDayListShowsExactlyThatDate)
{
    add(QDate(2025, 3, 15), QStringLiteral("hoje"));
    add(QDate(2025, 3, 16), QStringLiteral("amanhã"));
    add(QDate(2025, 3, 15), QStringLiteral("hoje também"));
    LEMBRA form;
    // A fresh form lists every date; Command2 then narrows the grid to the date in the box.
    EXPECT_EQ(form.Grid1->rowCount(), 3);
    form.Command2->click();
    EXPECT_EQ(column(form.Grid1, 1), (QStringList{"hoje", "hoje também"}));
    form.A4->setText(QStringLiteral("16/03/2025"));
    form.Command2->click();
    EXPECT_EQ(column(form.Grid1, 1), QStringList{"amanhã"});

    form.A4->setText(QStringLiteral("99/99/2025"));
    leave(form.A4);
    // An impossible date gives way to 15/03/2025, not to the 16/03/2025 typed before it.
    EXPECT_EQ(form.A4->text(), QStringLiteral("15/03/2025"));
}

TEST_F(RemindersTest, anEmptyTextIsRefusedAndDeletingAsksFirst)
{
    LEMBRA form;
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command20->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("O campo [Lembrete], não pode ficar em branco."));
    EXPECT_TRUE(Reminders::list(db()).isEmpty());

    form.Command18->click();  // nothing on screen: nothing to delete, nothing asked
    // The one box counted here is the refusal above.
    EXPECT_EQ(dialogs->boxes().size(), 1);

    add(QDate(2025, 3, 20), QStringLiteral("Ligar para o contador"));
    // The row was stored behind the form's back, so the grid must be refilled before loadRow(0)
    // can find it.
    form.Command19->click();
    form.loadRow(0);
    dialogs->answer(Dialogs::Answer::No);
    form.Command18->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Confirma exclusão?"));
    EXPECT_EQ(Reminders::list(db()).size(), 1);
    // Answering No left the reminder loaded, so the same button can be pressed again without
    // another loadRow.
    dialogs->answer(Dialogs::Answer::Yes);
    form.Command18->click();
    EXPECT_TRUE(Reminders::list(db()).isEmpty());
    EXPECT_EQ(form.Grid1->rowCount(), 0);
    EXPECT_TRUE(form.CD->text().isEmpty());
    EXPECT_TRUE(form.A13->toPlainText().isEmpty());
}

TEST_F(RemindersTest, calendarStartsFromTheTypedDate)
{
    LEMBRA form;
    form.A4->setText(QStringLiteral("31/01/2026"));
    // Registered before the click, since the calendar is modal and click() returns only once it
    // has closed.
    onModal([](QDialog &dialog) {
        auto &calendar = static_cast<Cale &>(dialog);
        EXPECT_EQ(calendar.windowTitle(), QStringLiteral("Data"));
        // One month on from 31/01/2026 there is no 31st, so the day drops to 28. Return then
        // accepts the date and closes the calendar.
        QTest::keyClick(calendar.picMonth, Qt::Key_PageDown);
        QTest::keyClick(calendar.picMonth, Qt::Key_Return);
    });
    form.Command1->click();
    EXPECT_EQ(form.A4->text(), QStringLiteral("28/02/2026"));
}
