/*
 * Covers simple service orders twice over: directly through SimpleOrders, which numbers, saves and
 * loads them, and through the OSRESU form on top of it. An order is stored as one table row per
 * equipment line, so count() on the table gives lines and not orders. The form tests queue their
 * dialog answers before each click and then compare the messages, the stored order and the screen.
 * Forms are collected in a list and destroyed in TearDown.
 */
#include "support/Fixture.h"
#include "customers/FocusEvents.h"

#include "data/ReportRun.h"
#include "platform/ReportPreview.h"
#include "service/OSRESU.h"
#include "service/SimpleOrders.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using Answer = Dialogs::Answer;

class SimpleOrderTest : public AppTest {
protected:
    // Builds an order in memory only; the caller saves it. The lines are numbered from 0
    // (IMPRESSORA 0 with serial S0), and the total is 150,00 however many there are.
    SimpleOrder order(const QString &number, const QString &customer, int lines, const QDate &date = QDate(2025, 3, 15))
    {
        SimpleOrder o;
        o.number = number;
        o.entryDate = date;
        o.customer = customer;
        o.attendant = QStringLiteral("ANA");
        o.position = SimpleOrders::OpenPosition;
        o.total = Money::fromCents(15000);
        for (int i = 0; i < lines; ++i) o.lines.append({QStringLiteral("IMPRESSORA %1").arg(i), QStringLiteral("S%1").arg(i), {}});
        return o;
    }
    // The form with a customer and one equipment line typed in.
    OSRESU *typedOrder()
    {
        auto *form = new OSRESU;
        form->setAttribute(Qt::WA_DeleteOnClose);
        forms << form;
        form->A3->setEditText(QStringLiteral("MARIA"));
        form->A12->setEditText(QStringLiteral("NOTEBOOK"));
        form->A13->setText(QStringLiteral("XYZ"));
        form->Command1->click();
        return form;
    }
    void TearDown() override
    {
        // The forms go before the base class is torn down, so whatever it provides still exists
        // while they are destroyed.
        qDeleteAll(forms);
        AppTest::TearDown();
    }
    QList<OSRESU *> forms;
};

