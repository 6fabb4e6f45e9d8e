/*
 * Covers the window that raises or lowers sale prices and costs by a percentage, and the passes
 * behind it. E15 and E30 hold the increase and decrease for the brand chosen in E7, E20 and E31
 * those for the group in E26. Command1 and Command3 work on the sale price, Command4 and Command5
 * on the cost, and Command6 deletes the products. Answers to the dialogs are queued before the
 * click that opens them; the tests then read the stored columns as text.
 */
#include "StockFixture.h"

#include "core/Session.h"
#include "products/PriceReadjustment.h"
#include "products/reajuste.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ReadjustmentTest : public StockTest {
protected:
    void SetUp() override
    {
        StockTest::SetUp();
        // Brand and group are stored before the form is built. On a combo box that isn't editable,
        // setCurrentText only picks a text already in its list.
        insert(QStringLiteral("C13_A1"), {{QStringLiteral("A1"), QStringLiteral("X")}});
        insert(QStringLiteral("C14_A1"), {{QStringLiteral("A1"), QStringLiteral("MEMÓRIAS")}});
        // Brand X: prices 1, 2, 3 = 100, 90, 80; cost 50, maximum discount 10 %, weight 4,
        // no charges, margin 20 %.
        product(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("3"),
                {{QStringLiteral("E7"), QStringLiteral("X")}, {QStringLiteral("E26"), QStringLiteral("MEMÓRIAS")},
                 {QStringLiteral("E22"), QStringLiteral("100")}, {QStringLiteral("E18"), QStringLiteral("90")},
                 {QStringLiteral("E10"), QStringLiteral("80")}, {QStringLiteral("E8"), QStringLiteral("50")},
                 {QStringLiteral("E11"), QStringLiteral("10")}, {QStringLiteral("E13"), QStringLiteral("4")},
                 {QStringLiteral("E20"), QStringLiteral("20")}});
        // Another brand (the scope is exact: "x" is not "X").
        product(QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("3"),
                {{QStringLiteral("E7"), QStringLiteral("x")}, {QStringLiteral("E22"), QStringLiteral("100")},
                 {QStringLiteral("E8"), QStringLiteral("50")}});
        // Brand X without price or cost: passed over.
        product(QStringLiteral("3"), QStringLiteral("C"), QStringLiteral("3"), {{QStringLiteral("E7"), QStringLiteral("X")}});
        form = new reajuste;
        form->E7->setCurrentText(QStringLiteral("X"));
    }
    void TearDown() override
    {
        // The form has no parent and belongs to the fixture, so it is deleted here, before the
        // base class takes down what it was built on.
        delete form;
        StockTest::TearDown();
    }
    // Queues one Ok for each message a click is expected to show. Call it before the click, since
    // the dialog takes its answer while the click is being handled.
    void expectDone(int times)
    {
        for (int i = 0; i < times; ++i) dialogs->answer(Dialogs::Answer::Ok);
    }
    reajuste *form = nullptr;
};

} // namespace

TEST_F(ReadjustmentTest, SalePriceRisesOrFallsByOnePercentageOnly)
{
    // The cases build on each other, as the price isn't reset between them: 100 + 10 % = 110, then
    // 110 - 10 % = 99, and the last two leave 99 alone. Changing their order changes the expected
    // prices.
    struct Case {
        QString increase, decrease, price;
        int messages;
    } cases[] = {
        {QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("110"), 1},
        {QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("99"), 1},
        {QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("99"), 0},   // both: nothing at all
        {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("99"), 2},    // two empty passes
    };
    for (const Case &c : cases) {
        // Drops the messages of the case before, so the count below belongs to this click.
        dialogs->clear();
        form->E15->setText(c.increase);
        form->E30->setText(c.decrease);
        expectDone(c.messages);
        form->Command1->click();
        EXPECT_EQ(column(QStringLiteral("1"), QStringLiteral("E22")), c.price) << c.increase.toStdString() << "/" << c.decrease.toStdString();
        EXPECT_EQ(dialogs->messages().size(), c.messages);
    }
    // Only E22 moves: the other two prices of product 1 stay, product 2 has brand "x", and the
    // empty price of product 3 stays empty instead of turning into 0.
    EXPECT_EQ(column(QStringLiteral("1"), QStringLiteral("E18")), QStringLiteral("90"));
    EXPECT_EQ(column(QStringLiteral("1"), QStringLiteral("E10")), QStringLiteral("80"));
    EXPECT_EQ(column(QStringLiteral("2"), QStringLiteral("E22")), QStringLiteral("100"));
    EXPECT_EQ(column(QStringLiteral("3"), QStringLiteral("E22")), QString());
}

