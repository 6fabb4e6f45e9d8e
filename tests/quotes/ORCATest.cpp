/*
 * Drives the quote screen as a user would: products are looked up, lines added, percentages typed,
 * and the quote is saved, loaded, staged for printing and deleted. Rows are put in the store
 * before the form is used, and leaving a box triggers its look-up or recalculation, so the order
 * of typing and leaving matters. The last test follows the same amounts from grid and totals boxes
 * to the store, the print table and back.
 */
#include "quotes/IMPEOR.h"
#include "quotes/ORCA.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

class ORCATest : public AppTest {};

TEST_F(ORCATest, LinesTotalsSaveReloadAndDelete)
{
    insert("rd_rd", {{"rd", "LOCAL"}});
    // E22 and E18 hold two different prices, which lets the test tell which price list was used.
    insert("Esto_ESTO", {{"CODIGO", "7"}, {"E5", "MOUSE"}, {"E6", "UN"}, {"E22", "250"}, {"E18", "240"},
                         {"E23", "REAL"}, {"E17", "2"}, {"E15", "10"}, {"St", "ATIVO"}});
    ORCA form;
    EXPECT_EQ(form.NP->text(), "00001");
    // The price list is chosen before the code is looked up: TABELA 2 brings the 240 of E18, not
    // the 250 of E22.
    form.Combo3->setEditText("TABELA 2");
    form.P1->setText("2");
    form.P2->setEditText("7");
    // The form is never shown here, so the loss of focus is sent by hand.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(form.P2, &leave);  // leaving the code looks the product up
    EXPECT_EQ(form.P6->text(), "240,00");
    form.P1->setText("2");
    // A price typed over the looked-up one wins: 2 x 250,00 gives the 500,00 of the line.
    form.P6->setText("250,00");
    form.Command12->click();
    ASSERT_EQ(form.Grid1->rowCount(), 1);
    EXPECT_EQ(form.Grid1->item(0, 5)->text(), "500,00");
    EXPECT_EQ(form.A45->text(), "500,00");
    // The commission comes from the product's rate in E17: 2 % of 500,00 is 10,00.
    EXPECT_EQ(form.A47->text(), "10,00");

    form.A1->setEditText("SILVA");
    form.A22->setEditText("ABERTO");
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), "Inclusão realizada com sucesso.");
    // A second save of the same quote replaces its stored line, so the count stays at one.
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command16->click();
    EXPECT_EQ(count("ORCA_PEDIDO"), 1);

    // Clearing the form proposes the next number, now that 00001 is taken.
    form.Command10->click();
    EXPECT_EQ(form.NP->text(), "00002");
    // The number is typed without its leading zeros and must still find 00001.
    form.NP->setText("1");
    form.Command5->click();
    EXPECT_EQ(form.A1->currentText(), "SILVA");
    EXPECT_EQ(form.Combo1->currentText(), "PEDIDO");
    // PEDIDO returns to Combo1, and the A10 box must not receive it.
    EXPECT_EQ(form.A10->text(), "");
    ASSERT_EQ(form.Grid1->rowCount(), 1);

    // A number that has no quote is reported by a message.
    form.NP->setText("00009");
    dialogs->answer(Dialogs::Answer::Ok);
    form.SSCommand9->click();
    EXPECT_EQ(dialogs->lastMessage(), "Pedido não localizado.");

    form.NP->setText("00001");
    // Answers are used in order: Yes confirms the deletion, Ok closes the message that follows.
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command9->click();
    EXPECT_EQ(dialogs->lastMessage(), "Exclusão realizada com sucesso.");
    // Counts cannot be negative, so a sum of zero proves that both the quote and its lines are
    // gone.
    EXPECT_EQ(count("TLORCA_TLPED") + count("ORCA_PEDIDO"), 0);
}

} // namespace

