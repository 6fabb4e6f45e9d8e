/*
 * Opens the settings windows one after another, fills them through their widgets, saves with a
 * button click and reads the outcome back from the database or from a newly built form. The answer
 * to a message box is queued on dialogs before the click that raises the box, so those two lines
 * cannot change places. Windows that end the program only raise quitCalls here, which lets a test
 * go on using the same form afterwards. The last two tests turn to the seeding that creates the
 * first rows, and check that running it again neither adds rows nor replaces stored texts.
 */
#include "core/DADOS.h"
#include "core/EmailSubjects.h"
#include "core/FirstRun.h"
#include "core/PaymentForms.h"
#include "core/PickList.h"
#include "core/Seed.h"
#include "core/ShopSettings.h"
#include "core/cademail.h"
#include "core/configura.h"
#include "core/dolar.h"
#include "core/lay.h"

#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class SettingsFormsTest : public AppTest {
protected:
    // Returns column 0 only, so a test that wants two columns joins them in the SQL, as the email
    // test does with A1 || '|' || A2.
    QString stored(const QString &sql, const Params &params = {}) { return db().query(sql, params).text(0); }
};

// The table starts without a row, so the first save has to insert one and the second has to reuse
// it. Each form lives in its own block and is gone before the captions are read again.
TEST_F(SettingsFormsTest, ContractCaptionsLoadAndSaveEvenWithoutARow)
{
    {
        configura form;
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Configura campos"));
        // An assertion that stops the test, because the lines below index up to L[17]. Object
        // names count from 1 and the list from 0: L1 is L[0] and L18 is L[17].
        ASSERT_EQ(form.L.size(), 18);
        EXPECT_EQ(form.L[0]->text(), QString());
        child<QLineEdit>(&form, QStringLiteral("L1"))->setText(QStringLiteral("Equipamento"));
        child<QLineEdit>(&form, QStringLiteral("L18"))->setText(QStringLiteral("Série"));
        dialogs->answer(Dialogs::Answer::Ok);
        child<QPushButton>(&form, QStringLiteral("Command16"))->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Feche o contrato e entre novamente para validar as alterações."));
    }
    EXPECT_EQ(count(QStringLiteral("contrainfo_A1")), 1);
    {
        configura form;
        EXPECT_EQ(form.L[0]->text(), QStringLiteral("Equipamento"));
        EXPECT_EQ(form.L[17]->text(), QStringLiteral("Série"));
        // Clearing a box stores an empty caption; closing without saving keeps the rest.
        form.L[0]->clear();
        dialogs->answer(Dialogs::Answer::Ok);
        form.Command16->click();
        // Typed after the save and followed by Command7 alone, so this text must not replace
        // "Série" in the database.
        form.L[17]->setText(QStringLiteral("Não gravado"));
        form.Command7->click();
    }
    EXPECT_EQ(count(QStringLiteral("contrainfo_A1")), 1);
    const QStringList captions = ContractCaptions::read(db());
    // QString() compares equal to an empty text, so this shows that the cleared caption replaced
    // "Equipamento", without telling a null from an empty value.
    EXPECT_EQ(captions[0], QString());
    EXPECT_EQ(captions[17], QStringLiteral("Série"));
}

