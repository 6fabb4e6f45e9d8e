/*
 * Drives the user rights window, uso, with mouse events and checks what ends up in a5us_a1. A user
 * is stored there as 53 rows, one for each entry of Permissions::names() in that order, with a
 * flag and the same password hash on all of them. The tests set the window's fields, queue the
 * answers for the boxes a click will open, click, and then compare the table or the grid. Queued
 * answers are used in order, so their number and sequence must match the boxes.
 */
#include "CoreFixture.h"

#include "core/Forms.h"
#include "core/Session.h"
#include "core/uso.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {
// The right to edit rights. The last-administrator test counts the users who hold it, and it must
// be spelled exactly as in Permissions::names().
const QString admin = QStringLiteral("Cadastro de permissões");

class PermissionsTest : public CoreTest {
protected:
    uso *open()
    {
        uso *window = Forms::get<uso>();
        window->show();
        // The window must be on screen before cells can be located and clicked. EXPECT is used
        // because ASSERT can't appear in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }
    void doubleClick(uso *window, int row)
    {
        QTableWidget *grid = window->Grid1;
        // Cell positions are relative to the viewport, so a row further down the 53 has to be
        // scrolled into view first, or the point would fall outside it.
        grid->scrollToItem(grid->item(row, 1));
        const QPointF at = grid->visualItemRect(grid->item(row, 1)).center();
        const QPointF global = grid->viewport()->mapToGlobal(at);
        // Press, release, then the double click itself, as the window system sends them.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            // On a release the left button is the one that changed but is no longer held, so the
            // set of held buttons is empty.
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
            // Item views take their mouse events through the viewport, not through the table
            // widget itself.
            QCoreApplication::sendEvent(grid->viewport(), &event);
        }
    }
    QStringList flags(const QString &user)
    {
        QStringList result;
        for (const Permissions::Row &row : Permissions::rowsOf(db(), user)) result << row.flag;
        return result;
    }
    QString hashOf(const QString &user)
    {
        // One row is enough, since all rows of a user carry the same hash; the saving test checks
        // that.
        return db().scalar(QStringLiteral("SELECT a2 FROM a5us_a1 WHERE a1 = ? LIMIT 1"), {user}).toString();
    }
};

TEST_F(PermissionsTest, the_list_holds_46_names_and_7_separators_ending_with_one)
{
    const QStringList &names = Permissions::names();
    ASSERT_EQ(names.size(), 53);
    // Separators are entries of two spaces and take up an index like the names do. The row numbers
    // used in the other tests, such as 20 for "Caixa" and 23 for "Bancos", therefore include them.
    EXPECT_EQ(names.count(QStringLiteral("  ")), 7);
    EXPECT_EQ(names.first(), QStringLiteral("Cadastro de funcionários"));
    EXPECT_EQ(names.last(), QStringLiteral("  "));
    EXPECT_EQ(names[names.size() - 2], QStringLiteral("Site"));
    EXPECT_EQ(names[7], QStringLiteral("  "));  // after "Cadastro de estoque"
    EXPECT_EQ(names[6], QStringLiteral("Cadastro de estoque"));
}

TEST_F(PermissionsTest, has_permission_compares_whole_names_exactly)
{
    // "Caixa-Apaga" begins with "Caixa", so a prefix or substring match would wrongly grant the
    // shorter name. "agenda" differs from a granted name in case alone and must fail too.
    Session::current().granted = {QStringLiteral("Caixa-Apaga"), QStringLiteral("Agenda")};
    EXPECT_FALSE(HasPermission(QStringLiteral("Caixa")));
    EXPECT_FALSE(HasPermission(QStringLiteral("agenda")));
    EXPECT_TRUE(HasPermission(QStringLiteral("Agenda")));
    EXPECT_TRUE(HasPermission(QStringLiteral("Caixa-Apaga")));
}

TEST_F(PermissionsTest, saving_a_user_stores_every_row_in_order_with_a_hashed_password)
{
    uso *window = open();
    window->A1->setEditText(QStringLiteral("ANA"));
    window->A2->setText(QStringLiteral("Segredo1"));
    // A freshly opened window has all flags at "Sim", so one double click is enough to get "Não".
    doubleClick(window, 2);  // "Cadastro de clientes" -> Não
    dialogs->answer(Dialogs::Answer::Ok);
    QTest::mouseClick(window->Command16, Qt::LeftButton);

    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada."));
    EXPECT_EQ(storedNames(QStringLiteral("ANA")), Permissions::names());
    // Separator rows are stored with a flag as well, so all 53 positions are compared and just
    // index 2 differs.
    QStringList expected(53, QStringLiteral("Sim"));
    expected[2] = QStringLiteral("Não");
    EXPECT_EQ(flags(QStringLiteral("ANA")), expected);
    // One hash for every row; the password itself is nowhere in the table.
    EXPECT_EQ(count(QStringLiteral("a5us_a1"), QStringLiteral("a2 = ?"), {hashOf(QStringLiteral("ANA"))}), 53);
    // The prefix is how an encoded Argon2id hash names its algorithm.
    EXPECT_TRUE(hashOf(QStringLiteral("ANA")).startsWith(QStringLiteral("$argon2id$")));
    EXPECT_EQ(count(QStringLiteral("a5us_a1"), QStringLiteral("a2 LIKE '%segredo1%'")), 0);
    // The password was typed as "Segredo1" and matches "SEGREDO1", so letter case doesn't count.
    EXPECT_TRUE(Permissions::passwordMatches(hashOf(QStringLiteral("ANA")), QStringLiteral("SEGREDO1")));
}

