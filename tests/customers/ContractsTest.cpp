/*
 * Checks contract storage in Contracts and the contr form that edits it. A contract is stored as
 * one row per item with the header repeated in each, which is why saving, searching and deleting
 * are checked by counting rows. The first tests call the storage functions directly; the later
 * ones fill the form's boxes, press its buttons and compare the stored result. In the form, items
 * move from the boxes to the grid and only the grid is saved, while leaving the number box brings
 * a stored contract back. Tests that need a stored contract save it before they load it.
 */
#include "FocusEvents.h"

#include "core/Grids.h"
#include "core/TypeAhead.h"
#include "core/configura.h"
#include "customers/Contracts.h"
#include "customers/contr.h"
#include "support/Fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Builds an item whose fields name their own column, such as "a-G1", so that a value landing in
// the wrong column or line shows up in a comparison. The serial number in C9 is given separately,
// because the searches look for it, and is empty by default.
Contracts::Item item(const QString &prefix, const QString &serial = {})
{
    Contracts::Item line;
    for (const QString &column : Contracts::itemColumns())
        line << (column == QLatin1String("C9") ? serial : prefix + QLatin1Char('-') + column);
    return line;
}

// A complete header, so that a test changes only the fields it is about. The value is given in
// cents: 125050 is 1.250,50.
Contracts::Header header(const QString &number, const QString &customer = QStringLiteral("ANA SOUZA"))
{
    return {customer, number, QDate(2025, 1, 1), QDate(2025, 12, 31), QStringLiteral("10"), Money::fromCents(125050),
            QStringLiteral("12")};
}

// Adds helpers that fill the form the way a user would, without pressing any button, and one that
// saves and checks the message shown.
class ContractsTest : public AppTest {
protected:
    void typeItem(contr &form, const Contracts::Item &line)
    {
        // The form's `items` boxes stand in the same order as the fields of a Contracts::Item, so
        // one index serves both.
        for (int i = 0; i < Contracts::ItemFieldCount; ++i) form.items[i]->setText(line[i]);
    }
    // Fills the header boxes only. Setting the texts sends no focus event, so giving the number of
    // a stored contract does not load it over the other values.
    void typeHeader(contr &form, const Contracts::Header &h)
    {
        form.C2->setEditText(h.number);
        form.C1->setEditText(h.customer);
        form.C3->setText(Values::dateText(h.start));
        form.C4->setText(Values::dateText(h.end));
        form.C5->setText(h.dueDay);
        form.C6->setValue(h.monthly);
        form.C7->setText(h.instalments);
    }
    // Presses the save button when a message is expected, whether success or refusal. A check that
    // only moves the focus shows no message, so those tests click the button themselves.
    void save(contr &form, const QString &expected)
    {
        dialogs->answer(Dialogs::Answer::Ok);
        form.Command16->click();
        EXPECT_EQ(dialogs->lastMessage(), expected);
    }
    // Counts the item lines stored under a number, as each item has its own row; 0 means that the
    // contract does not exist.
    int rows(const QString &number) { return count(Contracts::table, QStringLiteral("C2 = ?"), {number}); }
};

// ------------------------------------------------------------------ the rows

TEST_F(ContractsTest, SavedContractLoadsBackWithItsHeaderAndItemsInOrder)
{
    // The two items differ in every field except for the empty serial of the second, so a swapped
    // order or a lost field would be noticed.
    Contracts::save(db(), header(QStringLiteral("CT-1")), {item(QStringLiteral("a"), QStringLiteral("SN1")), item(QStringLiteral("b"))});

    const auto loaded = Contracts::load(db(), QStringLiteral("ct-1"));  // letter case does not matter
    ASSERT_TRUE(loaded);
    // The header comes back with the number as it was stored, "CT-1", not as it was asked for.
    EXPECT_EQ(loaded->header, header(QStringLiteral("CT-1")));
    ASSERT_EQ(loaded->items.size(), 2);
    EXPECT_EQ(loaded->items[0], item(QStringLiteral("a"), QStringLiteral("SN1")));
    EXPECT_EQ(loaded->items[1], item(QStringLiteral("b")));
    // Dates and the value are stored as such, so the search can sort and sum them.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT C4 FROM CONTRA_CONTRA LIMIT 1")).toString(), QStringLiteral("2025-12-31"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT C6 FROM CONTRA_CONTRA LIMIT 1")).toDouble(), 1250.5);

    // An unknown number gives an empty result, not a contract without items.
    EXPECT_FALSE(Contracts::load(db(), QStringLiteral("CT-2")));
}