namespace {

TEST_F(ORCATest, CustomerLookUpRefusesABlockedCustomerAndWarnsAboutItsOwnCredit)
{
    // The S in A42 is what makes this customer blocked.
    insert("Cada_CADA", {{"CODIGO", "00001"}, {"A1", "BLOQ"}, {"A42", "S"}});
    insert("Cada_CADA", {{"CODIGO", "00002"}, {"A1", "SILVA"}, {"A9", "RUA A"}, {"A10", "FUNDOS"},
                         {"A24", "12345678909"}, {"A32", "0"}});
    // This bill belongs to a name that merely begins with SILVA; a search by prefix would wrongly
    // add its 5.
    insert("Contas_CADA", {{"D1", "Receber"}, {"D9", "SILVA COMERCIO"}, {"D5", "5"}, {"BX", "A"}, {"D3", "01/03/2025"}});
    ORCA form;
    form.A1->setEditText("BLOQ");
    dialogs->answer(Dialogs::Answer::Ok);
    form.lookUpCustomer();
    EXPECT_EQ(dialogs->lastMessage(), "Atenção este cliente está bloqueado para novas compras, favor verificar.");
    // The refused name is removed from the box, so the quote cannot go on with it.
    EXPECT_EQ(form.A1->currentText(), "");

    // Another customer whose name begins the same does not count: no warning.
    dialogs->clear();
    // The old messages were dropped first, so the empty list below speaks for this look-up alone.
    form.A1->setEditText("SILVA");
    form.lookUpCustomer();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_EQ(form.SL->text(), "0,00");
    // The look-up by name joins A9 and A10 of the registration, with two spaces between them.
    EXPECT_EQ(form.A9->text(), "RUA A  FUNDOS");
    // Eleven bare digits are laid out as a CPF.
    EXPECT_EQ(form.A24->text(), "123.456.789-09");

    // The customer's own open bill counts.
    insert("Contas_CADA", {{"D1", "Receber"}, {"D9", "SILVA"}, {"D5", "10"}, {"BX", "A"}, {"D3", "02/03/2025"}});
    form.A1->setEditText("SILVA");
    dialogs->answer(Dialogs::Answer::Ok);
    form.lookUpCustomer();
    EXPECT_EQ(dialogs->lastMessage(), "Atenção este cliente tem contas a pagar superior ao seu crédito.");
    // The sum is 10,00 and not 15,00: the bill of SILVA COMERCIO is still left out.
    EXPECT_EQ(form.SL->text(), "10,00");
}

} // namespace