TEST_F(PermissionsTest, double_click_turns_the_flag_over)
{
    uso *window = open();
    // Two values outside the usual pair: an empty flag is turned into "Sim", while an unknown word
    // is left alone.
    window->Grid1->item(0, 1)->setText(QString());
    window->Grid1->item(1, 1)->setText(QStringLiteral("talvez"));
    // The cases run in sequence on one grid, so their order matters. Row 0 goes from empty to
    // "Sim", "Não" and "Sim" again, each click starting from the previous result.
    const struct {
        int row;
        const char *after;
    } cases[] = {{0, "Sim"}, {0, "Não"}, {0, "Sim"}, {1, "talvez"}, {2, "Não"}};
    for (const auto &c : cases) {
        doubleClick(window, c.row);
        EXPECT_EQ(window->Grid1->item(c.row, 1)->text(), QString::fromUtf8(c.after)) << c.row;
    }
}

TEST_F(PermissionsTest, missing_name_or_password_writes_nothing)
{
    uso *window = open();
    // Three clicks follow and each opens one box, so three answers are queued.
    for (int i = 0; i < 3; ++i) dialogs->answer(Dialogs::Answer::Ok);
    QTest::mouseClick(window->Command16, Qt::LeftButton);
    QTest::mouseClick(window->Command27, Qt::LeftButton);
    // With the name now given, the same button gets past the first check and stops at the
    // password.
    window->A1->setEditText(QStringLiteral("NOVO"));
    QTest::mouseClick(window->Command16, Qt::LeftButton);
    EXPECT_EQ(dialogs->messages(), (QStringList{QStringLiteral("O campo [Evento], não pode ficar em branco."),
                                                QStringLiteral("Consulte o usuário para depois alterar."),
                                                QStringLiteral("O campo [Senha], não pode ficar em branco.")}));
    EXPECT_EQ(count(QStringLiteral("a5us_a1")), 0);
}

TEST_F(PermissionsTest, search_shows_the_rights_but_never_the_password_and_an_empty_password_keeps_it)
{
    // ADM keeps the right to edit rights, so changing ANA still leaves an administrator and the
    // refusal for the last one doesn't apply.
    addUserWith(QStringLiteral("ADM"), QStringLiteral("adm"), {admin});
    addUserWith(QStringLiteral("ANA"), QStringLiteral("velha"), {QStringLiteral("Caixa")});
    const QString oldHash = hashOf(QStringLiteral("ANA"));
    uso *window = open();
    window->A1->setEditText(QStringLiteral("ANA"));
    QTest::mouseClick(window->Command6, Qt::LeftButton);
    EXPECT_TRUE(window->A2->text().isEmpty());
    ASSERT_EQ(window->Grid1->rowCount(), 53);
    EXPECT_EQ(window->Grid1->item(20, 0)->text(), QStringLiteral("Caixa"));
    EXPECT_EQ(window->Grid1->item(20, 1)->text(), QStringLiteral("Sim"));

    doubleClick(window, 23);  // grant "Bancos"
    dialogs->answer(Dialogs::Answer::Ok);
    QTest::mouseClick(window->Command27, Qt::LeftButton);
    // The password field is still empty from the search, so the change stores the new flag and
    // keeps the old hash. The old password then opens both rights, listed in the order of the
    // names, not of granting.
    EXPECT_EQ(hashOf(QStringLiteral("ANA")), oldHash);
    EXPECT_EQ(Permissions::check(db(), QStringLiteral("ANA"), QStringLiteral("velha")).granted,
              (QStringList{QStringLiteral("Caixa"), QStringLiteral("Bancos")}));

    window->A2->setText(QStringLiteral("nova"));
    dialogs->answer(Dialogs::Answer::Ok);
    QTest::mouseClick(window->Command27, Qt::LeftButton);
    // A failed check is recognised by an empty user. The new password is accepted in capitals, as
    // case is ignored here too.
    EXPECT_TRUE(Permissions::check(db(), QStringLiteral("ANA"), QStringLiteral("velha")).user.isEmpty());
    EXPECT_EQ(Permissions::check(db(), QStringLiteral("ANA"), QStringLiteral("NOVA")).user, QStringLiteral("ANA"));
}

