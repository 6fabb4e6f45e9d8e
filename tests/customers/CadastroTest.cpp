/*
 * Exercises the customer form Cadastro from the outside: a test fills boxes, sends focus events or
 * clicks, and then compares the form with the rows in the customer table. Leaving a search box
 * looks for a match and, after the answer Yes, loads that customer; saving either replaces the
 * loaded row or adds one with a new code. Answers to message boxes are queued in the order the
 * boxes will appear, before the action that opens them. The remaining tests cover the box rules,
 * deletion, code padding, the option lists and opening from the menu.
 */
#include "core/Screens.h"
#include "core/Session.h"
#include "customers/Cadastro.h"
#include "customers/CustomerScreens.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTabWidget>

namespace {

// Delivers the focus event straight to the box. The call returns after the form has handled it,
// and the real keyboard focus does not move, so the window need not be shown.
void leave(QWidget *box)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

void enter(QWidget *box)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &in);
}

// Adds to the application fixture a way to store a completely filled customer and to read a single
// column back.
class CadastroTest : public AppTest {
protected:
    // A customer with something in every column the form shows.
    void addFullCustomer(const QString &code, const QString &name)
    {
        // Code and name are set here, so the loop below has to skip these two columns or they
        // would appear twice in the insert.
        Fields fields{{QStringLiteral("CODIGO"), code}, {QStringLiteral("A1"), name}};
        for (const QString &column : CustomerRecord::formColumns()) {
            if (column == QLatin1String("CODIGO") || column == QLatin1String("A1")) continue;
            // Joining name and column, as in "MARIA D18", makes the text differ for each column,
            // so a value loaded into the wrong box is noticed.
            QString value = name + QLatin1Char(' ') + column;
            if (QStringList{QStringLiteral("A3"), QStringLiteral("A34"), QStringLiteral("DR"), QStringLiteral("D9"),
                            QStringLiteral("D13")}.contains(column))
                value = QStringLiteral("02/01/1980");
            else if (QStringList{QStringLiteral("A31"), QStringLiteral("A32"), QStringLiteral("D4"), QStringLiteral("D12")}.contains(column))
                value = QStringLiteral("1250,5");
            else if (CustomerRecord::flagColumns().contains(column))
                value = QStringLiteral("S");
            else if (column == QLatin1String("A23"))
                value = QStringLiteral("11222333/0001-81");
            else if (column == QLatin1String("A24") || column == QLatin1String("D10"))
                value = QStringLiteral("12345678909");
            fields.append({column, value});
        }
        insert(CustomerRecord::table, fields);
    }
    // The lookup result is dereferenced without a test, so the code must exist in the table.
    QString stored(const QString &code, const QString &column) { return CustomerRecord::byCode(db(), code)->value(column); }
};

