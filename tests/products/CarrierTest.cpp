/*
 * Drives the carrier form TRANS through its widgets and compares what it shows with the rows of
 * TRAN_cli. The AppTest fixture supplies the database and the scripted dialogs, whose answers are
 * queued before the click that opens a box. Carriers that a test needs are inserted before the
 * form is built.
 */
#include "core/ResultGrid.h"
#include "core/TypeAhead.h"
#include "products/TRANS.h"
#include "customers/FocusEvents.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

class CarrierTest : public AppTest {
protected:
    // The column name goes into the SQL text because a placeholder can bind values only; the code
    // is bound.
    QString stored(const QString &code, const QString &column)
    {
        return db().scalar(QStringLiteral("SELECT \"%1\" FROM TRAN_cli WHERE a1 = ?").arg(column), {code}).toString();
    }
};

TEST_F(CarrierTest, SaveNewThenRenameKeepsTheCode)
{
    TRANS form;
    form.A2->setEditText("RAPIDO SUL");
    form.A16->setText("90000-000");
    form.A8->setText("11222333000181");
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    EXPECT_EQ(dialogs->boxes().last().message.title, "Cadastro - Transportadoras");
    EXPECT_EQ(form.A1->text(), "000001");
    EXPECT_EQ(form.nr->text(), "000001");
    EXPECT_EQ(stored("000001", "a16"), "90000-000");
    EXPECT_EQ(stored("000001", "a8"), "11222333000181");
    EXPECT_FALSE(db().scalar("SELECT A17 FROM TRAN_cli").isValid());  // columns no screen writes

    // The form still holds code 000001, so this save changes that row and the count stays at one.
    form.A2->setEditText("RAPIDO SUL LTDA");
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    EXPECT_EQ(count("TRAN_cli"), 1);
    EXPECT_EQ(stored("000001", "a2"), "RAPIDO SUL LTDA");
}

TEST_F(CarrierTest, CodeBoxTakesDigitsAndFindsOnLeaving)
{
    insert("TRAN_cli", {{"a1", "000007"}, {"a2", "SETE"}, {"a5", "7777"}});
    TRANS form;
    // The letter is dropped. Leaving the box then pads 7 to 000007, which is the code the row is
    // found under.
    QTest::keyClicks(form.A1, "a7");
    EXPECT_EQ(form.A1->text(), "7");
    leave(form.A1);
    EXPECT_EQ(form.A1->text(), "000007");
    EXPECT_EQ(form.A2->currentText(), "SETE");
    EXPECT_EQ(form.A5->text(), "7777");
}

TEST_F(CarrierTest, NameListCompletesNothingAndTheSearchListIsNotStriped)
{
    insert("TRAN_cli", {{"a1", "000001"}, {"a2", "EXPRESSO"}});
    insert("TRAN_cli", {{"a1", "000002"}, {"a2", "RAPIDO"}});
    TRANS form;
    // The name box offers the carriers that begin with its text, here all of them.
    TypeAhead::refresh(form.A2);
    ASSERT_EQ(form.A2->count(), 2);
    form.A2->setEditText(QString());
    // "EX" begins EXPRESSO, so a completing box would now show the whole name.
    QTest::keyClicks(form.A2, "EX");
    EXPECT_EQ(form.A2->currentText(), "EX");
    EXPECT_EQ(form.Grid2->rowCount(), 2);
    EXPECT_EQ(form.Grid2->text(1, 1), "RAPIDO");
    EXPECT_FALSE(form.Grid2->alternatingRowColors());
}

TEST_F(CarrierTest, DeleteSaysDoneAndEmptiesTheForm)
{
    insert("TRAN_cli", {{"a1", "000001"}, {"a2", "EXPRESSO"}});
    TRANS form;
    form.Command9->click();
    ASSERT_EQ(form.A2->currentText(), "EXPRESSO");
    // Two boxes follow one click, the question and then the notice, so the answers are queued in
    // that order.
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command2->click();
    EXPECT_EQ(dialogs->lastMessage(), "Operação realizada.");
    EXPECT_EQ(count("TRAN_cli"), 0);
    EXPECT_EQ(form.A2->currentText(), "");
    EXPECT_EQ(form.A1->text(), "");
    // The list is asked for again, to show that the deleted name is no longer offered.
    TypeAhead::refresh(form.A2);
    EXPECT_EQ(form.A2->count(), 0);
    EXPECT_EQ(form.nr->text(), "000000");
}

} // namespace
