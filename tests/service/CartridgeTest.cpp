/*
 * Follows cartridges from the intake form through storage, the status board, cash or bill posting
 * and payment to the printed slip. `intake` fills a form and adds lines without saving; Command16
 * on that form then stores them and, depending on DD1 and the answer given, writes a bill or a
 * cash line. The board tests approve, delete and pay for cartridges. The order matters throughout:
 * answers and modal handlers are queued before the click that uses them, and a slip needs an
 * intake that has been saved.
 */
#include "support/Fixture.h"
#include "customers/FocusEvents.h"

#include "data/Products.h"
#include "data/ReportRun.h"
#include "platform/PrintedLines.h"
#include "platform/RawPrinterText.h"
#include "service/CARTUEN.h"
#include "service/Cartridges.h"
#include "service/cartu.h"

#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using Answer = Dialogs::Answer;

class CartridgeTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        product(QStringLiteral("000001"), QStringLiteral("HP 21 PRETO"), QStringLiteral("remanufaturados"), QStringLiteral("5"));
        // The first product belongs to the group in small letters and the second to none, so the
        // board should list only the first.
        product(QStringLiteral("000002"), QStringLiteral("HP 22 COR"), QString(), QStringLiteral("1"));
    }
    void TearDown() override
    {
        // The forms are deleted first, while everything the base fixture set up still exists.
        qDeleteAll(owned);
        AppTest::TearDown();
    }
    // The group is written to both E26 and S2. Of the two prices, E8 is the one used for a
    // purchase and E10 the one for a refill.
    void product(const QString &code, const QString &description, const QString &group, const QString &stock)
    {
        insert(Products::table, {{QStringLiteral("CODIGO"), code}, {QStringLiteral("E5"), description},
                                 {QStringLiteral("E26"), group}, {QStringLiteral("S2"), group},
                                 {QStringLiteral("E8"), QStringLiteral("4,00")}, {QStringLiteral("E10"), QStringLiteral("9,00")},
                                 {QStringLiteral("E30"), stock}});
    }
    // The product is dereferenced unchecked, so the code must exist.
    double stockOf(const QString &code) { return Products::byCode(db(), code)->stock(); }
    template <typename T> T *make()
    {
        auto *form = new T;
        // The fixture owns the form and deletes it in TearDown; a test must not delete it itself.
        owned << form;
        return form;
    }
    // An intake form with `quantity` cartridges of 5,00 for MARIA.
    CARTUEN *intake(int quantity, const QString &identification = {})
    {
        auto *form = make<CARTUEN>();
        form->C1->setEditText(QStringLiteral("MARIA"));
        form->T8->setEditText(QStringLiteral("ANA"));
        form->C3->setEditText(QStringLiteral("HP 21 PRETO"));
        form->C4->setText(QString::number(quantity));
        // Set after the cartridge name, so the lines carry 5,00 and not the product's registered
        // 9,00.
        form->C5->setValue(Money::fromCents(500));
        form->C6->setText(identification);
        // This only adds the lines to the grid. Nothing is stored until Command16 is clicked.
        form->Command1->click();
        return form;
    }
    QList<QWidget *> owned;
};

TEST_F(CartridgeTest, addingLinesRepeatsTheCartridgePerUnit)
{
    CARTUEN *form = intake(3, QStringLiteral("ID7"));
    // A quantity of 3 becomes three rows of one unit each, so every cartridge can later have a
    // control number and status of its own.
    ASSERT_EQ(form->Grid1->rowCount(), 3);
    EXPECT_EQ(form->Grid1->item(2, 1)->text(), QStringLiteral("01"));
    EXPECT_EQ(form->Grid1->item(2, 3)->text(), QStringLiteral("5,00"));
    EXPECT_EQ(form->Grid1->item(2, 4)->text(), QStringLiteral("ID7"));
    EXPECT_EQ(form->N->text(), QStringLiteral("3"));
    EXPECT_EQ(form->T->text(), QStringLiteral("15,00"));

    form->C3->setEditText(QStringLiteral("HP 21 PRETO"));
    form->C4->setText(QStringLiteral("0"));
    form->C5->setValue(Money::fromCents(500));
    form->Command1->click();  // a quantity of 0 adds nothing
    EXPECT_EQ(form->N->text(), QStringLiteral("3"));

    // A double click takes off that one row: 3 cartridges become 2 and 15,00 becomes 10,00.
    form->Grid1->cellDoubleClicked(0, 0);
    EXPECT_EQ(form->N->text(), QStringLiteral("2"));
    EXPECT_EQ(form->T->text(), QStringLiteral("10,00"));

    form->C1->setEditText(QString());
    // The missing customer name is checked when a line is added, not only on saving.
    dialogs->answer(Answer::Ok);
    form->Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Digite o nome do cliente."));
}