TEST_F(CadastroTest, NewCustomerGetsTheNextCodeAndTheDefaults)
{
    // The highest existing code is 00099, so the new customer must get 00100 with its five digits
    // kept.
    insert(CustomerRecord::table, {{QStringLiteral("CODIGO"), QStringLiteral("00099")}, {QStringLiteral("A1"), QStringLiteral("ZECA")}});
    Session::current().companyName = QStringLiteral("INFORMÁTICA MODELO");
    Cadastro form;
    // The name lists and the count wait for "Novo" or "Mostrar".
    EXPECT_EQ(form.A1->count(), 0);
    EXPECT_EQ(form.NR->text(), QString());
    form.Command8->click();
    EXPECT_EQ(form.A1->count(), 1);
    EXPECT_EQ(form.NR->text(), QStringLiteral("00001"));

    EXPECT_EQ(form.A3->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(form.A31->text(), QStringLiteral("0,00"));
    form.A1->setEditText(QStringLiteral("ANA SOUZA"));
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada com sucesso."));
    EXPECT_EQ(form.NN->text(), QStringLiteral("00100"));
    // Nothing was typed here; the save filled in the default, and the stored row below has it too.
    EXPECT_EQ(form.A26->currentText(), QStringLiteral("CLIENTE"));

    const CustomerRow saved = *CustomerRecord::byCode(db(), QStringLiteral("00100"));
    EXPECT_EQ(saved.value(QStringLiteral("A1")), QStringLiteral("ANA SOUZA"));
    EXPECT_EQ(saved.value(QStringLiteral("A26")), QStringLiteral("CLIENTE"));
    EXPECT_EQ(saved.value(QStringLiteral("A3")), QStringLiteral("15/03/2025"));
    // The box shows "0,00", but a zero amount is stored as plain "0".
    EXPECT_EQ(saved.value(QStringLiteral("A31")), QStringLiteral("0"));
    EXPECT_EQ(saved.value(QStringLiteral("D12")), QStringLiteral("0"));
    EXPECT_EQ(saved.value(QStringLiteral("NOME")), QStringLiteral("INFORMÁTICA MODELO"));
    // Read with SQL because comparing strings would not tell an empty text from a missing value. A
    // blank CPF is stored as an empty text, while a blank CNPJ is stored as no value.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT A24 FROM Cada_CADA WHERE CODIGO='00100'")), QVariant(QString()));
    EXPECT_FALSE(db().scalar(QStringLiteral("SELECT A23 FROM Cada_CADA WHERE CODIGO='00100'")).isValid());

    // A second save replaces the same row.
    form.A4->setText(QStringLiteral("3333-0000"));
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    // ZECA and ANA SOUZA: the form kept code 00100 after the first save, so the second did not add
    // a third row.
    EXPECT_EQ(count(CustomerRecord::table), 2);
    EXPECT_EQ(stored(QStringLiteral("00100"), QStringLiteral("A4")), QStringLiteral("3333-0000"));
}

TEST_F(CadastroTest, SaveWithoutANameStoresNothing)
{
    Cadastro form;
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("O campo [Nome/Razão Social], não pode ficar em branco."));
    EXPECT_EQ(count(CustomerRecord::table), 0);
    // The refused save assigned no code either.
    EXPECT_EQ(form.NN->text(), QString());
}

TEST_F(CadastroTest, TheAmountBoxesHoldAmountsOnlyAndAreStoredAsTyped)
{
    Cadastro form;
    // A new customer's amounts read "0,00".
    for (const MoneyEdit *amount : {form.A31, form.A32, form.D4, form.D12}) EXPECT_EQ(amount->text(), QStringLiteral("0,00"));
    form.A1->setEditText(QStringLiteral("ANA"));
    // What is no amount leaves the credit limit blank; the income is an amount.
    form.A32->setText(QStringLiteral("1,2,3"));
    // Text with two commas cannot be read as an amount, so the box turns blank instead of keeping
    // it or becoming zero.
    EXPECT_TRUE(form.A32->isBlank());
    form.A31->setValue(*Money::parse(QStringLiteral("1.234,5")));
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    ASSERT_EQ(count(CustomerRecord::table), 1);
    const QString code = form.NN->text();
    // The thousands dot and the closing zero are absent from the stored text: 1.234,50 becomes
    // "1234,5". A blank amount is stored empty, distinct from the "0" of an untouched one.
    EXPECT_EQ(stored(code, QStringLiteral("A31")), QStringLiteral("1234,5"));
    EXPECT_EQ(stored(code, QStringLiteral("A32")), QString());
    EXPECT_EQ(stored(code, QStringLiteral("D12")), QStringLiteral("0"));

    // Loaded back, every amount box shows its amount laid out, a blank one blank.
    Cadastro again;
    // A second form has to get its values from the table, so the checks below cover the way back
    // from storage and not what the first form still holds.
    again.A1->setEditText(QStringLiteral("ANA"));
    dialogs->answer(Dialogs::Answer::Yes);
    leave(again.A1);
    EXPECT_EQ(again.A31->value(), Money::fromCents(123450));
    EXPECT_EQ(again.A31->text(), QStringLiteral("1.234,50"));
    EXPECT_TRUE(again.A32->isBlank());
    EXPECT_EQ(again.D4->text(), QStringLiteral("0,00"));
}

