/*
 * Drives the two customer search dialogs and checks which rows they list and what a chosen row
 * loads back into the customer form. SetUp stores four customers whose names, nicknames and
 * sellers differ in case, accents and emptiness, and the tests build on those rows. Some tests
 * construct a dialog directly on a form; others click the form's button and act inside an onModal
 * callback, which has to be registered before the click. Most searches start when a box loses the
 * focus, so the tests send that event themselves and then read the lists or the grid.
 */
#include "core/ResultGrid.h"
#include "core/Grids.h"
#include "core/ResultList.h"
#include "customers/BUSCADA.h"
#include "customers/Cadastro.h"
#include "customers/PESCADA.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Hands the focus-out event straight to the box, so no window has to be active. sendEvent delivers
// synchronously: whatever the box does on losing the focus has happened when this returns, and the
// caller can check results on the next line.
void leave(QWidget *box)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

// Reads only the rows the list holds at the moment. A long result arrives in parts, so a caller
// that wants all of it has to call fetchAll() first.
QStringList itemsOf(const ResultList *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->text(i);
    return items;
}

// Stores rows that separate the matching rules: the sellers of 00001 and 00002 differ only in
// case, 00003 gets a null seller and 00004 a null nickname.
class CustomerSearchTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        add(QStringLiteral("00001"), QStringLiteral("Silvana"), QStringLiteral("SIL"), QStringLiteral("PAULO"));
        add(QStringLiteral("00002"), QStringLiteral("JOÃO DA SILVA"), QStringLiteral("ZÉ"), QStringLiteral("paulo"));
        add(QStringLiteral("00003"), QStringLiteral("ANA"), QStringLiteral("SILVINHA"), QString());
        add(QStringLiteral("00004"), QStringLiteral("BRUNO"), QString(), QStringLiteral("PAULO"));
        // Only BRUNO gets a return date and a memo, so a search for 15/03/2025 has exactly one hit
        // and a loaded memo can be told from an empty one.
        db().execute(QStringLiteral("UPDATE Cada_CADA SET DR = '2025-03-15', MEMO = 'anotado' WHERE CODIGO = '00004'"));
    }
    // Phone and city are derived from the code, so a cell can be traced to its customer: code
    // "00003" gives "fone 00003" and "CIDADE 00003".
    void add(const QString &code, const QString &name, const QString &nickname, const QString &seller)
    {
        insert(CustomerRecord::table, {{QStringLiteral("CODIGO"), code}, {QStringLiteral("A1"), name},
                                       {QStringLiteral("A2"), nickname}, {QStringLiteral("A18"), seller},
                                       {QStringLiteral("A4"), QStringLiteral("fone ") + code},
                                       {QStringLiteral("A12"), QStringLiteral("CIDADE ") + code}});
    }
};

