/*
 * Checks the log of service calls at two levels: the ServiceLog functions against the database,
 * and the cadaten form that works on the same table. The form keeps the code of the open entry,
 * and that decides whether a save changes an entry or adds one; "Novo" and a delete let go of it.
 * The grid stays empty until a search or a save fills it, and openLine takes a row of that grid.
 * Answers to message boxes are queued before the click that asks. Codes are handed out in the
 * order of saving, so the tests can name them in advance.
 */
#include "FocusEvents.h"

#include "core/Grids.h"
#include "customers/ServiceLog.h"
#include "customers/cadaten.h"
#include "support/Fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

class ServiceLogTest : public AppTest {
protected:
    // Builds an entry not yet stored: its first member, the code, is left empty so that
    // ServiceLog::save assigns one. Hour and equipment kind are the same for every entry built
    // here.
    ServiceLog::Entry entry(const QString &customer, const QString &solution, const QString &date = QStringLiteral("10/03/2025"))
    {
        return {{}, customer, date, QStringLiteral("14:00"), QStringLiteral("IMPRESSORA"), solution};
    }
    void save(cadaten &form)
    {
        // One click raises two boxes, so two answers are queued in the order they are used: Yes
        // for the confirmation, Ok for the success message.
        dialogs->answer(Dialogs::Answer::Yes);
        dialogs->answer(Dialogs::Answer::Ok);
        form.Command16->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada."));
    }
};

TEST_F(ServiceLogTest, EntriesAreNumberedAndListedPerCustomer)
{
    EXPECT_EQ(ServiceLog::save(db(), entry(QStringLiteral("BETO"), QStringLiteral("troca de toner"))), QStringLiteral("0000001"));
    // The null string takes the place of the default date 10/03/2025, giving an entry without a
    // date.
    EXPECT_EQ(ServiceLog::save(db(), entry(QStringLiteral("ANA"), QStringLiteral("limpeza"), QString())), QStringLiteral("0000002"));
    EXPECT_EQ(ServiceLog::save(db(), entry(QStringLiteral("beto"), QStringLiteral("cabo novo"))), QStringLiteral("0000003"));

    // One customer's entries in the order they were logged, the name compared ignoring case.
    QStringList solutions;
    for (const ServiceLog::Entry &e : ServiceLog::list(db(), QStringLiteral("Beto"))) solutions << e.solution;
    EXPECT_EQ(solutions, (QStringList{QStringLiteral("troca de toner"), QStringLiteral("cabo novo")}));
    // Every entry, by customer name.
    const QList<ServiceLog::Entry> all = ServiceLog::list(db(), QString());
    ASSERT_EQ(all.size(), 3);
    // ANA was logged second but sorts before both entries of BETO.
    EXPECT_EQ(all[0].customer, QStringLiteral("ANA"));
    // QString treats null and empty as equal, so this holds whichever of the two comes back.
    EXPECT_EQ(all[0].date, QString());  // never typed: stored empty
    EXPECT_EQ(all[0].code, QStringLiteral("0000002"));

    // An entry with a code is changed in place; one deleted meanwhile is stored again.
    ServiceLog::Entry changed = *ServiceLog::byCode(db(), QStringLiteral("0000001"));
    changed.solution = QStringLiteral("toner e cilindro");
    EXPECT_EQ(ServiceLog::save(db(), changed), QStringLiteral("0000001"));
    EXPECT_EQ(ServiceLog::byCode(db(), QStringLiteral("0000001"))->solution, QStringLiteral("toner e cilindro"));
    EXPECT_TRUE(ServiceLog::remove(db(), QStringLiteral("0000001")));
    // The result tells whether a row was removed; the second call finds none.
    EXPECT_FALSE(ServiceLog::remove(db(), QStringLiteral("0000001")));
    // The copy still carries its old code, and the entry returns under it instead of receiving
    // 0000004.
    EXPECT_EQ(ServiceLog::save(db(), changed), QStringLiteral("0000001"));
    EXPECT_EQ(count(ServiceLog::table), 3);

    // February has no 31st: the save throws and the table keeps its three rows.
    EXPECT_THROW(ServiceLog::save(db(), entry(QStringLiteral("ANA"), QStringLiteral("x"), QStringLiteral("31/02/2025"))), ValueError);
    EXPECT_EQ(count(ServiceLog::table), 3);
}