// Follows one rate from refusal to storage: three inputs that must not be saved, then the
// filtering of keys, a first save and an overwrite.
TEST_F(SettingsFormsTest, DollarRateRefusesEmptyAndZeroAndEndsTheProgramAfterSaving)
{
    dolar form;
    form.show();
    // A widget gets the keyboard focus only in the active window, so the form is shown and
    // activated before setFocus is called further down.
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Cotação"));
    auto *A1 = child<MoneyEdit>(&form, QStringLiteral("A1"));
    auto *confirm = child<QPushButton>(&form, QStringLiteral("Command1"));
    EXPECT_EQ(A1->text(), QString());

    // Nothing typed, a plain zero and a zero with decimals must all end in the same message.
    for (const char *typed : {"", "0", "0,00"}) {
        A1->setText(QString::fromLatin1(typed));
        dialogs->answer(Dialogs::Answer::Ok);
        confirm->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Digite o valor do dólar, maior que zero.")) << typed;
    }
    // Both totals add up over the loop, so one check after it catches a save or a quit caused by
    // any of the three inputs.
    EXPECT_EQ(quitCalls, 0);
    EXPECT_EQ(count(QStringLiteral("DOLAR_A1")), 0);

    // Typed as a user would: a point becomes the comma, a second comma and a letter are refused.
    A1->clear();
    A1->setFocus();
    // Key by key: 5, comma and 2 are taken, the second comma is dropped, 5 is taken and x is
    // dropped, which leaves 5,25.
    QTest::keyClicks(A1, QStringLiteral("5,2,5x"));
    EXPECT_EQ(A1->text(), QStringLiteral("5,25"));
    // With everything selected the first key replaces the old text. Otherwise the comma of 5,25
    // would still be there when the point arrives, and the point could not become the only comma.
    A1->selectAll();
    QTest::keyClicks(A1, QStringLiteral("5.25"));
    EXPECT_EQ(A1->text(), QStringLiteral("5,25"));
    dialogs->answer(Dialogs::Answer::Ok);
    confirm->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("O software será fechado, para confirmar a operação."));
    EXPECT_EQ(quitCalls, 1);
    EXPECT_EQ(stored(QStringLiteral("SELECT A1 FROM DOLAR_A1")), QStringLiteral("5,25"));

    // The next opening shows the stored rate; a new one overwrites the single row.
    dolar again;
    EXPECT_EQ(again.A1->text(), QStringLiteral("5,25"));
    again.A1->setText(QStringLiteral("1234,5"));
    dialogs->answer(Dialogs::Answer::Ok);
    again.Command1->click();
    EXPECT_EQ(count(QStringLiteral("DOLAR_A1")), 1);
    // DollarRate::text returns the rate laid out for reading: 1234,5 as typed comes back with a
    // thousands point and two decimals.
    EXPECT_EQ(DollarRate::text(db()), QStringLiteral("1.234,50"));
}

// The number of the chosen option is what gets stored, and a later form checks its button from it.
// Unlike the dollar rate, an empty choice is not refused.
TEST_F(SettingsFormsTest, LayoutChoiceIsStoredAndEndsTheProgram)
{
    {
        lay form;
        EXPECT_FALSE(form.Option1->isChecked());
        EXPECT_FALSE(form.Option2->isChecked());
        // Neither chosen: nothing is stored, the program still ends.
        dialogs->answer(Dialogs::Answer::Ok);
        form.Command16->click();
        EXPECT_EQ(quitCalls, 1);
        EXPECT_EQ(count(QStringLiteral("lay_lay")), 0);
        // Still the same form, now with a choice made, so quitCalls goes from 1 to 2 and the first
        // row appears.
        child<QRadioButton>(&form, QStringLiteral("Option2"))->setChecked(true);
        dialogs->answer(Dialogs::Answer::Ok);
        form.Command16->click();
        EXPECT_EQ(dialogs->lastMessage(),
                  QStringLiteral("Operação realizada, o software será fechado para validar a alteração."));
        EXPECT_EQ(quitCalls, 2);
    }
    EXPECT_EQ(stored(QStringLiteral("SELECT lay FROM lay_lay")), QStringLiteral("2"));
    lay form;
    EXPECT_TRUE(form.Option2->isChecked());
    dialogs->answer(Dialogs::Answer::Ok);
    // Saving an unchanged choice must leave the value at 2 and must not add a second row.
    form.Command16->click();
    EXPECT_EQ(stored(QStringLiteral("SELECT lay FROM lay_lay")), QStringLiteral("2"));
    EXPECT_EQ(count(QStringLiteral("lay_lay")), 1);
}

