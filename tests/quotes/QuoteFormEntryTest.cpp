/*
 * Tests what the quote form does while a user fills it in: look-ups on leaving a box, quick
 * inserts of customers and products, bundles, rounding, refused input and numbering. Most tests
 * send focus events by hand to a form that is not shown; the one about typed codes needs a real
 * active window. Values often arrive from the store when a box is left, so rows are inserted first
 * and boxes filled before the event. Two tests touch state that outlives a form, the session user
 * and the registered screens.
 */
#include "core/Forms.h"
#include "core/Session.h"
#include "core/TypeAhead.h"
#include "products/LineEntry.h"
#include "quotes/ORCA.h"
#include "quotes/QuoteScreens.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

class QuoteFormEntryTest : public AppTest {
protected:
    // sendEvent runs the handlers before it returns, so a test can check the result on the next
    // line. The Tab reason makes it look like a user moving on.
    static void leave(QWidget *box)
    {
        QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &event);
    }
    // Every cell of the row must hold an item, because item() returns null for a cell never set.
    static QStringList row(QTableWidget *grid, int r)
    {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c) cells << grid->item(r, c)->text();
        return cells;
    }
};

TEST_F(QuoteFormEntryTest, NicknameLookUpRefusesABlockedCustomerAndSkipsTheComplement)
{
    insert("Cada_CADA", {{"CODIGO", "00001"}, {"A1", "BLOQ LTDA"}, {"A2", "BLOQ"}, {"A42", "S"}});
    insert("Cada_CADA", {{"CODIGO", "00002"}, {"A1", "LIVRE LTDA"}, {"A2", "LIVRE"}, {"A9", "RUA A"},
                         {"A10", "FUNDOS"}, {"A25", "123"}});
    ORCA form;
    form.A2->setEditText("BLOQ");
    dialogs->answer(Dialogs::Answer::Ok);
    leave(form.A2);
    EXPECT_EQ(dialogs->lastMessage(), "Atenção este cliente está bloqueado para novas compras, favor verificar.");
    EXPECT_EQ(form.A2->currentText(), "");
    // The refusal empties both boxes, so neither the nickname nor a name is left on the quote.
    EXPECT_EQ(form.A1->currentText(), "");

    form.A2->setEditText("LIVRE");
    leave(form.A2);  // no message is expected
    EXPECT_EQ(form.A1->currentText(), "LIVRE LTDA");
    // Unlike the look-up by name, this one brings A9 alone and does not append the FUNDOS of A10.
    EXPECT_EQ(form.A9->text(), "RUA A");
    EXPECT_EQ(form.A25->text(), "123");

    // With a name already typed the nickname is not looked up.
    form.A1->setEditText("OUTRO");
    form.A9->clear();
    // A9 was emptied just before, so it would be filled again if a look-up took place.
    leave(form.A2);
    EXPECT_EQ(form.A9->text(), "");
}

TEST_F(QuoteFormEntryTest, ChoosingCustomersInTurnBringsEachOnesRegistrationAndKeepsASeller)
{
    // The user is set before the form is built, because the form takes its first seller from the
    // session.
    Session::current().user = "CARLOS";
    insert("Cada_CADA", {{"CODIGO", "00001"}, {"A1", "BETA LTDA"}, {"A23", "12345678/0001-95"}, {"A25", "110.042.490.114"}});
    insert("Cada_CADA", {{"CODIGO", "00002"}, {"A1", "ANA"}, {"A18", "BETO"}});
    insert("Cada_CADA", {{"CODIGO", "00003"}, {"A1", "JOSE"}, {"A24", "12345678909"}, {"A25", "12.345.678-9"}});
    struct Case {
        const char *name, *registration, *seller;
    };
    ORCA form;
    ASSERT_EQ(form.A18->currentText(), "CARLOS");
    // One form, the customers chosen one after another by leaving the name box.
    for (const Case &c : {Case{"BETA LTDA", "110.042.490.114", "CARLOS"}, Case{"ANA", "", "BETO"},
                          Case{"JOSE", "12.345.678-9", "BETO"}}) {
        form.A1->setEditText(QString::fromUtf8(c.name));
        leave(form.A1);
        EXPECT_EQ(form.A25->text(), QString::fromUtf8(c.registration)) << c.name;
        EXPECT_EQ(form.A18->currentText(), QString::fromUtf8(c.seller)) << c.name;
    }
}

