/*
 * Drives the pre-sale at the counter from pricing to storage: first the PreSales functions alone,
 * then the prevenda form through its boxes, keys and buttons, then the hand-over to the VENDAS
 * sale window. The tests set widget text, send focus-out, clicks or keys, and compare grid cells,
 * labels and database rows. Windows come from Forms::get, which hands back the same instance
 * within a test, so a picker can fill a sale the test already holds. An answer to a dialog has to
 * be queued before the action that opens it, because that action runs to its end inside the call.
 */
#include "counter/PreSales.h"
#include "counter/VENDAPES.h"
#include "counter/VENDAS.h"
#include "counter/prevenda.h"

#include "core/Forms.h"
#include "core/ResultGrid.h"
#include "core/Session.h"
#include "data/Db.h"
#include "data/Products.h"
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

class PreSaleTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Session::current().user = QStringLiteral("ANA");
        // The tests lean on these values: 555 is found as the barcode, 100 is the ordinary price,
        // 90 the price under "TABELA 2" and 10 the highest discount in percent.
        insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000001")}, {QStringLiteral("E5"), QStringLiteral("TECLADO")},
                                 {QStringLiteral("E22"), QStringLiteral("100")}, {QStringLiteral("E18"), QStringLiteral("90")},
                                 {QStringLiteral("E10"), QStringLiteral("0")}, {QStringLiteral("E23"), QStringLiteral("REAL")},
                                 {QStringLiteral("E11"), QStringLiteral("10")}, {QStringLiteral("E3"), QStringLiteral("555")},
                                 {QStringLiteral("E30"), QStringLiteral("3")}});
    }
    void TearDown() override
    {
        // Windows are unloaded before the base fixture is torn down, and none is left to carry its
        // boxes or items into the next test.
        Forms::unloadAll();
        AppTest::TearDown();
    }
    // Setting text alone does not count as leaving the box. The focus-out is sent synchronously,
    // so whatever the form does on leaving, including opening a dialog, has finished when this
    // returns, and the window need not be shown or focused.
    void type(QLineEdit *box, const QString &text)
    {
        box->setText(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    }
};

TEST_F(PreSaleTest, LookupAndDiscountPricing)
{
    const PreSales::Lookup byBarcode = PreSales::lookup(db(), QStringLiteral("555"), QStringLiteral("TABELA 2"));
    EXPECT_EQ(byBarcode.code, QStringLiteral("000001"));
    EXPECT_EQ(byBarcode.price, Money::fromCents(9000));
    EXPECT_EQ(byBarcode.maxDiscount, 10);
    // An unknown code is an ordinary result with found unset, not an exception.
    EXPECT_FALSE(PreSales::lookup(db(), QStringLiteral("nada"), QStringLiteral("TABELA 1")).found);

    // 100,00 less 10% is 90,00 per unit, and two units make 180,00.
    const PreSales::Priced p = PreSales::price(Money::fromCents(10000), 2, 10);
    EXPECT_EQ(p.unitPrice, Money::fromCents(9000));
    EXPECT_EQ(p.subtotal, Money::fromCents(18000));
    // The discounted price is rounded to cents before the quantity counts.
    EXPECT_EQ(PreSales::price(Money::fromCents(999), 3, 15).subtotal, Money::fromCents(2547));
    // Doubling the largest amount must throw instead of wrapping to a wrong total.
    EXPECT_THROW(PreSales::price(Money::max(), 2, 0), MoneyOverflow);
    EXPECT_TRUE(PreSales::aboveMaximum(15, 10));
    // A maximum of 0 forbids even 1%, while a product with no maximum at all accepts 50%; the two
    // cases must stay distinct.
    EXPECT_TRUE(PreSales::aboveMaximum(1, 0));
    EXPECT_FALSE(PreSales::aboveMaximum(50, std::nullopt));
}

