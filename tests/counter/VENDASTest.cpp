/*
 * Drives the counter-sale screen through its own widgets, with focus events, function keys and
 * clicks, and then compares three things: what the screen shows, which message boxes came up and
 * what the database holds. The fixture seeds a product and a payment form, opens the screen on
 * them, and offers helpers that ring up items, save a sale and read grids and stored amounts back.
 * Answers to message boxes are queued on `dialogs`, so an answer has to be given before the action
 * that raises its box. The first tests follow a sale from ringing up through closing, saving,
 * reloading and reversal, with pre-sales, locks and refused writes beside them. The later ones run
 * tables of awkward amounts and check that the same cents appear on screen, on the coupon and in
 * the tables.
 */
#include "counter/VENDAS.h"

#include "counter/CouponPrint.h"
#include "counter/VENDAIMPE.h"

#include "core/CompanyRecord.h"
#include "core/Forms.h"
#include "core/Session.h"
#include "data/CashBook.h"
#include "data/Db.h"
#include "data/DbFailure.h"
#include "data/Products.h"
#include "platform/Dialogs.h"
#include "platform/PrintedLines.h"
#include "platform/RawPrinterText.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <sqlite3.h>

namespace {

// Tests that sell product 000001 work with 25,00 a piece and five in stock, so their totals are
// multiples of 25 and their stock checks count down from 5. Other products are added by the tests
// or helpers that need them.
class VENDASTest : public AppTest {
protected:
    // The order matters: the base fixture comes first because the inserts need its database, and
    // the user is set before the screen opens because the new sale shows ANA as its seller.
    void SetUp() override
    {
        AppTest::SetUp();
        Session::current().user = QStringLiteral("ANA");
        // Just the sale permission is granted here. A test that reverses a sale appends the
        // reversal permission itself.
        Session::current().granted = {QStringLiteral("Venda balcão")};
        // In the tests 25 comes out as the unit price, 5 as the stock, and 7890001 is what gets
        // typed when the product is rung up by its barcode.
        insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000001")},
                                 {QStringLiteral("E5"), QStringLiteral("MOUSE")}, {QStringLiteral("E22"), QStringLiteral("25")},
                                 {QStringLiteral("E23"), QStringLiteral("REAL")}, {QStringLiteral("E30"), QStringLiteral("5")},
                                 {QStringLiteral("E3"), QStringLiteral("7890001")}});
        // A sale closed with DINHEIRO is expected in the cash book and not among the receivables.
        // The 0 in this row leaves the sale without a surcharge; the CARTAO row of a later test
        // has 2,555 in the same column.
        insert(QStringLiteral("venpg_venpg"), {{QStringLiteral("k1"), QStringLiteral("DINHEIRO")}, {QStringLiteral("k2"), QStringLiteral("0")},
                                               {QStringLiteral("k4"), QStringLiteral("001")}, {QStringLiteral("k7"), QStringLiteral("NÃO")},
                                               {QStringLiteral("k8"), QStringLiteral("SIM")}});
        // Fetched last, so that it opens on the seeded rows. A test that changes the dollar rate
        // or the company record afterwards unloads the screen and fetches it again.
        form = Forms::get<VENDAS>();
    }
    void TearDown() override
    {
        // Screens are unloaded before the base class tears down, the reverse of the order in
        // SetUp.
        Forms::unloadAll();
        AppTest::TearDown();
    }
    // Types into a box and leaves it, as the seller does with Enter.
    void type(QLineEdit *box, const QString &text)
    {
        // sendEvent delivers at once, so the box has finished its focus handling when this helper
        // returns and the caller can check results directly. setText puts the text in whole,
        // without passing it key by key, and so stands for a paste in the rounding cases.
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(box, &in);
        box->setText(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    }
    // Types `keys` one by one into a box entered with Tab, and leaves it.
    void typeKeys(QLineEdit *box, const QString &keys)
    {
        // QLineEdit selects its whole text when focus arrives by Tab, so the keys replace what the
        // box held, such as 0,00, and are not added to it. Each key goes through the box's own
        // input checks, which is how a third decimal can be refused here and yet be rounded in
        // `type`.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box, &in);
        QTest::keyClicks(box, keys);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }
    // Serves boxes whose text has already been set, above all the editable combo box for the
    // payment form. Leaving that box is what brings the form's own terms in: for CARTAO the
    // surcharge of 2,555 is in place after this call.
    void leave(QWidget *box)
    {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    }
    // The code box has to be left first, because that makes the product the pending item; leaving
    // the quantity box then adds the line. It works on `form`, so a second screen has to be put
    // there first.
    void ring(const QString &code, const QString &quantity)
    {
        type(form->C1, code);
        type(form->C2, quantity);
    }
    // A cell that was never set, or a row outside the grid, gives an empty string, so a missing
    // line shows up as a failed comparison and not as a null dereference.
    QString cell(QTableWidget *g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }
    // The product of the stored-sale cases: 60,00, five in stock.
    void cable()
    {
        // Two of these make the 120,00 that the search and pre-sale tests look for, and selling
        // two leaves a stock of 3.
        insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000123")}, {QStringLiteral("E5"), QStringLiteral("CABO")},
                                 {QStringLiteral("E22"), QStringLiteral("60")}, {QStringLiteral("E23"), QStringLiteral("REAL")},
                                 {QStringLiteral("E30"), QStringLiteral("5")}});
    }
    // The product must exist, since the lookup result is dereferenced directly. The figure comes
    // from the database and not from the screen, so it tells what was stored.
    double stock(const QString &code) { return Products::byCode(db(), code)->stock(); }
    // Rings up `quantity` and saves the sale paid in cash; its number.
    QString sell(VENDAS *screen, const QString &code, const QString &quantity)
    {
        // `ring` and the closing steps use the member `form`, so the given screen takes its place
        // for the length of the sale and the former one is put back before returning.
        VENDAS *kept = form;
        form = screen;
        ring(code, quantity);
        form->K1->setEditText(QStringLiteral("DINHEIRO"));
        leave(form->K1);
        // One Ok for the message that follows the save. A refused save of a new sale leaves the
        // number empty, so callers compare the returned number before they go on.
        dialogs->answer(Dialogs::Answer::Ok);
        form->handleKey(Qt::Key_F1);
        form = kept;
        return screen->NN->text();
    }

    // The awkward figures: a keyboard at 99,99, a screw at 0,33, and the form
    // CREDIARIO, which posts its three instalments to receivables and nothing to
    // the cash book.
    void awkward()
    {
        // Fifty of each are in stock because the closing-figures test sells ten keyboards in one
        // database without restocking.
        for (const auto &[code, name, price] : {std::tuple{"000099", "TECLADO", "99,99"}, std::tuple{"000033", "PARAFUSO", "0,33"}})
            insert(Products::table, {{QStringLiteral("CODIGO"), QString::fromUtf8(code)}, {QStringLiteral("E5"), QString::fromUtf8(name)},
                                     {QStringLiteral("E22"), QString::fromUtf8(price)}, {QStringLiteral("E23"), QStringLiteral("REAL")},
                                     {QStringLiteral("E30"), QStringLiteral("50")}});
        // The 3 in this row is the number of instalments. The last two columns hold the reverse of
        // DINHEIRO's NÃO and SIM, in step with the sale going to receivables and not to the cash
        // book.
        insert(QStringLiteral("venpg_venpg"), {{QStringLiteral("k1"), QStringLiteral("CREDIARIO")}, {QStringLiteral("k2"), QStringLiteral("0")},
                                               {QStringLiteral("k4"), QStringLiteral("3")}, {QStringLiteral("k5"), QStringLiteral("30")},
                                               {QStringLiteral("k6"), QStringLiteral("VENDAS")}, {QStringLiteral("k7"), QStringLiteral("SIM")},
                                               {QStringLiteral("k8"), QStringLiteral("NÃO")}});
    }
    // The stored amounts a query gives, in their plain text ("87,49", "20,005").
    QStringList stored(const QString &sql, const QString &key)
    {
        // The query has to name its amount `v` and take exactly one parameter. toText adds no
        // padding: 20,00 comes back as 20 and 1,00 as 1, which is why expected amounts are written
        // that way. No matching rows give an empty list.
        QStringList out;
        RecordSet rows = db().query(sql, {key});
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) out << rows.money(QStringLiteral("v")).toText();
        return out;
    }
    // The lines of the coupon drawn on the printer (model 2) for the sale on screen.
    QStringList drawnCoupon()
    {
        // Collects the text of each item in page order. The sale need not be saved: the item-grid
        // test draws a coupon of lines that have just been rung up.
        PrintedLines drawn;
        CouponPrint::drawn(VENDAIMPE().coupon(), drawn);
        QStringList lines;
        for (const Page &page : drawn.pages().pages)
            for (const PageItem &item : page.items) lines << item.text;
        return lines;
    }
    // Reads from top to bottom. An empty grid gives an empty list, which is what a sale without
    // instalments is compared with.
    QStringList column(QTableWidget *g, int c)
    {
        QStringList out;
        for (int r = 0; r < g->rowCount(); ++r) out << cell(g, r, c);
        return out;
    }

    // Handed out by Forms, so it is not deleted here. After unloadAll it has to be fetched again
    // before use.
    VENDAS *form = nullptr;
};