TEST_F(QuoteFormEntryTest, QuickCustomerInsertAddsANewNameOnce)
{
    ORCA form;
    // With no name typed there is nothing to insert, and the form says so.
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command2->click();
    EXPECT_EQ(dialogs->lastMessage(), "Cliente não encontrado.");

    form.A1->setEditText("NOVO CLIENTE");
    form.A10->setText("SALA 2");
    form.A14->setText("12345678");
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command2->click();
    EXPECT_EQ(dialogs->lastMessage(), "Inclusão realizada com sucesso.");
    // The second click finds the name already stored and must not add another row.
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command2->click();
    EXPECT_EQ(dialogs->lastMessage(), "Este nome já se encontra cadastrado.");
    EXPECT_EQ(count("Cada_CADA"), 1);
    // The fields are joined into one text to compare them together. COALESCE is needed because one
    // null would make the whole text null; the empty end shows that the typed A14 is not stored.
    EXPECT_EQ(db().scalar("SELECT A10 || '|' || A26 || '|' || A36 || '|' || COALESCE(A14, '') FROM Cada_CADA").toString(),
              "SALA 2|CLIENTE|Inclusão realizada pelo orca.|");
}

TEST_F(QuoteFormEntryTest, BundleLineBringsItsComponentsAndItsCommission)
{
    insert("DOLAR_A1", {{"A1", "5"}});
    // Both rows repeat the same K4, the price of the whole bundle. It is multiplied by the 5 in
    // DOLAR_A1 to give 500,00, and is neither added up over the components nor multiplied by their
    // QTDA.
    insert("KIT_KIT", {{"NOME", "KIT ESCRITORIO"}, {"COD", "7"}, {"DESCRICAO", "MOUSE"}, {"QTDA", "3"},
                       {"K4", "100"}, {"COMI", "10"}});
    insert("KIT_KIT", {{"NOME", "KIT ESCRITORIO"}, {"COD", "8"}, {"DESCRICAO", "TECLADO"}, {"QTDA", "1"},
                       {"K4", "100"}, {"COMI", "10"}});
    ORCA form;
    // The description box offers the bundle once, after the products (here, nothing typed yet).
    TypeAhead::refresh(form.P3);
    // findText returns the first match, so finding it in the last position proves that it is
    // listed once.
    EXPECT_EQ(form.P3->findText("KIT ESCRITORIO"), form.P3->count() - 1);
    // Needed for the line above: in an empty list findText gives -1, which equals the count less
    // one.
    EXPECT_NE(form.P3->count(), 0);
    form.P3->setEditText("KIT ESCRITORIO");
    leave(form.P3);
    EXPECT_EQ(form.P2->currentText(), "KIT");
    EXPECT_EQ(form.P4->text(), "CONJ");
    EXPECT_EQ(form.P6->text(), "500,00");
    form.P1->setText("2");
    form.Command12->click();  // no quick-insert question for a bundle
    ASSERT_EQ(form.Grid1->rowCount(), 3);
    // Two bundles at 500,00 make 1.000,00, and 10 % of that is the commission of 100,00.
    EXPECT_EQ(row(form.Grid1, 0),
              QStringList({"2", "KIT", "KIT ESCRITORIO", "CONJ", "500,00", "1.000,00", "100,00", "0"}));
    // Component quantities are multiplied by the number of bundles: 3 x 2 = 6 here and 1 x 2 = 2
    // below. Their amounts are zero, so the total counts the bundle once.
    EXPECT_EQ(row(form.Grid1, 1), QStringList({"6", "7", ">MOUSE", " ", "0,00", "0,00", "0", "0"}));
    EXPECT_EQ(row(form.Grid1, 2), QStringList({"2", "8", ">TECLADO", " ", "0,00", "0,00", "0", "0"}));
    EXPECT_EQ(form.PC->text(), "2");
    EXPECT_EQ(form.A45->text(), "1.000,00");
    EXPECT_EQ(form.A47->text(), "100,00");

    // Taking the bundle back leaves the totals in the same money format.
    Q_EMIT form.Grid1->cellDoubleClicked(0, 0);
    EXPECT_EQ(form.TL->text(), "0,00");
    EXPECT_EQ(form.A45->text(), "0,00");
    EXPECT_EQ(form.A47->text(), "0,00");
}

// A product's price of four places is multiplied by the quantity before the
// line total is rounded; the line shows the price with cents.
TEST_F(QuoteFormEntryTest, AProductPriceKeepsItsDecimalsUntilTheLineIsRounded)
{
    insert("Esto_ESTO", {{"CODIGO", "7"}, {"E5", "PARAFUSO"}, {"E6", "UN"}, {"E22", "1,2346"}, {"E23", "REAL"}});
    ORCA form;
    form.P1->setText("3");
    form.P2->setEditText("7");
    leave(form.P2);
    // The box keeps all four places although it shows two, and calculations must use its value,
    // not its text.
    EXPECT_EQ(form.P6->value(), Money::fromUnits(12346));
    EXPECT_EQ(form.P6->text(), "1,23");
    form.Command12->click();
    ASSERT_EQ(form.Grid1->rowCount(), 1);
    EXPECT_EQ(form.Grid1->item(0, 4)->text(), "1,23");
    EXPECT_EQ(form.Grid1->item(0, 5)->text(), "3,70");  // 3,7038, not the 3,69 of 1,23 x 3
    EXPECT_EQ(form.A45->text(), "3,70");
}

