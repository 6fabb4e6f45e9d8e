/*
 * Drives the employee window as a user would, by filling boxes and clicking buttons, then checks
 * the form, the messages and the stored rows. Employees live in SALA_SALA and login rights in
 * a5us_a1; the two are tied by the employee's name, so renaming and deleting must keep both in
 * step. Dialog answers are queued before the click that raises them, in the order the dialogs
 * appear. The later tests guard one rule across both windows: some employee who is not blocked
 * must keep the administration right.
 */
#include "CoreFixture.h"

#include "core/Employees.h"
#include "core/Forms.h"
#include "core/SALACAD.h"
#include "core/Session.h"
#include "core/uso.h"
#include "platform/Modal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {
class EmployeesTest : public CoreTest {
protected:
    // Waits until the window is exposed, because the focus and mouse tests need a window that is
    // really on screen.
    SALACAD *open()
    {
        SALACAD *form = Forms::get<SALACAD>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        return form;
    }
    // A column name cannot be a bound parameter, so it is put into the SQL text in quotes, while
    // the code is bound. A missing row and a NULL both come back as an empty string.
    QString stored(const QString &column, const QString &code)
    {
        return db().scalar(QStringLiteral("SELECT \"%1\" FROM SALA_SALA WHERE X1 = ?").arg(column), {code}).toString();
    }
    // The click returns only after its message was answered, so the Ok has to be queued first.
    // This serves saves that show a single message.
    void saveClick(SALACAD *form)
    {
        dialogs->answer(Dialogs::Answer::Ok);
        form->Command16->click();
    }
    // Loading goes by the text in the name box, not by a list selection, so a name that is not in
    // the list can be tried too.
    void load(SALACAD *form, const QString &name)
    {
        form->X2->setEditText(name);
        form->Command17->click();
    }
};

TEST_F(EmployeesTest, codes_are_four_digits_highest_plus_one)
{
    EXPECT_EQ(open()->X1->text(), QStringLiteral("0001"));
    // The form is dropped so that the next open works out its code from the rows added below.
    Forms::unloadAll();
    addEmployee(QStringLiteral("0001"), QStringLiteral("ANA"));
    addEmployee(QStringLiteral("0007"), QStringLiteral("BETO"));
    SALACAD *form = open();
    // The highest code counts, not the first gap: with 0001 and 0007 stored the proposal is 0008,
    // and 0002 to 0006 stay unused. Asking for a new employee again proposes 0008 once more, as
    // nothing was stored in between.
    EXPECT_EQ(form->X1->text(), QStringLiteral("0008"));
    form->Command8->click();
    EXPECT_EQ(form->X1->text(), QStringLiteral("0008"));
}