namespace {

// Awkward figures through the quote screen: each amount the grid or a totals box
// shows is the figure the printout stages and the quote stores.
TEST_F(ORCATest, EveryAmountIsTheFigureShownPrintedAndStored)
{
    insert("rd_rd", {{"rd", "LOCAL"}});
    // Q1 has a commission of 3 % and no IPI, Q2 the same commission and 1 % IPI, as E17 and E15
    // say.
    insert("Esto_ESTO", {{"CODIGO", "Q1"}, {"E5", "PLACA"}, {"E6", "UN"}, {"E22", "99,99"}, {"E23", "REAL"},
                         {"E17", "3"}, {"E15", "0"}, {"St", "ATIVO"}});
    insert("Esto_ESTO", {{"CODIGO", "Q2"}, {"E5", "CABO"}, {"E6", "MT"}, {"E22", "0,33"}, {"E23", "REAL"},
                         {"E17", "3"}, {"E15", "1"}, {"St", "ATIVO"}});
    // One case is one quote, and each quantity in it becomes one line. For 1,5 x 0,33 the product
    // is 0,495: the line shows ,50 without a leading zero, and 3 % of 0,495 gives the commission
    // of 0,01.
    const struct Case {
        const char *label;
        QStringList quantities;
        const char *code;
        const char *discount, *surcharge, *commission;  // typed percentages; "" for none
        QStringList lineTotals, lineCommissions;
        const char *products, *ipi, *discountAmount, *surchargeAmount, *total, *commissionValue;
    } cases[] = {
        // The IPI is laid out after every line: 0,005 + 0,005 gives 0,01 and then 0,02.
        {"0,33 x 1,5 typed twice, the second time as 1,50, 1 % IPI", {"1,5", "1,50"}, "Q2", "", "", "", {",50", ",50"}, {"0,01", "0,01"}, "1,00",
         "0,02", "0,00", "0,00", "1,02", "0,02"},
        {"99,99 less 12,5 %, commission 5 % of 87,49", {"1"}, "Q1", "12,5", "", "5", {"99,99"}, {"3,00"}, "99,99",
         "0,00", "12,4988", "0,00", "87,49", "4,37"},
        {"99,99 plus 3,33 %", {"1"}, "Q1", "", "3,33", "", {"99,99"}, {"3,00"}, "99,99", "0,00", "0,00", "3,3297",
         "103,32", "3,00"},
    };
    const auto stored = [this](const char *sql, const QString &number) { return storedAmounts(QLatin1String(sql), {number}); };
    // A column name cannot be bound as a parameter, so it is put into the statement. Ordering by
    // rowid returns the lines in the order they were staged.
    const auto staged = [this](const char *column) {
        return storedTexts(QStringLiteral("SELECT \"%1\" FROM \"IMPEDI_PEDIDO\" ORDER BY rowid").arg(QLatin1String(column)));
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // A new form for each case leaves no line or percentage behind from the one before.
        ORCA form;
        // The number is read before saving, because every later query and the reload look for the
        // quote by it.
        const QString number = form.NP->text();
        for (const QString &quantity : c.quantities) {
            form.P1->setText(quantity);
            form.P2->setEditText(QLatin1String(c.code));
            // Leaving the code box brings the price, so it must come before the button that adds
            // the line.
            leaveBox(form.P2);
            form.Command12->click();
        }
        // Passing through the IPI box without typing must leave its figure and the totals as they
        // were.
        enterBox(form.IP);
        leaveBox(form.IP);
        // The boxes are left in this order because the commission is taken on the discounted
        // total: 5 % of 87,49 is 4,37. An empty text leaves its box untouched.
        for (const auto &[box, typed] : {std::pair{form.A41, c.discount}, {form.A43, c.surcharge}, {form.A46, c.commission}})
            if (*typed) {
                box->setText(QLatin1String(typed));
                leaveBox(box);
            }
        // Quantities stay as typed, so 1,5 and 1,50 remain different texts although they are equal
        // amounts.
        EXPECT_EQ(Grids::column(form.Grid1, 0), c.quantities);
        EXPECT_EQ(Grids::column(form.Grid1, 5), c.lineTotals);
        EXPECT_EQ(Grids::column(form.Grid1, 6), c.lineCommissions);
        EXPECT_EQ(form.TL->text(), QLatin1String(c.products));
        EXPECT_EQ(form.IP->text(), QLatin1String(c.ipi));
        EXPECT_EQ(form.A42->text(), QLatin1String(c.discountAmount));
        EXPECT_EQ(form.A44->text(), QLatin1String(c.surchargeAmount));
        EXPECT_EQ(form.A45->text(), QLatin1String(c.total));
        // A typed percentage replaces the sum of the line commissions: 4,37 instead of 3,00 in the
        // second case.
        EXPECT_EQ(form.A47->text(), QLatin1String(c.commissionValue));

        form.A1->setEditText("ANA");
        dialogs->answer(Dialogs::Answer::Ok);
        form.Command16->click();
        // plainFigures brings the expected screen text to the plain form in which the stored
        // amounts are compared.
        EXPECT_EQ(stored("SELECT VALOR FROM TLORCA_TLPED WHERE CODIGO = ?", number), plainFigures({c.total}));
        EXPECT_EQ(stored("SELECT A47 FROM TLORCA_TLPED WHERE CODIGO = ?", number), plainFigures({c.commissionValue}));
        EXPECT_EQ(stored("SELECT P7 FROM ORCA_PEDIDO WHERE Codigo = ? ORDER BY rowid", number), plainFigures(c.lineTotals));
        EXPECT_EQ(stored("SELECT P8 FROM ORCA_PEDIDO WHERE Codigo = ? ORDER BY rowid", number), plainFigures(c.lineCommissions));
        // IPI, discount and surcharge belong to the whole quote but are stored with its lines, so
        // one row is enough to check them.
        EXPECT_EQ(stored("SELECT IP FROM ORCA_PEDIDO WHERE Codigo = ? LIMIT 1", number), plainFigures({c.ipi}));
        EXPECT_EQ(stored("SELECT A42 FROM ORCA_PEDIDO WHERE Codigo = ? LIMIT 1", number), plainFigures({c.discountAmount}));
        EXPECT_EQ(stored("SELECT A44 FROM ORCA_PEDIDO WHERE Codigo = ? LIMIT 1", number), plainFigures({c.surchargeAmount}));

        IMPEOR print(&form);
        dialogs->answer(Dialogs::Answer::Cancel);  // "Deseja visualizar a impressão?": staged, not printed
        print.SSCommand2->click();
        // An exact match also shows that the print table holds this quote's lines alone, although
        // earlier cases staged theirs.
        EXPECT_EQ(staged("P7"), c.lineTotals);
        EXPECT_EQ(staged("A42").value(0), QLatin1String(c.discountAmount));
        EXPECT_EQ(staged("A45").value(0), QLatin1String(c.total));

        // Loaded again, the quote shows the figures it stored (the discount amount
        // as the plain amount).
        form.Command10->click();
        // The form is cleared before this, so the figures below come from the store; clearing
        // proposes another number, hence the number is set afterwards.
        form.NP->setText(number);
        form.Command5->click();
        EXPECT_EQ(Grids::column(form.Grid1, 5), c.lineTotals);
        EXPECT_EQ(form.A42->text(), plainFigures({c.discountAmount}).first());
        EXPECT_EQ(form.A45->text(), QLatin1String(c.total));
        EXPECT_EQ(form.A47->text(), QLatin1String(c.commissionValue));
    }
}

} // namespace