TEST_F(VENDASTest, OpensWithTheDefaultsOfANewSale)
{
    // The date and time below are fixed values, so this test depends on the application's clock
    // being held still while it runs.
    EXPECT_EQ(form->Combo3->currentText(), QStringLiteral("TABELA 1"));
    EXPECT_EQ(form->R1->currentText(), QStringLiteral("CONSUMIDOR FINAL"));
    EXPECT_EQ(form->k12->currentText(), QStringLiteral("ANA"));
    EXPECT_EQ(form->D1->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(form->C2->text(), QStringLiteral("0"));
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 500);
    // timeout is a private signal of QTimer and cannot be emitted from outside, so it is raised
    // through the meta-object. That updates the clock at once, without a wait of 500 ms.
    QMetaObject::invokeMethod(form->Timer1, "timeout");
    EXPECT_EQ(form->HH->text(), QStringLiteral("10:30:00"));
    // F7 without its permission, F9 and F11 do nothing and show nothing.
    form->handleKey(Qt::Key_F7);
    EXPECT_FALSE(form->handleKey(Qt::Key_F9));
    EXPECT_FALSE(form->handleKey(Qt::Key_F11));
    EXPECT_TRUE(dialogs->boxes().isEmpty());
}

TEST_F(VENDASTest, TheSaleDateLeftWithATextThatIsNoDateIsToldAndKept)
{
    // Three kinds of text that are no date: digits running on past the year, a well-formed day
    // that February does not have, and nothing at all.
    for (const QString &typed : {QStringLiteral("18/12/202618012027"), QStringLiteral("31/02/2026"), QString()}) {
        SCOPED_TRACE(typed.toStdString());
        dialogs->answer(Dialogs::Answer::Ok);
        type(form->D1, typed);
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Data inválida."));
        // The wrong text stays in the box, so the seller can correct it and does not have to type
        // it all again.
        EXPECT_EQ(form->D1->text(), typed);
    }
    // Eight digits are a date laid out.
    dialogs->clear();
    // The recorded boxes were cleared just before, so the empty list below speaks of this entry
    // alone. 20122030 is read as day 20, month 12, year 2030.
    type(form->D1, QStringLiteral("20122030"));
    EXPECT_EQ(form->D1->text(), QStringLiteral("20/12/2030"));
    EXPECT_TRUE(dialogs->boxes().isEmpty());
}

TEST_F(VENDASTest, TheItemDescriptionAndTheCustomersNameGetTheRoomTheyNeed)
{
    form->resize(1300, 700);
    // Widths are settled by the layout, which runs when the window is shown and its events are
    // processed; read earlier, they would not be the ones the seller sees.
    form->show();
    QApplication::processEvents();
    // Column 2 holds the description. It is compared with the other columns and not with a pixel
    // count, and the name box is measured in its own font, so neither check is tied to one
    // platform's font.
    const int description = form->Grid1->columnWidth(2);
    for (int c = 0; c < form->Grid1->columnCount(); ++c)
        if (c != 2) EXPECT_GT(description, 2 * form->Grid1->columnWidth(c)) << "column " << c;
    // The customer's name box shows a whole name.
    EXPECT_GE(form->R1->width(), form->R1->fontMetrics().horizontalAdvance(QStringLiteral("COMERCIO DE INFORMATICA SILVA E FILHOS")));
    form->hide();
}

TEST_F(VENDASTest, RingingUpByBarcodeAddsTheNewestLineOnTopAndKeepsTheTotals)
{
    // The two units rung up by barcode end in row 1, because the single unit rung up next goes on
    // top of them in row 0.
    ring(QStringLiteral("7890001"), QStringLiteral("2"));
    type(form->C1, QStringLiteral("000001"));
    type(form->C2, QStringLiteral("1"));
    ASSERT_EQ(form->Grid1->rowCount(), 2);
    EXPECT_EQ(cell(form->Grid1, 0, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(form->Grid1, 1, 1), QStringLiteral("000001"));  // the barcode became the code
    EXPECT_EQ(cell(form->Grid1, 1, 4), QStringLiteral("50,00"));
    // 2 x 25,00 plus 1 x 25,00. Both total boxes follow each line as it is added, before the
    // seller turns to the closing page.
    EXPECT_EQ(form->t1->text(), QStringLiteral("75,00"));
    EXPECT_EQ(form->K2->text(), QStringLiteral("75,00"));
    EXPECT_EQ(form->C2->text(), QStringLiteral("0"));
    EXPECT_TRUE(form->C1->text().isEmpty());

    // "D" opens the price for typing; the next quantity adds the line at that price.
    type(form->C1, QStringLiteral("000001"));
    // The letter adds no line and keeps the item pending, so the next quantity goes with the typed
    // 20 and not with the registered 25.
    type(form->C2, QStringLiteral("D"));
    type(form->A3, QStringLiteral("20"));
    type(form->C2, QStringLiteral("1"));
    EXPECT_EQ(cell(form->Grid1, 0, 3), QStringLiteral("20,00"));
    // "0" drops the pending item.
    type(form->C1, QStringLiteral("000001"));
    type(form->C2, QStringLiteral("0"));
    // Still the two lines at 25,00 and the one at 20,00; the dropped item left nothing behind.
    EXPECT_EQ(form->Grid1->rowCount(), 3);
    EXPECT_TRUE(form->A1->text().isEmpty());

    // The signal is emitted by hand with row 0, the line at 20,00. The total falls from 95,00 to
    // 75,00, which shows that the clicked line went and not one of the two at 25,00.
    dialogs->answer(Dialogs::Answer::Yes);
    Q_EMIT form->Grid1->cellDoubleClicked(0, 0);
    EXPECT_EQ(form->t1->text(), QStringLiteral("75,00"));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Confirma exclusão do item: MOUSE"));
}

TEST_F(VENDASTest, AnUnknownCodeIsClearedUnlessAServiceWasPicked)
{
    type(form->C1, QStringLiteral("NADA"));
    EXPECT_TRUE(form->C1->text().isEmpty());
    // 12S is not a registered product, so this line does not depend on the product lookup that
    // cleared NADA above. 80,00 x 2 gives the 160,00 checked below.
    form->pickService(QStringLiteral("12S"), QStringLiteral("FORMATAÇÃO"), Money::fromCents(8000), QStringLiteral("2"), true);
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(cell(form->Grid1, 0, 1), QStringLiteral("12S"));
    EXPECT_EQ(cell(form->Grid1, 0, 4), QStringLiteral("160,00"));
    EXPECT_EQ(form->t1->text(), QStringLiteral("160,00"));
}

TEST_F(VENDASTest, ClosingSavingAndStartingAgain)
{
    ring(QStringLiteral("000001"), QStringLiteral("2"));
    // F5 turns to the closing page, index 1. The line is worth 50,00 at this point.
    form->handleKey(Qt::Key_F5);
    EXPECT_EQ(form->SSTab1->currentIndex(), 1);
    form->K1->setEditText(QStringLiteral("DINHEIRO"));
    leave(form->K1);
    // The discount is a percentage unless reais are chosen: 10 % of 50,00 is 5,00, leaving 45,00.
    // Ten reais off would leave 40,00.
    type(form->K3, QStringLiteral("10"));
    EXPECT_EQ(form->K5->text(), QStringLiteral("45,00"));
    // 50,00 handed over against 45,00 gives 5,00 change. The cash book is credited with 45,00, the
    // net amount, and not with the 50,00.
    type(form->K6, QStringLiteral("50"));
    EXPECT_EQ(form->K9->text(), QStringLiteral("5,00"));

    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F1);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Venda realizada sob número: 000001"));
    EXPECT_EQ(form->NN->text(), QStringLiteral("000001"));
    // Five in stock less the two sold.
    EXPECT_EQ(Products::byCode(db(), QStringLiteral("000001"))->stock(), 3);
    EXPECT_EQ(CashBook::select(db()).value(0).amountOrZero().format(), QStringLiteral("45,00"));

    // The sale on screen has its number by now, so a second F1 is answered with a message and
    // stores nothing more.
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F1);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Esta venda já foi registrada."));

    // F3 clears the number and the lines and returns to the first page. The reload that follows
    // therefore shows what was stored, not what was left on screen.
    form->handleKey(Qt::Key_F3);
    EXPECT_TRUE(form->NN->text().isEmpty());
    EXPECT_EQ(form->Grid1->rowCount(), 0);
    EXPECT_EQ(form->SSTab1->currentIndex(), 0);

    // Reloading shows the stored sale; reversing it puts the goods back.
    form->NN->setText(QStringLiteral("000001"));
    // Setting the text alone loads nothing; this call reads the sale whose number is in the box.
    form->BUSCA();
    EXPECT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->K5->text(), QStringLiteral("45,00"));
    // Granted while the screen is already open, and still honoured by F6, so the permission is
    // looked up when the key is pressed.
    Session::current().granted << QStringLiteral("Venda balcão-estorno");
    // Two boxes come up in this order: the question whether to reverse, then the message with the
    // outcome.
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F6);
    EXPECT_EQ(Products::byCode(db(), QStringLiteral("000001"))->stock(), 5);
    EXPECT_TRUE(form->NN->text().isEmpty());
}