TEST_F(EmployeesTest, a_new_employee_is_stored_with_the_defaults)
{
    SALACAD *form = open();
    EXPECT_EQ(form->X9->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form->X11->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form->X4->currentText(), QStringLiteral("ATIVO"));
    form->X2->setEditText(QStringLiteral("CARLA"));
    form->X3->setText(QStringLiteral("Vendedora"));
    saveClick(form);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada com sucesso."));
    EXPECT_EQ(stored(QStringLiteral("X2"), QStringLiteral("0001")), QStringLiteral("CARLA"));
    EXPECT_EQ(stored(QStringLiteral("X4"), QStringLiteral("0001")), QStringLiteral("ATIVO"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT X9 FROM SALA_SALA")).toDouble(), 0.0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT X11 FROM SALA_SALA")).toDouble(), 0.0);
    // The date was left empty and is stored as no value, not as an empty text or a default date.
    EXPECT_FALSE(db().scalar(QStringLiteral("SELECT X10 FROM SALA_SALA")).isValid());

    // An emptied commission is stored as zero; the salary keeps its amount.
    form->X9->clear();
    // Amounts are read with a dot for thousands and a comma for decimals, so 1.250,50 is stored as
    // 1250.5.
    form->X11->setText(QStringLiteral("1.250,50"));
    saveClick(form);
    EXPECT_EQ(count(QStringLiteral("SALA_SALA")), 1);  // the same employee, edited
    EXPECT_FALSE(form->X9->isBlank());
    EXPECT_EQ(form->X9->text(), QStringLiteral("0,00"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT X11 FROM SALA_SALA")).toDouble(), 1250.5);
}

TEST_F(EmployeesTest, an_empty_name_writes_nothing)
{
    SALACAD *form = open();
    // One answer for each of the three clicks below. The messages are compared as a list, so their
    // order counts as well.
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command16->click();
    form->Command11->click();
    form->Command1->click();
    EXPECT_EQ(dialogs->messages(), (QStringList{QStringLiteral("O campo [Nome], não pode ficar em branco."),
                                                QStringLiteral("Faça a busca do cadastro para depois excluir."),
                                                QStringLiteral("O campo [Nome], não pode ficar em branco.")}));
    EXPECT_EQ(count(QStringLiteral("SALA_SALA")), 0);
}

TEST_F(EmployeesTest, loading_by_name_fills_the_form_and_an_emptied_date_keeps_the_stored_one)
{
    insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X1"), QStringLiteral("0003")},
                                          {QStringLiteral("X2"), QStringLiteral("DIEGO")},
                                          {QStringLiteral("X4"), QStringLiteral("BLOQUEADO")},
                                          {QStringLiteral("X9"), QStringLiteral("5")},
                                          {QStringLiteral("X10"), QStringLiteral("02/01/2020")},
                                          {QStringLiteral("X11"), QStringLiteral("1500")},
                                          {QStringLiteral("X18"), QStringLiteral("Recife")}});
    SALACAD *form = open();
    // The name is found whatever its letter case: the stored row is DIEGO.
    load(form, QStringLiteral("diego"));
    EXPECT_EQ(form->X1->text(), QStringLiteral("0003"));
    EXPECT_EQ(form->X4->currentText(), QStringLiteral("BLOQUEADO"));
    EXPECT_EQ(form->X9->text(), QStringLiteral("5,00"));
    EXPECT_EQ(form->X10->text(), QStringLiteral("02/01/2020"));
    EXPECT_EQ(form->X11->text(), QStringLiteral("1.500,00"));
    EXPECT_EQ(form->X18->text(), QStringLiteral("Recife"));

    form->X10->clear();
    saveClick(form);
    // The day comes first on the form and the stored text is year first, so 02/01/2020 is 2
    // January and reads back as 2020-01-02.
    EXPECT_EQ(stored(QStringLiteral("X10"), QStringLiteral("0003")), QStringLiteral("2020-01-02"));

    // An unknown name changes nothing on the form.
    load(form, QStringLiteral("NINGUEM"));
    EXPECT_EQ(form->X1->text(), QStringLiteral("0003"));
    EXPECT_EQ(form->X18->text(), QStringLiteral("Recife"));
}

TEST_F(EmployeesTest, leaving_the_admission_date_keeps_only_a_real_date)
{
    SALACAD *form = open();
    // 31 February does not exist and 1503 has no year, so both are emptied; 15032025 is complete
    // and gets its separators. Only digits are typed.
    const struct {
        const char *typed, *kept;
    } cases[] = {{"31022020", ""}, {"1503", ""}, {"15032025", "15/03/2025"}};
    for (const auto &c : cases) {
        form->X10->setFocus();
        form->X10->clear();
        QTest::keyClicks(form->X10, QString::fromLatin1(c.typed));
        // Moving the focus away is what triggers the check, so the field must have had the focus
        // before.
        form->X3->setFocus();
        // An emptied date box may still show its two separators, which counts as empty here.
        EXPECT_EQ(form->X10->text() == QStringLiteral("//") ? QString() : form->X10->text(), QString::fromLatin1(c.kept))
            << c.typed;
    }
}