TEST_F(SimpleOrderTest, numbersCountUpAndSavingReplacesTheOrdersLines)
{
    EXPECT_EQ(SimpleOrders::proposeNumber(db()), QStringLiteral("00001"));
    SimpleOrder o = order(QStringLiteral("00001"), QStringLiteral("MARIA"), 3);
    // save() returns the number the order now owns. Handing it to the next save marks the stored
    // rows as this order's own, to be replaced; an empty value means the order has not been saved
    // yet.
    QString owned = SimpleOrders::save(db(), o, {});
    owned = SimpleOrders::save(db(), o, owned);  // saving again does not duplicate
    EXPECT_EQ(count(SimpleOrders::table), 3);
    // The next number follows the highest order, not the row count: three rows are stored but the
    // proposal is 00002.
    EXPECT_EQ(SimpleOrders::proposeNumber(db()), QStringLiteral("00002"));

    const auto loaded = SimpleOrders::load(db(), QStringLiteral("00001"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->lines.size(), 3);
    EXPECT_EQ(loaded->customer, QStringLiteral("MARIA"));
    EXPECT_EQ(loaded->total, Money::fromCents(15000));
    EXPECT_EQ(loaded->entryDate, QDate(2025, 3, 15));
    EXPECT_FALSE(loaded->closingDate.isValid());  // no closing date stays empty
    EXPECT_EQ(SimpleOrders::formatNumber(QStringLiteral("12")), QStringLiteral("00012"));
}

TEST_F(SimpleOrderTest, aProposedNumberTakenMeanwhileIsNotOverwritten)
{
    OSRESU *form = typedOrder();
    // The number is proposed while the form is being filled and nothing is reserved, which is why
    // another save can take it first.
    ASSERT_EQ(form->A2->text(), QStringLiteral("00001"));
    SimpleOrder other = order(QStringLiteral("00001"), QStringLiteral("JOSÉ"), 1);
    SimpleOrders::save(db(), other, {});  // another station saved first

    // One answer for the notice about the new number and one for the final confirmation.
    dialogs->answer(Answer::Ok);
    dialogs->answer(Answer::Ok);
    form->Command2->click();
    EXPECT_EQ(dialogs->messages(), QStringList({QStringLiteral("Número alterado para 00002."), QStringLiteral("Operação realizada")}));
    EXPECT_EQ(form->A2->text(), QStringLiteral("00002"));
    // Both orders must survive: JOSÉ keeps 00001 and the form's order moves on to 00002.
    EXPECT_EQ(SimpleOrders::load(db(), QStringLiteral("00001"))->customer, QStringLiteral("JOSÉ"));
    EXPECT_EQ(SimpleOrders::load(db(), QStringLiteral("00002"))->customer, QStringLiteral("MARIA"));

    // Its own order saves again under its own number.
    dialogs->answer(Answer::Ok);
    form->Command2->click();
    EXPECT_EQ(form->A2->text(), QStringLiteral("00002"));
    // One line each, so two rows; a third would mean that the second save had added a copy.
    EXPECT_EQ(count(SimpleOrders::table), 2);
}

TEST_F(SimpleOrderTest, savesRefuseWithoutCustomerLineOrPosition)
{
    auto *form = new OSRESU;
    forms << form;
    form->Command2->click();  // no line: nothing, silently
    // No answer was queued for this click, and the empty list confirms that no message came up.
    EXPECT_TRUE(dialogs->messages().isEmpty());

    OSRESU *typed = typedOrder();
    typed->A3->setEditText(QString());
    dialogs->answer(Answer::Ok);
    typed->Command2->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Identifique a O.S. antes de gravar."));

    typed->A3->setEditText(QStringLiteral("MARIA"));
    dialogs->answer(Answer::Ok);
    // Command11 saves the closing and insists on a new position, which typedOrder() leaves unset.
    // Command2 does not ask for one.
    typed->Command11->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Digite a nova posição da O.S. antes de gravar."));
    EXPECT_EQ(count(SimpleOrders::table), 0);
}

TEST_F(SimpleOrderTest, aLineIsEnoughToSaveWhicheverRowIsCurrent)
{
    OSRESU *form = typedOrder();
    // Leaves the grid without a current cell although it has a row, so a check based on the
    // selection would wrongly refuse the save.
    form->Grid1->setCurrentCell(-1, -1);
    dialogs->answer(Answer::Ok);
    form->Command2->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada"));
    EXPECT_EQ(count(SimpleOrders::table), 1);
}

TEST_F(SimpleOrderTest, closingCreditsTheCashBookOnlyWhenAsked)
{
    insert(QStringLiteral("C18_A1"), {{QStringLiteral("A1"), QStringLiteral("Pronta")}});
    OSRESU *form = typedOrder();
    form->A19->setText(QStringLiteral("MARIA"));
    form->A20->setCurrentText(QStringLiteral("Pronta"));
    form->VP->setValue(Money::fromCents(3000));
    form->VM->setValue(Money::fromCents(7000));
    // The total is worked out when its field receives the focus: 30,00 + 70,00 = 100,00. Setting
    // the two amounts does not send that event, so it is sent by hand.
    enter(form->TOTAL);
    EXPECT_EQ(form->TOTAL->value(), Money::fromCents(10000));

    // The first answer is for the cash book question, the second for the confirmation. No skips
    // just the cash entry; the order is still closed and stored.
    dialogs->answer(Answer::No);
    dialogs->answer(Answer::Ok);
    form->Command11->click();
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA")), 0);
    EXPECT_EQ(SimpleOrders::load(db(), QStringLiteral("00001"))->position, QStringLiteral("Pronta"));

    dialogs->answer(Answer::Yes);
    dialogs->answer(Answer::Ok);
    form->Command11->click();
    RecordSet cash = db().query(QStringLiteral("SELECT * FROM \"Caixa_CADA\""));
    // Closing the same order a second time is allowed, and only the run answered with Yes has
    // written a line.
    ASSERT_EQ(cash.count(), 1);
    EXPECT_EQ(cash.text("A2"), QStringLiteral("Crédito"));
    EXPECT_EQ(cash.text("A3"), QStringLiteral("00001"));
    // The cash book holds the amount as bare text, 100 and not 100,00.
    EXPECT_EQ(cash.text("A5"), QStringLiteral("100"));
    EXPECT_EQ(cash.text("A6"), QStringLiteral("MARIA"));
    EXPECT_EQ(cash.text("PLANO"), QStringLiteral("Receita O.S."));

    // Saved from the opening tab the order is open again and keeps its closing data.
    dialogs->answer(Answer::Ok);
    form->Command2->click();
    const auto stored = SimpleOrders::load(db(), QStringLiteral("00001"));
    EXPECT_EQ(stored->position, QStringLiteral("Aberta"));
    EXPECT_EQ(stored->total, Money::fromCents(10000));

    // Deleting the order leaves its cash line.
    dialogs->answer(Answer::Yes);
    form->Command5->click();
    EXPECT_EQ(count(SimpleOrders::table), 0);
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA")), 1);
    // With the table empty again, the form goes back to proposing the first number.
    EXPECT_EQ(form->A2->text(), QStringLiteral("00001"));
}

TEST_F(SimpleOrderTest, leavingTheNumberLoadsTheOrder)
{
    SimpleOrder o = order(QStringLiteral("00007"), QStringLiteral("MARIA"), 3);
    SimpleOrders::save(db(), o, {});
    auto *form = new OSRESU;
    forms << form;
    // The typed number is padded to five digits before the lookup; the stored key is 00007, so a
    // search for 7 would find nothing.
    form->A2->setText(QStringLiteral("7"));
    leave(form->A2);
    EXPECT_EQ(form->A2->text(), QStringLiteral("00007"));
    EXPECT_EQ(form->Grid1->rowCount(), 3);
    // After loading, the last line is the current one, index 2 of three.
    EXPECT_EQ(form->Grid1->currentRow(), 2);
    EXPECT_EQ(form->A18->text(), QStringLiteral("00007"));

    form->A2->setText(QStringLiteral("99"));  // unknown: the screen keeps what it shows
    // No order 00099 exists, so neither the customer nor the lines may be cleared.
    leave(form->A2);
    EXPECT_EQ(form->A3->currentText(), QStringLiteral("MARIA"));
    EXPECT_EQ(form->Grid1->rowCount(), 3);
}

TEST_F(SimpleOrderTest, customerLookupFillsTheAddressOrWarnsWhenBlocked)
{
    insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")},
                                         {QStringLiteral("A1"), QStringLiteral("Maria Silva")},
                                         {QStringLiteral("A4"), QStringLiteral("1111")},
                                         {QStringLiteral("A12"), QStringLiteral("Recife")},
                                         {QStringLiteral("A36"), QStringLiteral("Paga em dia")}});
    insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00002")},
                                         {QStringLiteral("A1"), QStringLiteral("JOAO")},
                                         {QStringLiteral("A4"), QStringLiteral("2222")},
                                         {QStringLiteral("A42"), QStringLiteral("S")}});
    auto *form = new OSRESU;
    forms << form;
    // The stored name is Maria Silva, so this lookup ignores case, unlike the customer filter of
    // the period search.
    form->A3->setEditText(QStringLiteral("MARIA SILVA"));
    dialogs->answer(Answer::Ok);
    leave(form->A3);
    EXPECT_EQ(form->A4->text(), QStringLiteral("1111"));
    EXPECT_EQ(form->A10->text(), QStringLiteral("Recife"));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Paga em dia"));

    // Emptied first, so that a blank field afterwards proves the blocked customer's 2222 was not
    // filled in.
    form->A4->clear();
    form->A3->setEditText(QStringLiteral("JOAO"));
    dialogs->answer(Answer::Ok);
    leave(form->A3);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Atenção este cliente está bloqueado, favor verificar."));
    EXPECT_EQ(form->A4->text(), QString());
}