TEST_F(ContractsTest, BlankDatesAndValueAreStoredEmptyAndLoadBackBlank)
{
    Contracts::Header blank = header(QStringLiteral("7"));
    blank.start = QDate();
    blank.end = QDate();
    blank.monthly.reset();
    Contracts::save(db(), blank, {item(QStringLiteral("x"))});
    // The columns must hold NULL rather than an empty text, and loading has to turn NULL back into
    // a null date and an unset value for the headers to compare equal.
    EXPECT_EQ(count(Contracts::table, QStringLiteral("C3 IS NULL AND C4 IS NULL AND C6 IS NULL")), 1);
    EXPECT_EQ(Contracts::load(db(), QStringLiteral("7"))->header, blank);
}

TEST_F(ContractsTest, NumbersAreListedOnceInTextOrder)
{
    // Two items mean two rows with the number 9, which must still be offered once.
    Contracts::save(db(), header(QStringLiteral("9")), {item(QStringLiteral("a")), item(QStringLiteral("b"))});
    Contracts::save(db(), header(QStringLiteral("10")), {item(QStringLiteral("c"))});
    Contracts::save(db(), header(QStringLiteral("A2")), {item(QStringLiteral("d"))});
    contr form;
    // Refreshes the offered numbers from the table before they are read; the same call is made
    // again after the text changes.
    TypeAhead::refresh(form.C2);
    QStringList offered;
    for (int i = 0; i < form.C2->count(); ++i) offered << form.C2->itemText(i);
    // Compared as text, "10" comes before "9" because "1" sorts before "9".
    EXPECT_EQ(offered, (QStringList{QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("A2")}));
    // Typing narrows them to the numbers that begin with the text.
    form.C2->setEditText(QStringLiteral("a"));
    TypeAhead::refresh(form.C2);
    ASSERT_EQ(form.C2->count(), 1);
    // The lower-case "a" finds "A2", so the match on the beginning ignores letter case.
    EXPECT_EQ(form.C2->itemText(0), QStringLiteral("A2"));
}

TEST_F(ContractsTest, SearchListsOneLinePerContractByEndDate)
{
    Contracts::Header first = header(QStringLiteral("1"), QStringLiteral("ANA SOUZA"));
    first.end = QDate(2026, 5, 10);
    // Half a cent over 100,00, to show how the list rounds: it counts as 100,01.
    first.monthly = *Money::parse(QStringLiteral("100,005"));
    Contracts::Header second = header(QStringLiteral("2"), QStringLiteral("BETO"));
    second.end = QDate(2026, 2, 1);
    second.monthly = Money::fromCents(5000);
    // Contract 1 has two items and shares SN-A with contract 2, so the searches must neither
    // repeat a contract nor stop at the first one found.
    Contracts::save(db(), first, {item(QStringLiteral("a"), QStringLiteral("SN-A")), item(QStringLiteral("b"), QStringLiteral("SN-B"))});
    Contracts::save(db(), second, {item(QStringLiteral("c"), QStringLiteral("SN-A"))});

    const Contracts::Listing all = Contracts::listAll(db());
    ASSERT_EQ(all.count(), 2);
    // Contract 2 was saved last but ends on 1 February, before contract 1 on 10 May.
    EXPECT_EQ(all.lines[0].number, QStringLiteral("2"));
    EXPECT_EQ(all.lines[0].end, QDate(2026, 2, 1));
    EXPECT_EQ(all.lines[1].number, QStringLiteral("1"));
    EXPECT_EQ(all.lines[1].customer, QStringLiteral("ANA SOUZA"));
    EXPECT_EQ(all.lines[1].dueDay, QStringLiteral("10"));
    // The total is the sum of the values as the list shows them, in cents.
    EXPECT_EQ(all.total().format(), QStringLiteral("150,01"));

    // A search with the numbers it must list, in order. The searches run while the array is being
    // filled, so they see the table before the update at the end of the test.
    struct Case {
        const char *what;
        Contracts::Listing listing;
        QStringList numbers;
    } cases[] = {
        {"customer, exact", Contracts::listByCustomer(db(), QStringLiteral("ANA SOUZA")), {QStringLiteral("1")}},
        {"customer, other case", Contracts::listByCustomer(db(), QStringLiteral("ana souza")), {}},
        {"customer, part of the name", Contracts::listByCustomer(db(), QStringLiteral("ANA")), {}},
        {"serial on two contracts", Contracts::listBySerial(db(), QStringLiteral("SN-A")), {QStringLiteral("2"), QStringLiteral("1")}},
        {"serial on one", Contracts::listBySerial(db(), QStringLiteral("SN-B")), {QStringLiteral("1")}},
        {"serial, other case", Contracts::listBySerial(db(), QStringLiteral("sn-b")), {}},
        {"serial nobody holds", Contracts::listBySerial(db(), QStringLiteral("XYZ")), {}},
    };
    for (const Case &c : cases) {
        QStringList numbers;
        for (const Contracts::ListLine &line : c.listing.lines) numbers << line.number;
        EXPECT_EQ(numbers, c.numbers) << c.what;
    }

    // Lines of one contract that differ in a header value give one line each.
    db().execute(QStringLiteral("UPDATE CONTRA_CONTRA SET C5 = '20' WHERE C9 = 'SN-B'"));
    // The update reaches only the SN-B row, so contract 1 now has one row with due day 10 and one
    // with 20. They are listed apart, and contract 2 makes three.
    EXPECT_EQ(Contracts::listAll(db()).count(), 3);
}