TEST_F(ReadjustmentTest, AnIncreaseTypedAndLeftWithEnterIsStillThereForItsButton)
{
    form->show();
    form->activateWindow();
    // Keyboard focus only works in an active window, so the test waits for that before it types.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->E15->setFocus();
    QTest::keyClicks(form->E15, QStringLiteral("10"));
    // Enter moves on to the row's buttons, not to the decrease that would clear the increase.
    QTest::keyClick(form->E15, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form->Command1);
    // 1000 cents is 10,00, so the percentage is held as a Money value; leaving the field only adds
    // the decimals to its text.
    EXPECT_EQ(form->E15->value(), Money::fromCents(1000));
    EXPECT_EQ(form->E15->text(), QStringLiteral("10,00"));
    expectDone(1);
    form->Command1->click();
    EXPECT_EQ(column(QStringLiteral("1"), QStringLiteral("E22")), QStringLiteral("110"));
    // Entering the decrease still clears the increase of its row.
    form->E30->setFocus();
    // Focus alone clears the other field, with nothing typed. This is why Enter in the increase
    // has to skip the decrease.
    EXPECT_EQ(form->E15->value(), Money());
}

TEST_F(ReadjustmentTest, APercentageKeepsTheDecimalsItIsTypedWith)
{
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->E15->setFocus();
    QTest::keyClicks(form->E15, QStringLiteral("2,125"));
    // Moving the focus away ends the typing: the text is rounded to 2,13 while the value keeps
    // 2,125.
    form->Command1->setFocus();
    // Money counts in ten-thousandths here: 2,125 is 21250 units.
    EXPECT_EQ(form->E15->value(), Money::fromUnits(21250));
    EXPECT_EQ(form->E15->text(), QStringLiteral("2,13"));
    expectDone(1);
    form->Command1->click();
    // 100 + 2,125 % = 102,125. Working from the rounded text would give 102,13.
    EXPECT_EQ(column(QStringLiteral("1"), QStringLiteral("E22")), QStringLiteral("102,125"));

    // The group's cost falls by 0,0625 %: 50 less 0,0313 (0,03125 to four places).
    form->E26->setCurrentText(QStringLiteral("MEMÓRIAS"));
    form->E31->setText(QStringLiteral("0,0625"));
    expectDone(1);
    form->Command5->click();
    // The reduction is rounded before it is subtracted: 50 - 0,0313 = 49,9687. Rounding only the
    // result, 49,96875, would give 49,9688.
    EXPECT_EQ(column(QStringLiteral("1"), QStringLiteral("E8")), QStringLiteral("49,9687"));
}

TEST_F(ReadjustmentTest, CostRisesThenFallsRecomputingAfterEachStep)
{
    form->E15->setText(QStringLiteral("10"));
    form->E30->setText(QStringLiteral("5"));
    // One message for each pass. Unlike the sale price button, which does nothing when both fields
    // are filled, the cost button runs the increase and then the decrease.
    expectDone(2);
    form->Command4->click();
    // 50 + 10 % = 55, then 55 - 5 % = 52,25; the discount amount is 10 % of it; no
    // charges, so the final cost is the cost; margin 20 %. The weight plays no part.
    EXPECT_EQ(column(QStringLiteral("1"), QStringLiteral("E8")), QStringLiteral("52,25"));
    // 10 % of 52,25 is 5,225, kept with its third decimal.
    EXPECT_EQ(column(QStringLiteral("1"), QStringLiteral("E12")), QStringLiteral("5,225"));
    EXPECT_EQ(column(QStringLiteral("1"), QStringLiteral("E14")), QString());
    EXPECT_EQ(column(QStringLiteral("1"), QStringLiteral("E13")), QStringLiteral("4"));
    EXPECT_EQ(column(QStringLiteral("1"), QStringLiteral("E19")), QStringLiteral("52,25"));
    EXPECT_EQ(column(QStringLiteral("1"), QStringLiteral("E21")), QStringLiteral("10,45"));
    // Final cost plus margin: 52,25 + 10,45 = 62,7. The old price of 100 plays no part in it.
    EXPECT_EQ(column(QStringLiteral("1"), QStringLiteral("E22")), QStringLiteral("62,7"));
    EXPECT_EQ(column(QStringLiteral("1"), QStringLiteral("E18")), QStringLiteral("90"));
    EXPECT_EQ(column(QStringLiteral("2"), QStringLiteral("E8")), QStringLiteral("50"));
    EXPECT_EQ(column(QStringLiteral("3"), QStringLiteral("E8")), QString());

    // Both zero: nothing happens, nothing is said.
    form->E15->setText(QStringLiteral("0"));
    form->E30->setText(QStringLiteral("0"));
    // No Ok is queued, as no message is due. The sale price button, in contrast, reports two empty
    // passes for the same input.
    form->Command4->click();
    EXPECT_EQ(column(QStringLiteral("1"), QStringLiteral("E8")), QStringLiteral("52,25"));
}