TEST_F(SettingsFormsTest, ServiceOrderTextsKeepLinesAndLeaveTheCouponTextAlone)
{
    // The row also carries A3, which the form does not show. A save that rewrote the whole row
    // from the form would lose "Obrigado!", and the query at the end would notice.
    insert(QStringLiteral("C17_C17"), {{QStringLiteral("CODIGO"), QStringLiteral("1")},
                                       {QStringLiteral("A1"), QStringLiteral("Garantia de 90 dias.")},
                                       {QStringLiteral("A3"), QStringLiteral("Obrigado!")}});
    {
        DADOS form;
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Dados - Ordem de Serviço"));
        EXPECT_EQ(form.A1->toPlainText(), QStringLiteral("Garantia de 90 dias."));
        // An emptied box has to overwrite the stored text; treating empty as "unchanged" would
        // bring the 90 days back in the next form.
        form.A1->clear();
        child<QPlainTextEdit>(&form, QStringLiteral("A2"))->setPlainText(QStringLiteral("Linha 1\nLinha 2"));
        dialogs->answer(Dialogs::Answer::Ok);
        child<QPushButton>(&form, QStringLiteral("Command2"))->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação confirmada com sucesso."));
        // Changed after the save and then closed with Command1, so the next form must still show
        // the two lines.
        form.A2->setPlainText(QStringLiteral("não gravado"));
        form.Command1->click();
    }
    DADOS form;
    EXPECT_EQ(form.A1->toPlainText(), QString());
    EXPECT_EQ(form.A2->toPlainText(), QStringLiteral("Linha 1\nLinha 2"));
    EXPECT_EQ(stored(QStringLiteral("SELECT A3 FROM C17_C17")), QStringLiteral("Obrigado!"));
    EXPECT_EQ(count(QStringLiteral("C17_C17")), 1);
}

TEST_F(SettingsFormsTest, ServiceOrderTextsAddTheirRowWhenMissing)
{
    ServiceOrderTexts::save(db(), {QStringLiteral("a"), QStringLiteral("b")});
    // The lookup by CODIGO shows that the added row gets the key '1', the same key the seeding
    // uses. The second text given to save is the one that lands in A2.
    EXPECT_EQ(stored(QStringLiteral("SELECT A2 FROM C17_C17 WHERE CODIGO='1'")), QStringLiteral("b"));
}

TEST_F(SettingsFormsTest, EmailSubjectsAddChangeAndDelete)
{
    insert(QStringLiteral("EMAIL_email"), {{QStringLiteral("A1"), QStringLiteral("Orçamento")},
                                           {QStringLiteral("A2"), QStringLiteral("Segue o orçamento.")}});
    cademail form;
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Cadastro de Assuntos"));
    auto *A1 = child<QComboBox>(&form, QStringLiteral("A1"));
    auto *A2 = child<QPlainTextEdit>(&form, QStringLiteral("A2"));
    EXPECT_EQ(A1->count(), 1);

    // Picking a subject shows its text.
    A1->setCurrentIndex(0);
    // setCurrentIndex does not emit textActivated, which QComboBox keeps for a choice made by the
    // user, so the test emits it by hand.
    Q_EMIT A1->textActivated(A1->currentText());
    EXPECT_EQ(A2->toPlainText(), QStringLiteral("Segue o orçamento."));

    // Saving an existing subject stores nothing and says nothing.
    A1->setEditText(QStringLiteral("ORÇAMENTO"));
    A2->setPlainText(QStringLiteral("Novo texto"));
    form.SSCommand1->click();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_EQ(EmailSubjects::text(db(), QStringLiteral("Orçamento")), QStringLiteral("Segue o orçamento."));

    // "Altera" stores the subject as now typed, with the new text.
    dialogs->answer(Dialogs::Answer::Ok);
    form.SSCommand4->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Alteração realizada com sucesso."));
    // One row with the new spelling and the new text: the change found the subject regardless of
    // case and then replaced the spelling too.
    EXPECT_EQ(stored(QStringLiteral("SELECT A1 || '|' || A2 FROM EMAIL_email")), QStringLiteral("ORÇAMENTO|Novo texto"));
    EXPECT_EQ(A1->currentText(), QString());

    // A new subject.
    A1->setEditText(QStringLiteral("Pedido"));
    A2->setPlainText(QStringLiteral("Segue o pedido."));
    dialogs->answer(Dialogs::Answer::Ok);
    form.SSCommand1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    EXPECT_EQ(A1->count(), 2);
    EXPECT_EQ(A2->toPlainText(), QString());

    // Deleting asks nothing; an unknown subject does nothing.
    A1->setEditText(QStringLiteral("Outro"));
    // No answer is queued here because no box is expected for a subject that is not stored.
    form.SSCommand5->click();
    A1->setEditText(QStringLiteral("pedido"));
    dialogs->answer(Dialogs::Answer::Ok);
    form.SSCommand5->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Excusão realizada com sucesso."));
    // One message each for the change, the addition and the deletion. The save of an existing
    // subject and the deletion of "Outro" added none.
    EXPECT_EQ(dialogs->messages().size(), 3);
    EXPECT_EQ(EmailSubjects::subjects(db()), QStringList{QStringLiteral("ORÇAMENTO")});
    EXPECT_EQ(A1->count(), 1);
}