TEST_F(VENDASTest, QuickCloseSavesACashSalePaidInFull)
{
    // Four at 25,00 make the 100,00 that the cash book must show. No payment form is entered: the
    // quick close fills in AVISTA itself.
    ring(QStringLiteral("000001"), QStringLiteral("4"));
    dialogs->answer(Dialogs::Answer::Yes);   // confirm the quick close
    dialogs->answer(Dialogs::Answer::Ok);    // the sale number
    dialogs->answer(Dialogs::Answer::No);    // no printing
    form->fecharapido();
    EXPECT_EQ(form->NN->text(), QStringLiteral("000001"));
    EXPECT_EQ(form->K1->currentText(), QStringLiteral("AVISTA"));
    EXPECT_EQ(CashBook::select(db()).value(0).amountOrZero().format(), QStringLiteral("100,00"));
    // The last message is the printing question, so the two boxes answered before it have come and
    // gone.
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Venda fechada, deseja imprimir?"));
}

TEST_F(VENDASTest, SavingWithoutItemsOrPaymentFormIsRefused)
{
    dialogs->answer(Dialogs::Answer::Ok);
    // Neither an item nor a payment form is present here, and the message is about the item: items
    // are checked first. With one line rung up, the next save gets as far as the payment form.
    form->handleKey(Qt::Key_F1);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Não foi lançado item na venda."));
    EXPECT_EQ(form->K6->text(), QStringLiteral("0,00"));
    ring(QStringLiteral("000001"), QStringLiteral("1"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F1);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Forma de pagamento não informado."));
    // Neither of the two refused saves has written a sale line.
    EXPECT_EQ(count(QStringLiteral("C50_C50")), 0);
}

TEST_F(VENDASTest, ASaleTheDatabaseRefusesAtItsLastWriteIsToldAndNothingOfItIsKept)
{
    // The cash-book line is the sale's last write; on the server its refusal comes
    // back with the commit, after the lines and stock have been sent.
    refuseWrites(QStringLiteral("INSERT"), QStringLiteral("Caixa_CADA"));
    // Two units would bring the stock down to 3. With the cash-book insert refused, the stock must
    // still read 5 at the end.
    ring(QStringLiteral("000001"), QStringLiteral("2"));
    form->K1->setEditText(QStringLiteral("DINHEIRO"));
    leave(form->K1);
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F1);
    // The second half of the message is taken from DbFailure for SQLite's constraint code, so a
    // change of its wording there does not break this test.
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada.\n") + DbFailure::sentence(SQLITE_CONSTRAINT));
    EXPECT_TRUE(form->NN->text().isEmpty());
    // The sale lines and the stock change were sent before the refused write, so no rows and an
    // unchanged stock show that the whole transaction was rolled back.
    EXPECT_EQ(count(QStringLiteral("C50_C50")), 0);
    EXPECT_EQ(count(QStringLiteral("Caixa_CADA")), 0);
    EXPECT_EQ(stock(QStringLiteral("000001")), 5);
}

TEST_F(VENDASTest, APreSaleIsListedLoadedAndConsumedBySaving)
{
    // One row carries both the heading of the pre-sale (customer, payment form, total) and its
    // item: two units at 25,00, making 50,00.
    insert(QStringLiteral("PRE_pre"), {{QStringLiteral("codigo"), QStringLiteral("000007")}, {QStringLiteral("t1"), QStringLiteral("TABELA 1")},
                                       {QStringLiteral("t2"), QStringLiteral("BIA")}, {QStringLiteral("t3"), QStringLiteral("JOSÉ")},
                                       {QStringLiteral("t4"), QStringLiteral("DINHEIRO")}, {QStringLiteral("total"), QStringLiteral("50,00")},
                                       {QStringLiteral("a1"), QStringLiteral("000001")}, {QStringLiteral("a2"), QStringLiteral("MOUSE")},
                                       {QStringLiteral("a3"), QStringLiteral("2")}, {QStringLiteral("a5"), QStringLiteral("25,00")},
                                       {QStringLiteral("a6"), QStringLiteral("50,00")}});
    form->Command4->click();
    ASSERT_EQ(form->Grid10->rowCount(), 1);
    EXPECT_EQ(cell(form->Grid10, 0, 2), QStringLiteral("JOSÉ"));
    // Double-clicking the listed pre-sale loads it as a sale and puts its number in the pre-sale
    // box, which the save goes by when it removes the pre-sale.
    Q_EMIT form->Grid10->cellDoubleClicked(0, 0);
    EXPECT_EQ(form->Text1->text(), QStringLiteral("000007"));
    EXPECT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->R1->currentText(), QStringLiteral("JOSÉ"));
    EXPECT_EQ(form->K5->text(), QStringLiteral("50,00"));

    // No payment form is typed here. DINHEIRO came with the pre-sale, so the save is not stopped
    // for want of one.
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F1);
    EXPECT_EQ(count(QStringLiteral("PRE_pre")), 0);
    // The save empties the number box, and the next step starts from that empty box.
    EXPECT_TRUE(form->Text1->text().isEmpty());

    // An empty number box asks for the number.
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command16->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Digite o número da pré venda antes."));
}

TEST_F(VENDASTest, FirstWithNoStoredSaleKeepsTheSaleOnScreen)
{
    cable();
    ring(QStringLiteral("000123"), QStringLiteral("2"));
    // No sale has been stored, so there is no first one to show. The 120,00 rung up must survive
    // the click, since it has not been saved.
    form->Command9->click();
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->t1->text(), QStringLiteral("120,00"));
    EXPECT_TRUE(form->NN->text().isEmpty());
}

