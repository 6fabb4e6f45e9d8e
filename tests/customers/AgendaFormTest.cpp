/*
 * Drives the AGENDA window the way a user does, by filling boxes, clicking buttons and sending
 * focus or timer events, then checks its grids and boxes and the stored rows. Message and input
 * boxes are answered from a queue on dialogs, so each answer has to be queued before the click or
 * focus change that raises the box; the texts shown are read back afterwards. Entries expected in
 * the opening lists must be stored before open(). The logged-in user is ANA unless a test changes
 * the session first.
 */
#include "core/Cale.h"
#include "core/Forms.h"
#include "customers/AGENDA.h"
#include "customers/AgendaOptions.h"
#include "customers/Holidays.h"
#include "AgendaFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

namespace {
// The window must take this same day as its current date, since the expected headings and day
// limits are all worked out from it.
const QDate today(2025, 3, 15);  // a Saturday
const QString done = QStringLiteral("Operação realizada com sucesso.");
// The grid headings end in this run of 65 spaces, and they are compared in full, so the padding
// counts.
const QString blanks(65, QLatin1Char(' '));
} // namespace

// Adds to the shared agenda fixture a way to get the window and to fill its three main boxes.
class AgendaFormTest : public AgendaTest {
protected:
    // The window comes from Forms, and the tests use the pointer without ever deleting it.
    AGENDA *open() { return Forms::get<AGENDA>(); }

    // Leaves the position box A4 as it is, although saving requires one. Setting texts from code
    // moves no focus either, so whatever happens on leaving a box needs an explicit leave().
    void type(AGENDA *form, const QString &date, const QString &hour, const QString &event)
    {
        form->A1->setText(date);
        form->A2->setEditText(hour);
        form->A5->setEditText(event);
    }
};

TEST_F(AgendaFormTest, opensOnTheUsersDayAndTheComingThirtyDays)
{
    // Stored with the later hour first, so the day list can only match if it is sorted by hour.
    entry(today, "14:00", "Visita", "ANA");
    entry(today, "09:00", "Ligação", "ANA");
    entry(today, "00", "quote follow-up", "");
    entry(today, "10:00", "Bia's", "BIA");
    entry(today.addDays(1), "08:00", "Entrega", "ANA");
    entry(today.addDays(1), "07:00", "order follow-up", "");
    // Hours 10:00 to 18:00 on the day after tomorrow, nine rows for Grid3.
    for (int i = 0; i < 9; ++i) entry(today.addDays(2), QStringLiteral("%1:00").arg(10 + i), QStringLiteral("e%1").arg(i));
    // Day 30 is 14/04/2025 and still belongs to the coming days; day 31 below falls outside them.
    entry(today.addDays(30), "08:00", "last day", "ANA");
    entry(today.addDays(3), "08:00", "third day", "ANA");
    entry(today.addDays(31), "08:00", "too far", "ANA");

    AGENDA *form = open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Agenda"));
    EXPECT_EQ(form->A4->currentText(), QStringLiteral("ABERTA"));
    EXPECT_EQ(form->A1->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(form->data->text(), QStringLiteral("15/03/2025"));
    // Counts the whole book, 6 + 9 + 3 entries, including those of BIA, those without a user and
    // the one too far ahead to be listed.
    EXPECT_EQ(form->NR->text(), QStringLiteral("18"));
    EXPECT_TRUE(form->CODIGO->text().isEmpty());

    EXPECT_EQ(column(form->Grid1, 0), (QStringList{"09:00", "14:00"}));
    EXPECT_EQ(column(form->Grid1, 2), (QStringList{"Ligação", "Visita"}));
    EXPECT_TRUE(striped(form->Grid1));
    // Tomorrow also holds an entry without a user; it is neither listed here nor counted in the
    // heading's 001.
    EXPECT_EQ(column(form->Grid2), QStringList{"=> 08:00 - Entrega"});
    EXPECT_EQ(heading(form->Grid2), QStringLiteral("Domingo-16/03 - Total - 001") + blanks);
    EXPECT_EQ(column(form->Grid3).size(), 9);
    EXPECT_EQ(heading(form->Grid3), QStringLiteral("Segunda-17/03 - Total - 009") + blanks);
    // Grid4 gathers everything from the third day to the thirtieth, so its rows show the date
    // where Grid2 shows the hour. The heading names only the first of those days but totals them
    // all.
    EXPECT_EQ(column(form->Grid4), (QStringList{"=> 18/03/2025 - third day", "=> 14/04/2025 - last day"}));
    EXPECT_EQ(heading(form->Grid4), QStringLiteral("Terça-18/03 - Total - 002") + blanks);

    // The clock runs every 500 ms into a label nobody sees.
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 500);
    // Delivers a tick by hand instead of waiting half a second. QTimer reacts only to an event
    // carrying its own id, which is valid only while the timer runs, hence the isActive check
    // above.
    QTimerEvent tick(form->Timer1->timerId());
    QCoreApplication::sendEvent(form->Timer1, &tick);
    EXPECT_EQ(form->HH->text(), QStringLiteral("10:30:00"));
    // A child of a window that is not shown always reports itself invisible, so without this call
    // the next check would prove nothing.
    form->show();
    EXPECT_FALSE(form->HH->isVisible());
}