// ------------------------------------------------------------------ the form

TEST_F(ContractsTest, FormShowsTheShopsCaptionsAndStartsANewContract)
{
    Fields captions;
    // One row with columns A1 to A18, a caption for each item field. It has to be stored before
    // the form is built, because the form reads its captions then.
    for (int i = 1; i <= 18; ++i) captions.append({QStringLiteral("A%1").arg(i), QStringLiteral("Campo %1").arg(i)});
    insert(QStringLiteral("contrainfo_A1"), captions);
    // BETO is inserted before ANA, so finding ANA first further down shows that the customer list
    // is sorted.
    insert(QStringLiteral("Cada_CADA"), {{"CODIGO", "00002"}, {"A1", "BETO"}});
    insert(QStringLiteral("Cada_CADA"), {{"CODIGO", "00001"}, {"A1", "ANA"}});
    Contracts::save(db(), header(QStringLiteral("5")), {item(QStringLiteral("a"))});

    contr form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Cadastro de Contrato"));
    EXPECT_EQ(child<QLabel>(&form, QStringLiteral("L16"))->text(), QStringLiteral("Campo 16"));
    // One grid column per item field, with the same captions as the labels beside the boxes.
    ASSERT_EQ(form.Grid1->columnCount(), 18);
    EXPECT_EQ(form.Grid1->horizontalHeaderItem(15)->text(), QStringLiteral("Campo 16"));
    EXPECT_EQ(form.items[15], form.C9);  // the serial number is item field 16
    // The line counter starts at zero and is written with three digits.
    EXPECT_EQ(form.NR->text(), QStringLiteral("000"));
    EXPECT_EQ(form.C6->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form.Grid1->rowCount(), 0);
    openList(form.C1);
    EXPECT_EQ(form.C1->itemText(0), QStringLiteral("ANA"));
    EXPECT_EQ(form.C1->count(), 2);
    // The number box offers the stored numbers that begin with its text, here all.
    TypeAhead::refresh(form.C2);
    EXPECT_EQ(form.C2->count(), 1);
    // A stored contract exists, yet the new form starts with an empty number and customer instead
    // of showing it.
    EXPECT_EQ(form.C2->currentText(), QString());
    EXPECT_EQ(form.C1->currentText(), QString());
}