TEST_F(VENDASTest, SearchBySaleNumberReloadsOnlyForOneToSixDigits)
{
    cable();
    // The stored sale differs from the one on screen in total, 60,00 against 120,00, and in
    // customer, so an unwanted reload could not pass unseen.
    insert(QStringLiteral("C50_C50"), {{QStringLiteral("numero"), QStringLiteral("000015")}, {QStringLiteral("codigo"), QStringLiteral("000123")},
                                       {QStringLiteral("descricao"), QStringLiteral("CABO")}, {QStringLiteral("quantidade"), QStringLiteral("1")},
                                       {QStringLiteral("unitario"), QStringLiteral("60")}, {QStringLiteral("subtotal"), QStringLiteral("60")},
                                       {QStringLiteral("nominal"), QStringLiteral("JOSÉ")}});
    ring(QStringLiteral("000123"), QStringLiteral("2"));
    // A letter among the digits, seven digits, a blank and a sign: each is refused, though 12a and
    // -15 contain digits and the latter even those of the stored sale.
    for (const char *typed : {"12a", "1234567", " ", "-15"}) {
        SCOPED_TRACE(typed);
        // The text is queued for the input box that the click opens.
        dialogs->answerInput(QString::fromUtf8(typed));
        form->Command13->click();
        ASSERT_EQ(form->Grid1->rowCount(), 1);
        EXPECT_EQ(form->t1->text(), QStringLiteral("120,00"));
        EXPECT_TRUE(form->NN->text().isEmpty());
    }
    // Two digits are enough: 15 is filled up with zeros to 000015, the form in which sale numbers
    // are stored.
    dialogs->answerInput(QStringLiteral("15"));
    form->Command13->click();
    EXPECT_EQ(form->NN->text(), QStringLiteral("000015"));
    EXPECT_EQ(form->R1->currentText(), QStringLiteral("JOSÉ"));
    EXPECT_EQ(form->t1->text(), QStringLiteral("60,00"));
}

TEST_F(VENDASTest, ReversalWantsAStoredSaleAndChangesNothingWhenItFails)
{
    cable();
    Session::current().granted << QStringLiteral("Venda balcão-estorno");
    // A number that holds no sale: the message before any question.
    form->NN->setText(QStringLiteral("000099"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command8->click();
    // The whole list of messages is compared, not just the last, so a confirmation question asked
    // before this message would fail the test.
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Primeiro faça a busca da venda.")});
    EXPECT_EQ(stock(QStringLiteral("000123")), 5);

    // Two of five are sold, so 3 is the figure that must hold while reversals fail and 5 the one
    // that must return at the end.
    ASSERT_EQ(sell(form, QStringLiteral("000123"), QStringLiteral("2")), QStringLiteral("000001"));
    EXPECT_EQ(stock(QStringLiteral("000123")), 3);

    // Another workstation holds the write lock: nothing is reversed.
    {
        auto another = db().openAnother();  // a second workstation
        Db &other = *another;
        // With the timeout at 0 on both connections a locked write fails at once; otherwise SQLite
        // would wait for the lock first.
        other.execute(QStringLiteral("PRAGMA busy_timeout=0"));
        db().execute(QStringLiteral("PRAGMA busy_timeout=0"));
        Transaction holding(other);
        // The write inside an open transaction keeps SQLite's write lock until `holding` is
        // destroyed at the end of the block. It was declared after the connection, so it goes
        // before the connection does.
        other.insert(QStringLiteral("VENTP_VENTP"), {{QStringLiteral("A1"), QStringLiteral("PIX")}});
        dialogs->clear();
        // The question is asked as usual, because the lock is met when the reversal starts to
        // write. Yes answers the question and Ok the failure message.
        dialogs->answer(Dialogs::Answer::Yes);
        dialogs->answer(Dialogs::Answer::Ok);
        form->Command8->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada."));
    }
    EXPECT_EQ(count(QStringLiteral("C50_C50"), QStringLiteral("numero = ?"), {QStringLiteral("000001")}), 1);
    EXPECT_EQ(stock(QStringLiteral("000123")), 3);
    // The number stays on screen after the failure, so the reversal can be tried again without
    // another search.
    EXPECT_EQ(form->NN->text(), QStringLiteral("000001"));

    // Once the lock is gone the reversal goes through.
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form->Command8->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada."));
    EXPECT_EQ(count(QStringLiteral("C50_C50")), 0);
    EXPECT_EQ(stock(QStringLiteral("000123")), 5);
}

TEST_F(VENDASTest, AFiscalFileThatCannotBeWrittenIsToldAndTheEarlierOneStays)
{
    insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000777")}, {QStringLiteral("E5"), QStringLiteral("CABO USB")},
                             {QStringLiteral("E22"), QStringLiteral("60")}, {QStringLiteral("E23"), QStringLiteral("REAL")},
                             {QStringLiteral("E30"), QStringLiteral("5")}, {QStringLiteral("S5"), QStringLiteral("T")},
                             {QStringLiteral("T2"), QStringLiteral("84713012")}});
    // F10 exports the sale on screen, so one is saved first. Sale 000001 gives the eight-digit
    // file number 00000001.
    ASSERT_EQ(sell(form, QStringLiteral("000777"), QStringLiteral("1")), QStringLiteral("000001"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F10);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Arquivo exportado para a sub pasta ECF. Número: 00000001"));
    const QDir ecf(QDir(folder()).filePath(QStringLiteral("ECF")));
    // Gives an empty array when the file cannot be opened, so a missing file and an empty one look
    // alike to the caller.
    auto bytes = [&] {
        QFile file(ecf.filePath(QStringLiteral("00000001.djp")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    // Needed for the last comparison to mean something: two missing files would also compare
    // equal.
    ASSERT_FALSE(before.isEmpty());

    // A folder stands where the seller list goes: the export cannot be written.
    ASSERT_TRUE(QFile::remove(ecf.filePath(QStringLiteral("vendedor.txt"))));
    // A folder of that name cannot be opened as a file for writing whatever rights the user has,
    // so the export fails on each platform in the same way.
    ASSERT_TRUE(ecf.mkdir(QStringLiteral("vendedor.txt")));
    // The customer on screen is another one at the second export, and yet the file of the first
    // export must keep its bytes.
    form->R1->setEditText(QStringLiteral("OUTRO CLIENTE"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F10);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada."));
    EXPECT_EQ(bytes(), before);
}

TEST_F(VENDASTest, APreSaleClosedOnTwoWorkstationsIsSoldOnce)
{
    cable();
    insert(QStringLiteral("PRE_pre"), {{QStringLiteral("codigo"), QStringLiteral("000007")}, {QStringLiteral("t1"), QStringLiteral("TABELA 1")},
                                       {QStringLiteral("t2"), QStringLiteral("ANA")}, {QStringLiteral("t3"), QStringLiteral("JOSÉ")},
                                       {QStringLiteral("t4"), QStringLiteral("DINHEIRO")}, {QStringLiteral("total"), QStringLiteral("120,00")},
                                       {QStringLiteral("a1"), QStringLiteral("000123")}, {QStringLiteral("a2"), QStringLiteral("CABO")},
                                       {QStringLiteral("a3"), QStringLiteral("2")}, {QStringLiteral("a5"), QStringLiteral("60,00")},
                                       {QStringLiteral("a6"), QStringLiteral("120,00")}});
    // Both counters call the pre-sale up before either closes it.
    VENDAS second;
    // The second screen is a local object outside Forms and works on the same database; it is gone
    // before TearDown unloads the others. Both hold the pre-sale in memory before the first save
    // removes it.
    for (VENDAS *screen : {form, &second}) {
        screen->Text1->setText(QStringLiteral("000007"));
        screen->Command16->click();
        ASSERT_EQ(screen->Grid1->rowCount(), 1);
    }
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F1);
    EXPECT_EQ(form->NN->text(), QStringLiteral("000001"));

    dialogs->answer(Dialogs::Answer::Ok);
    // By now the first save has consumed the pre-sale, so this one has to fail as a whole, though
    // its lines and payment form are complete.
    second.handleKey(Qt::Key_F1);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada."));
    EXPECT_TRUE(second.NN->text().isEmpty());
    ASSERT_EQ(second.Grid1->rowCount(), 1);  // the second form keeps its lines
    EXPECT_EQ(cell(second.Grid1, 0, 1), QStringLiteral("000123"));
    EXPECT_EQ(second.Text1->text(), QStringLiteral("000007"));

    // Five less two, once. A second sale of the same pre-sale would leave 1 in stock, two stored
    // lines and two cash-book entries.
    EXPECT_EQ(stock(QStringLiteral("000123")), 3);
    EXPECT_EQ(count(QStringLiteral("C50_C50")), 1);
    EXPECT_EQ(CashBook::select(db()).size(), 1);
}

TEST_F(VENDASTest, ADollarPriceKeepsItsDecimalsInThePriceBoxAndTheLineShowsCents)
{
    insert(QStringLiteral("DOLAR_A1"), {{QStringLiteral("A1"), QStringLiteral("5,2543")}});
    insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000300")}, {QStringLiteral("E5"), QStringLiteral("HD")},
                             {QStringLiteral("E22"), QStringLiteral("3,2792")}, {QStringLiteral("E23"), Products::Dollar},
                             {QStringLiteral("E30"), QStringLiteral("5")}});
    // The screen was opened in SetUp, before the rate and the product were inserted, so it is
    // opened anew to take up the rate.
    Forms::unloadAll();
    form = Forms::get<VENDAS>();
    EXPECT_EQ(form->DR->text(), QStringLiteral("5,25"));  // the rate as shown converts
    type(form->C1, QStringLiteral("000300"));
    // 3,2792 x 5,25 is 17,2158, held in full while the box shows 17,22. Converting with the stored
    // rate of 5,2543 would show 17,23.
    EXPECT_EQ(form->A3->value(), *Money::parse(QStringLiteral("17,2158")));
    EXPECT_EQ(form->A3->text(), QStringLiteral("17,22"));
    // The line is counted from the full price: 3 x 17,2158 is 51,6474, shown as 51,65. Counting
    // from the price shown would give 51,66.
    type(form->C2, QStringLiteral("3"));
    EXPECT_EQ(cell(form->Grid1, 0, 3), QStringLiteral("17,22"));
    EXPECT_EQ(cell(form->Grid1, 0, 4), QStringLiteral("51,65"));
    // The total adds the line as rounded, exactly 5165 cents, so it agrees with what the grid
    // shows.
    EXPECT_EQ(form->t1->value(), Money::fromCents(5165));

    // A line worth less than one real shows its amounts without the leading zero.
    form->pickService(QStringLiteral("9S"), QStringLiteral("AJUSTE"), Money::fromCents(50), QStringLiteral("1"), true);
    EXPECT_EQ(cell(form->Grid1, 0, 3), QStringLiteral(",50"));
    EXPECT_EQ(cell(form->Grid1, 0, 4), QStringLiteral(",50"));
    // 51,65 plus 0,50. The total box writes a leading zero below one real where the grid does not.
    EXPECT_EQ(form->t1->text(), QStringLiteral("52,15"));
}

TEST_F(VENDASTest, AQuantityWhoseLineCannotBeCountedIsRefusedAndAddsNothing)
{
    type(form->C1, QStringLiteral("000001"));
    dialogs->answer(Dialogs::Answer::Ok);
    // At 25,00 apiece this quantity makes a line total beyond what a money value can hold. The
    // message takes the place of the line, and the item stays pending, which is why the next
    // quantity needs no code before it.
    type(form->C2, QStringLiteral("99999999999999999"));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Valor muito grande."));
    EXPECT_EQ(form->Grid1->rowCount(), 0);
    EXPECT_EQ(form->t1->value(), Money());
    // A quantity that is no number adds a line without a total, as typed.
    type(form->C2, QStringLiteral("x"));
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    // The text stays in the quantity column as typed, while the line total is left empty and adds
    // nothing to the sale's total.
    EXPECT_EQ(cell(form->Grid1, 0, 0), QStringLiteral("x"));
    EXPECT_EQ(cell(form->Grid1, 0, 4), QString());
    EXPECT_EQ(form->t1->text(), QStringLiteral("0,00"));
    // Such a line is not stored: the save says why and stores nothing.
    form->K1->setEditText(QStringLiteral("DINHEIRO"));
    // The message starts with the field and the text at fault, and the refusal covers the whole
    // sale: no row is stored and no number is given.
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F1);
    EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("quantidade: valor inválido \"x\"")))
        << dialogs->lastMessage().toStdString();
    EXPECT_EQ(count(QStringLiteral("C50_C50")), 0);
    EXPECT_TRUE(form->NN->text().isEmpty());
}