TEST_F(EmployeesTest, renaming_an_employee_moves_the_users_rights)
{
    addEmployee(QStringLiteral("0001"), QStringLiteral("ANA"));
    addUserWith(QStringLiteral("ANA"), QStringLiteral("x"), {QStringLiteral("Caixa")});
    SALACAD *form = open();
    load(form, QStringLiteral("ANA"));
    form->X2->setEditText(QStringLiteral("ANA PAULA"));
    saveClick(form);
    EXPECT_EQ(stored(QStringLiteral("X2"), QStringLiteral("0001")), QStringLiteral("ANA PAULA"));
    // Rights are found by name, so none may stay under the old one. The login below with the
    // unchanged password shows that the password moved along with the rights.
    EXPECT_EQ(count(QStringLiteral("a5us_a1"), QStringLiteral("a1 = 'ANA'")), 0);
    EXPECT_EQ(Permissions::check(db(), QStringLiteral("ANA PAULA"), QStringLiteral("x")).granted,
              QStringList{QStringLiteral("Caixa")});
}

TEST_F(EmployeesTest, a_proposed_code_taken_meanwhile_gives_way_to_the_next)
{
    SALACAD *form = open();
    EXPECT_EQ(form->X1->text(), QStringLiteral("0001"));
    // The code on the open form is only a proposal and reserves nothing. When 0001 is taken before
    // the save, the new employee gets 0002 and the other row is not overwritten.
    addEmployee(QStringLiteral("0001"), QStringLiteral("OUTRO"));  // another workstation
    form->X2->setEditText(QStringLiteral("NOVA"));
    saveClick(form);
    EXPECT_EQ(form->X1->text(), QStringLiteral("0002"));
    EXPECT_EQ(stored(QStringLiteral("X2"), QStringLiteral("0001")), QStringLiteral("OUTRO"));
    EXPECT_EQ(stored(QStringLiteral("X2"), QStringLiteral("0002")), QStringLiteral("NOVA"));
}

TEST_F(EmployeesTest, deleting_removes_the_employee_and_the_rights_of_the_name)
{
    addEmployee(QStringLiteral("0002"), QStringLiteral("BETO"));
    addEmployee(QStringLiteral("0001"), QStringLiteral("ZECA"));
    addUserWith(QStringLiteral("BETO"), QStringLiteral("x"), {QStringLiteral("Caixa")});
    SALACAD *form = open();
    load(form, QStringLiteral("BETO"));
    dialogs->answer(Dialogs::Answer::Yes);
    form->Command11->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Confirma exclusão?"));
    EXPECT_EQ(count(QStringLiteral("SALA_SALA"), QStringLiteral("X2 = 'BETO'")), 0);
    EXPECT_EQ(count(QStringLiteral("a5us_a1")), 0);
    // Then a new employee: the next code, the lists ordered by code.
    EXPECT_EQ(form->X1->text(), QStringLiteral("0002"));
    EXPECT_TRUE(form->X2->currentText().isEmpty());
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->Grid1->item(0, 1)->text(), QStringLiteral("ZECA"));
}

TEST_F(EmployeesTest, deleting_a_shared_name_warns_that_its_rights_go_too)
{
    addEmployee(QStringLiteral("0001"), QStringLiteral("JOSÉ"));
    addEmployee(QStringLiteral("0002"), QStringLiteral("JOSÉ"));
    // Both employees share this single set of rights, so deleting either one would take the login
    // from the other. That is why the question carries the extra warning.
    addUserWith(QStringLiteral("JOSÉ"), QStringLiteral("x"), {QStringLiteral("Caixa")});
    SALACAD *form = open();
    load(form, QStringLiteral("JOSÉ"));
    dialogs->answer(Dialogs::Answer::No);
    form->Command11->click();
    EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("Confirma exclusão?\n\nAtenção: outro funcionário")));
    EXPECT_EQ(count(QStringLiteral("SALA_SALA")), 2);
    // A user has one row for each permission in the list, granted or not, so 53 rows mean that the
    // set is untouched.
    EXPECT_EQ(count(QStringLiteral("a5us_a1")), 53);
}