TEST_F(ContractsTest, LinesAddedWithLancaAreSavedInGridOrder)
{
    contr form;
    typeHeader(form, header(QStringLiteral("CT-9")));
    typeItem(form, item(QStringLiteral("a"), QStringLiteral("SN1")));
    // Moves the item from the boxes to the end of the grid; nothing is written to the table yet.
    form.Command1->click();
    EXPECT_EQ(form.G1->text(), QString());  // the boxes are emptied for the next line
    EXPECT_EQ(form.C9->text(), QString());
    EXPECT_EQ(form.focusWidget(), form.G1);
    form.Command1->click();  // an empty line is added too
    typeItem(form, item(QStringLiteral("c")));
    form.Command1->click();
    // The empty line counts as well: "a", the empty one and "c" make three.
    EXPECT_EQ(form.NR->text(), QStringLiteral("003"));
    typeItem(form, item(QStringLiteral("not added")));  // typed but never "Lança"d

    save(form, QStringLiteral("Operação realizada com sucesso."));
    const auto saved = Contracts::load(db(), QStringLiteral("CT-9"));
    ASSERT_TRUE(saved);
    // The empty line is kept in its place as 18 empty fields, and the item still standing in the
    // boxes is not stored.
    EXPECT_EQ(saved->items, (QList<Contracts::Item>{item(QStringLiteral("a"), QStringLiteral("SN1")),
                                                     Contracts::Item(18, QString()), item(QStringLiteral("c"))}));
    EXPECT_EQ(saved->header.customer, QStringLiteral("ANA SOUZA"));
    // The form keeps its content; the number box offers the saved number.
    EXPECT_EQ(form.Grid1->rowCount(), 3);
    EXPECT_EQ(form.C2->currentText(), QStringLiteral("CT-9"));
    TypeAhead::refresh(form.C2);
    EXPECT_NE(form.C2->findText(QStringLiteral("CT-9")), -1);
}

TEST_F(ContractsTest, SaveChecksTheRequiredBoxesBeforeWriting)
{
    // The stored item is "old" and the grid will hold "new", so a refused save that had written
    // something would show at the end.
    Contracts::save(db(), header(QStringLiteral("CT-1")), {item(QStringLiteral("old"))});
    contr form;
    typeHeader(form, header(QStringLiteral("CT-1")));
    typeItem(form, item(QStringLiteral("new")));
    form.Command1->click();

    // Each step spoils one box, checks the refusal and restores the box, so that the next attempt
    // gets past this check and reaches the following one.
    form.C1->setEditText(QString());
    form.Command16->click();  // no message: the focus goes to the name
    EXPECT_EQ(form.focusWidget(), form.C1);
    form.C1->setEditText(QStringLiteral("ANA SOUZA"));

    form.C2->setEditText(QString());
    form.Command16->click();
    EXPECT_EQ(form.focusWidget(), form.C2);
    form.C2->setEditText(QStringLiteral("CT-1"));

    form.C5->clear();
    save(form, QStringLiteral("O dia de vencimento não pode ficar em branco."));
    EXPECT_EQ(form.focusWidget(), form.C5);
    form.C5->setText(QStringLiteral("10"));

    // Leaving the box would replace this impossible date with today's, so the save has to check
    // the date itself.
    form.C4->setText(QStringLiteral("31/02/2025"));  // typed over without leaving the box
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    EXPECT_TRUE(dialogs->lastMessage().contains(QStringLiteral("DATA FINAL")));

    // After four refused attempts the stored contract is untouched.
    EXPECT_EQ(Contracts::load(db(), QStringLiteral("CT-1"))->items, QList<Contracts::Item>{item(QStringLiteral("old"))});
}

TEST_F(ContractsTest, SavingWithAnEmptyGridIsRefusedAndKeepsTheStoredContract)
{
    Contracts::save(db(), header(QStringLiteral("CT-1")), {item(QStringLiteral("a")), item(QStringLiteral("b"))});
    contr form;
    form.C2->setEditText(QStringLiteral("CT-1"));
    leave(form.C2);
    form.takeLineBack(0);
    // Index 0 again: once the first line is gone, the second has moved up to its place.
    form.takeLineBack(0);
    ASSERT_EQ(form.Grid1->rowCount(), 0);
    save(form, QStringLiteral("Lance ao menos um item no contrato (botão Lança) antes de gravar."));
    // The header lives in the item rows, so saving an empty grid over the old rows would leave
    // nothing of the contract. The refusal keeps both.
    EXPECT_EQ(rows(QStringLiteral("CT-1")), 2);

    // A new contract typed without any "Lança" stores nothing and says so.
    form.Command3->click();
    typeHeader(form, header(QStringLiteral("CT-2")));
    typeItem(form, item(QStringLiteral("typed")));
    save(form, QStringLiteral("Lance ao menos um item no contrato (botão Lança) antes de gravar."));
    EXPECT_EQ(rows(QStringLiteral("CT-2")), 0);
}