TEST_F(VENDASTest, AQuantityOfZeroOrBelowIsRefusedAndKeepsThePendingItem)
{
    // "0" itself drops the pending item (the seller's way out); any other
    // quantity of zero or below sells nothing.
    for (const QString quantity : {QStringLiteral("-2"), QStringLiteral("-0,5"), QStringLiteral("00"), QStringLiteral("0,0")}) {
        // 00 and 0,0 are worth nothing but are not the single character 0, so they are refused
        // with a message and do not drop the item.
        SCOPED_TRACE(quantity.toStdString());
        type(form->C1, QStringLiteral("000001"));
        dialogs->answer(Dialogs::Answer::Ok);
        type(form->C2, quantity);
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Quantidade inválida."));
        EXPECT_EQ(form->Grid1->rowCount(), 0);
        EXPECT_EQ(form->t1->value(), Money());
        // Description and code are still in their boxes after the refusal, so the product remains
        // the pending item.
        EXPECT_EQ(form->A1->text(), QStringLiteral("MOUSE"));
        EXPECT_EQ(form->C1->text(), QStringLiteral("000001"));
    }
    // The item waits for a good quantity.
    const int told = int(dialogs->boxes().size());
    // Just the quantity is typed, for the item left by the last refusal: 3 x 25,00 is 75,00. The
    // box count taken before must not grow, so a good quantity raises no message.
    type(form->C2, QStringLiteral("3"));
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->t1->text(), QStringLiteral("75,00"));
    EXPECT_EQ(dialogs->boxes().size(), told);
}

TEST_F(VENDASTest, TheOutOfStockWarningFollowsTheCompanySettingAndTheSaleGoesOn)
{
    // Registered with nothing in stock and with a barcode of its own, so one product can be
    // reached by both routes that the cases compare.
    insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000009")}, {QStringLiteral("E5"), QStringLiteral("HD")},
                             {QStringLiteral("E22"), QStringLiteral("300")}, {QStringLiteral("E23"), QStringLiteral("REAL")},
                             {QStringLiteral("E30"), QStringLiteral("0")}, {QStringLiteral("E3"), QStringLiteral("7890009")}});
    // One case pairs the company setting with the text typed into the code box. `warned` tells
    // whether the out-of-stock message is due.
    struct Case {
        const char *setting, *typed;
        bool warned;
    };
    const Case cases[] = {
        {"NÃO", "000009", true},    // no stock, found by its code
        {"NÃO", "7890009", false},  // read by its barcode: no warning
        {"NÃO", "000001", false},   // five in stock: eight are sold all the same
        {"SIM", "000009", false},
        {"", "000009", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " " + c.typed);
        // The record is read, changed in one field and written back, so its other settings stay as
        // they were.
        CompanyRecord company = CompanyRecord::read(db());
        company.x2 = QString::fromUtf8(c.setting);
        company.write(db());
        // A new screen for each case takes up the changed setting and starts with an empty grid,
        // so the row count of 1 below holds in each round.
        Forms::unloadAll();
        form = Forms::get<VENDAS>();
        // Boxes add up over the cases, so each case is judged by how many it adds: one if a
        // warning is due, otherwise none.
        const int before = int(dialogs->boxes().size());
        if (c.warned) dialogs->answer(Dialogs::Answer::Ok);
        // Eight is more than either product has, 0 or 5, and the line is added with all eight in
        // each case. The warning informs and does not block.
        ring(QString::fromLatin1(c.typed), QStringLiteral("8"));
        if (c.warned) EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Atenção produto sem estoque."));
        EXPECT_EQ(dialogs->boxes().size(), before + (c.warned ? 1 : 0));
        EXPECT_EQ(form->Grid1->rowCount(), 1);
        EXPECT_EQ(cell(form->Grid1, 0, 0), QStringLiteral("8"));
    }
}

