/*
 * Exercises a maintenance screen for the rows of NATU_natu: insert, change, delete and the lookup
 * that runs on leaving the code box. The tests seed rows, open the screen, fill its fields and
 * then compare the stored rows, the lists and the message shown. An answer for a message box is
 * set before the click that raises it, because the box comes up while the click is still being
 * handled.
 */
#include "core/Forms.h"
#include "orders/natu.h"
#include "support/Fixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using Dialogs::Answer;

class NatureRegistryTest : public AppTest {
protected:
    void nature(const QString &code, const QString &name, const QString &icms)
    {
        insert(QStringLiteral("NATU_natu"), {{QStringLiteral("A1"), code}, {QStringLiteral("A2"), name}, {QStringLiteral("A3"), icms}});
    }
    // Filling the fields by code does not emit editingFinished, so the lookup for A1 does not run
    // and overwrite the other two fields.
    void type(const QString &code, const QString &name, const QString &icms)
    {
        screen->A1->setCurrentText(code);
        screen->NOME->setCurrentText(name);
        screen->IC->setText(icms);
    }
    static QStringList items(const QComboBox *box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        return texts;
    }
    // The column name goes into the SQL text because a placeholder can stand only for a value; the
    // code is bound.
    QString stored(const QString &column, const QString &code)
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM NATU_natu WHERE A1 = ?").arg(column), {code}).toString();
    }
    // Null until a test assigns it, so type() may be called only after Forms::get.
    natu *screen = nullptr;
};

TEST_F(NatureRegistryTest, ListsAreInNatureOrderAndLeavingACodeShowsItsNature)
{
    // Inserted in descending order, so lists that show 5102 first cannot simply follow insertion.
    nature(QStringLiteral("6102"), QStringLiteral("VENDA FORA DO ESTADO"), QStringLiteral("12"));
    nature(QStringLiteral("5102"), QStringLiteral("VENDA DENTRO DO ESTADO"), QStringLiteral("18"));
    screen = Forms::get<natu>();
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Cadastro de Natureza da Operação"));
    EXPECT_EQ(items(screen->NOME), QStringList({"VENDA DENTRO DO ESTADO", "VENDA FORA DO ESTADO"}));
    EXPECT_EQ(items(screen->A1), QStringList({"5102", "6102"}));
    EXPECT_EQ(screen->A1->currentText(), QString());

    screen->A1->setCurrentText(QStringLiteral("6102"));
    screen->A1->lineEdit()->editingFinished();
    EXPECT_EQ(screen->NOME->currentText(), QStringLiteral("VENDA FORA DO ESTADO"));
    EXPECT_EQ(screen->IC->text(), QStringLiteral("12"));
}

TEST_F(NatureRegistryTest, InsertAddsANewCodeAndRefusesAStoredOne)
{
    nature(QStringLiteral("5102"), QStringLiteral("VENDA"), QStringLiteral("18"));
    screen = Forms::get<natu>();
    type(QStringLiteral("5405"), QStringLiteral("VENDA ST"), QStringLiteral("0"));
    dialogs->answer(Answer::Ok);
    screen->SSCommand1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    EXPECT_EQ(stored(QStringLiteral("A2"), QStringLiteral("5405")), QStringLiteral("VENDA ST"));
    // The open screen picks up the new row without being reopened.
    EXPECT_EQ(items(screen->NOME), QStringList({"VENDA", "VENDA ST"}));
    EXPECT_EQ(screen->A1->currentText(), QString());  // the fields are emptied
    EXPECT_EQ(screen->IC->text(), QString());

    type(QStringLiteral("5102"), QStringLiteral("OUTRA"), QStringLiteral("7"));
    dialogs->answer(Answer::Ok);
    // Uses the action instead of the button, so both ways to insert are covered. It is found by
    // its object name, and findChild returns null if that name changes.
    screen->findChild<QAction *>(QStringLiteral("&Inclui"))->trigger();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("CFOP já cadastrado."));
    EXPECT_EQ(count(QStringLiteral("NATU_natu"), QStringLiteral("A1 = '5102'")), 1);
    // A refused insert must not act as a change: the row keeps VENDA although OUTRA was typed.
    EXPECT_EQ(stored(QStringLiteral("A2"), QStringLiteral("5102")), QStringLiteral("VENDA"));
    EXPECT_EQ(screen->A1->currentText(), QStringLiteral("5102"));  // the fields stay
    EXPECT_EQ(screen->NOME->currentText(), QStringLiteral("OUTRA"));
    EXPECT_EQ(screen->IC->text(), QStringLiteral("7"));
}

TEST_F(NatureRegistryTest, ChangeStoresTheRowButTheListKeepsTheOldText)
{
    nature(QStringLiteral("5102"), QStringLiteral("VENDA"), QStringLiteral("18"));
    screen = Forms::get<natu>();
    type(QStringLiteral("5102"), QStringLiteral("VENDA DE MERCADORIA"), QStringLiteral("17"));
    dialogs->answer(Answer::Ok);
    screen->SSCommand4->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Alteração realizada com sucesso."));
    EXPECT_EQ(stored(QStringLiteral("A2"), QStringLiteral("5102")), QStringLiteral("VENDA DE MERCADORIA"));
    EXPECT_EQ(stored(QStringLiteral("A3"), QStringLiteral("5102")), QStringLiteral("17"));
    // Unlike an insert or a delete, a change leaves the list as it was, so the name from before
    // still shows.
    EXPECT_EQ(items(screen->NOME), QStringList({"VENDA"}));

    // A code that is not stored changes nothing and says nothing.
    type(QStringLiteral("9999"), QStringLiteral("X"), QStringLiteral("1"));
    screen->SSCommand4->click();
    EXPECT_EQ(count(QStringLiteral("NATU_natu")), 1);
}

TEST_F(NatureRegistryTest, DeleteReportsOnlyARemovedRowAndEmptyCodesDoNothing)
{
    nature(QStringLiteral("5102"), QStringLiteral("VENDA"), QStringLiteral("18"));
    screen = Forms::get<natu>();
    type(QStringLiteral("9999"), QString(), QString());
    screen->SSCommand5->click();  // no message: a box would fail the test
    EXPECT_EQ(count(QStringLiteral("NATU_natu")), 1);

    // The code alone identifies the row to delete; the other two fields may be blank.
    type(QStringLiteral("5102"), QString(), QString());
    dialogs->answer(Answer::Ok);
    screen->SSCommand5->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Exclusão realizada com sucesso."));
    EXPECT_EQ(count(QStringLiteral("NATU_natu")), 0);
    EXPECT_TRUE(items(screen->NOME).isEmpty());

    // Only the code is blank, so it alone must be what stops the three buttons.
    type(QString(), QStringLiteral("NOVA"), QStringLiteral("1"));
    for (QPushButton *action : {screen->SSCommand1, screen->SSCommand4, screen->SSCommand5}) action->click();
    EXPECT_EQ(count(QStringLiteral("NATU_natu")), 0);
    // The single box is the one from deleting 5102; the clicks with 9999 and with the blank code
    // must add none.
    EXPECT_EQ(dialogs->boxes().size(), 1);
}

} // namespace