TEST_F(PreSaleTest, TheFormPricesAddsAndStoresUnderTheNextNumberOnce)
{
    auto *form = Forms::get<prevenda>();
    // A new pre-sale shows its amounts the one way money is shown.
    for (const QLabel *amount : {form->A5, form->A6, form->TT}) EXPECT_EQ(amount->text(), QStringLiteral("0,00"));
    // The quantity is held in hundredths like money, so the initial 1 reads as 100 cents.
    EXPECT_EQ(form->A3->value(), Money::fromCents(100));
    type(form->A1, QStringLiteral("000001"));
    EXPECT_EQ(form->A5->text(), QStringLiteral("100,00"));
    form->A3->setNumber(2);
    // Queued before the box is left, since the refusal dialog opens within the focus-out.
    dialogs->answer(Dialogs::Answer::Ok);
    // 15 is above the product's 10, so the form warns, puts the discount back to zero and adds
    // nothing; the single row counted further down confirms that.
    type(form->A4, QStringLiteral("15"));
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Desconto maior que o permitido. DM = 10"));
    EXPECT_EQ(form->A4->value(), Money());
    EXPECT_EQ(form->A4->text(), QStringLiteral("0,00"));
    type(form->A4, QStringLiteral("10"));  // a discount within the maximum adds the item at once
    // Fatal check, because item() returns null for a row that does not exist and the next line
    // dereferences it.
    ASSERT_EQ(form->Grid1->rowCount(), 1);
    EXPECT_EQ(form->Grid1->item(0, 4)->text(), QStringLiteral("90,00"));
    EXPECT_EQ(form->TT->text(), QStringLiteral("180,00"));

    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F2);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Pré venda gravada sob número: 000001"));
    form->handleKey(Qt::Key_F2);  // a second F2 does not store the same items again
    // The list still holds one pre-sale after the second F2.
    EXPECT_EQ(PreSales::list(db()).size(), 1);
    const PreSale stored = PreSales::load(db(), QStringLiteral("000001"));
    // The customer box was never touched, so the default customer is stored.
    EXPECT_EQ(stored.customer, QStringLiteral("CONSUMIDOR FINAL"));
    // value(0) yields a default item if the list is empty, so a failure shows as a wrong amount
    // and not as a crash.
    EXPECT_EQ(stored.items.value(0).subtotal, Money::fromCents(18000));
    // Stored as the form shows it: amounts laid out, the quantity and discount as typed.
    const RecordSet row = db().query(QStringLiteral("SELECT * FROM PRE_pre"));
    EXPECT_EQ(row.text(QStringLiteral("total")), QStringLiteral("180,00"));
    EXPECT_EQ(row.text(QStringLiteral("a3")), QStringLiteral("2"));
    EXPECT_EQ(row.text(QStringLiteral("a4")), QStringLiteral("10"));
    EXPECT_EQ(row.text(QStringLiteral("a5")), QStringLiteral("90,00"));

    // Double-clicking a row takes the item out of the form, and the total falls back to zero. The
    // stored pre-sale is not touched by this.
    Q_EMIT form->Grid1->cellDoubleClicked(0, 0);
    EXPECT_EQ(form->TT->text(), QStringLiteral("0,00"));
    dialogs->answer(Dialogs::Answer::Ok);
    // No number is typed here: the form still holds the one it stored and deletes that pre-sale.
    form->Apaga->click();
    EXPECT_EQ(count(PreSales::Table), 0);
}

TEST_F(PreSaleTest, PickersHandTheChoiceToTheSale)
{
    insert(QStringLiteral("SERVI_SERVI"), {{QStringLiteral("COD"), QStringLiteral("12")}, {QStringLiteral("A1"), QStringLiteral("FORMATAÇÃO")},
                                           {QStringLiteral("A2"), QStringLiteral("80")}});
    // Obtained before the picker is used, as the chosen service is expected to land in this very
    // window.
    VENDAS *sale = Forms::get<VENDAS>();
    auto *services = Forms::get<VENDAPESERVICO>();
    services->C2->setText(QStringLiteral("2"));
    // Two units at 80 give 160,00, and the code 12 gets the suffix S in the sale's grid.
    Q_EMIT services->DBGrid2->cellDoubleClicked(0, 0);
    ASSERT_EQ(sale->Grid1->rowCount(), 1);
    EXPECT_EQ(sale->Grid1->item(0, 1)->text(), QStringLiteral("12S"));
    EXPECT_EQ(sale->Grid1->item(0, 4)->text(), QStringLiteral("160,00"));
    EXPECT_EQ(sale->t1->text(), QStringLiteral("160,00"));

    auto *lookup = Forms::get<VENDAPES>();
    // A lower-case fragment from the middle of the name finds TECLADO.
    lookup->Combo1->setEditText(QStringLiteral("clad"));
    lookup->Command3->click();
    ASSERT_EQ(lookup->Grid1->rowCount(), 1);
    // This grid shows a zero amount without the leading digit, unlike the "0,00" of the pre-sale
    // form.
    EXPECT_EQ(lookup->Grid1->text(0, 4), QStringLiteral(",00"));
    lookup->Combo1->setEditText(QStringLiteral("zzz"));
    lookup->Command3->click();
    EXPECT_EQ(lookup->Grid1->rowCount(), 0);
    // The failed search left no row to choose, so the full list is loaded again first.
    lookup->Command2->click();
    lookup->choose(0, true);
    EXPECT_EQ(sale->C1->text(), QStringLiteral("000001"));
    EXPECT_EQ(sale->A1->text(), QStringLiteral("TECLADO"));
}

