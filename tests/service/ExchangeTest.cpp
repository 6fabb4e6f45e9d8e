/*
 * Drives the exchange form, its search and print dialogs and the customer swap form through their
 * own widgets, then checks the stored rows, the product stock and the messages shown. Answers to
 * message boxes are queued before the click that raises them, so their order has to match the
 * order in which the form asks. Stock starts from the seeded products, and saves made earlier in a
 * test count in the figures expected later in it. Forms come from one helper and live until the
 * test is torn down, which lets two of them stand for two stations on the same database.
 */
#include "support/Fixture.h"
#include "customers/FocusEvents.h"

#include "core/Session.h"
#include "data/Products.h"
#include "service/Exchanges.h"
#include "service/troca.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using Answer = Dialogs::Answer;

class ExchangeTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Both products cost 25,00 and start with 10 units in E30, the column stockOf reads back.
        // The stock figures expected in the tests count from that 10 unless a test sets its own.
        for (const auto &[code, description] : {std::pair{"000001", "MOUSE"}, std::pair{"000002", "TECLADO"}})
            insert(Products::table, {{QStringLiteral("CODIGO"), QLatin1String(code)},
                                     {QStringLiteral("E5"), QLatin1String(description)},
                                     {QStringLiteral("E22"), QStringLiteral("25,00")},
                                     {QStringLiteral("E30"), QStringLiteral("10")}});
    }
    void TearDown() override
    {
        // The forms go before the base class takes its fixture down, so no widget outlives what
        // AppTest set up.
        qDeleteAll(owned);
        AppTest::TearDown();
    }
    // The product is dereferenced unchecked, so the code must be one already inserted.
    double stockOf(const QString &code) { return Products::byCode(db(), code)->stock(); }
    // Builds a form and records it in owned, which deletes it at the end. The caller must not
    // delete it or keep it past the test.
    template <typename T> T *make()
    {
        auto *form = new T;
        owned << form;
        return form;
    }
    // The exchange form with `lines` lines of MOUSE for supplier ACME.
    troca *typedExchange(int lines)
    {
        auto *form = make<troca>();
        form->A1->setEditText(QStringLiteral("ACME"));
        for (int i = 0; i < lines; ++i) {
            form->A13->setEditText(QStringLiteral("MOUSE"));
            form->A12->setEditText(QStringLiteral("000001"));
            // Serials differ from line to line (SN0, SN1, SN2), so the lines are not identical
            // although the product is. No quantity is typed: a line counts as one unit.
            form->A14->setText(QStringLiteral("SN%1").arg(i));
            form->Command2->click();
        }
        return form;
    }
    QList<QWidget *> owned;
};

TEST_F(ExchangeTest, savingStoresOneRowPerLineAndTakesStockOncePerLine)
{
    troca *form = typedExchange(3);
    EXPECT_EQ(form->CODIGO->currentText(), QStringLiteral("00001"));
    // The same exchange is saved three times over. The first Yes takes 10 - 3 = 7, the second
    // finds the lines already marked as taken, and the No takes nothing.
    for (Answer answer : {Answer::Yes, Answer::Yes, Answer::No}) {
        dialogs->answer(answer);
        dialogs->answer(Answer::Ok);
        form->Command16->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    }
    // Still three rows and not nine: a save replaces the rows stored under its number.
    EXPECT_EQ(count(Exchanges::table), 3);
    EXPECT_EQ(stockOf(QStringLiteral("000001")), 7);  // two confirmed saves of three units

    // Deleting gives nothing back.
    dialogs->answer(Answer::Yes);
    form->Command9->click();
    EXPECT_EQ(count(Exchanges::table), 0);
    EXPECT_EQ(stockOf(QStringLiteral("000001")), 7);
    EXPECT_EQ(form->CODIGO->currentText(), QStringLiteral("00001"));

    // A form without lines is refused before the stock question, so a single answer is queued.
    auto *empty = make<troca>();
    dialogs->answer(Answer::Ok);
    empty->Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Aviso - Não foi lançado nenhum produto."));
}