TEST_F(ServiceLogTest, FormOffersCustomersAndEquipmentKinds)
{
    // Customers and kinds are both inserted against the alphabet, so finding ANA and IMPRESSORA at
    // index 0 shows that the lists are sorted.
    insert(QStringLiteral("Cada_CADA"), {{"CODIGO", "00001"}, {"A1", "ZECA"}});
    insert(QStringLiteral("Cada_CADA"), {{"CODIGO", "00002"}, {"A1", "ANA"}});
    insert(QStringLiteral("C22_A1"), {{"A1", "NOTEBOOK"}});
    insert(QStringLiteral("C22_A1"), {{"A1", "IMPRESSORA"}});
    cadaten form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Cadastro de Atendimento ao Cliente"));
    openList(form.A1);
    EXPECT_EQ(form.A1->itemText(0), QStringLiteral("ANA"));
    EXPECT_EQ(form.A1->itemText(1), QStringLiteral("ZECA"));
    EXPECT_EQ(form.A4->itemText(0), QStringLiteral("IMPRESSORA"));
    EXPECT_EQ(form.A4->itemText(1), QStringLiteral("NOTEBOOK"));
    // A QComboBox makes the first item added to an empty list current by itself, so this checks
    // that filling the list leaves no customer chosen.
    EXPECT_EQ(form.A1->currentText(), QString());
    EXPECT_EQ(form.Grid1->rowCount(), 0);  // filled only by a search
    EXPECT_EQ(form.Grid1->horizontalHeaderItem(4)->text(), QStringLiteral("CONTROLE"));
}

TEST_F(ServiceLogTest, SavingLogsTheCallAndListsTheCustomersEntries)
{
    ServiceLog::save(db(), entry(QStringLiteral("ANA"), QStringLiteral("antes")));
    ServiceLog::save(db(), entry(QStringLiteral("BETO"), QStringLiteral("outro cliente")));
    cadaten form;

    // The missing name is refused before the confirmation is asked, so a single answer is enough
    // here.
    form.A1->setEditText(QString());
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("O campo [Nome], não pode ficar em branco."));
    // focusWidget() reports the child chosen for focus inside the form, so the check works without
    // the form being shown.
    EXPECT_EQ(form.focusWidget(), form.A1);

    form.A1->setEditText(QStringLiteral("ANA"));
    dialogs->answer(Dialogs::Answer::No);
    form.Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Confirma lançamento?"));
    // Only the two entries stored at the start: No ended the save before anything was written.
    EXPECT_EQ(count(ServiceLog::table), 2);

    // Typed as bare digits; the stored entry below has the slashes, 14/03/2025.
    form.A2->setText(QStringLiteral("14032025"));
    form.A3->setText(QStringLiteral("0:30"));
    form.A4->setEditText(QStringLiteral("MONITOR"));
    form.A5->setText(QStringLiteral("troca da fonte"));
    save(form);
    EXPECT_EQ(form.nr->text(), QStringLiteral("0000003"));
    // An empty optional compares unequal to an entry, so a missing row is a plain failure here and
    // nothing is dereferenced.
    EXPECT_EQ(ServiceLog::byCode(db(), QStringLiteral("0000003")),
              (ServiceLog::Entry{QStringLiteral("0000003"), QStringLiteral("ANA"), QStringLiteral("14/03/2025"),
                                 QStringLiteral("0:30"), QStringLiteral("MONITOR"), QStringLiteral("troca da fonte")}));
    // The grid follows the customer just saved: code 0000002 belongs to BETO and is left out.
    EXPECT_EQ(Grids::column(form.Grid1, 3), (QStringList{QStringLiteral("antes"), QStringLiteral("troca da fonte")}));
    EXPECT_EQ(Grids::column(form.Grid1, 4), (QStringList{QStringLiteral("0000001"), QStringLiteral("0000003")}));

    // A second save without "Novo" changes the same entry.
    form.A5->setText(QStringLiteral("fonte e cabo"));
    save(form);
    EXPECT_EQ(count(ServiceLog::table), 3);
    EXPECT_EQ(ServiceLog::byCode(db(), QStringLiteral("0000003"))->solution, QStringLiteral("fonte e cabo"));

    // "Novo" starts the next one.
    form.Command8->click();
    // With the code gone, the next save adds 0000004 and leaves 0000003 as it was.
    EXPECT_EQ(form.nr->text(), QString());
    EXPECT_EQ(form.A1->currentText(), QString());
    EXPECT_EQ(form.Grid1->rowCount(), 0);
    EXPECT_EQ(form.focusWidget(), form.A2);
    form.A1->setEditText(QStringLiteral("BETO"));
    save(form);
    EXPECT_EQ(form.nr->text(), QStringLiteral("0000004"));
    // "Novo" emptied the date along with the rest, and saving does not put today's date in its
    // place.
    EXPECT_EQ(ServiceLog::byCode(db(), QStringLiteral("0000004"))->date, QString());
}