TEST_F(CartridgeTest, savingStoresTheIntakeOnceAndWarnsOfARepeatedIdentification)
{
    CARTUEN *form = intake(3, QStringLiteral("ID7"));
    form->DD1->setEditText(QStringLiteral("CONTAS"));
    bool printWindow = false;
    // Saving opens the printing window. The handler notes its object name, which shows that it is
    // this window and no other.
    onModal([&](QDialog &d) { printWindow = d.objectName() == QStringLiteral("cartuimpe"); });
    form->Command16->click();
    EXPECT_TRUE(printWindow);
    EXPECT_EQ(form->NR->text(), QStringLiteral("000001"));
    EXPECT_EQ(form->DD2->text(), QStringLiteral("15/03/2025"));

    const QList<CartridgeRow> rows = Cartridges::ofIntake(db(), QStringLiteral("000001"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].control, QStringLiteral("00000001"));
    // Control numbers have eight digits and run on from one cartridge to the next, while the
    // intake number has six digits and is shared by all three.
    EXPECT_EQ(rows[2].control, QStringLiteral("00000003"));
    EXPECT_EQ(rows[0].status, QStringLiteral("ABERTO"));
    EXPECT_EQ(rows[0].customer, QStringLiteral("MARIA"));

    form->Command16->click();  // saved once: a second save does nothing
    EXPECT_EQ(count(Cartridges::table), 3);
    // One bill covers the whole intake, and the second click has not added another.
    EXPECT_EQ(count(QStringLiteral("Contas_CADA")), 1);

    // A repeated identification number is only a warning.
    dialogs->answer(Answer::Ok);
    // The warning comes when the line is added, since `intake` never saves. It names the customer
    // of the earlier intake.
    intake(1, QStringLiteral("ID7"));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Este número já teve uma entrada registrada de: MARIA"));
}

TEST_F(CartridgeTest, theIntakeMoneyGoesTheWayItMoves)
{
    // The two prices differ on purpose, so the amount shows which one was used: 3 x 10,00 = 30 for
    // a purchase, 3 x 15,00 = 45 for a refill.
    insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000021")}, {QStringLiteral("E5"), QStringLiteral("CARTUCHO HP 21")},
                             {QStringLiteral("S2"), QStringLiteral("REMANUFATURADOS")}, {QStringLiteral("E8"), QStringLiteral("10,00")},
                             {QStringLiteral("E10"), QStringLiteral("15,00")}});
    struct Case {
        bool purchase;
        QString target;
        // No value means that no question is expected, so none is answered.
        std::optional<Answer> answer;
        QString bill;  // D1 of the one bill, "" for none
        QString amount;
        QString cash;  // A2 of the one cash line, "" for none
    };
    // A refill is money to receive and a purchase is money to pay, so the bill reads Receber or
    // Pagar and the cash line of a purchase is a Débito. CONTAS posts without asking; CAIXA asks,
    // and No leaves both tables empty.
    const QList<Case> cases = {
        {false, QStringLiteral("CONTAS"), std::nullopt, QStringLiteral("Receber"), QStringLiteral("45"), QString()},
        {true, QStringLiteral("CONTAS"), std::nullopt, QStringLiteral("Pagar"), QStringLiteral("30"), QString()},
        {true, QStringLiteral("CAIXA"), Answer::Yes, QString(), QStringLiteral("30"), QStringLiteral("Débito")},
        {false, QStringLiteral("CAIXA"), Answer::No, QString(), QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.target + (c.purchase ? QStringLiteral(" Compra") : QStringLiteral(" Recarga"))).toStdString());
        // Emptied before each case so that the counts of one hold and the intake number starts
        // again at 000001.
        for (const char *table : {"Contas_CADA", "Caixa_CADA", "cartu2_cartu"}) db().execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        auto *form = make<CARTUEN>();
        form->C1->setEditText(QStringLiteral("joão"));
        form->T8->setEditText(QStringLiteral("ANA"));
        (c.purchase ? form->Option1 : form->Option2)->setChecked(true);
        form->C3->setEditText(QStringLiteral("CARTUCHO HP 21"));
        // Leaving the box fetches the product's price for the kind chosen, so the option has to be
        // set before this.
        leave(form->C3);
        form->C4->setText(QStringLiteral("3"));
        form->Command1->click();
        form->DD1->setEditText(c.target);
        if (c.answer) dialogs->answer(*c.answer);
        onModal([](QDialog &) {});
        form->Command16->click();
        // The cartridges are stored whatever happens to the money.
        EXPECT_EQ(count(Cartridges::table), 3);

        RecordSet bill = db().query(QStringLiteral("SELECT * FROM \"Contas_CADA\""));
        if (c.bill.isEmpty()) {
            EXPECT_EQ(bill.count(), 0);
        } else {
            ASSERT_EQ(bill.count(), 1);
            EXPECT_EQ(bill.text("D1"), c.bill);
            EXPECT_EQ(bill.text("D5"), c.amount);
            // The bill carries the intake number, which links it to the cartridges.
            EXPECT_EQ(bill.text("D4"), QStringLiteral("000001"));
            EXPECT_EQ(bill.text("D3"), QStringLiteral("15/03/2025"));
            EXPECT_EQ(bill.text("D6"), QStringLiteral("RECARGA"));
            EXPECT_EQ(bill.text("D8"), QStringLiteral("RECARGA"));
            // D6 and D8 say RECARGA for a purchase as well; only D1 tells the two kinds apart.
            EXPECT_EQ(bill.text("D9"), QStringLiteral("joão"));
            // The name is stored as typed, with its small letters and accent.
            EXPECT_EQ(bill.text("BX"), QStringLiteral("A"));
        }
        RecordSet cash = db().query(QStringLiteral("SELECT * FROM \"Caixa_CADA\""));
        if (c.cash.isEmpty()) {
            EXPECT_EQ(cash.count(), 0);
        } else {
            ASSERT_EQ(cash.count(), 1);
            EXPECT_EQ(cash.text("A2"), c.cash);
            EXPECT_EQ(cash.text("A5"), c.amount);
            EXPECT_EQ(cash.text("PLANO"), QStringLiteral("Compra cartuchos."));
        }
    }
}