TEST_F(CadastroTest, NameFoundIgnoringCaseShowsTheWholeCustomer)
{
    addFullCustomer(QStringLiteral("00003"), QStringLiteral("MARIA"));
    Cadastro form;
    // The typed name differs from the stored one in case and contains two kinds of quotes, yet it
    // must find MARIA; the quotes are ignored and do not break the search.
    form.A1->setEditText(QStringLiteral("ma'ri\"a"));
    dialogs->answer(Dialogs::Answer::Yes);
    leave(form.A1);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Nome encontrado, deseja consultar os dados do mesmo?"));

    EXPECT_EQ(form.NN->text(), QStringLiteral("00003"));
    EXPECT_EQ(form.A1->currentText(), QStringLiteral("MARIA"));
    EXPECT_EQ(form.MEMO->toPlainText(), QStringLiteral("MARIA MEMO"));
    EXPECT_EQ(form.DR->text(), QStringLiteral("02/01/1980"));
    EXPECT_EQ(form.D18->text(), QStringLiteral("MARIA D18"));
    EXPECT_EQ(form.A7->text(), QStringLiteral("MARIA A7"));
    EXPECT_EQ(form.A31->text(), QStringLiteral("1.250,50"));
    EXPECT_EQ(form.A23->text(), QStringLiteral("11222333/0001-81"));
    // Stored as bare digits and shown with punctuation. The comparison after the save also proves
    // that the punctuation is taken out again.
    EXPECT_EQ(form.A24->text(), QStringLiteral("123.456.789-09"));
    EXPECT_TRUE(form.A42->isChecked());

    // Saving it unchanged writes back what was stored.
    const CustomerRow before = *CustomerRecord::byCode(db(), QStringLiteral("00003"));
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    const CustomerRow after = *CustomerRecord::byCode(db(), QStringLiteral("00003"));
    for (const QString &column : CustomerRecord::formColumns()) {
        // NOME is left out because saving writes the company name of the session into it, which
        // differs from the filled-in test value.
        if (column == QLatin1String("NOME")) continue;
        EXPECT_EQ(after.value(column), before.value(column)) << column.toStdString();
    }
}

TEST_F(CadastroTest, ACustomerLoadedAfterAnotherCarriesNoneOfItsValuesIntoTheSave)
{
    addFullCustomer(QStringLiteral("00001"), QStringLiteral("MARIA"));
    // JOSE has just four columns, so whatever else appears in the form or in his row after loading
    // him must come from the customer shown before.
    insert(CustomerRecord::table, {{QStringLiteral("CODIGO"), QStringLiteral("00002")},
                                   {QStringLiteral("A1"), QStringLiteral("JOSE")},
                                   {QStringLiteral("A25"), QStringLiteral("RG 123")},
                                   {QStringLiteral("A27"), QStringLiteral("PEDRO")}});
    Cadastro form;
    form.A1->setEditText(QStringLiteral("MARIA"));
    dialogs->answer(Dialogs::Answer::Yes);
    leave(form.A1);
    ASSERT_EQ(form.NN->text(), QStringLiteral("00001"));

    // The state registration and the reference fill the form too, each one in full.
    for (auto [box, value] : {std::pair{form.A25, QStringLiteral("rg 123")}, std::pair{form.A27, QStringLiteral("PEDRO")}}) {
        // Both passes start with a full customer in the form, MARIA in the first and OUTRA in the
        // second, so there are old values to be cleared.
        form.A1->setEditText(QString());
        box->setText(value);
        dialogs->answer(Dialogs::Answer::Yes);
        leave(box);
        EXPECT_EQ(form.NN->text(), QStringLiteral("00002"));
        EXPECT_EQ(form.MEMO->toPlainText(), QString());
        // A date box without digits still reads as its two slashes.
        EXPECT_EQ(form.DR->text(), QStringLiteral("//"));
        EXPECT_EQ(form.D5->text(), QString());
        EXPECT_FALSE(form.A39->isChecked());
        // Loads another full customer after the checks, so that the next load of JOSE again has
        // something to wipe out.
        addFullCustomer(QStringLiteral("00009"), QStringLiteral("OUTRA"));
        dialogs->answer(Dialogs::Answer::Yes);
        form.A1->setEditText(QStringLiteral("OUTRA"));
        leave(form.A1);
        // Removed so that the next pass can insert code 00009 again. The form goes on showing
        // OUTRA.
        db().execute(QStringLiteral("DELETE FROM Cada_CADA WHERE CODIGO='00009'"));
    }
    // JOSE is loaded once more over OUTRA's values, this time to be saved.
    form.A1->setEditText(QString());
    form.A27->setText(QStringLiteral("PEDRO"));
    dialogs->answer(Dialogs::Answer::Yes);
    leave(form.A27);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Nº de Série encontrado, deseja consultar os dados do mesmo?"));
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();

    const CustomerRow jose = *CustomerRecord::byCode(db(), QStringLiteral("00002"));
    // These columns were filled for the customers shown earlier and never for JOSE. They must be
    // stored empty, including the date, whose box reads "//".
    for (const QString &column : {QStringLiteral("MEMO"), QStringLiteral("DR"), QStringLiteral("D1"), QStringLiteral("D17"),
                                  QStringLiteral("A39"), QStringLiteral("A42"), QStringLiteral("A36"), QStringLiteral("A7")})
        EXPECT_EQ(jose.value(column), QString()) << column.toStdString();
    EXPECT_EQ(jose.value(QStringLiteral("A1")), QStringLiteral("JOSE"));
    // Saving JOSE must not have touched the row of the customer loaded first.
    EXPECT_EQ(stored(QStringLiteral("00001"), QStringLiteral("MEMO")), QStringLiteral("MARIA MEMO"));
}