TEST_F(ContractsTest, LeavingTheNumberLoadsTheContract)
{
    Contracts::Header h = header(QStringLiteral("CT-1"));
    Contracts::save(db(), h, {item(QStringLiteral("a"), QStringLiteral("SN1")), item(QStringLiteral("b"), QStringLiteral("SN2"))});
    contr form;
    // Typed before loading, to show that the load fills the other item boxes but leaves the serial
    // number alone.
    form.C9->setText(QStringLiteral("kept"));
    form.C2->setEditText(QStringLiteral("ct-1"));
    leave(form.C2);

    // The typed "ct-1" is replaced by the number as it is stored.
    EXPECT_EQ(form.C2->currentText(), QStringLiteral("CT-1"));
    EXPECT_EQ(form.C1->currentText(), QStringLiteral("ANA SOUZA"));
    EXPECT_EQ(form.C3->text(), QStringLiteral("01/01/2025"));
    EXPECT_EQ(form.C4->text(), QStringLiteral("31/12/2025"));
    EXPECT_EQ(form.C5->text(), QStringLiteral("10"));
    EXPECT_EQ(form.C6->text(), QStringLiteral("1.250,50"));
    EXPECT_EQ(form.C7->text(), QStringLiteral("12"));
    EXPECT_EQ(form.NR->text(), QStringLiteral("002"));
    ASSERT_EQ(form.Grid1->rowCount(), 2);
    // The grid row carries the whole item, including the serial number that the boxes do not take
    // over.
    EXPECT_EQ(Grids::row(form.Grid1, 1), item(QStringLiteral("b"), QStringLiteral("SN2")));
    // The item boxes show the first line, except the serial number.
    EXPECT_EQ(form.G1->text(), QStringLiteral("a-G1"));
    EXPECT_EQ(form.G17->text(), QStringLiteral("a-G17"));
    EXPECT_EQ(form.C9->text(), QStringLiteral("kept"));
    EXPECT_NE(form.Grid1->item(1, 0)->background(), form.Grid1->item(0, 0)->background());  // striped

    // A number nobody has keeps what the form holds, so a new contract takes it.
    form.C2->setEditText(QStringLiteral("CT-NEW"));
    leave(form.C2);
    // The counter goes back to zero although the grid still holds the two lines.
    EXPECT_EQ(form.NR->text(), QStringLiteral("000"));
    EXPECT_EQ(form.Grid1->rowCount(), 2);
    EXPECT_EQ(form.C1->currentText(), QStringLiteral("ANA SOUZA"));
    form.C1->setEditText(QStringLiteral("CARLA"));
    save(form, QStringLiteral("Operação realizada com sucesso."));
    // Both lines are stored again under the new number and CT-1 keeps its own, so an existing
    // contract can serve as the model for a new one.
    EXPECT_EQ(rows(QStringLiteral("CT-NEW")), 2);
    EXPECT_EQ(rows(QStringLiteral("CT-1")), 2);

    // Saving a loaded contract under another customer rewrites every line.
    form.C2->setEditText(QStringLiteral("CT-1"));
    leave(form.C2);
    form.C1->setEditText(QStringLiteral("BETO"));
    save(form, QStringLiteral("Operação realizada com sucesso."));
    // The customer's name is part of each row, so both must carry the new one, and the count of 2
    // shows that the old rows were replaced, not added to.
    EXPECT_EQ(count(Contracts::table, QStringLiteral("C2 = 'CT-1' AND C1 = 'BETO'")), 2);
}