TEST_F(CartridgeTest, anEmptyIntakeIsNotSavedAndAQuantityIsKeptBelowOneThousand)
{
    auto *form = make<CARTUEN>();
    form->C1->setEditText(QStringLiteral("MARIA"));
    form->T8->setEditText(QStringLiteral("ANA"));
    bool printWindow = false;
    // This handler should stay unused; the flag would show that a window was opened.
    onModal([&](QDialog &) { printWindow = true; });
    dialogs->answer(Answer::Ok);
    form->Command16->click();  // no question, no printing window
    // The whole list is compared, so a cash question asked before or after this message would fail
    // the test too.
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Adicione ao menos um cartucho antes de gravar.")});
    EXPECT_FALSE(printWindow);
    EXPECT_EQ(form->NR->text(), QString());
    // Neither the cartridges nor any money were written, and no number was given out.
    EXPECT_EQ(count(Cartridges::table) + count(QStringLiteral("Contas_CADA")) + count(QStringLiteral("Caixa_CADA")), 0);

    // The second text is far beyond any integer type. It has to be refused like 1000, not wrapped
    // round or read as 0, which would add nothing without a word.
    for (const char *quantity : {"1000", "99999999999999999999999"}) {
        form->C3->setEditText(QStringLiteral("HP 21 PRETO"));
        form->C4->setText(QLatin1String(quantity));
        dialogs->answer(Answer::Ok);
        form->Command1->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("A quantidade máxima por lançamento é 999.")) << quantity;
        EXPECT_EQ(form->Grid1->rowCount(), 0) << quantity;
    }
    form->C3->setEditText(QStringLiteral("HP 21 PRETO"));
    form->C4->setText(QStringLiteral("3"));
    form->Command1->click();
    // A refusal leaves nothing behind: the next valid quantity adds just its own three lines.
    EXPECT_EQ(form->Grid1->rowCount(), 3);

    dialogs->answer(Answer::No);  // the cash question
    onModal([](QDialog &) {});
    form->Command16->click();
    // Declining the cash line does not undo the save.
    EXPECT_EQ(form->NR->text(), QStringLiteral("000001"));
}