TEST_F(CadastroTest, AnsweringNoKeepsWhatWasTypedAndTheSaveAddsASecondCustomer)
{
    insert(CustomerRecord::table, {{QStringLiteral("CODIGO"), QStringLiteral("00001")}, {QStringLiteral("A1"), QStringLiteral("MARIA")},
                                   {QStringLiteral("A4"), QStringLiteral("5555")}});
    Cadastro form;
    form.A1->setEditText(QStringLiteral("Maria"));
    form.A8->setText(QStringLiteral("contato"));
    // The one answer queued for the search; the boxes left further down must not open a question.
    dialogs->answer(Dialogs::Answer::No);
    leave(form.A1);
    EXPECT_EQ(form.A1->currentText(), QStringLiteral("Maria"));
    EXPECT_EQ(form.A8->text(), QStringLiteral("contato"));
    // No code was taken over from the match, which is why the later save adds a row instead of
    // replacing MARIA's.
    EXPECT_EQ(form.NN->text(), QString());

    // While the name box holds a name, the nickname and phones ask nothing; so
    // does a state registration "ISENTO".
    form.A4->setText(QStringLiteral("5555"));
    // "5555" is stored for MARIA in this very column, so a search here would find her and ask.
    leave(form.A4);
    form.A25->setText(QStringLiteral("isento"));
    leave(form.A25);

    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    // Both rows match in capitals although "Maria" was typed, so the name is stored in upper case.
    EXPECT_EQ(count(CustomerRecord::table, QStringLiteral("A1 = 'MARIA'")), 2);
}

TEST_F(CadastroTest, PhoneSearchRunsOnlyWithAnEmptyName)
{
    insert(CustomerRecord::table, {{QStringLiteral("CODIGO"), QStringLiteral("00001")}, {QStringLiteral("A1"), QStringLiteral("MARIA")},
                                   {QStringLiteral("A5"), QStringLiteral("5555")}});
    Cadastro form;
    form.A5->setText(QStringLiteral("5555"));
    dialogs->answer(Dialogs::Answer::Yes);
    leave(form.A5);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Telefone encontrado, deseja consultar os dados do mesmo?"));
    EXPECT_EQ(form.A1->currentText(), QStringLiteral("MARIA"));
    // The search button beside the box runs the same check.
    form.A1->setEditText(QString());
    // The first search has loaded MARIA, which filled the name; it was emptied again above because
    // the phone is not searched while a name is present.
    dialogs->answer(Dialogs::Answer::No);
    form.Command13->click();
    // One question came from leaving the box and one from the button.
    EXPECT_EQ(dialogs->boxes().size(), 2);
}