TEST_F(ExchangeTest, eachLineRemembersThatItLeftStock)
{
    // Writes the stock straight to the table, so the starting figures do not depend on any form.
    auto setStock = [&](const char *code, const char *stock) {
        db().execute(QStringLiteral("UPDATE \"Esto_ESTO\" SET \"E30\" = ? WHERE \"CODIGO\" = ?"), {QLatin1String(stock), QLatin1String(code)});
    };
    insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000003")}, {QStringLiteral("E5"), QStringLiteral("MONITOR")},
                             {QStringLiteral("E30"), QStringLiteral("5")}});
    // With 4, 7 and 5 in stock, a unit taken from the wrong product shows in the list compared
    // below.
    setStock("000001", "4");
    setStock("000002", "7");
    auto *form = make<troca>();
    form->A1->setEditText(QStringLiteral("ACME"));
    auto line = [&](const char *description, const char *code) {
        form->A13->setEditText(QLatin1String(description));
        form->A12->setEditText(QLatin1String(code));
        form->Command2->click();
    };
    auto save = [&](Answer answer) {
        dialogs->answer(answer);
        dialogs->answer(Answer::Ok);
        form->Command16->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Inclusão realizada com sucesso."));
    };
    auto stocks = [&] {
        return QList<double>{stockOf(QStringLiteral("000001")), stockOf(QStringLiteral("000002")), stockOf(QStringLiteral("000003"))};
    };
    line("MOUSE", "000001");
    line("TECLADO", "000002");
    save(Answer::Yes);
    // One unit left for each of the two lines: 4 - 1 = 3 and 7 - 1 = 6. MONITOR has no line yet.
    EXPECT_EQ(stocks(), (QList<double>{3, 6, 5}));
    EXPECT_EQ(count(Exchanges::table, QStringLiteral("\"stockTaken\" = 'S'")), 2);
    save(Answer::Yes);
    // Both lines carry their mark, so another Yes takes nothing.
    EXPECT_EQ(stocks(), (QList<double>{3, 6, 5}));
    line("MONITOR", "000003");
    save(Answer::Yes);
    // Just the new line is unmarked, so MONITOR alone drops, from 5 to 4.
    EXPECT_EQ(stocks(), (QList<double>{3, 6, 4}));

    // Loaded again on another form, the marks come along.
    auto *other = make<troca>();
    other->loadExchange(QStringLiteral("1"));
    ASSERT_EQ(other->Grid1->rowCount(), 3);
    dialogs->answer(Answer::Yes);
    dialogs->answer(Answer::Ok);
    other->Command16->click();
    EXPECT_EQ(stocks(), (QList<double>{3, 6, 4}));

    // Answered No, a new line stays in stock and unmarked.
    line("MOUSE", "000001");
    // The line went to the first form, which still holds its three marked lines. Saving there
    // leaves four rows, one of them with no mark.
    save(Answer::No);
    EXPECT_EQ(stocks(), (QList<double>{3, 6, 4}));
    EXPECT_EQ(count(Exchanges::table, QStringLiteral("\"stockTaken\" IS NULL")), 1);
}