TEST_F(EmployeesTest, deleting_the_last_administrator_is_refused)
{
    addEmployee(QStringLiteral("0001"), QStringLiteral("ADM"));
    addUserWith(QStringLiteral("ADM"), QStringLiteral("x"), {Permissions::administration});
    SALACAD *form = open();
    load(form, QStringLiteral("ADM"));
    // The refusal comes after the confirmation, so two answers are needed: Yes to the question, Ok
    // to the refusal. Employee and rights must both still be there afterwards.
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command11->click();
    EXPECT_EQ(dialogs->lastMessage(), Permissions::lastAdministratorMessage());
    EXPECT_EQ(count(QStringLiteral("SALA_SALA")), 1);
    EXPECT_EQ(count(QStringLiteral("a5us_a1")), 53);
}

TEST_F(EmployeesTest, the_search_grid_lists_by_name_and_a_double_click_loads_the_row)
{
    addEmployee(QStringLiteral("0001"), QStringLiteral("ZECA"));
    addEmployee(QStringLiteral("0002"), QStringLiteral("ANA"), QStringLiteral("BLOQUEADO"));
    SALACAD *form = open();
    form->SSTab1->setCurrentIndex(1);
    ASSERT_EQ(form->Grid1->rowCount(), 2);
    // Sorted by name, ANA with code 0002 stands above ZECA with 0001, so code order would fail
    // here.
    EXPECT_EQ(form->Grid1->item(0, 0)->text(), QStringLiteral("0002"));
    EXPECT_EQ(form->Grid1->item(0, 2)->text(), QStringLiteral("BLOQUEADO"));
    // Lets pending events run, so that the grid has its final layout before the position of the
    // row is measured.
    QTest::qWait(0);
    const QPointF at = form->Grid1->visualItemRect(form->Grid1->item(1, 1)).center();
    // A real double click reaches a widget as press, release, double click and release. The events
    // go to the viewport because the item rectangle is in its coordinates.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        // On a release the button is named as the cause but no longer counts as held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, form->Grid1->viewport()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(form->Grid1->viewport(), &event);
    }
    EXPECT_EQ(form->SSTab1->currentIndex(), 0);
    EXPECT_EQ(form->X2->currentText(), QStringLiteral("ZECA"));
    EXPECT_EQ(form->X1->text(), QStringLiteral("0001"));
}

TEST_F(EmployeesTest, permissions_open_modally_with_the_employees_name)
{
    SALACAD *form = open();
    form->X2->setEditText(QStringLiteral("CARLA"));
    // Without the permissions' own permission the button does nothing.
    bool opened = false;
    onModal([&](QDialog &) { opened = true; });
    form->Command1->click();
    EXPECT_FALSE(opened);
    // No window opened, so the handler was never used. It is removed before the next one is set,
    // as it refers to a local variable of this test.
    Modal::setDriver(nullptr);

    Session::current().granted << QStringLiteral("Cadastro de permissões");
    QString shownName;
    bool modal = false;
    onModal([&](QDialog &dialog) {
        // The cast is unchecked and relies on Command1 opening this window and no other. The
        // values are copied here, while the window is open, and compared after the click.
        auto &window = static_cast<uso &>(dialog);
        shownName = window.A1->currentText();
        modal = window.isModal();
    });
    form->Command1->click();
    EXPECT_EQ(shownName, QStringLiteral("CARLA"));
    EXPECT_TRUE(modal);
}
} // namespace

