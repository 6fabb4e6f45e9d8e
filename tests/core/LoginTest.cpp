/*
 * Logs in through the real login window and checks what follows: the rows handed to INICIO, the
 * user and rights kept in Session, or the message shown on a refusal. Users and employees are
 * stored before the window opens or is tried, and answers for expected message boxes are queued
 * before the key or click that raises them. Forms::get loads a form that is not there yet, while
 * Forms::find gives null for it, and the tests use that difference to see when a form appears or
 * goes away.
 */
#include "CoreFixture.h"

#include "core/Forms.h"
#include "core/INICIO.h"
#include "core/PictureButton.h"
#include "core/Session.h"
#include "core/login.h"
#include "platform/Locale.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

namespace {
class LoginTest : public CoreTest {
protected:
    login *open()
    {
        login *window = Forms::get<login>();
        window->show();
        window->activateWindow();
        // The focus checks and the login on leaving the password box need an active window, so
        // opening waits for it. EXPECT is used because ASSERT returns without a value, which a
        // function returning the window cannot do.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }
    // Types the name and password and presses F1 in the password box.
    void attempt(login *window, const QString &name, const QString &password)
    {
        // The name is set as free text and not picked by index, so names missing from the list can
        // be tried too.
        window->A1->setEditText(name);
        window->A2->setText(password);
        QTest::keyClick(window->A2, Qt::Key_F1);
    }
    QStringList grid()
    {
        QStringList rows;
        // This loads INICIO when it is not there yet, so a test that expects it to be absent has
        // to ask Forms::find and must not call this first.
        QTableWidget *g = Forms::get<INICIO>()->Grid1;
        // Blanks are kept, so a right whose name is two blanks reads "  =Sim".
        for (int r = 0; r < g->rowCount(); ++r) rows << g->item(r, 0)->text() + QLatin1Char('=') + g->item(r, 1)->text();
        return rows;
    }
};

TEST_F(LoginTest, lists_every_employee_name_in_order_duplicates_included)
{
    // Stored out of alphabetical order and with JOSÉ under two codes, so neither the order of the
    // table nor a list without duplicates would match.
    addEmployee(QStringLiteral("0002"), QStringLiteral("MARIA"));
    addEmployee(QStringLiteral("0001"), QStringLiteral("JOSÉ"));
    addEmployee(QStringLiteral("0003"), QStringLiteral("ANA"));
    addEmployee(QStringLiteral("0004"), QStringLiteral("JOSÉ"));
    login *window = open();
    QStringList items;
    for (int i = 0; i < window->A1->count(); ++i) items << window->A1->itemText(i);
    EXPECT_EQ(items, (QStringList{"ANA", "JOSÉ", "JOSÉ", "MARIA"}));
    EXPECT_TRUE(window->A1->isEnabled());
    EXPECT_EQ(window->Soft->text(), QStringLiteral("Software de Gestão Tolvane"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Acesso"));
}

TEST_F(LoginTest, granted_rows_reach_the_main_window_in_stored_order)
{
    // Three of the five rows pass. "Não" is left out, and so is "sim", because only the exact
    // spelling "Sim" grants a right here. A blank name does not keep a row out, and sorting by
    // name would move it to the front.
    addUser(QStringLiteral("ANA"), QStringLiteral("segredo"),
            {{QStringLiteral("Caixa"), QStringLiteral("Sim")},
             {QStringLiteral("Agenda"), QStringLiteral("Não")},
             {QStringLiteral("  "), QStringLiteral("Sim")},
             {QStringLiteral("Cadastro de clientes"), QStringLiteral("Sim")},
             {QStringLiteral("Site"), QStringLiteral("sim")}});
    login *window = open();
    attempt(window, QStringLiteral("ANA"), QStringLiteral("segredo"));

    EXPECT_TRUE(dialogs->messages().isEmpty());
    // Forms::find and not get, which would load the window itself and hide that the login had not
    // done so.
    INICIO *main = Forms::find<INICIO>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(grid(), (QStringList{"Caixa=Sim", "  =Sim", "Cadastro de clientes=Sim"}));
    EXPECT_EQ(main->nomeuse->text(), QStringLiteral("ANA"));
    EXPECT_EQ(Session::current().user, QStringLiteral("ANA"));
    EXPECT_EQ(Forms::find<login>(), nullptr);  // the login is unloaded
}

TEST_F(LoginTest, a_password_in_other_capitals_and_a_name_typed_in_small_letters_are_accepted)
{
    addUserWith(QStringLiteral("ANA"), QStringLiteral("Segredo"), {QStringLiteral("Caixa")});
    login *window = open();
    attempt(window, QStringLiteral("ana"), QStringLiteral("sEGREDO"));
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_EQ(Session::current().user, QStringLiteral("ANA"));  // the stored spelling
    EXPECT_EQ(Session::current().granted, QStringList{QStringLiteral("Caixa")});
}

TEST_F(LoginTest, refused_attempts_say_the_same_and_keep_the_main_window_hidden)
{
    addUserWith(QStringLiteral("ANA"), QStringLiteral("segredo"), {QStringLiteral("Caixa")});
    addUserWith(QStringLiteral("NADA"), QStringLiteral("segredo"), {});
    // BETO and CAIO give the right password and hold a granted right, so the block on their
    // employee record is the only ground for refusing them.
    addUserWith(QStringLiteral("BETO"), QStringLiteral("segredo"), {QStringLiteral("Caixa")});
    addEmployee(QStringLiteral("0001"), QStringLiteral("BETO"), QStringLiteral("BLOQUEADO"));
    addUserWith(QStringLiteral("CAIO"), QStringLiteral("segredo"), {QStringLiteral("Caixa")});
    // The employee is matched to the user by name whatever the case, caio for CAIO, and neither
    // small letters nor the blank in front of "bloqueado" lifts the block.
    addEmployee(QStringLiteral("0002"), QStringLiteral("caio"), QStringLiteral(" bloqueado"));
    const struct {
        const char *name, *password, *why;
    } cases[] = {
        {"ANA", "errada", "wrong password"},
        {"NINGUEM", "segredo", "unknown user"},
        {"NADA", "segredo", "every row Não"},
        {"BETO", "segredo", "blocked employee"},
        {"CAIO", "segredo", "blocked in small letters"},
    };
    login *window = open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // Emptied for each case, so the single box counted below belongs to this attempt.
        dialogs->clear();
        dialogs->answer(Dialogs::Answer::Ok);
        attempt(window, QString::fromUtf8(c.name), QString::fromUtf8(c.password));
        // The test stops here if no box came, because last() below must not be called on an empty
        // list.
        ASSERT_EQ(dialogs->boxes().size(), 1);
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Usuário ou senha não cadastrado."));
        EXPECT_EQ(dialogs->boxes().last().message.icon, Dialogs::Icon::Information);
        EXPECT_TRUE(window->A2->text().isEmpty());
        EXPECT_TRUE(grid().isEmpty());
        EXPECT_FALSE(Forms::get<INICIO>()->isVisible());
        EXPECT_TRUE(Session::current().granted.isEmpty());
    }
    // A matching user without any granted row stays named in nomeuse.
    EXPECT_EQ(Forms::get<INICIO>()->nomeuse->text(), QString());
    // NADA was also tried in the loop, but the blocked users after it left nomeuse empty, so the
    // attempt is repeated to see the name stay.
    dialogs->answer(Dialogs::Answer::Ok);
    attempt(window, QStringLiteral("NADA"), QStringLiteral("segredo"));
    EXPECT_EQ(Forms::get<INICIO>()->nomeuse->text(), QStringLiteral("NADA"));

    // Esc after refused attempts ends the program although the main window is loaded.
    QTest::keyClick(window, Qt::Key_Escape);
    // The fixture counts the request to quit, so the test run itself goes on.
    EXPECT_EQ(quitCalls, 1);
}

TEST_F(LoginTest, a_missing_name_or_password_is_asked_for_before_anything_is_read)
{
    login *window = open();
    // One answer for each of the two attempts below, since an attempt stops at the first entry it
    // misses.
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::Ok);
    attempt(window, QString(), QStringLiteral("x"));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Selecione o nome do usuário antes."));
    EXPECT_EQ(dialogs->boxes().last().message.icon, Dialogs::Icon::None);
    // After the message the focus goes to the box that still has to be filled, so the user can
    // type at once.
    EXPECT_TRUE(window->A1->lineEdit()->hasFocus());
    attempt(window, QStringLiteral("ANA"), QString());
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Digite a senha antes."));
    EXPECT_TRUE(window->A2->hasFocus());
    EXPECT_EQ(Forms::find<INICIO>(), nullptr);  // the main window is not loaded yet
}

TEST_F(LoginTest, leaving_the_password_box_with_both_filled_logs_in_without_quotes)
{
    addUserWith(QStringLiteral("DAVILA"), QStringLiteral("abc"), {QStringLiteral("Caixa")});
    login *window = open();
    window->A1->lineEdit()->setFocus();
    QTest::keyClicks(window->A1->lineEdit(), QStringLiteral("D'AVILA"));
    window->A2->setFocus();
    // The apostrophe is dropped by the time the focus has left the name, so "D'AVILA" finds the
    // stored DAVILA.
    EXPECT_EQ(window->A1->currentText(), QStringLiteral("DAVILA"));
    // Typed with a double quote inside, the password matches the stored "abc" only if the quote is
    // dropped before the check.
    QTest::keyClicks(window->A2, QStringLiteral("a\"bc"));
    window->A1->lineEdit()->setFocus();  // leaving A2 runs the check
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_EQ(Session::current().user, QStringLiteral("DAVILA"));
}

TEST_F(LoginTest, the_enter_picture_uses_the_password_as_typed)
{
    addUserWith(QStringLiteral("ANA"), QStringLiteral("abc"), {QStringLiteral("Caixa")});
    login *window = open();
    window->A1->setEditText(QStringLiteral("ANA"));
    window->A2->setFocus();
    QTest::keyClicks(window->A2, QStringLiteral("a'bc"));
    // The apostrophe stays this time: "a'bc" is compared as it stands and refused against "abc",
    // while leaving the password box would have dropped it. Hence one answer for the refusal.
    dialogs->answer(Dialogs::Answer::Ok);
    QTest::mouseClick(window->Image2, Qt::LeftButton);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Usuário ou senha não cadastrado."));
}

TEST_F(LoginTest, the_date_format_warning_shows_once_at_the_first_attempt)
{
    addUserWith(QStringLiteral("ANA"), QStringLiteral("abc"), {QStringLiteral("Caixa")});
    // A year of two digits is enough to differ from dd/MM/yyyy, and the warning ends with a date
    // written in this format.
    Locale::setShortDateFormat(QStringLiteral("dd/MM/yy"));
    login *window = open();
    EXPECT_TRUE(dialogs->boxes().isEmpty());  // not before the first attempt
    // Three answers: the warning and the refusal at the first attempt, then the refusal alone at
    // the second.
    for (int i = 0; i < 3; ++i) dialogs->answer(Dialogs::Answer::Ok);
    attempt(window, QStringLiteral("ANA"), QStringLiteral("x"));
    ASSERT_EQ(dialogs->messages().size(), 2);
    EXPECT_EQ(dialogs->messages().first(),
              QStringLiteral("Importante:\nA data do seu computador precisa estar no formato dd/mm/aaaa\n"
                             "Entre no Painel de Controle - Região e Idioma - Configurações - Data e altere para "
                             "dd/mm/aaaa\nO formato atual da data é: 15/03/25"));
    attempt(window, QStringLiteral("ANA"), QStringLiteral("x"));
    EXPECT_EQ(dialogs->messages().size(), 3);  // only the refusal again
}

TEST_F(LoginTest, the_program_keeps_its_own_date_format_under_a_computer_that_is_not_brazilian)
{
    // The tests run under C.UTF-8, whose short date is no dd/mm/yyyy.
    const QLocale computer;
    // The default locale belongs to the whole process, so it is put back when the test ends, also
    // when an ASSERT returns early; later tests would otherwise run under another locale.
    const auto restore = qScopeGuard([computer] { QLocale::setDefault(computer); });
    // If the computer already used this format, the checks below would pass even for a program
    // that simply copied it.
    ASSERT_NE(computer.dateFormat(QLocale::ShortFormat), QStringLiteral("dd/MM/yyyy"));
    Locale::setShortDateFormat(QString());
    Locale::setLongDateFormat(QString());
    Locale::useBrazilianPortuguese();
    EXPECT_EQ(Locale::shortDateFormat(), QStringLiteral("dd/MM/yyyy"));
    // The fifth of March tells day and month apart, as swapping them would give 03/05/2025, and it
    // also shows that single digits get a leading zero.
    EXPECT_EQ(Locale::shortDate(QDate(2025, 3, 5)), QStringLiteral("05/03/2025"));
    EXPECT_EQ(Locale::longDate(QDate(2025, 3, 5)), QStringLiteral("quarta-feira, 5 de março de 2025"));

    addUserWith(QStringLiteral("ANA"), QStringLiteral("abc"), {QStringLiteral("Caixa")});
    login *window = open();
    dialogs->answer(Dialogs::Answer::Ok);
    attempt(window, QStringLiteral("ANA"), QStringLiteral("x"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Usuário ou senha não cadastrado.")});  // no date warning
}

TEST_F(LoginTest, closing_the_login_ends_the_program)
{
    login *window = open();
    // No attempt has loaded INICIO here, unlike before the Esc key above, and the program still
    // has to end with one request to quit.
    window->close();
    EXPECT_EQ(quitCalls, 1);
}

TEST_F(LoginTest, the_help_picture_starts_the_help_program_and_says_so_when_it_is_missing)
{
    login *window = open();
    dialogs->answer(Dialogs::Answer::Ok);
    QTest::mouseClick(window->Image5, Qt::LeftButton);
    // The help program is not in the folder yet, so nothing may be started, and the message names
    // the full path that was tried.
    EXPECT_TRUE(shell->calls.isEmpty());
    EXPECT_EQ(dialogs->lastMessage(),
              QStringLiteral("Não foi possível abrir o programa %1.").arg(QDir(folder()).filePath(QStringLiteral("Sokrel.exe"))));
    dialogs->clear();
    // The message spells the name with a capital S while this file has a small one, so the search
    // must ignore case even where the file system does not, and pass on the name found on disk. An
    // empty file will do, as the shell of the fixture only records the call.
    QFile help(QDir(folder()).filePath(QStringLiteral("sokrel.exe")));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    QTest::mouseClick(window->Image5, Qt::LeftButton);
    // Checked with ASSERT because calls[0] below needs an entry to exist.
    ASSERT_EQ(shell->calls.size(), 1);
    EXPECT_EQ(shell->calls[0].target, help.fileName());
    EXPECT_TRUE(shell->calls[0].minimized);
    EXPECT_TRUE(dialogs->boxes().isEmpty());
}
} // namespace