TEST_F(ExchangeTest, aProposedNumberTakenByAnotherStationGetsTheNextOne)
{
    troca *first = typedExchange(1);
    // Both forms are filled before either is saved, so both propose 00001. Saving the first before
    // making the second would remove the conflict under test.
    troca *second = typedExchange(2);
    ASSERT_EQ(second->CODIGO->currentText(), QStringLiteral("00001"));
    dialogs->answer(Answer::No);
    dialogs->answer(Answer::Ok);
    first->Command16->click();
    // Drops the first form's messages, so the list compared below holds the second form's alone.
    dialogs->clear();
    dialogs->answer(Answer::No);
    // One Ok is for the notice of the changed number and the next for the success message.
    dialogs->answer(Answer::Ok);
    dialogs->answer(Answer::Ok);
    second->Command16->click();
    EXPECT_EQ(dialogs->messages(), (QStringList{QStringLiteral("Deseja dar baixar no estoque?"), QStringLiteral("Número alterado para 00002."),
                                                QStringLiteral("Inclusão realizada com sucesso.")}));
    EXPECT_EQ(second->CODIGO->currentText(), QStringLiteral("00002"));
    // The renumbered save must leave the first station's exchange alone: one line under 00001, two
    // under 00002.
    EXPECT_EQ(Exchanges::load(db(), QStringLiteral("00001"))->lines.size(), 1);
    EXPECT_EQ(Exchanges::load(db(), QStringLiteral("00002"))->lines.size(), 2);

    // Loading a stored exchange and saving it again replaces its own lines.
    first->loadExchange(QStringLiteral("2"));
    EXPECT_EQ(first->Grid1->rowCount(), 2);
    // The signal is emitted by hand and takes the first line off. After the save one row is left
    // under 00002, so the old pair was replaced and not added to.
    first->Grid1->cellDoubleClicked(0, 0);
    dialogs->answer(Answer::No);
    dialogs->answer(Answer::Ok);
    first->Command16->click();
    EXPECT_EQ(first->CODIGO->currentText(), QStringLiteral("00002"));
    EXPECT_EQ(Exchanges::load(db(), QStringLiteral("00002"))->lines.size(), 1);
}

TEST_F(ExchangeTest, searchListsEveryStoredLineOfThePeriodOncePerSearch)
{
    troca *form = typedExchange(3);
    form->A3->setText(QStringLiteral("10/03/2025"));
    dialogs->answer(Answer::No);
    dialogs->answer(Answer::Ok);
    form->Command16->click();

    trocapes search(form);
    // The period is the exchange's own day at both ends, so finding it shows that both bounds are
    // inclusive.
    search.A1->setText(QStringLiteral("10/03/2025"));
    search.A2->setText(QStringLiteral("10/03/2025"));
    search.Command1->click();
    EXPECT_EQ(search.Grid1->rowCount(), 3);
    // A repeated search fills the grid afresh; appending would give six rows.
    search.Command1->click();
    EXPECT_EQ(search.Grid1->rowCount(), 3);
    EXPECT_EQ(search.Grid1->item(0, 1)->text(), QStringLiteral("00001"));
    EXPECT_EQ(search.Grid1->item(0, 2)->text(), QStringLiteral("ACME"));

    trocapes reversed(form);
    // The bounds are the wrong way round but enclose 10/03. No rows means they are used as typed
    // and not swapped.
    reversed.A1->setText(QStringLiteral("11/03/2025"));
    reversed.A2->setText(QStringLiteral("09/03/2025"));
    reversed.Command1->click();
    EXPECT_EQ(reversed.Grid1->rowCount(), 0);

    form->Command10->click();  // Novo
    EXPECT_EQ(form->Grid1->rowCount(), 0);
    search.Grid1->cellDoubleClicked(0, 0);  // the chosen exchange is loaded on the form
    EXPECT_EQ(form->CODIGO->currentText(), QStringLiteral("00001"));
    EXPECT_EQ(form->Grid1->rowCount(), 3);
}

TEST_F(ExchangeTest, printingStagesTheScreenOnlyForAStoredExchange)
{
    troca *form = typedExchange(1);
    TROCAIMPE print(form);
    print.a1->setText(QStringLiteral("Devolver em 10 dias"));
    // The exchange is on the screen but not stored yet, so the print is refused with one message.
    dialogs->answer(Answer::Ok);
    print.SSCommand2->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Troca não localizada."));
    EXPECT_EQ(Exchanges::notes(db()).supplier, QStringLiteral("Devolver em 10 dias"));  // stored all the same

    dialogs->answer(Answer::No);
    dialogs->answer(Answer::Ok);
    form->Command16->click();
    form->A13->setEditText(QStringLiteral("TECLADO"));  // an unsaved line prints too
    form->Command2->click();
    // The handler must be in place before the click that opens the dialog. It is empty because the
    // staged rows are what matters here, not the preview.
    onModal([](QDialog &) {});
    print.SSCommand2->click();
    onModal([](QDialog &) {});
    print.Command1->click();
    // Ordering by rowid gives the rows in the order they were staged. Two rows for two grid lines:
    // nothing piles up over the two clicks.
    RecordSet staged = db().query(QStringLiteral("SELECT * FROM \"troca3_troca\" ORDER BY rowid"));
    ASSERT_EQ(staged.count(), 2);
    EXPECT_EQ(staged.text("a1"), QStringLiteral("ACME"));
    EXPECT_EQ(staged.text("X1"), QStringLiteral("Devolver em 10 dias"));
    EXPECT_EQ(staged.text("nr"), QStringLiteral("1"));
    staged.moveNext();
    // The staged column a12 holds the description, while on the form A12 takes the code and A13
    // the description.
    EXPECT_EQ(staged.text("a12"), QStringLiteral("TECLADO"));
}

