/*
 * Checks that an exception escaping a button's handler ends in a message and leaves the program
 * running. The first test uses two buttons of its own, one making a refused write and one throwing
 * an unrelated error. The second opens every registered screen on a read-only database and presses
 * its buttons, with scripted dialogs and a driver that closes modal forms. Both turn query_only on
 * for the presses and off again before they end, and the second also puts the fixture's dialogs
 * back.
 */
#include "app/Startup.h"
#include "core/Forms.h"
#include "core/Permissions.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "data/DbFailure.h"
#include "platform/Modal.h"
#include "support/AnsweringDialogs.h"
#include "support/Fixture.h"
#include "support/TestServer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <sqlite3.h>

namespace {

// What a refused write says on a read-only database, on the engine the suite runs on.
QString readOnlySentence()
{
    return TestServer::active() ? DbFailure::serverSentence(SQLITE_READONLY) : DbFailure::sentence(SQLITE_READONLY);
}

// Runs `action` as the event loop runs a user's click: what escapes it meets the
// program's last-resort guard, not the test.
void throughTheEventLoop(const std::function<void()> &action)
{
    // Queued on the application object, then delivered at once by the next line, so the action has
    // ended when this function returns. That is why callers may capture their locals by reference.
    QMetaObject::invokeMethod(qApp, action, Qt::QueuedConnection);
    QCoreApplication::sendPostedEvents();
}

class LastResortGuardTest : public AppTest {
protected:
    void TearDown() override
    {
        // Events still waiting are handled while the screens are registered, before the teardown
        // takes things away.
        QApplication::processEvents();
        Screens::clear();
        AppTest::TearDown();
    }
};

TEST_F(LastResortGuardTest, AnErrorThatEscapesAHandlerIsShownAndTheProgramGoesOn)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *writes = new QPushButton(QStringLiteral("Grava"), &window);
    auto *breaks = new QPushButton(QStringLiteral("Outro"), &window);
    layout->addWidget(writes);
    layout->addWidget(breaks);
    int pressed = 0;
    // Counted before the insert throws, so the count shows that the handler ran even though the
    // write failed.
    QObject::connect(writes, &QPushButton::clicked, [&] {
        ++pressed;
        db().insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")}});
    });
    // Not a database error, and its text is technical: the message expected below is the general
    // sentence with nothing added.
    QObject::connect(breaks, &QPushButton::clicked, [] { throw std::logic_error("vector::_M_range_check"); });
    window.show();
    // From here writes are refused while reads still work.
    db().execute(QStringLiteral("PRAGMA query_only = 1"));

    // The second press shows that the button still answers after its handler has thrown once.
    for (int i = 0; i < 2; ++i) {
        dialogs->answer(Dialogs::Answer::Ok);
        QTest::mouseClick(writes, Qt::LeftButton);
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada.\n") + readOnlySentence());
    }
    EXPECT_EQ(pressed, 2);
    dialogs->answer(Dialogs::Answer::Ok);
    QTest::mouseClick(breaks, Qt::LeftButton);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada."));
    EXPECT_EQ(quitCalls, 0);
    // Writes are allowed again before the fixture is torn down; the count then shows that neither
    // press stored a row.
    db().execute(QStringLiteral("PRAGMA query_only = 0"));
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 0);
}

TEST_F(LastResortGuardTest, EveryScreensButtonsOnAReadOnlyDatabaseLeaveTheProgramRunning)
{
    Screens::clear();
    Startup::registerScreens();
    Session::current().user = QStringLiteral("ADMIN");
    // Every permission is granted, so that no screen stays shut for want of one.
    Session::current().granted = Permissions::names();
    // A few rows, so that the screens have something to show and change.
    insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")}, {QStringLiteral("A1"), QStringLiteral("ANA")}});
    insert(QStringLiteral("Esto_ESTO"), {{QStringLiteral("CODIGO"), QStringLiteral("000001")}, {QStringLiteral("E5"), QStringLiteral("CABO")},
                                         {QStringLiteral("E23"), QStringLiteral("REAL")}, {QStringLiteral("E30"), QStringLiteral("5")}});
    // Whatever is asked is answered; every modal form closes at once.
    auto answering = std::make_unique<AnsweringDialogs>();
    // Kept because the ownership moves into Dialogs on the next line; the pointer stays good until
    // "used" is destroyed at the end of the test.
    AnsweringDialogs *boxes = answering.get();
    std::unique_ptr<Dialogs::Service> scripted = Dialogs::install(std::move(answering));
    Modal::setDriver([](QDialog &) { return int(QDialog::Rejected); });
    db().execute(QStringLiteral("PRAGMA query_only = 1"));

    int presses = 0;
    for (const QString &name : Screens::names()) {
        SCOPED_TRACE(name.toStdString());
        // A guarded pointer: it turns null if the form is destroyed, and stays null when opening
        // fails, in which case the screen is skipped.
        QPointer<QWidget> screen;
        throughTheEventLoop([&] { screen = Screens::open(name); });
        if (!screen) continue;
        // The list is made before the first press, since a press can add, hide or delete buttons.
        // A deleted one reads as null, and whether it is enabled is asked just before its turn.
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton *button : screen->findChildren<QAbstractButton *>())
            if (!button->isHidden()) buttons.append(button);
        for (const QPointer<QAbstractButton> &button : buttons) {
            throughTheEventLoop([&] {
                if (button && button->isEnabled()) {
                    ++presses;
                    button->click();
                }
            });
        }
        // Unloading goes through the guard too, because a form's closing code may also try to
        // write.
        throughTheEventLoop([] { Forms::unloadAll(); });
    }
    Modal::setDriver(nullptr);
    // Puts the fixture's dialogs back and takes the scripted ones out alive, so their messages can
    // still be read below.
    const std::unique_ptr<Dialogs::Service> used = Dialogs::install(std::move(scripted));
    db().execute(QStringLiteral("PRAGMA query_only = 0"));

    // Keeps the test from passing on nothing, as it would if the screens failed to open or had no
    // enabled buttons.
    EXPECT_GT(presses, 500);
    // Refused writes were told in Portuguese, without a statement or the engine's words.
    EXPECT_TRUE(boxes->messages.contains(QStringLiteral("Operação não realizada.\n") + readOnlySentence()));
    // Each message is searched for pieces of SQL and for SQLite's own English wording.
    for (const QString &text : boxes->messages)
        for (const char *machine : {"INSERT INTO", "UPDATE \"", "DELETE FROM", "SELECT ", "readonly database"})
            EXPECT_FALSE(text.contains(QLatin1String(machine))) << text.toStdString();
}

} // namespace