TEST_F(PreSaleTest, AnItemAddedWithTheButtonIsPricedFromTheBoxes)
{
    insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000200")}, {QStringLiteral("E5"), QStringLiteral("MONITOR")},
                             {QStringLiteral("E22"), QStringLiteral("200")}, {QStringLiteral("E23"), QStringLiteral("REAL")}});
    auto *form = Forms::get<prevenda>();
    // The quantity box still shows its "1".
    type(form->A1, QStringLiteral("000200"));
    form->Command13->click();
    // The quantity typed but not left, and then an emptied quantity, counting as one.
    form->A1->setText(QStringLiteral("000200"));
    type(form->A1, QStringLiteral("000200"));
    // setNumber sends no focus-out, so the button has to read the quantity box itself: 3 x 200
    // must give 600,00, not the 200,00 of the quantity shown before.
    form->A3->setNumber(3);
    form->Command13->click();
    type(form->A1, QStringLiteral("000200"));
    form->A3->clear();
    form->Command13->click();
    ASSERT_EQ(form->Grid1->rowCount(), 3);
    const QStringList subtotals{form->Grid1->item(0, 5)->text(), form->Grid1->item(1, 5)->text(), form->Grid1->item(2, 5)->text()};
    EXPECT_EQ(subtotals, (QStringList{"200,00", "600,00", "200,00"}));
    // The emptied box is written to the grid as an explicit 1.
    EXPECT_EQ(form->Grid1->item(2, 2)->text(), QStringLiteral("1"));
    EXPECT_EQ(form->TT->text(), QStringLiteral("1.000,00"));

    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F2);
    const PreSale stored = PreSales::load(db(), QStringLiteral("000001"));
    ASSERT_EQ(stored.items.size(), 3);
    EXPECT_EQ(stored.items[0].subtotal, Money::fromCents(20000));
    EXPECT_EQ(stored.total, Money::fromCents(100000));
}

TEST_F(PreSaleTest, TheTotalAddsTheSubtotalsAsShownAndTheCounterClosesThatTotal)
{
    insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000033")}, {QStringLiteral("E5"), QStringLiteral("PARAFUSO")},
                             {QStringLiteral("E22"), QStringLiteral("0,33")}, {QStringLiteral("E23"), QStringLiteral("REAL")}});
    auto *form = Forms::get<prevenda>();
    form->T4->setEditText(QStringLiteral("DINHEIRO"));
    // 0,33 x 1,5 is 0,495: each subtotal shows 0,50 and the total adds what is shown.
    for (int i = 0; i < 2; ++i) {
        type(form->A1, QStringLiteral("000033"));
        type(form->A3, QStringLiteral("1,5"));
        EXPECT_EQ(form->A6->text(), QStringLiteral("0,50"));
        form->Command13->click();
    }
    // Adding the unrounded 0,495 twice would give 0,99; adding the rounded 0,50 twice gives 1,00.
    EXPECT_EQ(form->TT->text(), QStringLiteral("1,00"));
    // Removing the second row recomputes the total from what is left, and the item is then added
    // again so that two lines are stored.
    Q_EMIT form->Grid1->cellDoubleClicked(1, 0);
    EXPECT_EQ(form->TT->text(), QStringLiteral("0,50"));
    type(form->A1, QStringLiteral("000033"));
    type(form->A3, QStringLiteral("1,5"));
    form->Command13->click();
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F2);
    // Each item is its own row: the total of the whole pre-sale is repeated on both, while a6
    // belongs to the single item.
    RecordSet rows = db().query(QStringLiteral("SELECT total, a6 FROM PRE_pre ORDER BY rowid"));
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        EXPECT_EQ(rows.text(QStringLiteral("total")), QStringLiteral("1,00"));
        EXPECT_EQ(rows.text(QStringLiteral("a6")), QStringLiteral("0,50"));
    }
    // Closed at the counter: the sale, its lines and the cash book carry the same figures.
    auto *sale = Forms::get<VENDAS>();
    // The pre-sale is fetched into the sale window by its number.
    sale->Text1->setText(QStringLiteral("000001"));
    sale->Command16->click();
    EXPECT_EQ(sale->t1->text(), QStringLiteral("1,00"));
    dialogs->answer(Dialogs::Answer::Ok);
    sale->handleKey(Qt::Key_F1);
    ASSERT_EQ(sale->NN->text(), QStringLiteral("000001"));
    // Every line of the sale repeats total1, so DISTINCT reduces it to one value, while the
    // subtotals have to be summed. 0,5 and 1 are exact in binary, which makes the plain comparison
    // of doubles sound.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DISTINCT total1 FROM C50_C50")).toDouble(), 1.0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SUM(subtotal) FROM C50_C50")).toDouble(), 1.0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT \"A5\" FROM \"Caixa_CADA\"")).toDouble(), 1.0);
}