TEST_F(ExchangeTest, customerSwapMovesBothProductsAndKeepsALog)
{
    auto *form = make<trocaclie>();
    EXPECT_EQ(form->a1->currentText(), QStringLiteral("Cliente final"));
    // With no product chosen the swap is refused at once, before any question.
    dialogs->answer(Answer::Ok);
    form->Command27->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Selecione o produto antes."));

    struct Case {
        QString customer, returned, taken;
        double mouse, keyboard;
    };
    // ZECA returns a mouse (10 + 1 = 11) and takes a keyboard (10 - 1 = 9). ANA returns and takes
    // the same product, so 9 + 1 - 1 stays 9.
    const QList<Case> cases = {{QStringLiteral("ZECA"), QStringLiteral("000001"), QStringLiteral("000002"), 11, 9},
                               {QStringLiteral("ANA"), QStringLiteral("000002"), QStringLiteral("000002"), 11, 9}};
    for (const Case &c : cases) {
        form->a1->setEditText(c.customer);
        form->a2->setEditText(c.returned);
        // Setting the text does not leave the field; leave does, and the price checked below
        // depends on the product having been looked up.
        leave(form->a2);
        form->a4->setEditText(c.taken);
        leave(form->a4);
        EXPECT_EQ(form->V1->text(), QStringLiteral("25,00"));
        dialogs->answer(Answer::Yes);
        dialogs->answer(Answer::Ok);
        form->Command27->click();
        EXPECT_EQ(stockOf(QStringLiteral("000001")), c.mouse);
        EXPECT_EQ(stockOf(QStringLiteral("000002")), c.keyboard);
        // The form empties itself after a swap, so the next case starts from blank fields.
        EXPECT_EQ(form->a1->currentText(), QString());
        EXPECT_EQ(form->V2->text(), QString());
    }

    form->Command1->click();  // by customer name, not by date
    // ANA comes first although ZECA's swap was stored first, so row 1 holds the returned MOUSE.
    ASSERT_EQ(form->Grid1->rowCount(), 2);
    EXPECT_EQ(form->Grid1->item(0, 3)->text(), QStringLiteral("ANA"));
    EXPECT_EQ(form->Grid1->item(1, 1)->text(), QStringLiteral("MOUSE"));
    EXPECT_EQ(form->Grid1->item(1, 0)->text(), QStringLiteral("15/03/2025"));

    // Emptying the log is a wipe: without its right nothing is asked or deleted.
    form->Command2->click();
    EXPECT_EQ(count(QStringLiteral("trocli_trocli")), 2);
    EXPECT_EQ(form->Grid1->rowCount(), 2);
    // Granting the right on the current session is enough: the same button on the same form now
    // asks and deletes.
    Session::current().granted << QStringLiteral("Manutenção na base");
    dialogs->answer(Answer::Yes);
    form->Command2->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Confirma exclusão de toda movimentação?"));
    EXPECT_EQ(count(QStringLiteral("trocli_trocli")), 0);
    EXPECT_EQ(form->Grid1->rowCount(), 0);
    // Emptying the log leaves the stock as the swaps left it.
    EXPECT_EQ(stockOf(QStringLiteral("000001")), 11);
}
