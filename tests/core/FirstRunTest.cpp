/*
 * Drives the FirstRun dialog against the test database and reads the outcome back from the tables,
 * from the message boxes and from a login that follows. FirstRun::needed is asked before and
 * after, to show what makes the dialog stop being wanted: a user with at least one granted right.
 * Answers for message boxes are queued before the click that raises them.
 */
#include "CoreFixture.h"

#include "core/FirstRun.h"
#include "core/Forms.h"
#include "core/Session.h"
#include "core/login.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
class FirstRunTest : public CoreTest {};

TEST_F(FirstRunTest, creates_an_administrator_who_can_then_log_in)
{
    EXPECT_TRUE(FirstRun::needed(db()));
    FirstRun window;
    window.show();
    createAdministrator(window);
    EXPECT_EQ(window.result(), QDialog::Accepted);

    EXPECT_FALSE(FirstRun::needed(db()));
    EXPECT_EQ(storedNames(QStringLiteral("GERENTE")), Permissions::names());
    // The 53 granted rows stored here must come back as the 53 names in the session after the
    // login below, so a right that is stored but not loaded shows up.
    EXPECT_EQ(count(QStringLiteral("a5us_a1"), QStringLiteral("A5 = 'Sim'")), 53);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT X1 FROM SALA_SALA WHERE X2 = 'GERENTE'")).toString(),
              QStringLiteral("0001"));

    login *access = Forms::get<login>();
    access->show();
    EXPECT_EQ(access->A1->itemText(0), QStringLiteral("GERENTE"));
    access->A1->setCurrentIndex(0);
    access->A2->setText(QStringLiteral("chave9"));
    QTest::keyClick(access->A2, Qt::Key_F1);
    EXPECT_EQ(Session::current().granted.size(), 53);
}

TEST_F(FirstRunTest, refuses_an_empty_name_and_passwords_that_differ)
{
    FirstRun window;
    window.show();
    // Two clicks are refused below with one message each, so two answers wait in the queue.
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::Ok);
    window.Senha->setText(QStringLiteral("a"));
    window.Confirma->setText(QStringLiteral("a"));
    QTest::mouseClick(window.Grava, Qt::LeftButton);
    // The first click had equal passwords, so only the empty name could refuse it; now "a" against
    // "b" is the only thing left to refuse.
    window.Nome->setText(QStringLiteral("GERENTE"));
    window.Confirma->setText(QStringLiteral("b"));
    QTest::mouseClick(window.Grava, Qt::LeftButton);
    EXPECT_EQ(dialogs->messages(), (QStringList{QStringLiteral("O campo [Nome], não pode ficar em branco."),
                                                QStringLiteral("As senhas digitadas não conferem.")}));
    EXPECT_TRUE(FirstRun::needed(db()));
    EXPECT_EQ(count(QStringLiteral("SALA_SALA")), 0);
}

TEST_F(FirstRunTest, is_not_needed_once_someone_holds_a_granted_right)
{
    // A user who exists but holds no granted right does not count, so needed stays true after NADA
    // and turns false with ANA.
    addUserWith(QStringLiteral("NADA"), QStringLiteral("x"), {});
    EXPECT_TRUE(FirstRun::needed(db()));
    addUserWith(QStringLiteral("ANA"), QStringLiteral("x"), {QStringLiteral("Agenda")});
    EXPECT_FALSE(FirstRun::needed(db()));
}
} // namespace