TEST_F(PermissionsTest, a_grid_emptied_by_a_search_is_refilled_before_saving)
{
    uso *window = open();
    window->A1->setEditText(QStringLiteral("NINGUEM"));
    QTest::mouseClick(window->Command6, Qt::LeftButton);
    // Searching for an unknown user empties the grid, so the save below has no rows of its own to
    // store.
    EXPECT_EQ(window->Grid1->rowCount(), 0);
    window->A2->setText(QStringLiteral("x"));
    dialogs->answer(Dialogs::Answer::Ok);
    QTest::mouseClick(window->Command16, Qt::LeftButton);
    EXPECT_EQ(storedNames(QStringLiteral("NINGUEM")), Permissions::names());
    // The refilled rows are all "Não", unlike the "Sim" of a fresh window, so saving after a
    // failed search grants nothing.
    EXPECT_EQ(flags(QStringLiteral("NINGUEM")), QStringList(53, QStringLiteral("Não")));
}

TEST_F(PermissionsTest, nobody_can_take_the_last_right_to_edit_rights)
{
    addUserWith(QStringLiteral("ADM"), QStringLiteral("adm"), {admin});
    uso *window = open();
    window->A1->setEditText(QStringLiteral("ADM"));
    QTest::mouseClick(window->Command1, Qt::LeftButton);  // "Não todos"
    // The button changes the grid alone; the table is untouched until Command27 is clicked.
    EXPECT_EQ(window->rows(), Permissions::allRows(QStringLiteral("Não")));
    dialogs->answer(Dialogs::Answer::Ok);
    QTest::mouseClick(window->Command27, Qt::LeftButton);
    EXPECT_EQ(dialogs->lastMessage(), Permissions::lastAdministratorMessage());
    // The refusal must come before any write: ADM's stored right is still "Sim".
    EXPECT_EQ(count(QStringLiteral("a5us_a1"), QStringLiteral("A4 = ? AND A5 = 'Sim'"), {admin}), 1);

    // Two boxes open here, the question and then the refusal, so Yes must be queued before Ok.
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    QTest::mouseClick(window->Command11, Qt::LeftButton);
    EXPECT_EQ(dialogs->lastMessage(), Permissions::lastAdministratorMessage());
    EXPECT_EQ(count(QStringLiteral("a5us_a1")), 53);

    // With a second administrator the first one may go.
    addUserWith(QStringLiteral("OUTRO"), QStringLiteral("x"), {admin});
    // Just one answer this time, as no refusal follows the question. The window still shows ADM,
    // because the refused actions didn't clear it.
    dialogs->answer(Dialogs::Answer::Yes);
    QTest::mouseClick(window->Command11, Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("a5us_a1"), QStringLiteral("a1 = 'ADM'")), 0);
    EXPECT_TRUE(window->A1->currentText().isEmpty());
}

TEST_F(PermissionsTest, the_user_list_offers_employees_at_load_and_users_after_new)
{
    // The employee isn't a user and the users aren't employees, so the list shows which source
    // filled it. The users are added in reverse order to show that it is sorted.
    addEmployee(QStringLiteral("0001"), QStringLiteral("CARLA"));
    addUserWith(QStringLiteral("BETO"), QStringLiteral("x"), {});
    addUserWith(QStringLiteral("ALICE"), QStringLiteral("x"), {});
    uso *window = open();
    // Reads the list afresh at each call, because Command8 refills it.
    auto items = [window] {
        QStringList list;
        for (int i = 0; i < window->A1->count(); ++i) list << window->A1->itemText(i);
        return list;
    };
    EXPECT_EQ(items(), QStringList{QStringLiteral("CARLA")});
    window->A1->setEditText(QStringLiteral("BETO"));
    window->A2->setText(QStringLiteral("y"));
    QTest::mouseClick(window->Command8, Qt::LeftButton);
    EXPECT_EQ(items(), (QStringList{QStringLiteral("ALICE"), QStringLiteral("BETO")}));
    EXPECT_TRUE(window->A1->currentText().isEmpty());
    EXPECT_TRUE(window->A2->text().isEmpty());
    // Command8 also puts all flags back to "Sim", the state of a newly opened window.
    EXPECT_EQ(window->rows(), Permissions::allRows(QStringLiteral("Sim")));
}

TEST_F(PermissionsTest, declining_the_delete_keeps_the_rows)
{
    addUserWith(QStringLiteral("ANA"), QStringLiteral("x"), {});
    uso *window = open();
    window->A1->setEditText(QStringLiteral("ANA"));
    dialogs->answer(Dialogs::Answer::No);
    QTest::mouseClick(window->Command11, Qt::LeftButton);
    // The question is the last box, so nothing was reported after No, and all 53 rows of the user
    // are still there.
    EXPECT_EQ(dialogs->boxes().last().message.text, QStringLiteral("Confirma exclusão?"));
    EXPECT_EQ(dialogs->boxes().last().message.buttons, Dialogs::Buttons::YesNo);
    EXPECT_EQ(count(QStringLiteral("a5us_a1")), 53);
}
} // namespace