TEST_F(QuoteFormEntryTest, UnknownCodeOffersTheQuickProductInsertAndKeepsTheLine)
{
    ORCA form;
    // This name ends up in E26 of the product added by the quick insert.
    form.Combo2->setEditText("DISTRIBUIDORA");
    struct Case {
        const char *code;
        Dialogs::Answer answer;
        int products;
    };
    // The answer decides only whether the product is registered; the line joins the quote after No
    // as well as after Yes.
    for (const Case &c : {Case{"X1", Dialogs::Answer::No, 0}, Case{"X2", Dialogs::Answer::Yes, 1}}) {
        form.P1->setText("1");
        form.P2->setEditText(c.code);
        form.P3->setEditText("CABO");
        form.P4->setText("UN");
        form.P6->setText("12,50");
        dialogs->answer(c.answer);
        form.Command12->click();
        EXPECT_EQ(dialogs->lastMessage(), "Produto não encontrado no estoque, deseja incluir o mesmo no cadastro?");
        EXPECT_EQ(count("Esto_ESTO"), c.products) << c.code;
    }
    // One line for each answer, while a single product was stored.
    EXPECT_EQ(form.Grid1->rowCount(), 2);
    EXPECT_EQ(db().scalar("SELECT E5 || '|' || E23 || '|' || E26 FROM Esto_ESTO WHERE CODIGO = 'X2'").toString(),
              "CABO|REAL|DISTRIBUIDORA");
}

TEST_F(QuoteFormEntryTest, ALineTheTotalsCannotHoldIsToldAndNotAdded)
{
    insert("Esto_ESTO", {{"CODIGO", "7"}, {"E5", "SERVIDOR"}});
    ORCA form;
    form.P1->setText("2");
    form.P2->setEditText("7");
    form.P3->setEditText("SERVIDOR");
    // The price box can hold this amount, but twice as much is refused.
    form.P6->setText("99999999999");
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command12->click();
    EXPECT_EQ(dialogs->lastMessage(), "Valor muito grande.");
    // The refusal comes before anything changes, so grid and totals stay as they were.
    EXPECT_EQ(form.Grid1->rowCount(), 0);
    EXPECT_EQ(form.TL->value(), Money());
    // The entry stays for the user to correct.
    EXPECT_EQ(form.P6->value(), Money::fromCents(9999999999900));
}

TEST_F(QuoteFormEntryTest, ACodeIsTakenAsTypedNotCompletedToALongerOne)
{
    // The stored code begins with the digits typed below, which would tempt an automatic
    // completion.
    insert("Esto_ESTO", {{"CODIGO", "7891230"}, {"E5", "PLACA DE REDE"}, {"St", "ATIVO"}, {"E23", "REAL"}});
    ORCA form;
    form.show();
    form.activateWindow();
    // Real key presses need a window with keyboard focus, so the test waits until it is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.P2->setFocus();
    QTest::keyClicks(form.P2, "789");
    // Tab moves the focus for real, so the look-up on leaving runs just after the typing.
    QTest::keyClick(form.P2, Qt::Key_Tab);
    // A new code stays as typed: no product is taken for it.
    EXPECT_EQ(form.P2->currentText(), "789");
    EXPECT_EQ(form.P3->currentText(), "");
}

TEST_F(QuoteFormEntryTest, DateNumberAndModeBoxesCheckWhatIsTyped)
{
    insert("rd_rd", {{"rd", "LOCAL"}});
    ORCA form;
    form.A3->setText("31/02/2024");
    leave(form.A3);
    // A date that does not exist is replaced in A3 by 15/03/2025, whereas VD is emptied.
    EXPECT_EQ(form.A3->text(), "15/03/2025");
    form.VD->setText("31/02/2024");
    leave(form.VD);
    EXPECT_EQ(form.VD->text(), "");
    form.VD->setText("20032025");
    leave(form.VD);
    // Eight digits without separators are accepted as a date and left as typed.
    EXPECT_EQ(form.VD->text(), "20032025");

    form.NP->setText("");
    // insert() passes through the box's input check, which setText() does not, so it shows that
    // the letter is refused.
    form.NP->insert("12");
    form.NP->insert("a");  // letters are refused
    leave(form.NP);
    // Leaving the box fills the number up to five digits.
    EXPECT_EQ(form.NP->text(), "00012");

    form.RD->setEditText("OUTRO");
    dialogs->answer(Dialogs::Answer::Ok);
    leave(form.RD);
    EXPECT_EQ(dialogs->lastMessage(), "Opção não cadastrada.");
    // An unknown mode is told and must not reach the store; a known one is stored as soon as the
    // box is left.
    EXPECT_EQ(db().scalar("SELECT rd FROM rd_rd").toString(), "LOCAL");
    form.RD->setEditText("REDE");
    leave(form.RD);
    EXPECT_EQ(db().scalar("SELECT rd FROM rd_rd").toString(), "REDE");
}