TEST_F(CartridgeTest, aViewedIntakeIsShownInFullAndOnlyPrintedAgain)
{
    CARTUEN *form = intake(3);
    form->DD1->setEditText(QStringLiteral("CONTAS"));
    onModal([](QDialog &) {});
    form->Command16->click();
    ASSERT_EQ(form->NR->text(), QStringLiteral("000001"));
    dialogs->answer(Answer::Yes);
    form->Command9->click();  // Novo
    // Kind, target and attendant are set to other values than the stored ones, so the checks below
    // show that viewing the intake overwrites them.
    form->Option1->setChecked(true);
    form->DD1->setEditText(QStringLiteral("CAIXA"));
    form->T8->setEditText(QStringLiteral("BETO"));
    EXPECT_EQ(form->NR->text(), QString());

    // The short number is padded to 000001 and then looked up.
    form->Text1->setText(QStringLiteral("1"));
    form->Command4->click();
    EXPECT_EQ(form->Text1->text(), QStringLiteral("000001"));
    EXPECT_EQ(form->NR->text(), QStringLiteral("000001"));
    EXPECT_EQ(form->N->text(), QStringLiteral("3"));
    EXPECT_EQ(form->T->text(), QStringLiteral("15,00"));
    EXPECT_EQ(form->T8->currentText(), QStringLiteral("ANA"));
    EXPECT_TRUE(form->Option2->isChecked());
    EXPECT_EQ(form->DD1->currentText(), QStringLiteral("CONTAS"));
    EXPECT_EQ(form->DD2->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(form->Grid1->rowCount(), 3);

    // A viewed intake counts as saved, so this click writes neither cartridges nor a second bill.
    form->Command16->click();  // already saved: nothing
    EXPECT_EQ(count(Cartridges::table), 3);
    EXPECT_EQ(count(QStringLiteral("Contas_CADA")), 1);

    cartuimpe window(form);
    window.Option2->setChecked(true);
    dialogs->answer(Answer::Yes);
    // Printing again is still possible; the Yes queued above answers its question.
    window.SSCommand7->click();
    ASSERT_EQ(printer->jobs.size(), 1);
    QStringList texts;
    for (const PageItem &item : printer->jobs[0].pages.value(0).items) texts << item.text;
    // The cartridge name is printed once for each of the three lines.
    EXPECT_EQ(texts.filter(QStringLiteral("HP 21 PRETO")).size(), 3);
    EXPECT_TRUE(texts.contains(QStringLiteral("Total a pagar:  3  R$ 15,00")));

}

TEST_F(CartridgeTest, anUnknownNumberLookedUpAfterAnotherLeavesNothingOfItToPrint)
{
    // Three cartridges of 5,00 saved as intake 000001, then viewed.
    CARTUEN *form = intake(3);
    onModal([](QDialog &) {});
    dialogs->answer(Answer::No);  // no cash line
    form->Command16->click();
    // Clears the messages of the save, so the empty list checked further down speaks only for the
    // lookup.
    dialogs->clear();
    form->Text1->setText(QStringLiteral("1"));
    form->Command4->click();
    ASSERT_EQ(form->NR->text(), QStringLiteral("000001"));
    ASSERT_EQ(form->T->text(), QStringLiteral("15,00"));

    // An unknown number: no number, no lines, no totals, and no message.
    form->Text1->setText(QStringLiteral("9"));
    // The lookup must empty the form even though it finds nothing; otherwise the lines of 000001
    // would stay on the screen under no number.
    form->Command4->click();
    EXPECT_EQ(form->Text1->text(), QStringLiteral("000009"));
    EXPECT_EQ(form->NR->text(), QString());
    EXPECT_EQ(form->Grid1->rowCount(), 0);
    EXPECT_EQ(form->N->text(), QStringLiteral("0"));
    EXPECT_EQ(form->T->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(dialogs->messages().isEmpty());

    // So the slip has nothing to print, and "Grava" stores no intake.
    cartuimpe window(form);
    window.Option2->setChecked(true);
    dialogs->answer(Answer::Ok);
    window.SSCommand7->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Primeiro grave a entrada."));
    EXPECT_TRUE(printer->jobs.isEmpty());
    dialogs->answer(Answer::Ok);
    // With the grid emptied, the save is refused just as on a new form, and the three stored
    // cartridges stay as they were.
    form->Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Adicione ao menos um cartucho antes de gravar."));
    EXPECT_EQ(count(Cartridges::table), 3);

    // A line added then counts from zero.
    form->C3->setEditText(QStringLiteral("HP 21 PRETO"));
    form->C5->setValue(Money::fromCents(900));
    form->Command1->click();
    EXPECT_EQ(form->N->text(), QStringLiteral("1"));
    // 9,00 and not 24,00: the total of the intake viewed before has been dropped.
    EXPECT_EQ(form->T->text(), QStringLiteral("9,00"));
}

TEST_F(CartridgeTest, cashPostingFollowsTheKindAndTheAnswer)
{
    struct Case {
        bool purchase;
        QString target;
        std::optional<Answer> answer;
        QString kind;  // "" when nothing is posted
        QString costCentre;
    };
    // The target is compared exactly: "caixa" in small letters raises no question and posts
    // nothing. The kind decides both the direction of the money and the cost centre.
    const QList<Case> cases = {
        {false, QStringLiteral("CAIXA"), Answer::Yes, QStringLiteral("Crédito"), QStringLiteral("Recarga cartuchos.")},
        {true, QStringLiteral("CAIXA"), Answer::Yes, QStringLiteral("Débito"), QStringLiteral("Compra cartuchos.")},
        {false, QStringLiteral("CAIXA"), Answer::No, QString(), QString()},
        {false, QStringLiteral("caixa"), std::nullopt, QString(), QString()},
    };
    for (const Case &c : cases) {
        db().execute(QStringLiteral("DELETE FROM \"Caixa_CADA\""));
        // The line is added before the kind is chosen, so its 5,00 stays the same for a purchase
        // and a refill.
        CARTUEN *form = intake(1);
        (c.purchase ? form->Option1 : form->Option2)->setChecked(true);
        form->DD1->setEditText(c.target);
        if (c.answer) dialogs->answer(*c.answer);
        onModal([](QDialog &) {});
        form->Command16->click();
        RecordSet cash = db().query(QStringLiteral("SELECT * FROM \"Caixa_CADA\""));
        SCOPED_TRACE(c.target.toStdString());
        if (c.kind.isEmpty()) {
            EXPECT_EQ(cash.count(), 0);
        } else {
            ASSERT_EQ(cash.count(), 1);
            EXPECT_EQ(cash.text("A2"), c.kind);
            EXPECT_EQ(cash.text("PLANO"), c.costCentre);
            // The amount is stored as a plain number, so 5,00 reads back as "5".
            EXPECT_EQ(cash.text("A5"), QStringLiteral("5"));
            EXPECT_EQ(cash.text("A6"), QStringLiteral("MARIA"));
        }
        EXPECT_FALSE(form->NR->text().isEmpty());  // the cartridges are stored in every case
    }
}

TEST_F(CartridgeTest, approvingACartridgeAddsOneUnitToStockOnce)
{
    Intake in;
    in.customer = QStringLiteral("MARIA");
    in.total = Money::fromCents(1000);
    in.lines = {{QStringLiteral("HP 21 PRETO"), Money::fromCents(500), {}},
                {QStringLiteral("HP 21 PRETO"), Money::fromCents(500), {}}};
    // Stores the two cartridges without a bill or a cash line, since this test is only about their
    // status and the stock.
    Cartridges::save(db(), in, Cartridges::Posting::None);

    auto *board = make<cartu>();
    // Both cartridges are open, and both are counted on the one product line as well.
    EXPECT_EQ(board->NNR->text(), QStringLiteral("2"));
    EXPECT_EQ(board->Grid1->rowCount(), 1);  // only the product of the group, in any capitals
    EXPECT_EQ(board->Grid1->item(0, 2)->text(), QStringLiteral("2"));

    board->nr->setEditText(QStringLiteral("00000001"));
    board->T1->setEditText(QStringLiteral("aprovado"));  // small letters: status only
    board->Command2->click();
    EXPECT_EQ(stockOf(QStringLiteral("000001")), 5);
    // The status is stored exactly as typed, but only APROVADO in capitals moves the stock.
    EXPECT_EQ(Cartridges::byControl(db(), QStringLiteral("00000001"))->status, QStringLiteral("aprovado"));

    // The second pass saves the same approval again. The stock goes from 5 to 6 on the first pass
    // and stays there.
    for (int i = 0; i < 2; ++i) {
        board->nr->setEditText(QStringLiteral("00000001"));
        board->T1->setEditText(QStringLiteral("APROVADO"));
        board->T2->setText(QStringLiteral("14/03/2025"));
        board->T3->setEditText(QStringLiteral("CARLOS"));
        board->Command2->click();
    }
    EXPECT_EQ(stockOf(QStringLiteral("000001")), 6);  // approved once, however often saved
    const auto row = Cartridges::byControl(db(), QStringLiteral("00000001"));
    EXPECT_EQ(row->testDate, QDate(2025, 3, 14));
    EXPECT_EQ(row->technician, QStringLiteral("CARLOS"));
    EXPECT_EQ(board->Grid2->rowCount(), 1);  // it left the open list
    EXPECT_EQ(board->B1->count(), 1);         // and is offered for payment

    board->nr->setEditText(QStringLiteral("00000002"));
    dialogs->answer(Answer::Yes);
    // Deletes the second cartridge after a Yes. The approved one remains in the table but is no
    // longer open, so the open list is empty.
    board->Command11->click();
    EXPECT_EQ(count(Cartridges::table), 1);
    EXPECT_EQ(board->Grid2->rowCount(), 0);
}

TEST_F(CartridgeTest, aBoardWriteTheDatabaseRefusesKeepsWhatTheScreenShows)
{
    Intake in;
    in.customer = QStringLiteral("MARIA");
    in.total = Money::fromCents(500);
    in.lines = {{QStringLiteral("HP 21 PRETO"), Money::fromCents(500), {}}};
    Cartridges::save(db(), in, Cartridges::Posting::None);
    auto *board = make<cartu>();
    board->A3->setEditText(QStringLiteral("TONER AVULSO"));
    board->A4->setValue(Money::fromCents(1200));
    // The extra line is stored in a table of its own and put at the end of the grid, which is why
    // the last row is the one double-clicked below.
    board->Command1->click();
    const int rows = board->Grid1->rowCount();
    ASSERT_EQ(count(QStringLiteral("cartu_ADI")), 1);

    db().execute(QStringLiteral("PRAGMA query_only = ON"));  // a read-only folder
    dialogs->answer(Answer::Ok);
    // The double click would delete the added line. The row may leave the grid only once its
    // record is gone from the table.
    Q_EMIT board->Grid1->cellDoubleClicked(rows - 1, 0);
    EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("Operação não realizada.")));
    EXPECT_EQ(board->Grid1->rowCount(), rows) << "the line stays while its row is stored";

    board->nr->setEditText(QStringLiteral("00000001"));
    board->T1->setEditText(QStringLiteral("APROVADO"));
    board->T3->setEditText(QStringLiteral("CARLOS"));
    dialogs->answer(Answer::Ok);
    board->Command2->click();
    EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("Operação não realizada.")));
    // What was typed stays in the boxes after the failure, so the user can try again without
    // entering it anew.
    EXPECT_EQ(board->nr->currentText(), QStringLiteral("00000001"));
    EXPECT_EQ(board->T1->currentText(), QStringLiteral("APROVADO"));
    EXPECT_EQ(board->T3->currentText(), QStringLiteral("CARLOS"));
    db().execute(QStringLiteral("PRAGMA query_only = OFF"));
    // An approval changes the status and the stock together; after the refusal neither has moved.
    EXPECT_EQ(stockOf(QStringLiteral("000001")), 5);
    EXPECT_EQ(Cartridges::byControl(db(), QStringLiteral("00000001"))->status, QStringLiteral("ABERTO"));
    EXPECT_EQ(count(QStringLiteral("cartu_ADI")), 1);
}