TEST_F(SimpleOrderTest, periodSearchListsEachOrderOnceAndFiltersExactly)
{
    // Three rows for one order, dated on the first day of the period; the second order sits on the
    // last day and the third one day beyond it.
    SimpleOrder a = order(QStringLiteral("00001"), QStringLiteral("MARIA"), 3, QDate(2025, 3, 10));
    SimpleOrder b = order(QStringLiteral("00002"), QStringLiteral("JOSÉ"), 1, QDate(2025, 3, 15));
    b.total = Money::fromCents(100050);
    SimpleOrder outside = order(QStringLiteral("00003"), QStringLiteral("MARIA"), 1, QDate(2025, 3, 16));
    for (SimpleOrder *o : {&a, &b, &outside}) SimpleOrders::save(db(), *o, {});

    auto *form = new OSRESU;
    forms << form;
    form->B1->setText(QStringLiteral("10/03/2025"));
    form->B2->setText(QStringLiteral("15/03/2025"));
    form->Command8->click();
    ASSERT_EQ(form->Grid2->rowCount(), 2);
    EXPECT_EQ(form->Grid2->item(0, 2)->text(), QStringLiteral("00001"));
    EXPECT_EQ(form->Grid2->item(0, 1)->text(), QString());
    // Each order counts once: 150,00 + 1.000,50 = 1.150,50. Adding up the stored rows would count
    // the first order three times and give 1.450,50.
    EXPECT_EQ(form->TT->text(), QStringLiteral("1.150,50"));

    form->B3->setEditText(QStringLiteral("maria"));  // other capitals list nothing
    form->Command9->click();
    EXPECT_EQ(form->Grid2->rowCount(), 0);
    // An empty result shows a bare 0, not 0,00.
    EXPECT_EQ(form->TT->text(), QStringLiteral("0"));

    form->B3->setEditText(QStringLiteral("MARIA"));
    form->Command9->click();
    // The customer filter works together with the period: MARIA also has order 00003, but it is
    // dated 16/03.
    EXPECT_EQ(form->Grid2->rowCount(), 1);

    // The print carries exactly the lines on screen.
    bool previewed = false;
    // The handler must be in place before the click, because the modal preview holds up the click
    // until it is closed.
    onModal([&](QDialog &d) { previewed = qobject_cast<ReportPreview *>(&d) != nullptr; });
    form->Command15->click();
    EXPECT_TRUE(previewed);
    RecordSet staged = db().query(QStringLiteral("SELECT * FROM \"rela14_rela14\""));
    // Only the filtered row is staged, not the two orders the period alone would give.
    ASSERT_EQ(staged.count(), 1);
    EXPECT_EQ(staged.text("x3"), QStringLiteral("00001"));
    EXPECT_EQ(staged.text("DI"), QStringLiteral("10/03/2025"));
    EXPECT_EQ(staged.text("valor"), QStringLiteral("150,00"));
}

TEST_F(SimpleOrderTest, theOrderPrintsFromItsStoredRows)
{
    SimpleOrder o = order(QStringLiteral("00001"), QStringLiteral("MARIA"), 2);
    SimpleOrders::save(db(), o, {});
    for (const char *name : {"osre", "osre1"}) {
        ReportRun run{QString::fromLatin1(name)};
        // A2 holds the order number and is repeated on each of the order's rows, so this condition
        // picks up all its lines.
        run.fromTable(SimpleOrders::table).where(QStringLiteral("A2"), ReportRun::Op::Equal, QStringLiteral("00001"));
        run.to(ReportDestination::PdfFile, folder() + QStringLiteral("/o.pdf"));
        EXPECT_TRUE(run.exec()) << name;
        // One report row per equipment line, the same for both templates.
        EXPECT_EQ(run.data().rows.size(), 2) << name;
    }
}