TEST_F(VENDASTest, TheCustomerListOpensOnTheCustomersThatBeginWithTheTypedText)
{
    // The customers are stored out of alphabetical order, so the expected lists also show that the
    // offered names are sorted.
    int code = 0;
    for (const char *name : {"BEATRIZ LIMA", "ANA PAULA", "ANTONIO REIS"})
        insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("0000%1").arg(++code)},
                                             {QStringLiteral("A1"), QString::fromLatin1(name)}});
    form->show();
    form->handleKey(Qt::Key_F5);
    QComboBox *box = form->R1;
    // Clicks six pixels from the right edge at mid height, where the arrow sits. This needs the
    // laid-out size of the box, so the window is shown first.
    const auto arrow = [box] { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2)); };
    const auto altDown = [box] { QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier); };
    // The button behind the cases marked with a less-than sign. It has to offer the same list as
    // opening the box by mouse or keyboard.
    const auto load = [this] { form->Command14->click(); };
    const QStringList everyone{QStringLiteral("ANA PAULA"), QStringLiteral("ANTONIO REIS"), QStringLiteral("BEATRIZ LIMA")};
    const QStringList an{QStringLiteral("ANA PAULA"), QStringLiteral("ANTONIO REIS")};
    // `typed` is the text in the box before it is opened, `open` the way it is opened and
    // `offered` the full list expected, in order.
    struct Case {
        const char *how;
        QString typed;
        std::function<void()> open;
        QStringList offered;
    };
    // The default customer and an empty box count as no filter and offer everyone. Other text
    // filters by its beginning without regard to case: `an` finds ANA PAULA and ANTONIO REIS.
    const QList<Case> cases{
        {"arrow on the default customer", QStringLiteral("CONSUMIDOR FINAL"), arrow, everyone},
        {"arrow", QStringLiteral("AN"), arrow, an},
        {"alt+down", QStringLiteral("an"), altDown, an},
        {"< on the default customer", QStringLiteral("CONSUMIDOR FINAL"), load, everyone},
        {"<", QStringLiteral("B"), load, {QStringLiteral("BEATRIZ LIMA")}},
        {"< on an empty box", QString(), load, everyone},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        // This changes the text and not the list, so names left from the previous case stay until
        // opening the box fills it again.
        box->setEditText(c.typed);
        c.open();
        EXPECT_TRUE(box->view()->isVisible());
        QStringList offered;
        for (int i = 0; i < box->count(); ++i) offered << box->itemText(i);
        EXPECT_EQ(offered, c.offered);
        // Closed again so that the next case starts from a closed list; otherwise the click on the
        // arrow would not be an opening.
        box->hidePopup();
    }
    EXPECT_TRUE(dialogs->boxes().isEmpty());
    form->hide();
}