TEST_F(CartridgeTest, paymentWritesOneCashLineAndPrintsTheReceipt)
{
    auto *board = make<cartu>();
    // 5,00 and 7,50 make the 12,50 checked below. The same control number is used twice and both
    // lines count; no cartridge is stored under it in this test.
    for (const int cents : {500, 750}) {
        board->B1->setEditText(QStringLiteral("00000001"));
        board->B2->setEditText(QStringLiteral("TESTADO - OK - A PAGAR"));
        board->B3->setValue(Money::fromCents(cents));
        board->Command6->click();
    }
    EXPECT_EQ(board->TTL->text(), QStringLiteral("12,50"));
    dialogs->answer(Answer::No);
    // The cash line is written although the question gets a No.
    board->Command10->click();
    RecordSet cash = db().query(QStringLiteral("SELECT * FROM \"Caixa_CADA\""));
    ASSERT_EQ(cash.count(), 1);
    EXPECT_EQ(cash.text("A2"), QStringLiteral("Débito"));
    // One line for the whole payment, stored without the trailing zero.
    EXPECT_EQ(cash.text("A5"), QStringLiteral("12,5"));
    EXPECT_EQ(cash.text("A3"), QString());
    EXPECT_EQ(cash.text("A4"), QStringLiteral("CARTUCHO"));
    EXPECT_EQ(cash.text("A6"), QStringLiteral("REC.PGTO. CARTUCHO"));
    EXPECT_EQ(board->Text1->text(), QStringLiteral("0000001"));

    // Paid once: the button waits for a new payment.
    EXPECT_FALSE(board->Command10->isEnabled());
    // A click on the disabled button does nothing, so the payment cannot be posted twice.
    board->Command10->click();
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA")), 1);
    // Starts a new payment: the button works again and the total is back at "0".
    board->Command7->click();
    EXPECT_TRUE(board->Command10->isEnabled());
    EXPECT_EQ(board->TTL->text(), QStringLiteral("0"));
    dialogs->answer(Answer::Ok);
    // An enabled button is not enough; a payment without lines is refused and writes no cash line.
    board->Command10->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Adicione ao menos um cartucho ao pagamento."));
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA")), 1);

    // The date and time are passed in, so the receipt's bytes are the same on every run.
    const QByteArray bytes = Cartridges::paymentReceipt({{QStringLiteral("00000001"), QStringLiteral("OK"), Money::fromCents(500)}},
                                                        Money::fromCents(500), QDateTime(QDate(2025, 3, 15), QTime(10, 30)))
                                 .bytes();
    // Splitting at the line feed leaves the carriage return at the end of each piece.
    const QList<QByteArray> lines = bytes.split('\n');
    EXPECT_EQ(lines[0], QByteArray("\x1b\x0f \r"));
    EXPECT_TRUE(bytes.contains("  15/03/2025                         10:30:00\r\n"));
    EXPECT_TRUE(bytes.contains("  00000001   OK 5,00\r\n"));
    EXPECT_TRUE(bytes.contains("                     TOTAL:   R$ 5,00\r\n"));
}