TEST_F(ServiceLogTest, SearchOpenAndDelete)
{
    // ZECA is stored first so that the order of codes and the order of names differ: z1 is
    // 0000001, a1 is 0000002, a2 is 0000003.
    ServiceLog::save(db(), entry(QStringLiteral("ZECA"), QStringLiteral("z1")));
    ServiceLog::save(db(), entry(QStringLiteral("ANA"), QStringLiteral("a1"), QStringLiteral("01/02/2025")));
    ServiceLog::save(db(), entry(QStringLiteral("ANA"), QStringLiteral("a2")));
    cadaten form;

    form.Command1->click();  // no customer: every entry by customer name
    EXPECT_EQ(Grids::column(form.Grid1, 3), (QStringList{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("z1")}));
    EXPECT_EQ(form.Grid1->item(0, 0)->text(), QStringLiteral("01/02/2025"));
    // Neighbouring lines have different backgrounds, which keeps long lists readable.
    EXPECT_NE(form.Grid1->item(1, 0)->background(), form.Grid1->item(0, 0)->background());

    // Row 2 shows z1, the entry logged first, so its code must come from the line itself and not
    // from its position.
    form.openLine(2);
    EXPECT_EQ(form.nr->text(), QStringLiteral("0000001"));
    EXPECT_EQ(form.A1->currentText(), QStringLiteral("ZECA"));
    EXPECT_EQ(form.A2->text(), QStringLiteral("10/03/2025"));
    EXPECT_EQ(form.A3->text(), QStringLiteral("14:00"));
    EXPECT_EQ(form.A4->currentText(), QStringLiteral("IMPRESSORA"));
    EXPECT_EQ(form.A5->text(), QStringLiteral("z1"));

    // Leaving the date box with no complete date puts today's date into it.
    form.A2->clear();
    leave(form.A2);
    EXPECT_EQ(form.A2->text(), QStringLiteral("15/03/2025"));

    dialogs->answer(Dialogs::Answer::No);
    form.Command11->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Confirma exclusão?"));
    // After No the entry stays open, which lets the next click delete it without another openLine.
    EXPECT_EQ(count(ServiceLog::table), 3);

    dialogs->answer(Dialogs::Answer::Yes);
    form.Command11->click();
    EXPECT_FALSE(ServiceLog::byCode(db(), QStringLiteral("0000001")));
    EXPECT_EQ(form.nr->text(), QString());
    EXPECT_EQ(form.A5->text(), QString());
    // The grid is emptied, not refilled: two entries are still in the table.
    EXPECT_EQ(form.Grid1->rowCount(), 0);

    // With no entry open, deleting removes nothing.
    dialogs->answer(Dialogs::Answer::Yes);
    form.Command11->click();
    // The confirmed delete took one of three rows, and this click took none.
    EXPECT_EQ(count(ServiceLog::table), 2);
}

} // namespace