TEST_F(AgendaFormTest, savesANewEntryForTheUserAndClearsTheForm)
{
    AGENDA *form = open();
    form->A4->setEditText(QStringLiteral("ABERTA"));
    type(form, "15/03/2025", "11:00", "Visita técnica");
    form->A3->setEditText(QStringLiteral("VISITAS"));
    form->A6->setEditText(QStringLiteral("Padaria Sol"));
    form->A7->setText(QStringLiteral("3333-0000"));
    // The line break has to come back unchanged from the stored row.
    form->ob->setPlainText(QStringLiteral("levar peças\nconfirmar antes"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command19->click();
    EXPECT_EQ(dialogs->messages(), QStringList{done});

    // ANA was never typed into the form; the save takes the user from the session.
    EXPECT_EQ(texts(*AgendaBook::find(db(), QStringLiteral("0000001"))),
              (QStringList{"15/03/2025", "11:00", "VISITAS", "ABERTA", "Visita técnica", "Padaria Sol", "3333-0000",
                           "levar peças\nconfirmar antes", "ANA"}));

    // Saved on the opening day: the day list shows it; the form is empty again.
    EXPECT_EQ(column(form->Grid1, 4), QStringList{"0000001"});
    EXPECT_TRUE(form->CODIGO->text().isEmpty());
    EXPECT_TRUE(form->A5->currentText().isEmpty());
    EXPECT_TRUE(form->A6->currentText().isEmpty());
    EXPECT_TRUE(form->ob->toPlainText().isEmpty());
    // The position returns to its opening value instead of being cleared, so the second save below
    // passes although type() sets no position.
    EXPECT_EQ(form->A4->currentText(), QStringLiteral("ABERTA"));
    EXPECT_EQ(form->NR->text(), QStringLiteral("1"));

    // Another day leaves the day list as it was and joins the coming days.
    type(form, "16/03/2025", "08:00", "Entrega");
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command19->click();
    // Column 4 holds the key, so this shows that the new entry 0000002 was not added to the list
    // of the opening day.
    EXPECT_EQ(column(form->Grid1, 4), QStringList{"0000001"});
    EXPECT_EQ(column(form->Grid2), QStringList{"=> 08:00 - Entrega"});
    EXPECT_EQ(form->NR->text(), QStringLiteral("2"));
}

TEST_F(AgendaFormTest, saveAndDeleteNeedAnEventAndAPosition)
{
    AGENDA *form = open();
    // Save and delete make the same two checks. Each pass sets the position again, because the
    // previous one ended by emptying it.
    for (QPushButton *button : {form->Command19, form->Command17}) {
        form->A4->setEditText(QStringLiteral("ABERTA"));
        form->A5->setEditText({});
        dialogs->answer(Dialogs::Answer::Ok);
        button->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Evento não localizado."));
        form->A5->setEditText(QStringLiteral("Visita"));
        form->A4->setEditText({});
        dialogs->answer(Dialogs::Answer::Ok);
        button->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Posição não localizada."));
    }
    // Neither refused save may leave a row behind.
    EXPECT_EQ(AgendaBook::count(db()), 0);
}

TEST_F(AgendaFormTest, leavingTheDateListsEveryEntryOfThatDayAfterNamingAHoliday)
{
    // The holiday is keyed by day and month without a year, so "0105" is found for 01/05/2025.
    Holidays::add(db(), {QStringLiteral("0105"), QStringLiteral("Dia do Trabalho")});
    entry(QDate(2025, 5, 1), "10:00", "mine", "ANA");
    entry(QDate(2025, 5, 1), "00", "quote follow-up", "");
    entry(QDate(2025, 5, 1), "09:00", "Bia's", "BIA");
    AGENDA *form = open();

    form->A1->setText(QStringLiteral("01/05/2025"));
    dialogs->answer(Dialogs::Answer::Ok);
    // Leaving the box first raises the holiday message and then lists the day for every user,
    // unlike the opening list, which holds only the session user's entries.
    leave(form->A1);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Dia do Trabalho"));
    EXPECT_EQ(column(form->Grid1, 2), (QStringList{"quote follow-up", "Bia's", "mine"}));
    EXPECT_TRUE(striped(form->Grid1));

    // An impossible date becomes today.
    entry(today, "08:00", "today's", "");
    // February has no 31st, so the box falls back to the current day and the list follows the
    // corrected date.
    form->A1->setText(QStringLiteral("31/02/2025"));
    leave(form->A1);
    EXPECT_EQ(form->A1->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(column(form->Grid1, 2), QStringList{"today's"});

    form->Command10->click();  // "> VER TODOS": by hour alone, dates mixed
    EXPECT_EQ(column(form->Grid1, 2), (QStringList{"quote follow-up", "today's", "Bia's", "mine"}));
    form->Command7->click();  // "> VER HOJE"
    EXPECT_EQ(column(form->Grid1, 2), QStringList{"today's"});
}

TEST_F(AgendaFormTest, anEntryLoadedAndSavedByAnotherUserBecomesTheirs)
{
    const QString key = entry(today, "10:00", "Visita", "ANA");
    // Must be set before open(), because the opening list is filtered by the session's user.
    Session::current().user = QStringLiteral("BIA");
    AGENDA *form = open();
    EXPECT_EQ(form->Grid1->rowCount(), 0);  // Ana's entry is not Bia's
    // This list ignores the user, which is how BIA gets to see ANA's entry at all.
    form->Command7->click();
    // loadFromGrid(0) needs a first row, so the test stops here if the list is empty.
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    form->loadFromGrid(0);
    EXPECT_EQ(form->CODIGO->text(), key);
    EXPECT_EQ(form->A5->currentText(), QStringLiteral("Visita"));
    EXPECT_EQ(form->A2->currentText(), QStringLiteral("10:00"));
    EXPECT_EQ(form->A1->text(), QStringLiteral("15/03/2025"));

    form->A5->setEditText(QStringLiteral("Visita remarcada"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command19->click();
    // The key loaded into CODIGO makes the save replace ANA's row, so the count stays at one and
    // only the owner changes.
    EXPECT_EQ(AgendaBook::count(db()), 1);
    EXPECT_EQ(AgendaBook::find(db(), key)->user, QStringLiteral("BIA"));
    EXPECT_EQ(column(form->Grid1, 2), QStringList{"Visita remarcada"});
    // With a single row there is no second one to carry the stripe, and striped() returns false
    // for fewer than two rows.
    EXPECT_FALSE(striped(form->Grid1));
}

TEST_F(AgendaFormTest, deletesTheEntryOnScreenAfterAsking)
{
    entry(today, "10:00", "Visita", "ANA");
    entry(today, "11:00", "quote follow-up", "");
    AGENDA *form = open();
    form->Command11->click();  // first entry
    // The delete acts on the entry on screen, so the right one must be loaded before going on.
    ASSERT_EQ(form->CODIGO->text(), QStringLiteral("0000001"));

    // Answering No must leave both the row and the loaded form untouched, so the same button can
    // be clicked again below.
    dialogs->answer(Dialogs::Answer::No);
    form->Command17->click();
    EXPECT_EQ(dialogs->boxes().last().message.text, QStringLiteral("Deseja realmente apagar este agendamento?"));
    EXPECT_EQ(dialogs->boxes().last().message.buttons, Dialogs::Buttons::YesNo);
    EXPECT_EQ(AgendaBook::count(db()), 2);
    EXPECT_EQ(form->CODIGO->text(), QStringLiteral("0000001"));

    dialogs->answer(Dialogs::Answer::Yes);
    form->Command17->click();
    EXPECT_FALSE(AgendaBook::find(db(), QStringLiteral("0000001")));
    // Every entry of today follows, the ones without a user included.
    EXPECT_EQ(column(form->Grid1, 2), QStringList{"quote follow-up"});
    EXPECT_TRUE(form->CODIGO->text().isEmpty());
    EXPECT_EQ(form->NR->text(), QStringLiteral("1"));
}

TEST_F(AgendaFormTest, navigationButtonsWalkTheBookInKeyOrder)
{
    AGENDA *form = open();
    form->Command14->click();  // next with nothing on screen: nothing
    form->Command12->click();  // last of an empty book: nothing
    EXPECT_TRUE(form->CODIGO->text().isEmpty());

    // Added after the window opened, so the buttons must read the book when clicked. All three
    // share date and hour, which leaves the key as the only order to walk by.
    for (const char *event : {"one", "two", "three"}) entry(today, "10:00", QString::fromUtf8(event));
    form->Command13->click();  // previous with nothing on screen
    EXPECT_TRUE(form->CODIGO->text().isEmpty());
    form->Command12->click();
    EXPECT_EQ(form->A5->currentText(), QStringLiteral("three"));
    // Stepping past either end finds nothing and keeps the current entry on screen instead of
    // clearing the form.
    form->Command14->click();  // already the last
    EXPECT_EQ(form->A5->currentText(), QStringLiteral("three"));
    form->Command13->click();
    EXPECT_EQ(form->A5->currentText(), QStringLiteral("two"));
    form->Command11->click();
    EXPECT_EQ(form->CODIGO->text(), QStringLiteral("0000001"));
    form->Command13->click();  // already the first
    EXPECT_EQ(form->A5->currentText(), QStringLiteral("one"));
    form->Command18->click();  // "Novo"
    EXPECT_TRUE(form->CODIGO->text().isEmpty());
    EXPECT_TRUE(form->A5->currentText().isEmpty());
}

TEST_F(AgendaFormTest, oneButtonAddsAnOptionAndRemovesOneAlreadyListed)
{
    AGENDA *form = open();
    dialogs->answerInput(QStringLiteral("VISITAS"));
    form->Command4->click();
    const RecordedBox prompt = dialogs->boxes().last();
    EXPECT_EQ(prompt.input.prompt, QStringLiteral("Digite o novo grupo e clique no botão OK "));
    EXPECT_EQ(prompt.input.title, QStringLiteral("Cadastro de Grupos"));
    EXPECT_EQ(AgendaOptions::options(db(), AgendaList::Groups), QStringList{"VISITAS"});
    // The box's list is refreshed at once, without opening the window again.
    EXPECT_EQ(form->A3->count(), 1);

    dialogs->answerInput(QStringLiteral("Entrega"));
    form->Command6->click();
    EXPECT_EQ(dialogs->boxes().last().input.title, QStringLiteral("Cadastro de Eventos"));
    EXPECT_EQ(form->A5->itemText(0), QStringLiteral("Entrega"));

    // The box's text is offered; a listed option (in any case) asks to be deleted.
    form->A3->setEditText(QStringLiteral("visitas"));
    // Answers the input box without a text, so this click only shows which default it offers and
    // changes nothing.
    dialogs->answerInput(std::nullopt);
    form->Command4->click();
    EXPECT_EQ(dialogs->boxes().last().input.defaultText, QStringLiteral("visitas"));
    // The typed text matches the stored VISITAS regardless of case. The question repeats the typed
    // spelling, and answering No keeps the option.
    dialogs->answerInput(QStringLiteral("visitas"));
    dialogs->answer(Dialogs::Answer::No);
    form->Command4->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Confirma exclusão: visitas?"));
    EXPECT_EQ(dialogs->boxes().last().message.title, QStringLiteral("Cadastro de Grupos"));
    EXPECT_EQ(AgendaOptions::options(db(), AgendaList::Groups), QStringList{"VISITAS"});

    AgendaOptions::add(db(), AgendaList::Positions, QStringLiteral("FECHADA"));
    // Stores the same option a second time behind AgendaOptions. The check further down finds none
    // left, so one confirmed removal has to delete every matching row.
    db().insert(AgendaOptions::table(AgendaList::Positions), {{"AGE", "FECHADA"}});
    dialogs->answerInput(QStringLiteral("FECHADA"));
    // Answers are used in the order queued: Yes for the confirmation, then Ok for the success
    // message.
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command5->click();
    EXPECT_EQ(dialogs->lastMessage(), done);
    EXPECT_EQ(dialogs->boxes().last().message.icon, Dialogs::Icon::Information);
    EXPECT_FALSE(AgendaOptions::contains(db(), AgendaList::Positions, QStringLiteral("FECHADA")));
    EXPECT_EQ(form->A4->findText(QStringLiteral("FECHADA")), -1);
}

TEST_F(AgendaFormTest, customerListAndTelephoneComeFromTheRegistry)
{
    // Stored in the opposite order to the one expected in the list, so the names cannot simply be
    // coming out as inserted.
    insert(QStringLiteral("Cada_CADA"), {{"CODIGO", "00002"}, {"A1", "Padaria Sol"}, {"A4", "3333-0000"}});
    insert(QStringLiteral("Cada_CADA"), {{"CODIGO", "00001"}, {"A1", "Açougue Lua"}, {"A4", "2222-0000"}});
    AGENDA *form = open();
    // The customer names are not loaded on opening; the box stays empty until Command9 is clicked.
    EXPECT_EQ(form->A6->count(), 0);
    form->Command9->click();
    EXPECT_EQ(form->A6->itemText(0), QStringLiteral("Açougue Lua"));
    EXPECT_EQ(form->A6->itemText(1), QStringLiteral("Padaria Sol"));

    form->A6->setEditText(QStringLiteral("padaria sol"));
    // Leaving the box looks the name up regardless of case, so "padaria sol" finds Padaria Sol and
    // fills in its telephone.
    leave(form->A6);
    EXPECT_EQ(form->A7->text(), QStringLiteral("3333-0000"));
    // A name typed that no customer has keeps the telephone typed.
    form->A7->setText(QStringLiteral("9999"));
    form->A6->setEditText(QStringLiteral("Cliente avulso"));
    leave(form->A6);
    EXPECT_EQ(form->A7->text(), QStringLiteral("9999"));
}

TEST_F(AgendaFormTest, calendarPutsTheChosenDayIntoTheDateBox)
{
    AGENDA *form = open();
    // Has to be registered before the click, because the click does not return until the modal
    // calendar has closed.
    onModal([](QDialog &dialog) {
        auto &calendar = static_cast<Cale &>(dialog);
        EXPECT_EQ(calendar.windowTitle(), QStringLiteral("Data p/ Agendamento"));
        // Right moves the selection one day on from the 15th, and Return accepts it and closes the
        // calendar.
        QTest::keyClick(calendar.picMonth, Qt::Key_Right);
        QTest::keyClick(calendar.picMonth, Qt::Key_Return);
    });
    form->Command8->click();
    EXPECT_EQ(form->A1->text(), QStringLiteral("16/03/2025"));
}

TEST_F(AgendaFormTest, theOtherWindowsOpenModal)
{
    AGENDA *form = open();
    // Pairs each button with the object name of the window it must open.
    const struct {
        QPushButton *button;
        const char *name;
    } opened[] = {{form->Command23, "AGENDA3"}, {form->Command27, "AGENDA4"}, {form->Command31, "AGENDA2"}};
    for (const auto &o : opened) {
        // Declared anew for each button, so one that opens nothing leaves it empty and fails the
        // comparison instead of passing on the previous name. The handler writes to it by
        // reference while the click is still running.
        QString seen;
        onModal([&](QDialog &dialog) {
            seen = dialog.objectName();
            EXPECT_TRUE(dialog.isModal());
        });
        o.button->click();
        EXPECT_EQ(seen, QString::fromUtf8(o.name));
    }
}