TEST_F(ContractsTest, ALineTakenBackLeavesTheGridAndIsAddedAgainAtTheEnd)
{
    Contracts::save(db(), header(QStringLiteral("CT-1")),
                    {item(QStringLiteral("a")), item(QStringLiteral("b"), QStringLiteral("SN")), item(QStringLiteral("c"))});
    contr form;
    form.C2->setEditText(QStringLiteral("CT-1"));
    leave(form.C2);
    // Puts the focus away from the item boxes, so that its move to G1 after taking a line back can
    // be seen.
    form.C5->setFocus();

    // Takes the middle line out of the grid and puts it in the boxes for editing, here with its
    // serial number, unlike a load.
    form.takeLineBack(1);
    EXPECT_EQ(form.G1->text(), QStringLiteral("b-G1"));
    EXPECT_EQ(form.C9->text(), QStringLiteral("SN"));
    EXPECT_EQ(form.G17->text(), QStringLiteral("b-G17"));
    EXPECT_EQ(form.Grid1->rowCount(), 2);
    EXPECT_EQ(form.focusWidget(), form.G1);
    EXPECT_EQ(form.NR->text(), QStringLiteral("003"));  // not lowered

    form.G2->setText(QStringLiteral("changed"));
    form.Command1->click();
    ASSERT_EQ(form.Grid1->rowCount(), 3);
    // The grid was a, b, c. Without b, line c moves up to row 1, and the changed b returns as row
    // 2.
    EXPECT_EQ(Grids::row(form.Grid1, 1)[0], QStringLiteral("c-G1"));
    EXPECT_EQ(Grids::row(form.Grid1, 2)[1], QStringLiteral("changed"));
    // The serial number went to the box and back without being retyped.
    EXPECT_EQ(Grids::row(form.Grid1, 2)[15], QStringLiteral("SN"));

    // The only line: the grid empties and the focus stays where it is.
    Contracts::save(db(), header(QStringLiteral("CT-2")), {item(QStringLiteral("z"))});
    form.C2->setEditText(QStringLiteral("CT-2"));
    leave(form.C2);
    form.C5->setFocus();
    // With no other line left the grid becomes empty. The item still reaches the boxes, but the
    // focus is not moved to G1.
    form.takeLineBack(0);
    EXPECT_EQ(form.Grid1->rowCount(), 0);
    EXPECT_EQ(form.G1->text(), QStringLiteral("z-G1"));
    EXPECT_EQ(form.focusWidget(), form.C5);
}

TEST_F(ContractsTest, DateBoxesTakeTodayUnlessTheyHoldACompleteDate)
{
    contr form;
    // A typed text and what the box shows once it is left. Today is 15/03/2025 in these tests; it
    // replaces an empty box, an incomplete date and 31 February, while a complete date is kept and
    // shown with slashes.
    struct Case {
        const char *typed;
        const char *after;
    } cases[] = {{"", "15/03/2025"}, {"0503", "15/03/2025"}, {"31022025", "15/03/2025"}, {"05032024", "05/03/2024"}};
    for (QLineEdit *box : {form.C3, form.C4})
        for (const Case &c : cases) {
            box->clear();
            box->setText(QString::fromUtf8(c.typed));
            leave(box);
            EXPECT_EQ(box->text(), QString::fromUtf8(c.after)) << box->objectName().toStdString() << " " << c.typed;
        }
    // The instalments box takes digits only.
    form.C7->setText(QStringLiteral("12"));
    // insert() is validated as typing would be, while setText() is not, so only this call can show
    // that the letter is refused.
    form.C7->insert(QStringLiteral("x"));
    EXPECT_EQ(form.C7->text(), QStringLiteral("12"));
}