TEST_F(CadastroTest, DocumentBoxesWithTooFewDigitsAreErasedSilently)
{
    Cadastro form;
    form.A23->setText(QStringLiteral("1122233300018"));  // 13 digits
    leave(form.A23);
    // The separators belong to the box and remain when the digits are gone, so an erased CNPJ
    // reads "/-" and an erased CPF "..-".
    EXPECT_EQ(form.A23->text(), QStringLiteral("/-"));
    form.A24->setText(QStringLiteral("1234567890"));  // 10 digits
    leave(form.A24);
    EXPECT_EQ(form.A24->text(), QStringLiteral("..-"));
    form.D10->setText(QStringLiteral("1234567890"));
    leave(form.D10);
    EXPECT_EQ(form.D10->text(), QStringLiteral("..-"));
    EXPECT_TRUE(dialogs->boxes().isEmpty());
}

TEST_F(CadastroTest, WrongCheckDigitsEraseTheBoxAndKeepTheCursorThere)
{
    Cadastro form;
    form.show();
    // hasFocus is true only in an active window, so this test shows the form and waits for it,
    // where the others leave it hidden.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (QLineEdit *box : {form.A23, form.A24, form.D10}) {
        // Each number has the full count of digits and is wrong in the last one alone: 82 for 81,
        // and 08 for 09.
        box->setText(box == form.A23 ? QStringLiteral("11222333/0001-82") : QStringLiteral("12345678908"));
        // Moves the focus away as a user would. The box can have it again below only if the form
        // gives it back.
        form.A8->setFocus();
        leave(box);
        // Separators stay in an erased box, so they are stripped before checking that no digit is
        // left.
        EXPECT_EQ(box->text().remove(QRegularExpression(QStringLiteral("[^0-9]"))), QString()) << box->objectName().toStdString();
        EXPECT_TRUE(box->hasFocus()) << box->objectName().toStdString();
    }
    EXPECT_TRUE(dialogs->boxes().isEmpty());
    // Right check digits stay, and the CNPJ is then searched.
    form.A23->setText(QStringLiteral("11222333/0001-81"));
    // This test stores no customer, so the search finds nothing and no answer has to be queued.
    leave(form.A23);
    EXPECT_EQ(form.A23->text(), QStringLiteral("11222333/0001-81"));
}

TEST_F(CadastroTest, CpfFoundAsStoredDigits)
{
    insert(CustomerRecord::table, {{QStringLiteral("CODIGO"), QStringLiteral("00001")}, {QStringLiteral("A1"), QStringLiteral("MARIA")},
                                   {QStringLiteral("A24"), QStringLiteral("12345678909")}});
    Cadastro form;
    form.A24->setText(QStringLiteral("12345678909"));
    dialogs->answer(Dialogs::Answer::Yes);
    // The digits typed must find the digits stored, although the box itself shows them with
    // punctuation.
    leave(form.A24);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("CPF encontrado, deseja consultar os dados do mesmo?"));
    EXPECT_EQ(form.NN->text(), QStringLiteral("00001"));
}

TEST_F(CadastroTest, LeavingBoxesAppliesTheirRules)
{
    Cadastro form;
    struct Case {
        QLineEdit *box;
        QString typed, after;
    };
    // Three outcomes for a bad or empty entry: some dates become today, others are cleared to
    // "//", and amounts become "0,00", except in A32, which may stay blank. The two valid dates
    // must come through unchanged, and 31 February counts as no date.
    const QList<Case> cases{
        {form.A3, QString(), QStringLiteral("15/03/2025")},
        {form.A3, QStringLiteral("31/02/2025"), QStringLiteral("15/03/2025")},
        {form.A3, QStringLiteral("01/02/2025"), QStringLiteral("01/02/2025")},
        {form.K1, QStringLiteral("32/01/2025"), QStringLiteral("15/03/2025")},
        {form.A34, QStringLiteral("31/02/1990"), QStringLiteral("//")},
        {form.A34, QStringLiteral("28/02/1990"), QStringLiteral("28/02/1990")},
        {form.DR, QStringLiteral("1/02/19"), QStringLiteral("//")},
        {form.D9, QStringLiteral("00/00/0000"), QStringLiteral("//")},
        {form.A31, QString(), QStringLiteral("0,00")},
        {form.D4, QStringLiteral(" "), QStringLiteral("0,00")},
        {form.D12, QString(), QStringLiteral("0,00")},
        {form.A32, QString(), QString()},
    };
    for (const Case &c : cases) {
        c.box->setText(c.typed);
        leave(c.box);
        // The box name and the typed text are printed on failure, because several cases use the
        // same box.
        EXPECT_EQ(c.box->text(), c.after) << c.box->objectName().toStdString() << " " << c.typed.toStdString();
    }
    // Entering an empty classification proposes "CLIENTE" and shows the hint.
    enter(form.A26);
    EXPECT_EQ(form.A26->currentText(), QStringLiteral("CLIENTE"));
    EXPECT_TRUE(form.Barra->text().contains(QStringLiteral("CLASSIFICAÇÃO")));
}