TEST_F(SettingsFormsTest, SeedCreatesTheFirstRowsOnce)
{
    // The second pass must find the same counts and lists as the first, which is what makes it
    // possible to seed a database that is already in use.
    for (int run = 0; run < 2; ++run) {
        seedCoreSettings(db());
        EXPECT_EQ(count(QStringLiteral("contrainfo_A1")), 1);
        EXPECT_EQ(count(QStringLiteral("DOLAR_A1")), 1);
        EXPECT_EQ(count(QStringLiteral("lay_lay")), 1);
        EXPECT_EQ(count(QStringLiteral("C17_C17"), QStringLiteral("CODIGO='1'")), 1);
        EXPECT_EQ(PickList::options(db(), {QStringLiteral("C18_A1")}),
                  (QStringList{QStringLiteral("Aberta"), QStringLiteral("Executado"), QStringLiteral("Fechada")}));
        EXPECT_EQ(PickList::options(db(), {QStringLiteral("AGE1_AGE"), QStringLiteral("AGE")}),
                  QStringList{QStringLiteral("ABERTA")});
        EXPECT_EQ(count(QStringLiteral("venpg_venpg")), 1);
    }
    // Found in small letters here and in capitals in the next test, so the search by name ignores
    // case. The assertion protects the dereferences that follow.
    const auto cash = PaymentForms::find(db(), QStringLiteral("dinheiro"));
    ASSERT_TRUE(cash);
    EXPECT_EQ(cash->k4, QStringLiteral("001"));
    EXPECT_EQ(cash->k7, QStringLiteral("NÃO"));
    EXPECT_EQ(cash->k8, QStringLiteral("SIM"));
    EXPECT_EQ(LayoutChoice::read(db()), QStringLiteral("1"));
    // A stored setting is not touched by a later seed.
    ServiceOrderTexts::save(db(), {QStringLiteral("x"), QStringLiteral("y")});
    seedCoreSettings(db());
    EXPECT_EQ(ServiceOrderTexts::read(db()).order, QStringLiteral("y"));
}

TEST_F(SettingsFormsTest, FirstStartSeedsTheSettingsWithTheAdministrator)
{
    // seedCoreSettings is not called here: creating the administrator has to do the seeding
    // itself. A payment form and the service order row stand as samples of it.
    FirstRun::createAdministrator(db(), QStringLiteral("ADMIN"), QStringLiteral("segredo"));
    EXPECT_TRUE(PaymentForms::find(db(), QStringLiteral("DINHEIRO")));
    EXPECT_EQ(count(QStringLiteral("C17_C17")), 1);
}