TEST_F(VENDASTest, ClosingFiguresShowZeroAsZeroWithCents)
{
    ring(QStringLiteral("000001"), QStringLiteral("4"));
    form->handleKey(Qt::Key_F5);
    // The surcharge left empty and the amount paid entered again start from 0,00.
    type(form->K4, QString());
    EXPECT_EQ(form->K4->value(), Money());
    EXPECT_EQ(form->K4->text(), QStringLiteral("0,00"));
    // Four at 25,00 are paid exactly, so both the balance and the change are zero and have to read
    // 0,00, not an empty text.
    type(form->K6, QStringLiteral("100"));
    EXPECT_EQ(form->K8->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form->K9->text(), QStringLiteral("0,00"));
    form->K1->setEditText(QStringLiteral("DINHEIRO"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F1);
    EXPECT_EQ(form->NN->text(), QStringLiteral("000001"));
    // What the save filled in is shown the one way money is shown.
    for (const MoneyEdit *figure : {form->K3, form->K4, form->K8, form->K9}) {
        // Names the box in a failure, as the four share one check.
        SCOPED_TRACE(figure->objectName().toStdString());
        EXPECT_EQ(figure->text(), QStringLiteral("0,00"));
    }
    // A reloaded sale shows its stored figures so too.
    form->handleKey(Qt::Key_F3);
    form->NN->setText(QStringLiteral("000001"));
    // The fields were cleared by F3, so these zeros come from the stored sale and not from the
    // closing just done.
    form->BUSCA();
    EXPECT_EQ(form->K3->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form->K4->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form->K6->value(), Money::fromCents(10000));
    EXPECT_EQ(form->D1->text(), QStringLiteral("15/03/2025"));
}

TEST_F(VENDASTest, EachClosingFigureIsTheOneShownPrintedStoredAndPosted)
{
    // All cases run in this one database. The queries by sale number keep the rows of one case
    // apart from those of the others.
    awkward();
    struct Case {
        const char *name;
        QList<QPair<QString, QString>> items;  // code, quantity
        QString form;
        bool inReais;
        QString discount, surcharge, paid;     // put into the box; empty: not entered
        // If false, no plan is loaded by hand; a sale on CREDIARIO must then get its instalments
        // from the save itself.
        bool planFirst;                        // "< Carrega" before F1
        QString net, balance, change;          // as the boxes show them
        // Each instalment is the balance shared out in whole cents, and the last one takes what is
        // left: 67,48 over three is 22,49, 22,49 and 22,50.
        QStringList plan;                      // the instalments as shown
        // Written as toText gives amounts, so 20,00 is 20. Empty when a sale on instalments has no
        // down payment.
        QStringList cash;                      // what the cash book is credited
        // This member and the last one have defaults, so rows that do not need them can end
        // earlier.
        bool byKeys = false;                   // the amounts typed key by key (else pasted in whole)
        QString paidShown = {};                // the amount paid as its box shows it
    };
    const QString dinheiro = QStringLiteral("DINHEIRO"), crediario = QStringLiteral("CREDIARIO");
    const QList<QPair<QString, QString>> keyboard{{QStringLiteral("000099"), QStringLiteral("1")}};
    // The cases sit where rounding too late or too early changes a cent. 12,5 % of 99,99 is
    // 12,49875, which leaves 87,49. 0,33 x 1,5 is 0,495 and is rounded to 0,50 on each line, so
    // two lines make 1,00 and not 0,99. 100,005 paid counts as 100,01, so the change is 100,01
    // less 87,49, or 12,52.
    const QList<Case> cases{
        {"12,5 % off", keyboard, dinheiro, false, "12,5", {}, {}, false, "87,49", "0,00", "0,00", {}, {"87,49"}},
        {"3,33 % on", keyboard, dinheiro, false, {}, "3,33", {}, false, "103,32", "0,00", "0,00", {}, {"103,32"}},
        // A percentage keeps its decimals: 12,349 % of 99,99 is 12,3478 (12,34 % would give 87,65).
        {"12,349 % off, typed", keyboard, dinheiro, false, "12,349", {}, {}, false, "87,64", "0,00", "0,00", {}, {"87,64"}, true},
        // A third decimal typed is refused; one pasted in is rounded as the box shows it.
        {"R$ 10,005 off, typed", keyboard, dinheiro, true, "10,005", {}, {}, false, "89,99", "0,00", "0,00", {}, {"89,99"}, true},
        {"R$ 10,005 off, pasted", keyboard, dinheiro, true, "10,005", {}, {}, false, "89,98", "0,00", "0,00", {}, {"89,98"}},
        {"0,33 x 1,5 twice", {{"000033", "1,5"}, {"000033", "1,5"}}, dinheiro, false, {}, {}, {}, false,
         "1,00", "0,00", "0,00", {}, {"1"}},
        {"100,005 paid on 12,5 % off", keyboard, dinheiro, false, "12,5", {}, "100,005", false,
         "87,49", "0,00", "12,52", {}, {"87,49"}, false, "100,01"},
        // The down payment is credited as its box shows it; the balance is the one shown.
        {"20,005 down typed, no discount", keyboard, crediario, false, {}, {}, "20,005", true,
         "99,99", "79,99", "0,00", {"26,66", "26,66", "26,67"}, {"20"}, true, "20,00"},
        {"20,005 down pasted, no discount", keyboard, crediario, false, {}, {}, "20,005", true,
         "99,99", "79,98", "0,00", {"26,66", "26,66", "26,66"}, {"20,01"}, false, "20,01"},
        {"20,005 down, three instalments", keyboard, crediario, false, "12,5", {}, "20,005", true,
         "87,49", "67,48", "0,00", {"22,49", "22,49", "22,50"}, {"20,01"}, false, "20,01"},
        {"three instalments built by the save", keyboard, crediario, false, "12,5", {}, {}, false,
         "87,49", "87,49", "0,00", {"29,16", "29,16", "29,17"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts a new sale, so that no discount, payment or plan of the previous case carries
        // over.
        form->handleKey(Qt::Key_F3);
        for (const auto &[code, quantity] : c.items) ring(code, quantity);
        form->handleKey(Qt::Key_F5);
        form->K1->setEditText(c.form);
        // The payment form comes before the amounts, because leaving its box writes the form's own
        // surcharge, which would replace one typed earlier.
        leave(form->K1);
        (c.inReais ? form->Option2 : form->Option1)->setChecked(true);
        // An empty amount leaves the box untouched, without even a focus event, so the box keeps
        // what the screen put there. Percent or reais was chosen just above, since that decides
        // whether a third decimal is kept.
        const auto enter = [&](MoneyEdit *box, const QString &amount) {
            if (amount.isEmpty()) return;
            if (c.byKeys) typeKeys(box, amount);
            else type(box, amount);
        };
        enter(form->K3, c.discount);
        enter(form->K4, c.surcharge);
        enter(form->K6, c.paid);
        if (!c.paidShown.isEmpty()) EXPECT_EQ(form->K6->text(), c.paidShown);
        // The plan shares the balance, so it is built after the discount, surcharge and down
        // payment are in.
        if (c.planFirst) form->Command6->click();
        dialogs->answer(Dialogs::Answer::Ok);
        form->handleKey(Qt::Key_F1);
        const QString number = form->NN->text();
        // The checks below need the number. On a refused save the last message is printed, as it
        // gives the reason.
        ASSERT_FALSE(number.isEmpty()) << dialogs->lastMessage().toStdString();

        // The screen.
        EXPECT_EQ(form->K5->text(), c.net);
        EXPECT_EQ(form->K8->text(), c.balance);
        EXPECT_EQ(form->K9->text(), c.change);
        // Column 3 of the plan holds the amounts. A cash sale is expected to have no rows there.
        EXPECT_EQ(column(form->Grid3, 3), c.plan);
        // The coupon, drawn and plain.
        const QStringList lines = drawnCoupon();
        EXPECT_TRUE(lines.contains(QStringLiteral("       Valor total  ") + c.net)) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("       Valor troco  ") + c.change));
        // The same coupon again, this time as the bytes sent to a plain-text printer. They are
        // read back as Latin-1, one character for each byte.
        RawPrinterText plain;
        CouponPrint::plain(VENDAIMPE().coupon(), plain, false);
        const QString text = QString::fromLatin1(plain.bytes());
        // The line end is part of the searched text, so an amount printed with more decimals, such
        // as 87,4912, would not match 87,49.
        EXPECT_TRUE(text.contains(QStringLiteral("  Vlr.Pagar   ") + c.net + QStringLiteral("\r\n")));
        for (const QString &instalment : c.plan) EXPECT_TRUE(text.contains(QStringLiteral("  Valor:   ") + instalment + QStringLiteral("\r\n")));
        // The stored sale, its instalments, the cash book and the receivables.
        auto plainText = [](const QString &shown) { return Money::parse(shown)->toText(); };
        // Pairs a column of the stored sale with the figure its box showed. The amount paid is
        // added for the cases that state how its box shows it.
        QList<std::pair<const char *, QString>> figures{{"total1", c.net}, {"saldo", c.balance}, {"troco", c.change}};
        if (!c.paidShown.isEmpty()) figures.append({"entrada", c.paidShown});
        for (const auto &[name, shown] : figures) {
            SCOPED_TRACE(name);
            // The closing figures are stored again on each item line of the sale. DISTINCT with
            // one expected value therefore also checks that the lines agree, as in the case with
            // two screws.
            EXPECT_EQ(stored(QStringLiteral("SELECT DISTINCT \"%1\" AS v FROM C50_C50 WHERE numero = ?").arg(QLatin1String(name)), number),
                      QStringList{plainText(shown)});
        }
        QStringList plan;
        for (const QString &instalment : c.plan) plan << plainText(instalment);
        // Ordered by rowid, the order of insertion, because the place of the odd cent is part of
        // what is checked.
        EXPECT_EQ(stored(QStringLiteral("SELECT valor AS v FROM c50x_C50 WHERE numero = ? ORDER BY rowid"), number), plan);
        // Receivables carry the sale number inside a text, so the match is on the whole phrase.
        // Their amounts must equal the stored instalments; for a cash sale both lists are empty.
        EXPECT_EQ(stored(QStringLiteral("SELECT \"D5\" AS v FROM \"Contas_CADA\" WHERE \"D6\" = ? ORDER BY rowid"),
                         QStringLiteral("Venda Balcão Nr: ") + number),
                  plan);
        // For instalments the cash book gets the down payment as its box shows it, 20,01 for a
        // pasted 20,005, and no entry when nothing was paid down.
        EXPECT_EQ(stored(QStringLiteral("SELECT \"A5\" AS v FROM \"Caixa_CADA\" WHERE \"A3\" = ? ORDER BY rowid"), number), c.cash);
    }
}

// The payment form's surcharge is a percentage with the decimals it was
// registered with; chosen in reais, the box holds an amount as it shows it.
TEST_F(VENDASTest, ASurchargePercentageKeepsItsDecimalsAndAnAmountIsHeldAsShown)
{
    awkward();
    // Three decimals in the percentage: enough to make the value held differ from the 2,56 that
    // its box can show.
    insert(QStringLiteral("venpg_venpg"), {{QStringLiteral("k1"), QStringLiteral("CARTAO")}, {QStringLiteral("k2"), QStringLiteral("2,555")},
                                           {QStringLiteral("k4"), QStringLiteral("001")}, {QStringLiteral("k7"), QStringLiteral("NÃO")},
                                           {QStringLiteral("k8"), QStringLiteral("SIM")}});
    ring(QStringLiteral("000099"), QStringLiteral("1"));
    form->handleKey(Qt::Key_F5);
    form->K1->setEditText(QStringLiteral("CARTAO"));
    leave(form->K1);
    EXPECT_EQ(form->K4->value(), *Money::parse(QStringLiteral("2,555")));
    EXPECT_EQ(form->K4->text(), QStringLiteral("2,56"));
    // Entering nothing and leaving the box must not replace the value held by the rounded text it
    // shows.
    leave(form->K4);
    // 2,555 % of 99,99 is 2,5547; the 2,56 % shown would give 102,55.
    EXPECT_EQ(form->K5->text(), QStringLiteral("102,54"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F1);
    const QString number = form->NN->text();
    ASSERT_FALSE(number.isEmpty());
    // The percentage is stored with its three decimals, while the net total beside it is stored in
    // cents.
    EXPECT_EQ(stored(QStringLiteral("SELECT DISTINCT acrescimo AS v FROM C50_C50 WHERE numero = ?"), number),
              QStringList{QStringLiteral("2,555")});
    EXPECT_EQ(stored(QStringLiteral("SELECT DISTINCT total1 AS v FROM C50_C50 WHERE numero = ?"), number),
              QStringList{QStringLiteral("102,54")});
    // In reais the surcharge is an amount: it is held as its box shows it.
    form->Option2->setChecked(true);
    // Switching to reais turns the 2,555 held into the 2,56 shown, since an amount has no third
    // decimal. Switching back does not bring the lost decimal back.
    EXPECT_EQ(form->K4->value(), Money::fromCents(256));
    form->Option1->setChecked(true);
    EXPECT_EQ(form->K4->value(), Money::fromCents(256));
}

TEST_F(VENDASTest, TheBookletSharesTheBalanceShownAndPrintsTheNetTotalShown)
{
    awkward();
    ring(QStringLiteral("000099"), QStringLiteral("1"));
    form->K1->setEditText(QStringLiteral("CREDIARIO"));
    leave(form->K1);
    type(form->K3, QStringLiteral("12,5"));
    // Set in whole, so 20,005 is rounded to 20,01 and leaves 67,48 of the net 87,49 to share.
    type(form->K6, QStringLiteral("20,005"));
    form->Command6->click();
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F1);
    ASSERT_EQ(form->NN->text(), QStringLiteral("000001"));
    VENDAIMPE print;
    // The handler is set before `booklet` is called, because the dialog comes up during that call.
    onModal([](QDialog &) {});
    print.booklet();
    RecordSet slips = db().query(QStringLiteral("SELECT * FROM \"IMCARNE_carne\" ORDER BY rowid"));
    // Six rows for a plan of three instalments. The amount on the slip is the plain quotient with
    // four decimals, unlike the plan on screen, which is split into whole cents.
    ASSERT_EQ(slips.count(), 6);
    EXPECT_EQ(slips.text(QStringLiteral("Compra")), QStringLiteral("87,49"));
    EXPECT_EQ(slips.text(QStringLiteral("VLRPARCELA")), QStringLiteral("22,4933"));  // 67,48 / 3: 87,49 less 20,01 down
}

TEST_F(VENDASTest, EachAmountOfTheItemGridIsLaidOutAsItsStepWritesIt)
{
    awkward();
    // A sale stored before its figures were written with cents (87,4912 and 0,495)
    // reads back as it is and is shown with cents.
    insert(QStringLiteral("C50_C50"), {{QStringLiteral("numero"), QStringLiteral("000050")}, {QStringLiteral("codigo"), QStringLiteral("000033")},
                                       {QStringLiteral("descricao"), QStringLiteral("PARAFUSO")}, {QStringLiteral("quantidade"), QStringLiteral("1,5")},
                                       {QStringLiteral("unitario"), QStringLiteral("0,33")}, {QStringLiteral("subtotal"), QStringLiteral("0,495")},
                                       {QStringLiteral("total"), QStringLiteral("99,99")}, {QStringLiteral("desconto"), QStringLiteral("12,5")},
                                       {QStringLiteral("total1"), QStringLiteral("87,4912")}, {QStringLiteral("saldo"), QStringLiteral("87,4912")}});
    // One instalment with more than two decimals, to show that reloading lays out the plan in
    // cents as well.
    insert(QStringLiteral("c50x_C50"), {{QStringLiteral("numero"), QStringLiteral("000050")}, {QStringLiteral("parcela"), QStringLiteral("1")},
                                        {QStringLiteral("valor"), QStringLiteral("29,1712")}});
    insert(QStringLiteral("PRE_pre"), {{QStringLiteral("codigo"), QStringLiteral("000007")}, {QStringLiteral("t1"), QStringLiteral("TABELA 1")},
                                       {QStringLiteral("t4"), QStringLiteral("DINHEIRO")}, {QStringLiteral("total"), QStringLiteral("1,00")},
                                       {QStringLiteral("a1"), QStringLiteral("000033")}, {QStringLiteral("a2"), QStringLiteral("PARAFUSO")},
                                       {QStringLiteral("a3"), QStringLiteral("1,5")}, {QStringLiteral("a5"), QStringLiteral("0,33")},
                                       {QStringLiteral("a6"), QStringLiteral("0,50")}});
    // Pairs a captured text with the layout expected for it. `field` names the place in a failure.
    struct Shown {
        const char *field;
        QString text, expected;
    };
    // The texts are captured step by step, because each reload writes over the same grid and
    // boxes, and are compared at the end.
    QList<Shown> shown;
    // Rung up: "###,###.00"; the running total "###,##0.00" after every line.
    ring(QStringLiteral("000033"), QStringLiteral("1,5"));
    // 0,33 x 1,5 is 0,495 and shows as ,50; the grid leaves out the leading zero while ringing up,
    // and writes it after a reload or for a pre-sale.
    shown << Shown{"rung-up unit price", cell(form->Grid1, 0, 3), ",33"} << Shown{"rung-up line total", cell(form->Grid1, 0, 4), ",50"};
    ring(QStringLiteral("000033"), QStringLiteral("1,5"));
    shown << Shown{"running total of two ,50 lines", form->t1->text(), "1,00"};
    // Printed: quantity x unit price, "###,##0.00".
    shown << Shown{"coupon line", drawnCoupon().filter(QStringLiteral(" x ")).value(0), " x 0,33 = 0,50"};
    // Reloaded: "###,##0.00", the figures with cents.
    form->NN->setText(QStringLiteral("000050"));
    // Replaces the two lines just rung up, which were never saved, with the stored sale.
    form->BUSCA();
    shown << Shown{"reloaded unit price", cell(form->Grid1, 0, 3), "0,33"} << Shown{"reloaded line total", cell(form->Grid1, 0, 4), "0,50"}
          << Shown{"reloaded running total", form->t1->text(), "0,50"} << Shown{"reloaded net total", form->K5->text(), "87,49"}
          << Shown{"reloaded balance", form->K8->text(), "87,49"} << Shown{"reloaded discount", form->K3->text(), "12,50"}
          << Shown{"reloaded instalment", cell(form->Grid3, 0, 3), "29,17"};
    // The value behind the text is rounded too, so further closing steps would start from 87,49
    // and not from 87,4912.
    EXPECT_EQ(form->K5->value(), Money::fromCents(8749));
    // A pre-sale: "###,##0.00".
    form->handleKey(Qt::Key_F3);
    // Lists the waiting pre-sales. The reloaded sale was cleared just before, so the pre-sale
    // loaded below is alone on the screen.
    form->Command4->click();
    shown << Shown{"pre-sale list total", cell(form->Grid10, 0, 1), "1,00"};
    form->Text1->setText(QStringLiteral("000007"));
    form->Command16->click();
    shown << Shown{"pre-sale unit price", cell(form->Grid1, 0, 3), "0,33"} << Shown{"pre-sale line total", cell(form->Grid1, 0, 4), "0,50"}
          << Shown{"pre-sale total", form->K5->text(), "1,00"};
    // All mismatches are reported in one run, each with the name of its step.
    for (const Shown &s : shown) EXPECT_EQ(s.text, s.expected) << s.field;
    // The stored sale is left as it was.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT total1 FROM C50_C50 WHERE numero = '000050'")).toDouble(), 87.4912);
}

TEST_F(VENDASTest, AnInstalmentTypedIntoThePlanThatIsNoDateOrAmountStopsTheSaveBeforeAnythingIsStored)
{
    ring(QStringLiteral("000001"), QStringLiteral("2"));
    form->K1->setEditText(QStringLiteral("DINHEIRO"));
    // Two instalments asked for by hand, although the payment form is a cash one: 50,00 is split
    // into 25,00 and 25,00.
    form->K10->setText(QStringLiteral("2"));
    form->Command6->click();
    ASSERT_EQ(form->Grid3->rowCount(), 2);
    EXPECT_EQ(cell(form->Grid3, 1, 3), QStringLiteral("25,00"));
    // Column 1 of the plan holds the due date and column 3 the amount. The third value is the
    // field name with which the refusal must begin.
    for (const auto &[column, typed, field] : {std::tuple{1, "31/02/2025", "vencimento"}, std::tuple{3, "12,3,4", "valor"}}) {
        SCOPED_TRACE(typed);
        // Kept so that the cell can be put right at the end of the round; otherwise the second
        // round would meet the bad date again and not the bad amount.
        const QString before = cell(form->Grid3, 0, column);
        form->Grid3->item(0, column)->setText(QString::fromUtf8(typed));
        dialogs->answer(Dialogs::Answer::Ok);
        form->handleKey(Qt::Key_F1);
        EXPECT_TRUE(dialogs->lastMessage().startsWith(QString::fromUtf8(field))) << dialogs->lastMessage().toStdString();
        // The sale lines, the stock and the cash book are all checked, as a bad plan must stop the
        // save before the first write.
        EXPECT_EQ(count(QStringLiteral("C50_C50")), 0);
        EXPECT_EQ(stock(QStringLiteral("000001")), 5);
        EXPECT_EQ(count(CashBook::Table), 0);
        form->Grid3->item(0, column)->setText(before);
    }
    // An amount typed into the plan is stored as typed.
    form->Grid3->item(1, 3)->setText(QStringLiteral("30"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F1);
    EXPECT_EQ(form->NN->text(), QStringLiteral("000001"));
    // 25 and 30 make 55, although the sale is worth 50,00: the plan is stored as edited and is not
    // forced back to the balance.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SUM(valor) FROM c50x_C50")).toDouble(), 55.0);
}

} // namespace