TEST_F(CustomerSearchTest, NameSearchFindsPartsOfNamesThenNicknamesAndFillsTheForm)
{
    Cadastro form;
    // Text that the load has to replace: customer 00002 has no memo, so the box must end up empty
    // instead of keeping this.
    form.MEMO->setPlainText(QStringLiteral("de outro cliente"));
    onModal([&](QDialog &dialog) {
        auto *nome = child<QLineEdit>(&dialog, QStringLiteral("NOME"));
        auto *names = child<ResultList>(&dialog, QStringLiteral("RESU"));
        auto *nicknames = child<ResultList>(&dialog, QStringLiteral("RESU2"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pesquisa"));
        // Blanks around the text and the case of the letters must not matter: "sil" is found
        // inside "JOÃO DA SILVA" as well as at the start of "Silvana".
        nome->setText(QStringLiteral("  sil "));
        leave(nome);
        EXPECT_EQ(itemsOf(names), (QStringList{QStringLiteral("JOÃO DA SILVA"), QStringLiteral("Silvana")}));
        // Nicknames follow the order of their customers' names.
        EXPECT_EQ(itemsOf(nicknames), (QStringList{QStringLiteral("SILVINHA"), QStringLiteral("SIL")}));
        nome->clear();
        leave(nome);
        EXPECT_EQ(names->count(), 4);
        EXPECT_EQ(nicknames->count(), 3);  // an empty nickname is never listed

        // A key typed while no name is selected loads nothing.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(names, &key);
        EXPECT_TRUE(dialog.isVisible());
        // Row 1 follows from the name order: ANA gives SILVINHA, BRUNO has no nickname and is
        // skipped, JOÃO DA SILVA gives ZÉ, Silvana gives SIL.
        Q_EMIT nicknames->rowDoubleClicked(1);  // ZÉ
    });
    form.Command9->click();
    EXPECT_EQ(form.NN->text(), QStringLiteral("00002"));
    EXPECT_EQ(form.A1->currentText(), QStringLiteral("JOÃO DA SILVA"));
    EXPECT_EQ(form.MEMO->toPlainText(), QString());
}

TEST_F(CustomerSearchTest, AnEmptyNameListsEveryCustomerAScreenAtATime)
{
    // Adds 300 customers to the four of SetUp, 304 in all. The numbers are padded with zeros so
    // that text order equals number order: 5 becomes "00005" and "CLIENTE 005".
    for (int i = 5; i <= 304; ++i)
        add(QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("CLIENTE %1").arg(i, 3, 10, QLatin1Char('0')),
            QStringLiteral("APELIDO %1").arg(i, 3, 10, QLatin1Char('0')), QString());
    Cadastro form;
    PESCADA search(&form);
    auto *names = child<ResultList>(&search, QStringLiteral("RESU"));
    auto *nicknames = child<ResultList>(&search, QStringLiteral("RESU2"));
    leave(child<QLineEdit>(&search, QStringLiteral("NOME")));
    EXPECT_LT(names->count(), 304);  // not the whole registry at once
    // Both lists have to be fetched to the end before their counts and last rows mean anything.
    names->rows()->fetchAll();
    nicknames->rows()->fetchAll();
    ASSERT_EQ(names->count(), 304);
    EXPECT_EQ(names->text(303), QStringLiteral("Silvana"));
    EXPECT_EQ(nicknames->count(), 303);  // BRUNO has none
    // SIL is last because its customer Silvana is the last name; sorted by themselves, the
    // nicknames would put SILVINHA after it.
    EXPECT_EQ(nicknames->text(302), QStringLiteral("SIL"));
}

TEST_F(CustomerSearchTest, EnterInTheNameListLoadsTheSelectedName)
{
    Cadastro form;
    onModal([&](QDialog &dialog) {
        auto *nome = child<QLineEdit>(&dialog, QStringLiteral("NOME"));
        auto *names = child<ResultList>(&dialog, QStringLiteral("RESU"));
        nome->setText(QStringLiteral("bru"));
        leave(nome);
        // The row is selected explicitly, since a key pressed without a selection loads nothing.
        // "bru" matches BRUNO alone, so row 0 is customer 00004.
        names->setCurrentRow(0);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(names, &enter);
    });
    form.Command9->click();
    EXPECT_EQ(form.NN->text(), QStringLiteral("00004"));
    EXPECT_EQ(form.MEMO->toPlainText(), QStringLiteral("anotado"));
    // The stored 2025-03-15 is shown with the day first.
    EXPECT_EQ(form.DR->text(), QStringLiteral("15/03/2025"));
}

TEST_F(CustomerSearchTest, SearchByKindListsExactMatchesAndEveryoneWithoutAChoice)
{
    // This seller becomes the only entry of the value box once the seller kind is chosen below.
    insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X1"), QStringLiteral("0001")}, {QStringLiteral("X2"), QStringLiteral("PAULO")}});
    Cadastro form;
    BUSCADA search(&form);
    auto *kind = child<QComboBox>(&search, QStringLiteral("A26"));
    auto *value = child<QComboBox>(&search, QStringLiteral("A18"));
    auto *grid = child<ResultGrid>(&search, QStringLiteral("Grid1"));
    auto *total = child<QLineEdit>(&search, QStringLiteral("NN"));
    EXPECT_EQ(total->text(), QStringLiteral("0000"));
    EXPECT_EQ(kind->count(), 5);

    // "TODOS" lists at once, without a question.
    kind->setCurrentText(QStringLiteral("TODOS"));
    leave(kind);
    EXPECT_EQ(Grids::column(grid, 0), (QStringList{QStringLiteral("ANA"), QStringLiteral("BRUNO"), QStringLiteral("JOÃO DA SILVA"),
                                            QStringLiteral("Silvana")}));
    EXPECT_EQ(total->text(), QStringLiteral("00004"));
    // Row 0 is ANA, the first name in order, and column 2 holds the phone derived from her code.
    EXPECT_EQ(grid->text(0, 2), QStringLiteral("fone 00003"));

    // A seller matches only with the same letters.
    kind->setCurrentText(QStringLiteral("POR VENDEDOR/ATENDENTE"));
    leave(kind);
    ASSERT_EQ(value->count(), 1);
    value->setCurrentIndex(0);
    // The answer is queued before the box is left, because the question appears while leave() is
    // still running.
    dialogs->answer(Dialogs::Answer::Yes);
    leave(value);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Confirma consulta?"));
    // Rows stay in name order, so BRUNO (00004) comes before Silvana (00001). Customer 00002 is
    // left out because its seller is "paulo" in small letters, and 00003 because it has none.
    EXPECT_EQ(Grids::column(grid, 4), (QStringList{QStringLiteral("00004"), QStringLiteral("00001")}));
    EXPECT_EQ(total->text(), QStringLiteral("00002"));

    // No choice lists everyone; No keeps the grid.
    value->setCurrentIndex(-1);
    dialogs->answer(Dialogs::Answer::Yes);
    child<QPushButton>(&search, QStringLiteral("Command1"))->click();
    EXPECT_EQ(grid->rowCount(), 4);
    dialogs->answer(Dialogs::Answer::No);
    leave(value);
    EXPECT_EQ(grid->rowCount(), 4);
}

TEST_F(CustomerSearchTest, EveryCustomerOfALargeRegistryIsCountedAndListedAsTheUserScrolls)
{
    // Adds 400 customers without nickname or seller to the four of SetUp, which makes the 404
    // expected below.
    for (int i = 5; i <= 404; ++i)
        add(QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("CLIENTE %1").arg(i, 3, 10, QLatin1Char('0')),
            QString(), QString());
    Cadastro form;
    BUSCADA search(&form);
    auto *kind = child<QComboBox>(&search, QStringLiteral("A26"));
    auto *grid = child<ResultGrid>(&search, QStringLiteral("Grid1"));
    kind->setCurrentText(QStringLiteral("TODOS"));
    leave(kind);
    // The total is already complete while the grid holds only its first rows, so it must not be
    // taken from the grid's row count.
    EXPECT_EQ(child<QLineEdit>(&search, QStringLiteral("NN"))->text(), QStringLiteral("00404"));
    EXPECT_LT(grid->rowCount(), 404);  // a screen at a time, not the whole registry
    grid->rows()->fetchAll();
    ASSERT_EQ(grid->rowCount(), 404);
    // In name order ANA is row 0, BRUNO row 1, the 400 CLIENTE names rows 2 to 401, JOÃO DA SILVA
    // row 402 and Silvana, code 00001, row 403.
    EXPECT_EQ(grid->text(1, 0), QStringLiteral("BRUNO"));
    EXPECT_EQ(grid->text(402, 0), QStringLiteral("JOÃO DA SILVA"));
    EXPECT_EQ(grid->text(403, 4), QStringLiteral("00001"));
}

TEST_F(CustomerSearchTest, SearchByReturnDateAndDoubleClickFillsTheForm)
{
    Cadastro form;
    // Ticked beforehand to show that loading a customer also clears a check box that the customer
    // does not have set.
    form.A42->setChecked(true);
    onModal([&](QDialog &dialog) {
        auto *date = child<QLineEdit>(&dialog, QStringLiteral("A3"));
        auto *grid = child<ResultGrid>(&dialog, QStringLiteral("Grid1"));
        date->setText(QStringLiteral("99/99/9999"));  // not a date: today
        dialogs->answer(Dialogs::Answer::Yes);
        child<QPushButton>(&dialog, QStringLiteral("Command2"))->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Confirma consulta por data?"));
        EXPECT_EQ(date->text(), QStringLiteral("15/03/2025"));
        ASSERT_EQ(grid->rowCount(), 1);
        // Emitting the signal stands in for a real double click; row 0 is BRUNO, the one customer
        // whose return date is the day the box fell back to.
        Q_EMIT grid->cellDoubleClicked(0, 0);
    });
    form.Command23->click();
    EXPECT_EQ(form.NN->text(), QStringLiteral("00004"));
    EXPECT_EQ(form.A1->currentText(), QStringLiteral("BRUNO"));
    EXPECT_FALSE(form.A42->isChecked());
}

TEST_F(CustomerSearchTest, ChoosingACustomerThatNoLongerExistsClosesTheSearchAndChangesNothing)
{
    Cadastro form;
    form.A1->setEditText(QStringLiteral("DIGITADO"));
    // Declared outside the callback, because the dialog's result is read inside it and checked
    // only after the click has returned.
    bool closed = false;
    onModal([&](QDialog &dialog) {
        auto *kind = child<QComboBox>(&dialog, QStringLiteral("A26"));
        kind->setCurrentText(QStringLiteral("TODOS"));
        leave(kind);
        // Deletes the customer after the grid was filled, so row 0 still shows ANA while her
        // record is gone. The dialog must then end as accepted without touching the form.
        db().execute(QStringLiteral("DELETE FROM Cada_CADA WHERE CODIGO = '00003'"));
        Q_EMIT child<ResultGrid>(&dialog, QStringLiteral("Grid1"))->cellDoubleClicked(0, 1);
        closed = dialog.result() == QDialog::Accepted;
    });
    form.Command23->click();
    EXPECT_TRUE(closed);
    EXPECT_EQ(form.A1->currentText(), QStringLiteral("DIGITADO"));
    EXPECT_EQ(form.NN->text(), QString());
}

} // namespace