TEST_F(CadastroTest, DeleteAsksAndRemoves)
{
    insert(CustomerRecord::table, {{QStringLiteral("CODIGO"), QStringLiteral("00001")}, {QStringLiteral("A1"), QStringLiteral("MARIA")}});
    Cadastro form;
    // With no customer loaded there is no question to confirm, just a notice, so a single Ok is
    // enough.
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command11->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Realize a consulta, para depois excluir."));

    form.A1->setEditText(QStringLiteral("MARIA"));
    dialogs->answer(Dialogs::Answer::Yes);
    leave(form.A1);
    dialogs->answer(Dialogs::Answer::No);
    form.Command11->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Deseja realmente excluir este cadastro?"));
    // Answering No must leave the row in place.
    EXPECT_EQ(count(CustomerRecord::table), 1);

    // Two boxes follow one another in this click: the question takes Yes and the success message
    // takes Ok. Queued the other way round, the question would get the wrong answer.
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command11->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Exclusão realizada com sucesso."));
    EXPECT_EQ(count(CustomerRecord::table), 0);
    // After the deletion the form is empty again and the count is brought up to date.
    EXPECT_EQ(form.NN->text(), QString());
    EXPECT_EQ(form.A1->currentText(), QString());
    EXPECT_EQ(form.NR->text(), QStringLiteral("00000"));
}

TEST_F(CadastroTest, F12PadsTheCodesAndTheShownCustomerFollows)
{
    // The three codes cover a short number to be padded, one that already has five digits, and one
    // that is not a number and must stay as it is.
    insert(CustomerRecord::table, {{QStringLiteral("CODIGO"), QStringLiteral("7")}, {QStringLiteral("A1"), QStringLiteral("A")}});
    insert(CustomerRecord::table, {{QStringLiteral("CODIGO"), QStringLiteral("00012")}, {QStringLiteral("A1"), QStringLiteral("B")}});
    insert(CustomerRecord::table, {{QStringLiteral("CODIGO"), QStringLiteral("ABC")}, {QStringLiteral("A1"), QStringLiteral("C")}});
    Cadastro form;
    form.A1->setEditText(QStringLiteral("A"));
    dialogs->answer(Dialogs::Answer::Yes);
    leave(form.A1);
    ASSERT_EQ(form.NN->text(), QStringLiteral("7"));

    dialogs->answer(Dialogs::Answer::Ok);
    form.ATUALIZACOD();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Atualizado"));
    // The form must take over the new code. If it kept "7", the save below would no longer find
    // its row and would add a fourth.
    EXPECT_EQ(form.NN->text(), QStringLiteral("00007"));
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    EXPECT_EQ(count(CustomerRecord::table), 3);
    EXPECT_EQ(count(CustomerRecord::table, QStringLiteral("CODIGO IN ('00007','00012','ABC')")), 3);
}

TEST_F(CadastroTest, F12ReportsTheCodesItCouldNotPad)
{
    // Padding "7" gives "00007", which the other customer already has, so this code has to be left
    // alone.
    insert(CustomerRecord::table, {{QStringLiteral("CODIGO"), QStringLiteral("7")}, {QStringLiteral("A1"), QStringLiteral("A")}});
    insert(CustomerRecord::table, {{QStringLiteral("CODIGO"), QStringLiteral("00007")}, {QStringLiteral("A1"), QStringLiteral("B")}});
    Cadastro form;
    // One answer for the usual message and one for the second message, which names the code that
    // could not be changed.
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::Ok);
    form.ATUALIZACOD();
    EXPECT_EQ(dialogs->messages().first(), QStringLiteral("Atualizado"));
    EXPECT_TRUE(dialogs->lastMessage().contains(QStringLiteral(": 7.")));
    // The existing 00007 is neither overwritten nor doubled.
    EXPECT_EQ(count(CustomerRecord::table, QStringLiteral("CODIGO = '00007'")), 1);
}