TEST_F(CartridgeTest, theFiguresShownAreTheOnesStoredPostedAndPrinted)
{
    // A price of four decimals comes in as the value box writes it.
    insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000021")}, {QStringLiteral("E5"), QStringLiteral("HP 21")},
                             {QStringLiteral("S2"), QStringLiteral("REMANUFATURADOS")}, {QStringLiteral("E10"), QStringLiteral("10,1234")}});
    auto *form = make<CARTUEN>();
    form->C1->setEditText(QStringLiteral("MARIA"));
    form->T8->setEditText(QStringLiteral("ANA"));
    form->C3->setEditText(QStringLiteral("HP 21"));
    // Leaving the box fetches 10,1234 and writes it as 10,12. The value read back is 1012 cents,
    // so the hidden decimals are gone from the sums too.
    leave(form->C3);
    EXPECT_EQ(form->C5->text(), QStringLiteral("10,12"));
    EXPECT_EQ(form->C5->value(), Money::fromCents(1012));
    // A typed value: each line writes 0,33 and the total is rewritten after every line.
    form->C5->setText(QStringLiteral("0,333"));
    form->C4->setText(QStringLiteral("3"));
    form->Command1->click();
    EXPECT_EQ(form->Grid1->item(2, 2)->text(), QStringLiteral("0,33"));
    // Three times the rounded 0,33. Summing the typed 0,333 would have shown 1,00, which the three
    // lines on the slip do not add up to.
    EXPECT_EQ(form->T->text(), QStringLiteral("0,99"));
    form->DD1->setEditText(QStringLiteral("CAIXA"));
    dialogs->answer(Answer::Yes);
    onModal([](QDialog &) {});
    form->Command16->click();
    for (const CartridgeRow &row : Cartridges::ofIntake(db(), form->NR->text())) EXPECT_EQ(row.value, Money::fromCents(33));
    // The intake's total is stored beside its cartridges and must agree with the form, and so must
    // the cash line below.
    EXPECT_EQ(db().query(QStringLiteral("SELECT p11 FROM \"cartu2_cartu\"")).money(QStringLiteral("p11")), Money::fromCents(99));
    EXPECT_EQ(db().query(QStringLiteral("SELECT A5 FROM \"Caixa_CADA\"")).money(QStringLiteral("A5")), Money::fromCents(99));
    // Collects the slip as pages in memory, so its texts can be read without a printer.
    PrintedLines out;
    Cartridges::printCoupon(out, form->coupon(), QDate(2025, 3, 15));
    QStringList texts;
    for (const PageItem &item : out.pages().pages.value(0).items) texts << item.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("  01     x    0,33  =  0,33")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Total a pagar:  3  R$ 0,99")));

    // A payment's total is rewritten after every value: 0,335 twice is 0,34 and then 0,68.
    db().execute(QStringLiteral("DELETE FROM \"Caixa_CADA\""));
    auto *board = make<cartu>();
    for (int i = 0; i < 2; ++i) {
        board->B1->setEditText(QStringLiteral("00000001"));
        board->B3->setText(QStringLiteral("0,335"));
        board->Command6->click();
    }
    EXPECT_EQ(board->Grid5->item(1, 2)->text(), QStringLiteral("0,34"));
    // Adding the rounded values gives 0,68; adding the typed ones would have given 0,67.
    EXPECT_EQ(board->TTL->text(), QStringLiteral("0,68"));
    dialogs->answer(Answer::No);
    board->Command10->click();
    // The intake's cash line was deleted above, so the only row left is this payment's.
    EXPECT_EQ(db().query(QStringLiteral("SELECT A5 FROM \"Caixa_CADA\"")).money(QStringLiteral("A5")), Money::fromCents(68));
}