TEST_F(QuoteFormEntryTest, TwoScreensShowingTheSameNumberKeepBothQuotes)
{
    insert("rd_rd", {{"rd", "LOCAL"}});
    // Both forms are built before either saves, so both propose the same number.
    ORCA first, second;
    ASSERT_EQ(first.NP->text(), "00001");
    ASSERT_EQ(second.NP->text(), "00001");
    // The second screen's number was taken meanwhile: it stores under the next one and says so.
    for (ORCA *form : {&first, &second}) {
        form->A1->setEditText(form == &first ? "PRIMEIRO" : "SEGUNDO");
        dialogs->answer(Dialogs::Answer::Ok);
        // The second form shows two messages, the changed number and then the success, and needs
        // an answer for each.
        if (form == &second) dialogs->answer(Dialogs::Answer::Ok);
        form->Command16->click();
    }
    EXPECT_EQ(dialogs->messages(), QStringList({"Inclusão realizada com sucesso.", "Número alterado para 00002.",
                                                "Inclusão realizada com sucesso."}));
    EXPECT_EQ(second.NP->text(), "00002");
    // Saving again replaces the screen's own quote.
    dialogs->answer(Dialogs::Answer::Ok);
    // The first form owns 00001 after its save, so this one replaces it without moving to 00003.
    first.Command16->click();
    EXPECT_EQ(first.NP->text(), "00001");
    EXPECT_EQ(count("TLORCA_TLPED"), 2);
    EXPECT_EQ(db().scalar("SELECT NOME FROM TLORCA_TLPED WHERE CODIGO = '00001'").toString(), "PRIMEIRO");
}

TEST_F(QuoteFormEntryTest, PriceListChoiceFillsTheItemEntry)
{
    // The delivery below finds the form by the name ORCA, so the screens must be registered first.
    registerQuoteScreens();
    LineEntry entry;
    entry.code = "S12";
    entry.description = "FORMATACAO";
    entry.quantity = 1;
    entry.unitPrice = Money::fromCents(8000);
    entry.focus = LineEntry::Focus::UnitPrice;
    ASSERT_TRUE(LineEntryTargets::deliver("ORCA", entry));
    ORCA *form = Forms::get<ORCA>();
    EXPECT_EQ(form->P2->currentText(), "S12");
    EXPECT_EQ(form->P3->currentText(), "FORMATACAO");
    // The quantity box holds a Money value, so a quantity of 1 is 100 cents.
    EXPECT_EQ(form->P1->value(), Money::fromCents(100));
    EXPECT_EQ(form->P6->value(), Money::fromCents(8000));
    EXPECT_EQ(form->P6->text(), "80,00");
    // The form and the registered targets are shared beyond this test; both are removed so that
    // later tests start without them.
    Forms::unload<ORCA>();
    LineEntryTargets::clear();
}

TEST_F(QuoteFormEntryTest, HistoryPickAndPositionListFollowTheStore)
{
    insert("C18x_A1", {{"A1", "ABERTO"}});
    ORCA form;
    EXPECT_GE(form.A22->findText("ABERTO"), 0);
    insert("C18x_A1", {{"A1", "FECHADO"}});
    form.A22->setFocus();
    QFocusEvent enter(QEvent::FocusIn, Qt::TabFocusReason);
    // A form that is not shown gets no focus event from setFocus(), so the event is sent by hand.
    // Entering the box reads the list again and finds the row added after the form was built.
    QApplication::sendEvent(form.A22, &enter);
    EXPECT_GE(form.A22->findText("FECHADO"), 0);

    form.Grid2->insertRow(0);
    // The number is read from column 1 whichever cell is double-clicked, here column 0. The grid
    // owns the item once it is set.
    form.Grid2->setItem(0, 1, new QTableWidgetItem("7"));
    form.Grid2->cellDoubleClicked(0, 0);
    EXPECT_EQ(form.NP->text(), "00007");
}

} // namespace