TEST_F(CadastroTest, OptionListsAreFilledWhenTheFormOpens)
{
    insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X1"), QStringLiteral("0001")}, {QStringLiteral("X2"), QStringLiteral("PAULO")}});
    insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X1"), QStringLiteral("0002")}, {QStringLiteral("X2"), QStringLiteral("ANA")}});
    insert(QStringLiteral("TRAN_cli"), {{QStringLiteral("a1"), QStringLiteral("000001")}, {QStringLiteral("a2"), QStringLiteral("TRANSPORTES SUL")}});
    Cadastro form;
    EXPECT_EQ(form.A18->count(), 2);
    // PAULO was inserted first, so finding ANA at the top shows that the names are sorted.
    EXPECT_EQ(form.A18->itemText(0), QStringLiteral("ANA"));
    EXPECT_EQ(form.A38->itemText(0), QStringLiteral("TRANSPORTES SUL"));
    EXPECT_EQ(form.A13->count(), 28);
    EXPECT_EQ(form.A13->itemText(8), QStringLiteral("EX"));
    // Index 27 is the last position in a list of 28.
    EXPECT_EQ(form.A20->itemText(27), QStringLiteral("RO"));
    // A combo box selects its first item by itself when filled, so the form has to clear the
    // choice for the box to open empty.
    EXPECT_EQ(form.A18->currentText(), QString());
    EXPECT_EQ(form.K1->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(form.SSTab1->currentIndex(), 0);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Cadastro - Clientes"));
}

TEST_F(CadastroTest, TheMenuOpensTheSingleRegistryForm)
{
    registerCustomerScreens();
    Session::current().granted << QStringLiteral("Cadastro de clientes");
    QWidget *first = Screens::open(QStringLiteral("Cadastro"));
    ASSERT_NE(qobject_cast<Cadastro *>(first), nullptr);
    EXPECT_TRUE(first->isVisible());
    // A second opening returns the same object instead of building another form.
    EXPECT_EQ(Screens::open(QStringLiteral("Cadastro")), first);
    // The form and the registered screens are reached through static calls and outlive this test,
    // so they are removed here to keep them from the next one.
    Forms::unloadAll();
    Screens::clear();
}

} // namespace

namespace {

TEST_F(CadastroTest, ListButtonsOpenTheOptionEditorAndRefreshTheirBox)
{
    Cadastro form;
    // Pairs a button with the title its editor must show and the box that must offer the new
    // option afterwards.
    struct Case { QPushButton *button; const char *title; QComboBox *box; };
    const Case cases[] = {{form.Command3, "CADASTRO DE CLASSIFICAÇÃO", form.A26},
                          {form.Command4, "CADASTRO DE TIPO/REGIÃO", form.A22},
                          {form.Command5, "CADASTRO DE PROFISSÃO/ATIVIDADE", form.A35}};
    for (const Case &c : cases) {
        // Set before the click because the editor is modal: this code runs while the click is
        // still waiting for it. The Ok is queued inside, ahead of the editor's own button, which
        // brings up a message.
        onModal([&](QDialog &editor) {
            EXPECT_EQ(child<QLabel>(&editor, QStringLiteral("TT"))->text(), QString::fromUtf8(c.title));
            child<QComboBox>(&editor, QStringLiteral("NOME"))->setCurrentText(QStringLiteral("NOVA OPÇÃO"));
            dialogs->answer(Dialogs::Answer::Ok);
            child<QPushButton>(&editor, QStringLiteral("Command1"))->click();
        });
        // Clicking a disabled button does nothing in Qt, so the handler would stay unused and the
        // real cause would be hidden.
        ASSERT_TRUE(c.button->isEnabled());
        c.button->click();
        // findText gives -1 when the text is absent, so zero or more means that the box was
        // refilled after the editor stored the option.
        EXPECT_GE(c.box->findText(QStringLiteral("NOVA OPÇÃO")), 0) << c.title;
    }
}

} // namespace