TEST_F(CartridgeTest, couponPrintsTwoLinesPerCartridgeAndNeedsASavedIntake)
{
    CARTUEN *form = intake(3);
    cartuimpe window(form);
    window.Option2->setChecked(true);
    dialogs->answer(Answer::Ok);
    window.SSCommand7->click();
    // The intake has lines but no number yet, and the number is what the window asks for.
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Primeiro grave a entrada."));

    Cartridges::Coupon coupon = form->coupon();
    // Working on this separate coupon, the test can give it a number without saving the form.
    coupon.number = QStringLiteral("000001");
    coupon.items[0].cartridge = QString(40, QLatin1Char('X'));
    PrintedLines out;
    Cartridges::printCoupon(out, coupon, QDate(2025, 3, 15));
    QStringList texts;
    for (const PageItem &item : out.pages().pages.value(0).items) texts << item.text;
    // A name of 40 characters is cut to 31 after the two leading spaces, so it stays on one line.
    EXPECT_TRUE(texts.contains(QStringLiteral("  ") + QString(31, QLatin1Char('X'))));
    // One line of quantity and value for each cartridge, below the line with its name.
    EXPECT_EQ(texts.filter(QStringLiteral("     x   ")).size(), 3);
    EXPECT_TRUE(texts.contains(QStringLiteral("  01     x    5,00  =  5,00")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Total a pagar:  3  R$ 15,00")));
}

TEST_F(CartridgeTest, theStatusControlIsOneSection)
{
    auto *board = make<cartu>();
    // The box around the control number is the reference: the other status fields and their two
    // buttons must sit directly in it.
    auto *section = board->nr->parentWidget();
    auto *box = qobject_cast<QGroupBox *>(section);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title(), QStringLiteral("CONTROLE DE STATUS"));
    for (QWidget *w : QList<QWidget *>{board->T1, board->T2, board->T3, board->Command2, board->Command11})
        EXPECT_EQ(w->parentWidget(), section) << w->objectName().toStdString();
    // T4 belongs to the period list and has to stay outside the section.
    EXPECT_NE(board->T4->parentWidget(), section);
}

TEST_F(CartridgeTest, editingTheStatusOptionsLeavesOnlyTheStoredOnesInThePeriodList)
{
    auto *board = make<cartu>();
    EXPECT_EQ(board->T4->count(), 4);  // the built-in statuses
    // Entering a status that is not stored yet adds it. From then on both lists offer only stored
    // statuses, so the four built-in ones give way to this one.
    dialogs->answerInput(QStringLiteral("APROVADO"));
    board->Command13->click();
    EXPECT_EQ(board->T1->count(), 1);
    EXPECT_EQ(board->T4->count(), 1);

    // Entering it again, even in small letters, finds the stored status and offers to remove it.
    dialogs->answerInput(QStringLiteral("aprovado"));
    dialogs->answer(Answer::Yes);
    dialogs->answer(Answer::Ok);
    board->Command13->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada com sucesso."));
    EXPECT_EQ(count(QStringLiteral("CARTU3_A1")), 0);
    // With the last stored status gone the list is empty; the built-in ones do not come back on
    // this open board.
    EXPECT_EQ(board->T4->count(), 0);
}

TEST_F(CartridgeTest, theReceiptAndListTemplatesPrintTheStoredRows)
{
    Intake in;
    in.customer = QStringLiteral("MARIA");
    in.total = Money::fromCents(500);
    in.count = 1;
    in.lines = {{QStringLiteral("HP 21 PRETO"), Money::fromCents(500), {}}};
    Cartridges::save(db(), in, Cartridges::Posting::None);
    // Three report templates over the same table; each must load, write its PDF and find the one
    // stored row.
    for (const char *name : {"cartu1", "cartu2", "CARTU"}) {
        ReportRun run{QString::fromLatin1(name)};
        // Limits the report to one intake by its number.
        run.fromTable(Cartridges::table).where(QStringLiteral("Codigo"), ReportRun::Op::Equal, QStringLiteral("000001"));
        run.to(ReportDestination::PdfFile, folder() + QStringLiteral("/c.pdf"));
        EXPECT_TRUE(run.exec()) << name;
        EXPECT_EQ(run.data().rows.size(), 1) << name;
    }
}

TEST_F(CartridgeTest, aTotalBeyondTheLargestAmountIsToldAndAddsNothing)
{
    CARTUEN *form = intake(1);
    form->C3->setEditText(QStringLiteral("HP 21 PRETO"));
    form->C4->setText(QStringLiteral("2"));
    // A single line at this value would already pass the limit when added to the 5,00 in the grid.
    form->C5->setValue(Money::max());
    dialogs->answer(Answer::Ok);
    form->Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Valor muito grande."));
    // The entry is refused as a whole: neither of its two units was added, and the count and total
    // are as before.
    EXPECT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->N->text(), QStringLiteral("1"));
    EXPECT_EQ(form->T->text(), QStringLiteral("5,00"));

    auto *board = make<cartu>();
    // The largest amount itself is accepted, so the first payment line goes in without a message.
    // One cent more is what exceeds the limit.
    board->B3->setValue(Money::max());
    board->Command6->click();
    board->B3->setValue(Money::fromCents(1));
    dialogs->answer(Answer::Ok);
    board->Command6->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Valor muito grande."));
    EXPECT_EQ(board->Grid5->rowCount(), 1);
    // The total still shows the largest amount, not a wrapped or cut figure.
    EXPECT_EQ(board->TTL->text(), Money::max().format());
}