TEST_F(ReadjustmentTest, CostRiseKeepsTheTypedChargesInTheFinalCost)
{
    product(QStringLiteral("4"), QStringLiteral("D"), QStringLiteral("3"),
            {{QStringLiteral("E7"), QStringLiteral("X")}, {QStringLiteral("E8"), QStringLiteral("100")},
             {QStringLiteral("E14"), QStringLiteral("20")}, {QStringLiteral("E13"), QStringLiteral("2,5")},
             {QStringLiteral("E20"), QStringLiteral("50")}, {QStringLiteral("E22"), QStringLiteral("150")}});
    // The decrease stays empty, so only the increase runs and one message is due.
    form->E15->setText(QStringLiteral("10"));
    expectDone(1);
    form->Command4->click();
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Operação realizada.")});
    EXPECT_EQ(column(QStringLiteral("4"), QStringLiteral("E8")), QStringLiteral("110"));
    EXPECT_EQ(column(QStringLiteral("4"), QStringLiteral("E14")), QStringLiteral("20"));
    // The charges of 20 are an amount added after the rise, not scaled with it: 110 + 20 = 130.
    // The margin is then 50 % of 130 = 65, and the price 130 + 65 = 195.
    EXPECT_EQ(column(QStringLiteral("4"), QStringLiteral("E19")), QStringLiteral("130"));
    EXPECT_EQ(column(QStringLiteral("4"), QStringLiteral("E21")), QStringLiteral("65"));
    EXPECT_EQ(column(QStringLiteral("4"), QStringLiteral("E22")), QStringLiteral("195"));
}

TEST_F(ReadjustmentTest, GroupScopeAndAnEmptyScope)
{
    form->E26->setCurrentText(QStringLiteral("MEMÓRIAS"));
    form->E20->setText(QStringLiteral("50"));
    expectDone(1);
    form->Command3->click();
    EXPECT_EQ(column(QStringLiteral("1"), QStringLiteral("E22")), QStringLiteral("150"));
    // With no group chosen, neither the price nor the cost button may touch a product. No Ok is
    // queued, since no message is expected.
    form->E26->setCurrentText(QString());
    form->Command3->click();
    form->Command5->click();
    EXPECT_EQ(column(QStringLiteral("1"), QStringLiteral("E22")), QStringLiteral("150"));
}

TEST_F(ReadjustmentTest, DeletingEveryProductAsksTwiceThenEndsTheProgram)
{
    // Without the maintenance right the button asks nothing and changes nothing.
    form->Command6->click();
    EXPECT_TRUE(dialogs->boxes().isEmpty());
    EXPECT_EQ(count(QStringLiteral("Esto_ESTO")), 3);

    Session::current().granted = {QStringLiteral("Manutenção na base")};
    for (Dialogs::Answer second : {Dialogs::Answer::No}) {
        // Answers are used in the order they are queued: Yes to the first question, No to the
        // second, and the products stay.
        dialogs->answer(Dialogs::Answer::Yes);
        dialogs->answer(second);
        form->Command6->click();
    }
    // A No to the first question ends it, so a single answer is enough.
    dialogs->answer(Dialogs::Answer::No);
    form->Command6->click();
    EXPECT_EQ(count(QStringLiteral("Esto_ESTO")), 3);
    EXPECT_EQ(quitCalls, 0);
    dialogs->answer(Dialogs::Answer::Yes);
    // Two questions and then the closing message, in that order. Quitting is counted in quitCalls,
    // so the test can go on and check it.
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command6->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada o software será fechado."));
    EXPECT_EQ(count(QStringLiteral("Esto_ESTO")), 0);
    EXPECT_EQ(quitCalls, 1);
}

TEST_F(ReadjustmentTest, APassStoppedHalfWayChangesNoProduct)
{
    int asked = 0;
    // Lets the first product through and stops at the second. The total is 2 although product 3
    // has neither price nor cost, because the brand's products are counted before any is passed
    // over.
    const auto stopAtTheSecond = [&](int done, int total) {
        EXPECT_EQ(total, 2);  // the two products of brand X
        return ++asked < 2 && done == 0;
    };
    EXPECT_EQ(PriceReadjustment::salePricePass(db(), PriceReadjustment::Brand, QStringLiteral("X"), 10, stopAtTheSecond),
              std::nullopt);
    // Product 1 had already been let through, yet its price is still 100: a stopped pass returns
    // nullopt and leaves nothing behind.
    EXPECT_EQ(column(QStringLiteral("1"), QStringLiteral("E22")), QStringLiteral("100"));
    // Without this reset the counter would already be past its limit and stop the cost pass at its
    // first product, before there is any work to undo.
    asked = 0;
    EXPECT_EQ(PriceReadjustment::costPass(db(), PriceReadjustment::Brand, QStringLiteral("X"), 10, stopAtTheSecond),
              std::nullopt);
    EXPECT_EQ(column(QStringLiteral("1"), QStringLiteral("E8")), QStringLiteral("50"));
    // Told every step and never stopped, the pass is done.
    QList<int> steps;
    // The comma expression notes the step and returns true to go on. The result is 1, not 2,
    // because product 3 has no price to change.
    EXPECT_EQ(PriceReadjustment::salePricePass(db(), PriceReadjustment::Brand, QStringLiteral("X"), 10,
                                               [&](int done, int) { return steps << done, true; }),
              1);
    // The function is called before each product with the number already done, so it sees 0 and 1
    // but not 2.
    EXPECT_EQ(steps, (QList<int>{0, 1}));
    EXPECT_EQ(column(QStringLiteral("1"), QStringLiteral("E22")), QStringLiteral("110"));
}