TEST_F(PreSaleTest, DeletingTellsOnlyWhenAPreSaleWasDeleted)
{
    // 000008 has two rows, as a pre-sale with two items does. Deleting it must remove both and
    // leave only the row of 000009.
    for (const char *number : {"000008", "000008", "000009"})
        insert(PreSales::Table, {{QStringLiteral("codigo"), QString::fromUtf8(number)}, {QStringLiteral("a1"), QStringLiteral("000001")}});
    auto *form = Forms::get<prevenda>();
    form->cd->setText(QStringLiteral("000008"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->Apaga->click();
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Operação realizada.")});
    EXPECT_EQ(count(PreSales::Table), 1);

    form->cd->setText(QStringLiteral("000099"));
    form->Apaga->click();  // no message is expected
    // The message list keeps everything since the start of the test, so a size still at 1 means
    // the unknown number was passed over silently.
    EXPECT_EQ(dialogs->messages().size(), 1);
    EXPECT_EQ(count(PreSales::Table), 1);

    // A database that refuses the delete says so and keeps the pre-sale.
    auto another = db().openAnother();  // a second workstation
    Db &other = *another;
    // With no busy timeout a locked database fails at once instead of making the test wait.
    other.execute(QStringLiteral("PRAGMA busy_timeout=0"));
    db().execute(QStringLiteral("PRAGMA busy_timeout=0"));
    // The insert below makes this open transaction hold SQLite's write lock until the end of the
    // scope. It is declared after the connection, so it is destroyed first, while that connection
    // still exists.
    Transaction holding(other);
    other.insert(QStringLiteral("VENTP_VENTP"), {{QStringLiteral("A1"), QStringLiteral("PIX")}});
    form->cd->setText(QStringLiteral("000009"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->Apaga->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada."));
    EXPECT_EQ(count(PreSales::Table), 1);
}

TEST_F(PreSaleTest, ABlockedCustomerIsRefusedWhenChosenAndWhenSaving)
{
    // The S in A42 is what marks the customer as blocked.
    insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")}, {QStringLiteral("A1"), QStringLiteral("PEDRO")},
                                         {QStringLiteral("A42"), QStringLiteral("S")}});
    auto *form = Forms::get<prevenda>();
    form->T3->setEditText(QStringLiteral("PEDRO"));
    dialogs->answer(Dialogs::Answer::Ok);
    // T3 is a combo box, which type() does not take, so its focus-out is sent by hand.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(form->T3, &out);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Atenção este cliente está bloqueado para novas compras, favor verificar."));
    EXPECT_TRUE(form->T3->currentText().isEmpty());

    // Typed again and saved without leaving the box: refused, nothing stored.
    type(form->A1, QStringLiteral("000001"));
    form->Command13->click();
    // No focus-out follows, so the check made on leaving the box never runs and saving has to
    // check the customer again.
    form->T3->setEditText(QStringLiteral("PEDRO"));
    dialogs->answer(Dialogs::Answer::Ok);
    form->handleKey(Qt::Key_F2);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Atenção este cliente está bloqueado para novas compras, favor verificar."));
    EXPECT_EQ(count(PreSales::Table), 0);
    // A refused save leaves the button usable for another attempt.
    EXPECT_TRUE(form->Grava->isEnabled());
}

TEST_F(PreSaleTest, F4AndTheArrowOpenTheCustomerListOnTheTypedBeginning)
{
    for (const char *name : {"PEDRO", "PAULO", "MARIA"})
        insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QString::fromLatin1(name)}, {QStringLiteral("A1"), QString::fromLatin1(name)}});
    auto *form = Forms::get<prevenda>();
    form->show();
    QComboBox *box = form->T3;
    // Reads the list afresh on each call, as the form refills it whenever it opens.
    const auto offered = [box] {
        QStringList names;
        for (int i = 0; i < box->count(); ++i) names << box->itemText(i);
        return names;
    };
    // The default customer is no beginning typed: the first customers.
    QTest::keyClick(box, Qt::Key_F4);
    EXPECT_TRUE(box->view()->isVisible());
    // Sorted by name, not in the order of insertion.
    EXPECT_EQ(offered(), (QStringList{QStringLiteral("MARIA"), QStringLiteral("PAULO"), QStringLiteral("PEDRO")}));
    // An open popup would take the next mouse click, so it is closed first.
    box->hidePopup();
    box->setEditText(QStringLiteral("P"));
    // Six pixels from the right edge, at half height, hits the arrow and not the editable text.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
    EXPECT_TRUE(box->view()->isVisible());
    EXPECT_EQ(offered(), (QStringList{QStringLiteral("PAULO"), QStringLiteral("PEDRO")}));
    box->hidePopup();
    EXPECT_TRUE(form->isVisible());  // F4 has no other role here
    form->hide();
}

} // namespace