namespace {
// An unnamed namespace reopened in the same source file is the same namespace, so the fixture
// above is visible here.
TEST_F(EmployeesTest, every_route_that_would_lock_everyone_out_of_the_rights_window_is_refused)
{
    const QString admin = Permissions::administration;
    addEmployee(QStringLiteral("0001"), QStringLiteral("ADM"));
    // OUTRO holds the administration right too, but is blocked, and small letters count as
    // blocked. ADM is therefore the only usable administrator. BIA is blocked and has no rights,
    // which makes her name the target for the rename.
    addEmployee(QStringLiteral("0002"), QStringLiteral("OUTRO"), QStringLiteral("bloqueado"));
    addEmployee(QStringLiteral("0003"), QStringLiteral("BIA"), QStringLiteral("BLOQUEADO"));
    addUserWith(QStringLiteral("ADM"), QStringLiteral("adm"), {admin});
    addUserWith(QStringLiteral("OUTRO"), QStringLiteral("x"), {admin});  // blocked: his right opens nothing
    const auto refused = [this](const char *route) {
        EXPECT_EQ(dialogs->lastMessage(), Permissions::lastAdministratorMessage()) << route;
        // Clearing the messages keeps one route's refusal from satisfying the check of the next.
        // Each employee route also loads ADM afresh, because the refused edit is still on the
        // form.
        dialogs->clear();
    };

    // 1. The last usable administrator saved as blocked, typed in small letters.
    SALACAD *form = open();
    load(form, QStringLiteral("ADM"));
    form->X4->setEditText(QStringLiteral("bloqueado"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command16->click();
    refused("blocked");
    EXPECT_EQ(stored(QStringLiteral("X4"), QStringLiteral("0001")), QStringLiteral("ATIVO"));

    // 2. The last usable administrator renamed to a blocked employee's name.
    load(form, QStringLiteral("ADM"));
    // The rights would follow the name to BIA, whose status is blocked, and then nobody could use
    // them.
    form->X2->setEditText(QStringLiteral("BIA"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command16->click();
    refused("renamed");
    EXPECT_EQ(stored(QStringLiteral("X2"), QStringLiteral("0001")), QStringLiteral("ADM"));
    // The whole set stays under the old name, so a refused rename leaves no rights half moved.
    EXPECT_EQ(storedNames(QStringLiteral("ADM")).size(), 53);

    // 3. The employee deleted.
    load(form, QStringLiteral("ADM"));
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command11->click();
    refused("employee deleted");

    // 4. His own right taken away, and his rights deleted, in the rights window.
    uso *rights = Forms::get<uso>();
    rights->show();
    rights->A1->setEditText(QStringLiteral("ADM"));
    // Takes away all rights on the window only; nothing is stored until the save below, which is
    // where the refusal comes.
    rights->Command1->click();  // "Não todos"
    dialogs->answer(Dialogs::Answer::Ok);
    rights->Command27->click();
    refused("right removed");
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    rights->Command11->click();
    refused("rights deleted");

    // Nothing changed: the administrator still logs in with his right.
    EXPECT_TRUE(Permissions::check(db(), QStringLiteral("ADM"), QStringLiteral("adm")).granted.contains(admin));
    // The password is right, yet no user comes back: a blocked employee cannot log in, which is
    // why his right does not count.
    EXPECT_TRUE(Permissions::check(db(), QStringLiteral("OUTRO"), QStringLiteral("x")).user.isEmpty());
    EXPECT_EQ(count(QStringLiteral("SALA_SALA")), 3);

    // Once OUTRO is active again, ADM may be blocked.
    load(form, QStringLiteral("OUTRO"));
    form->X4->setEditText(QStringLiteral("ativo"));
    saveClick(form);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada com sucesso."));
    EXPECT_EQ(stored(QStringLiteral("X4"), QStringLiteral("0002")), QStringLiteral("ATIVO"));  // as listed
    load(form, QStringLiteral("ADM"));
    // Mixed case and a trailing blank are accepted, and the status is stored in the list's own
    // spelling. The save goes through now because OUTRO, active again, is an administrator who can
    // log in.
    form->X4->setEditText(QStringLiteral("Bloqueado "));
    saveClick(form);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada com sucesso."));
    EXPECT_EQ(stored(QStringLiteral("X4"), QStringLiteral("0001")), QStringLiteral("BLOQUEADO"));
    EXPECT_EQ(form->X4->currentText(), QStringLiteral("BLOQUEADO"));
}
} // namespace