TEST_F(ContractsTest, NewAndDeleteClearTheFormAndRefreshTheNumbers)
{
    Contracts::save(db(), header(QStringLiteral("CT-1")), {item(QStringLiteral("a"))});
    Contracts::save(db(), header(QStringLiteral("CT-2")), {item(QStringLiteral("b"))});
    contr form;
    form.C2->setEditText(QStringLiteral("CT-1"));
    // Loads the contract first, because deleting asks for a customer name as well as a number.
    leave(form.C2);

    dialogs->answer(Dialogs::Answer::No);
    form.Command2->click();
    // Answering No leaves the row in place.
    EXPECT_EQ(rows(QStringLiteral("CT-1")), 1);
    EXPECT_EQ(dialogs->boxes().last().message.icon, Dialogs::Icon::Question);

    dialogs->answer(Dialogs::Answer::Yes);
    form.Command2->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Deseja realmente apagar este cadastro?"));
    EXPECT_EQ(rows(QStringLiteral("CT-1")), 0);
    // Only the rows of the number in the form are deleted; the other contract stays.
    EXPECT_EQ(rows(QStringLiteral("CT-2")), 1);
    EXPECT_EQ(form.C1->currentText(), QString());
    EXPECT_EQ(form.C6->text(), QString());  // emptied, not "0,00"
    EXPECT_EQ(form.G1->text(), QString());
    EXPECT_EQ(form.Grid1->rowCount(), 0);
    // The number box offers only the numbers still stored.
    TypeAhead::refresh(form.C2);
    ASSERT_EQ(form.C2->count(), 1);
    EXPECT_EQ(form.C2->itemText(0), QStringLiteral("CT-2"));
    EXPECT_EQ(form.focusWidget(), form.C2);

    // Without a customer name nothing is deleted.
    form.C2->setEditText(QStringLiteral("CT-2"));
    // A Yes is prepared on purpose: if the question came up, the deletion would go through and the
    // row count would show it.
    dialogs->answer(Dialogs::Answer::Yes);
    form.Command2->click();
    EXPECT_EQ(rows(QStringLiteral("CT-2")), 1);
    EXPECT_EQ(form.focusWidget(), form.C1);

    // Loads CT-2, so that the button for a new contract has something to clear.
    leave(form.C2);
    form.Command3->click();
    EXPECT_EQ(form.C2->currentText(), QString());
    EXPECT_EQ(form.C1->currentText(), QString());
    // A new contract starts with a value of zero, unlike the empty box left by a deletion.
    EXPECT_EQ(form.C6->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form.NR->text(), QStringLiteral("000"));
    EXPECT_EQ(form.G5->text(), QString());
    EXPECT_EQ(form.Grid1->rowCount(), 0);
    TypeAhead::refresh(form.C2);
    // CT-2 is still offered, as clearing the form does not touch the table.
    EXPECT_EQ(form.C2->count(), 1);
    EXPECT_EQ(form.focusWidget(), form.C2);
}

TEST_F(ContractsTest, OnlyTheNumberListCompletesWhatIsTyped)
{
    insert(QStringLiteral("Cada_CADA"), {{"CODIGO", "00001"}, {"A1", "ANA SOUZA"}});
    Contracts::save(db(), header(QStringLiteral("CT-100")), {item(QStringLiteral("a"))});
    contr form;
    // Sent as key presses because a combo box completes its text while the user types, not when
    // the text is set by code.
    QTest::keyClicks(form.C2, QStringLiteral("ct"));
    // The completion also takes over the stored spelling, turning "ct" into "CT-100".
    EXPECT_EQ(form.C2->currentText(), QStringLiteral("CT-100"));
    // A customer typed as "ANA" stays "ANA": the name is not completed to another customer's.
    QTest::keyClicks(form.C1, QStringLiteral("ANA"));
    EXPECT_EQ(form.C1->currentText(), QStringLiteral("ANA"));
}

TEST_F(ContractsTest, ConfiguraOpensModallyOverTheForm)
{
    contr form;
    bool shown = false;
    // Set up before the button is pressed, since a modal dialog holds the click until it is
    // closed. The handler does the user's part: it fills in the first caption, prepares an Ok and
    // presses the dialog's save button.
    onModal([&](QDialog &dialog) {
        shown = dialog.objectName() == QLatin1String("configura");
        child<QLineEdit>(&dialog, QStringLiteral("L1"))->setText(QStringLiteral("EQUIPAMENTO"));
        dialogs->answer(Dialogs::Answer::Ok);
        child<QPushButton>(&dialog, QStringLiteral("Command16"))->click();
    });
    form.Command4->click();
    // False would mean that the handler did not run or that another dialog had opened.
    EXPECT_TRUE(shown);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT A1 FROM contrainfo_A1")).toString(), QStringLiteral("EQUIPAMENTO"));
    // The form shows new captions only when it is opened again.
    EXPECT_EQ(form.L[0]->text(), QString());
    // A second form, built after the save, reads the caption that the open one does not show.
    EXPECT_EQ(contr().L[0]->text(), QStringLiteral("EQUIPAMENTO"));
}

} // namespace
