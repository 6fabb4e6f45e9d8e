/*
 * Drives the product form ESTOQUE as a user does and checks both what its boxes show and what
 * reaches the database. The boxes compute when they are entered or left, so the helpers send focus
 * events, and the order in which a test passes the boxes is part of what it checks: a box not
 * passed keeps its figure. Boxes show rounded amounts but hold up to four decimals, and the tests
 * compare text, value and stored column separately. Besides pricing and saving they cover stock,
 * photos, the search tab, composition lines and supplier quotes. Message boxes take answers queued
 * beforehand.
 */
#include "core/Grids.h"
#include "core/Session.h"
#include "data/Products.h"
#include "products/ESTOQUE.h"
#include "products/ProductPhotos.h"
#include "products/ProductScreens.h"
#include "products/WebShopHooks.h"
#include "core/Screens.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// Sends the event straight to the widget, whose handlers have run when sendEvent returns. The form
// need not be visible or active, but the real keyboard focus does not move either; tests that need
// it use setFocus on a shown window.
void enter(QWidget *box)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &in);
}

// The other half of enter. setText does not count as an edit by the user, so it is this event that
// makes a box take in its text.
void leave(QWidget *box)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

// Types into a box the way the user does: enter it, set the text, leave it.
void type(QLineEdit *box, const QString &text)
{
    enter(box);
    box->setText(text);
    leave(box);
}

// For editable combo boxes: setEditText also accepts text that is not in the list, as a new code
// or description is.
void type(QComboBox *box, const QString &text)
{
    enter(box);
    box->setEditText(text);
    leave(box);
}

// The text must be a valid amount with a decimal comma, such as "1234,5", because the parsed
// result is dereferenced without a check.
Money amount(const char *text) { return *Money::parse(QString::fromLatin1(text)); }

class ESTOQUETest : public AppTest {
protected:
    // Writes the row directly, without the form and its computations, so a test can set figures
    // that do not agree with one another. Columns that are not passed are left as the table fills
    // them.
    void addProduct(const QString &code, const QString &description, const Fields &more = {})
    {
        Fields fields{{QStringLiteral("CODIGO"), code}, {QStringLiteral("E5"), description}};
        fields += more;
        insert(Products::table, fields);
    }
    // The product must exist, since the result of byCode is dereferenced at once. The text is the
    // stored one, 100 where a box would show 100,00.
    QString stored(const QString &code, const QString &column) { return Products::byCode(db(), code)->value(column); }
    // The answer is queued first because the message box opens during the click. The check of the
    // message makes a refused save fail the test here.
    void save(ESTOQUE &form)
    {
        dialogs->answer(Dialogs::Answer::Ok);
        form.Command27->click();
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação realizada com sucesso."));
    }
    // With a size it writes that many filler bytes, which are no picture but serve to test the
    // size limit. Without one it writes a real picture of 8 x 8 pixels, in PNG format whatever the
    // name ends in.
    QString writeImage(const QString &name, int bytes = 0)
    {
        const QString path = QDir(folder()).filePath(name);
        if (bytes > 0) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray(bytes, 'x'));
        } else {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            image.save(path, "PNG");
        }
        return path;
    }
};

TEST_F(ESTOQUETest, NewProductIsPricedFieldByFieldAndSaved)
{
    addProduct(QStringLiteral("000009"), QStringLiteral("A"));
    // With 000009 and 000010 taken, the new form must propose 000011, padded to six digits.
    addProduct(QStringLiteral("000010"), QStringLiteral("B"));
    insert(QStringLiteral("c15_C15"), {{QStringLiteral("nome"), QStringLiteral("x")}});
    // The name is expected in the NOME column of the saved product below.
    Session::current().companyName = QStringLiteral("INFORMÁTICA MODELO");
    ESTOQUE form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Cadastro de Produtos"));
    EXPECT_EQ(form.E1->currentText(), QStringLiteral("000011"));
    EXPECT_EQ(form.E4->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(form.S1->currentText(), QStringLiteral("SIM"));
    EXPECT_EQ(form.A23->currentText(), QStringLiteral("NÃO"));

    // Both kinds of quotation mark are taken out of a description when the box is left.
    type(form.E5, QStringLiteral("TECLADO \"GAMER\" D'OURO"));
    EXPECT_EQ(form.E5->currentText(), QStringLiteral("TECLADO GAMER DOURO"));
    type(form.E8, QStringLiteral("80"));
    type(form.E14, QStringLiteral("20"));
    enter(form.E19);
    // Entering E19 offers the sum of E8 and E14, 80 + 20.
    EXPECT_EQ(form.E19->value(), amount("100"));
    leave(form.E19);
    type(form.E20, QStringLiteral("30"));
    // Leaving E20 turns the 30 percent into an amount: 30 percent of the final cost 100 is 30.
    EXPECT_EQ(form.E21->value(), amount("30"));
    enter(form.E22);
    // Entering E22 offers final cost plus profit, 100 + 30.
    EXPECT_EQ(form.E22->value(), amount("130"));
    leave(form.E22);
    type(form.G1, QStringLiteral("10"));
    // 10 percent on top of the final cost 100; taken on the price of 130 it would give 143.
    EXPECT_EQ(form.E18->value(), amount("110"));
    type(form.G2, QStringLiteral("5"));
    // Reckoned in the same way from 100, not from the 110 just computed.
    EXPECT_EQ(form.E10->value(), amount("105"));
    type(form.E11, QStringLiteral("10"));
    // This percentage is taken of E8: 10 percent of 80 is 8, where the final cost would give 10.
    EXPECT_EQ(form.E12->value(), amount("8"));
    // A currency the form does not take is replaced by REAL.
    type(form.E23, QStringLiteral("dólar"));
    EXPECT_EQ(form.E23->currentText(), QStringLiteral("REAL"));
    // An impossible date is replaced by the current day of the tests.
    type(form.E4, QStringLiteral("31/02/2024"));
    EXPECT_EQ(form.E4->text(), QStringLiteral("15/03/2025"));
    // A blank stock is zero, shown as every amount is.
    type(form.E30, QString());
    EXPECT_EQ(form.E30->value(), Money());
    EXPECT_EQ(form.E30->text(), QStringLiteral("0,00"));
    form.E28->setChecked(true);

    save(form);
    const QString code = QStringLiteral("000011");
    EXPECT_EQ(stored(code, QStringLiteral("E5")), QStringLiteral("TECLADO GAMER DOURO"));
    // Stored without the trailing decimals that the box shows.
    EXPECT_EQ(stored(code, QStringLiteral("E19")), QStringLiteral("100"));
    EXPECT_EQ(stored(code, QStringLiteral("E22")), QStringLiteral("130"));
    EXPECT_EQ(stored(code, QStringLiteral("E18")), QStringLiteral("110"));
    EXPECT_EQ(stored(code, QStringLiteral("E10")), QStringLiteral("105"));
    EXPECT_EQ(stored(code, QStringLiteral("E12")), QStringLiteral("8"));
    EXPECT_EQ(stored(code, QStringLiteral("E28")), QStringLiteral("S"));
    EXPECT_EQ(stored(code, QStringLiteral("St")), QStringLiteral("ATIVO"));
    EXPECT_EQ(stored(code, QStringLiteral("S1")), QStringLiteral("SIM"));
    EXPECT_EQ(stored(code, QStringLiteral("S3")), QStringLiteral("NÃO"));
    EXPECT_EQ(stored(code, QStringLiteral("NOME")), QStringLiteral("INFORMÁTICA MODELO"));
    EXPECT_EQ(stored(code, QStringLiteral("T2")), QStringLiteral("99999999"));
    EXPECT_EQ(form.T2->text(), QStringLiteral("99999999"));
    // The form keeps showing the product; a second save replaces it.
    EXPECT_EQ(form.E1->currentText(), code);
    type(form.E24, QStringLiteral("PRATELEIRA 2"));
    save(form);
    // The two products added at the start and the new one; the second save has not made a fourth
    // row.
    EXPECT_EQ(count(Products::table), 3);
    EXPECT_EQ(stored(code, QStringLiteral("E24")), QStringLiteral("PRATELEIRA 2"));
}

TEST_F(ESTOQUETest, ChangedCostWithoutPassingThePricesKeepsThemAsShown)
{
    addProduct(QStringLiteral("000001"), QStringLiteral("MOUSE"), {{QStringLiteral("E8"), QStringLiteral("10")},
                                                                   {QStringLiteral("E19"), QStringLiteral("10")},
                                                                   {QStringLiteral("E22"), QStringLiteral("15")}});
    ESTOQUE form;
    type(form.E1, QStringLiteral("000001"));
    // Raises the cost from 10 to 12 but enters neither E19 nor E22. New figures are offered on
    // entering those boxes, so 10 and 15 must be saved unchanged.
    type(form.E8, QStringLiteral("12"));
    save(form);
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("E8")), QStringLiteral("12"));
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("E19")), QStringLiteral("10"));
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("E22")), QStringLiteral("15"));
}

TEST_F(ESTOQUETest, ClickingIntoThePriceKeepsItUnlessItsFiguresChanged)
{
    // Entered by clicks: no cost, no profit, only the price.
    addProduct(QStringLiteral("000001"), QStringLiteral("CABO"), {{QStringLiteral("E22"), QStringLiteral("99,99")}});
    // A price typed over the computed one (final cost 800 + profit 240 would give 1040).
    addProduct(QStringLiteral("000002"), QStringLiteral("MONITOR"),
               {{QStringLiteral("E8"), QStringLiteral("800")}, {QStringLiteral("E14"), QStringLiteral("0")},
                {QStringLiteral("E19"), QStringLiteral("800")}, {QStringLiteral("E20"), QStringLiteral("30")},
                {QStringLiteral("E21"), QStringLiteral("240")}, {QStringLiteral("E22"), QStringLiteral("1234,5")}});
    ESTOQUE form;
    for (const auto &[code, price] : {std::pair{"000001", "99,99"}, std::pair{"000002", "1234,5"}}) {
        type(form.E1, QLatin1String(code));
        // Entering is what would offer a computed price. None of the figures behind it has been
        // typed since loading, so the stored price has to stay.
        enter(form.E22);
        EXPECT_EQ(form.E22->value(), amount(price)) << code;
        leave(form.E22);
        save(form);
        // The price comes back exactly as it was written, 1234,5 without padding.
        EXPECT_EQ(stored(QLatin1String(code), QStringLiteral("E22")), QLatin1String(price));
    }

    // A cost typed while the final cost and profit were never passed gives no price: it stays.
    type(form.E1, QStringLiteral("000001"));
    type(form.E8, QStringLiteral("50"));
    enter(form.E22);
    EXPECT_EQ(form.E22->value(), amount("99,99"));
    leave(form.E22);

    // A price typed over no margin works the margin back from the initial cost;
    // with charges the two directions differ, and entering the price again offers
    // final cost + profit.
    type(form.E1, QStringLiteral("000001"));
    type(form.E8, QStringLiteral("80"));
    type(form.E14, QStringLiteral("20"));
    // Entering E19 brings the final cost to 80 + 20 = 100.
    enter(form.E19);
    leave(form.E19);
    type(form.E22, QStringLiteral("100"));
    // The typed price less the initial cost: 100 - 80 = 20.
    EXPECT_EQ(form.E21->value(), amount("20"));
    // 20 / 80 = 25 percent. Worked from the final cost of 100 there would be no margin at all.
    EXPECT_EQ(form.E20->value(), amount("25"));
    enter(form.E22);
    // Final cost 100 + profit 20, which differs from the 100 just typed because the charge of 20
    // now counts.
    EXPECT_EQ(form.E22->value(), amount("120"));
    leave(form.E22);

    // A figure of the price changed: passing the boxes to the price offers the computed one.
    struct Case {
        // A pointer to member lets a row of the table name a box; it is applied to the form with
        // form.*c.box.
        MoneyEdit *ESTOQUE::*box;
        const char *typed;
        const char *offered;
    };
    const Case cases[] = {
        {&ESTOQUE::E8, "1000", "1300"},   // final cost 1000, profit 300
        {&ESTOQUE::E14, "100", "1170"},   // final cost 900, profit 270
        {&ESTOQUE::E20, "50", "1200"},    // profit 400
        {&ESTOQUE::E21, "260", "1060"},   // the profit typed
    };
    for (const Case &c : cases) {
        // Loading the product again brings back its stored figures, so a case does not start from
        // what the previous one typed. Nothing is saved in this loop.
        type(form.E1, QStringLiteral("000002"));
        type(form.*c.box, QLatin1String(c.typed));
        // The order counts: entering E19 renews the final cost, and leaving E20 then works out the
        // profit from it.
        for (MoneyEdit *passed : {form.E19, form.E20}) {
            enter(passed);
            leave(passed);
        }
        // Passing E20 has just set the profit back to 30 percent of 800 = 240, so 260 has to be
        // typed again for the price to become 800 + 260 = 1060.
        if (c.box == &ESTOQUE::E21) type(form.E21, QLatin1String(c.typed));  // typed after the margin
        enter(form.E22);
        EXPECT_EQ(form.E22->value(), amount(c.offered)) << (form.*c.box)->objectName().toStdString();
        leave(form.E22);
        // Offered once: entering the price again keeps it.
        enter(form.E22);
        EXPECT_EQ(form.E22->value(), amount(c.offered));
        leave(form.E22);
    }
}

TEST_F(ESTOQUETest, TypedCodeLoadsTheProductOrStartsACopyUnderTheNewCode)
{
    // Gives the product a photo name without creating the file.
    addProduct(QStringLiteral("000001"), QStringLiteral("MONITOR"),
               {{QStringLiteral("E22"), QStringLiteral("900")}, {QStringLiteral("f1"), QStringLiteral("000001_1.jpg")},
                {QStringLiteral("E28"), QStringLiteral("S")}, {QStringLiteral("St"), QStringLiteral("ATIVO")}});
    insert(QStringLiteral("G5A_G5A"), {{QStringLiteral("CODIGO"), QStringLiteral("000001")}, {QStringLiteral("A1"), QStringLiteral("Full HD")}});
    insert(QStringLiteral("FORNE_forne"), {{QStringLiteral("codigo"), QStringLiteral("0000001")}, {QStringLiteral("COD"), QStringLiteral("000001")},
                                           {QStringLiteral("FORNECEDOR"), QStringLiteral("DISTRIB")}, {QStringLiteral("VALOR"), QStringLiteral("0,5")}});
    ESTOQUE form;
    type(form.E1, QStringLiteral("000001"));
    EXPECT_EQ(form.E5->currentText(), QStringLiteral("MONITOR"));
    EXPECT_EQ(form.E22->value(), amount("900"));
    EXPECT_EQ(form.E22->text(), QStringLiteral("900,00"));
    EXPECT_TRUE(form.E28->isChecked());
    EXPECT_EQ(form.P1->text(), QStringLiteral("000001"));
    EXPECT_EQ(form.P2->text(), QStringLiteral("MONITOR"));
    // The lines for the site and the supplier quotes sit in tables of their own and are loaded by
    // the product's code.
    EXPECT_EQ(Grids::column(form.Grid5, 0), QStringList{QStringLiteral("Full HD")});
    EXPECT_EQ(Grids::column(form.Grid1, 1), QStringList{QStringLiteral("DISTRIB")});
    // The grid writes an amount below one without its leading zero, unlike the boxes, which show
    // 0,50.
    EXPECT_EQ(Grids::column(form.Grid1, 4), QStringList{QStringLiteral(",50")});
    // The photo's file is missing: the name stays, the image is empty.
    EXPECT_EQ(form.F1->text(), QStringLiteral("000001_1.jpg"));
    EXPECT_TRUE(form.IMG1->pixmap().isNull());

    // No product has this code, so the fields stay as a template for a new one. The two grids are
    // emptied because their lines belong to 000001.
    type(form.E1, QStringLiteral("000050"));
    EXPECT_EQ(form.E5->currentText(), QStringLiteral("MONITOR"));
    EXPECT_EQ(form.F1->text(), QStringLiteral("000001_1.jpg"));
    EXPECT_EQ(form.Grid5->rowCount(), 0);
    EXPECT_EQ(form.Grid1->rowCount(), 0);
    save(form);
    EXPECT_EQ(stored(QStringLiteral("000050"), QStringLiteral("E5")), QStringLiteral("MONITOR"));
    EXPECT_EQ(stored(QStringLiteral("000050"), QStringLiteral("E22")), QStringLiteral("900"));
    // The copy has taken over none of the lines for the site.
    EXPECT_EQ(count(QStringLiteral("G5A_G5A"), QStringLiteral("CODIGO='000050'")), 0);
    // The product it was copied from is still there under its own code.
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("E5")), QStringLiteral("MONITOR"));
}

TEST_F(ESTOQUETest, SavingTheProductKeepsTheStockMovesMadeWhileItWasOpen)
{
    // Fractional sales leave a stock with more decimals than the box holds.
    addProduct(QStringLiteral("000001"), QStringLiteral("CABO"), {{QStringLiteral("E30"), 10.1234567}});
    ESTOQUE form;
    type(form.E1, QStringLiteral("000001"));
    // The box shows two decimals of 10.1234567; writing this text back would lose the rest.
    EXPECT_EQ(form.E30->text(), QStringLiteral("10,12"));
    Stock::move(db(), QStringLiteral("000001"), -2);  // sold meanwhile at the counter
    type(form.E7, QStringLiteral("MARCA NOVA"));
    save(form);
    // 10.1234567 - 2. Had the form saved the stock it loaded, the sale at the counter would have
    // been undone.
    EXPECT_DOUBLE_EQ(Products::byCode(db(), QStringLiteral("000001"))->stock(), 8.1234567);
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("E7")), QStringLiteral("MARCA NOVA"));

    // Saved again with nothing typed: still the stored stock.
    Stock::move(db(), QStringLiteral("000001"), -1);
    // The form still shows the stock it loaded, two moves behind by now, and must not write it.
    save(form);
    EXPECT_DOUBLE_EQ(Products::byCode(db(), QStringLiteral("000001"))->stock(), 7.1234567);

    // A stock the user types is the stock.
    type(form.E30, QStringLiteral("5"));
    save(form);
    EXPECT_DOUBLE_EQ(Products::byCode(db(), QStringLiteral("000001"))->stock(), 5);
}

TEST_F(ESTOQUETest, PriceBoxesShowTheirAmountsLaidOutWhileLeftAndStoreTheValues)
{
    addProduct(QStringLiteral("000001"), QStringLiteral("MONITOR"),
               {{QStringLiteral("E8"), QStringLiteral("1234,5")}, {QStringLiteral("E20"), QStringLiteral("30")},
                {QStringLiteral("E10"), QStringLiteral("150")}, {QStringLiteral("E13"), QStringLiteral("0,35")},
                {QStringLiteral("E21"), QStringLiteral("1,2346")}});
    ESTOQUE form;
    form.show();
    form.activateWindow();
    // setFocus gives real focus events only in an active window, and the layout of the boxes below
    // depends on them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    type(form.E1, QStringLiteral("000001"));
    // Puts the focus on a box without an amount, so that the price boxes show their laid-out form.
    form.E5->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(form.E10->text(), QStringLiteral("150,00"));
    EXPECT_EQ(form.E8->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(form.E20->text(), QStringLiteral("30,00"));
    // E13 shows three decimals where the others show two.
    EXPECT_EQ(form.E13->text(), QStringLiteral("0,350"));
    // The box shows cents but holds the stored four places, and saves them back.
    EXPECT_EQ(form.E21->text(), QStringLiteral("1,23"));
    EXPECT_EQ(form.E21->value(), amount("1,2346"));

    // Entered, the box holds the amount to edit, selected; left, it shows the typed amount laid out.
    form.E10->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(form.E10->text(), QStringLiteral("150"));
    // The text is selected, so the first key typed below replaces 150 instead of adding to it.
    EXPECT_EQ(form.E10->selectedText(), QStringLiteral("150"));
    QTest::keyClicks(form.E10, QStringLiteral("1999,9"));
    form.E5->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(form.E10->text(), QStringLiteral("1.999,90"));
    save(form);
    // The point for the thousands and the padding zero belong to the display; the column gets
    // 1999,9.
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("E10")), QStringLiteral("1999,9"));
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("E8")), QStringLiteral("1234,5"));
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("E21")), QStringLiteral("1,2346"));
    EXPECT_EQ(stored(QStringLiteral("000001"), QStringLiteral("E13")), QStringLiteral("0,35"));
}

// A product's figures are stored as typed or as computed, whatever decimals their
// boxes show: loading and saving a product never changes them.
TEST_F(ESTOQUETest, EveryFigureOfTheProductKeepsItsDecimalsTypedLoadedAndSaved)
{
    // In the order the user passes them: a box left later may compute an earlier one
    // (the margin gives the profit, a markup its price, the discount the hidden amount).
    const QList<QPair<QString, QString>> typed{
        {QStringLiteral("E8"), QStringLiteral("80,1234")},   {QStringLiteral("E14"), QStringLiteral("20,005")},
        {QStringLiteral("E19"), QStringLiteral("100,1284")}, {QStringLiteral("E20"), QStringLiteral("30,125")},
        {QStringLiteral("E21"), QStringLiteral("30,1637")},  {QStringLiteral("E22"), QStringLiteral("130,2921")},
        {QStringLiteral("G1"), QStringLiteral("10,5")},      {QStringLiteral("E18"), QStringLiteral("110,6417")},
        {QStringLiteral("G2"), QStringLiteral("5,0001")},    {QStringLiteral("E10"), QStringLiteral("105,1349")},
        {QStringLiteral("E11"), QStringLiteral("7,5")},      {QStringLiteral("E9"), QStringLiteral("3,125")},
        {QStringLiteral("E15"), QStringLiteral("17,0001")},  {QStringLiteral("E17"), QStringLiteral("2,75")},
        {QStringLiteral("E25"), QStringLiteral("0,125")},    {QStringLiteral("E30"), QStringLiteral("12,3456")},
        {QStringLiteral("E13"), QStringLiteral("0,3505")}};
    ESTOQUE form;
    type(form.E5, QStringLiteral("CABO"));
    for (const auto &[column, text] : typed) {
        // The boxes carry the names of their columns, so one list serves for typing and for
        // checking.
        auto *box = form.findChild<MoneyEdit *>(column);
        ASSERT_TRUE(box) << column.toStdString();
        // Entering a box may first offer a computed amount; the typed one replaces it and must be
        // the one that is kept.
        type(box, text);
    }
    // 30,125 is shown rounded up, while the box goes on holding all three decimals.
    EXPECT_EQ(form.E20->text(), QStringLiteral("30,13"));
    save(form);
    const QString code = form.E1->currentText();
    // Compared after the whole form was passed, so a figure overwritten by a box left later shows
    // up here.
    for (const auto &[column, text] : typed) EXPECT_EQ(stored(code, column), text) << column.toStdString();
    // 80,1234 x 7,5 / 100.
    EXPECT_EQ(stored(code, QStringLiteral("E12")), QStringLiteral("6,0093"));

    // Every figure stored with four places (the hidden E12 and E16 among them) is
    // saved back as it was by a product loaded and saved without a change.
    Fields fields;
    // The figures are made to disagree: 1234,5678 percent of 1234,5678 is about 15241,58. A figure
    // worked out anew while loading or saving would therefore show as a change.
    for (const char *column : {"E8", "E9", "E10", "E11", "E12", "E13", "E14", "E15", "E16", "E17", "E18", "E19",
                               "E20", "E21", "E22", "E25", "E30", "G1", "G2"})
        fields.append({QLatin1String(column), QStringLiteral("1234,5678")});
    addProduct(QStringLiteral("000500"), QStringLiteral("MONITOR"), fields);
    type(form.E1, QStringLiteral("000500"));
    EXPECT_EQ(form.E22->text(), QStringLiteral("1.234,57"));
    // Passing through the boxes that compute nothing changes nothing either.
    for (MoneyEdit *passed : {form.E8, form.E14, form.E21, form.E18, form.E10, form.E9, form.E15, form.E17, form.E25,
                              form.E30, form.E13}) {
        enter(passed);
        leave(passed);
    }
    save(form);
    for (const auto &[column, value] : fields)
        EXPECT_EQ(stored(QStringLiteral("000500"), column), value.toString()) << column.toStdString();
}

TEST_F(ESTOQUETest, AMarginWorkedBackFromATypedPriceKeepsItsSinglePrecisionFigure)
{
    ESTOQUE form;
    type(form.E5, QStringLiteral("CABO"));
    type(form.E8, QStringLiteral("1"));
    type(form.E22, QStringLiteral("13,3456"));
    // 13,3456 - 1 = 12,3456.
    EXPECT_EQ(form.E21->value(), amount("12,3456"));
    // Over a cost of 1 the margin is 1234,56 percent. Single precision holds that as about
    // 1234,56006, which gives 1234,5601 at four places; exact decimal arithmetic would store
    // 1234,56.
    EXPECT_EQ(form.E20->value(), amount("1234,5601"));
    EXPECT_EQ(form.E20->text(), QStringLiteral("1.234,56"));
    save(form);
    const QString code = form.E1->currentText();
    EXPECT_EQ(stored(code, QStringLiteral("E22")), QStringLiteral("13,3456"));
    EXPECT_EQ(stored(code, QStringLiteral("E21")), QStringLiteral("12,3456"));
    EXPECT_EQ(stored(code, QStringLiteral("E20")), QStringLiteral("1234,5601"));
}

TEST_F(ESTOQUETest, ASumBeyondWhatABoxHoldsIsToldAndTheBoxKeepsItsValue)
{
    ESTOQUE form;
    // The amount fits in a box, but twice as much, the final cost to be offered, does not.
    type(form.E8, QStringLiteral("99999999999"));
    type(form.E14, QStringLiteral("99999999999"));
    // Queued before E19 is entered, since the message opens while the focus event is being
    // handled.
    dialogs->answer(Dialogs::Answer::Ok);
    enter(form.E19);
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Valor muito grande."));
    // The box keeps its zero instead of a cut or wrapped sum.
    EXPECT_EQ(form.E19->value(), Money());
}

TEST_F(ESTOQUETest, FindsByDescriptionBarcodeAndSupplierCode)
{
    // The two descriptions differ only in case, and the search below must find the one written
    // exactly as typed.
    addProduct(QStringLiteral("000001"), QStringLiteral("Mouse"), {{QStringLiteral("E3"), QStringLiteral("789")}});
    addProduct(QStringLiteral("000002"), QStringLiteral("MOUSE"), {{QStringLiteral("E2"), QStringLiteral("F-22")}});
    ESTOQUE form;
    type(form.E5, QStringLiteral("MOUSE"));
    EXPECT_EQ(form.E1->currentText(), QStringLiteral("000002"));
    form.E3->setText(QStringLiteral("789"));
    form.Command6->click();
    // Found by its barcode although the other product was on the form.
    EXPECT_EQ(form.E1->currentText(), QStringLiteral("000001"));
    EXPECT_EQ(form.E5->currentText(), QStringLiteral("Mouse"));
    form.E2->setText(QStringLiteral("F-22"));
    form.Command31->click();
    EXPECT_EQ(form.E1->currentText(), QStringLiteral("000002"));
    // A description not registered is the new product's description.
    form.Command26->click();
    type(form.E5, QStringLiteral("TECLADO"));
    // Codes 1 and 2 are taken, so the cleared form has proposed 3; typing an unknown description
    // leaves that code in place.
    EXPECT_EQ(form.E1->currentText(), QStringLiteral("000003"));
    EXPECT_EQ(form.P2->text(), QStringLiteral("TECLADO"));
}

TEST_F(ESTOQUETest, BlankDescriptionOrCodeRefusesSaveAndDelete)
{
    ESTOQUE form;
    struct Case {
        QString code, description;
        QPushButton *button;
        QString message;
    };
    // The first and the last case have the same boxes but different buttons, so the message
    // depends on what was asked for.
    const QList<Case> cases{
        {QStringLiteral("000001"), QString(), form.Command27, QStringLiteral("O campo [Descrição do Produto], não pode ficar em branco.")},
        {QString(), QStringLiteral("X"), form.Command27, QStringLiteral("O campo [Código do Produto], não pode ficar em branco.")},
        {QStringLiteral("000001"), QString(), form.Command25, QStringLiteral("Realize a consulta, para depois apagar.")},
    };
    for (const Case &c : cases) {
        // The boxes are filled without focus events, so no lookup runs and the code and
        // description are the ones the button sees.
        form.E1->setEditText(c.code);
        form.E5->setEditText(c.description);
        dialogs->answer(Dialogs::Answer::Ok);
        c.button->click();
        EXPECT_EQ(dialogs->lastMessage(), c.message);
    }
    EXPECT_EQ(count(Products::table), 0);
}

TEST_F(ESTOQUETest, DeleteAsksThenClearsForANewProduct)
{
    addProduct(QStringLiteral("000001"), QStringLiteral("A"));
    addProduct(QStringLiteral("000002"), QStringLiteral("B"));
    ESTOQUE form;
    type(form.E1, QStringLiteral("000002"));
    // Answering No must leave both products in place, and no notice follows the question.
    dialogs->answer(Dialogs::Answer::No);
    form.Command25->click();
    EXPECT_EQ(count(Products::table), 2);

    // Answers are used in the order they were queued: Yes for the question, Ok for the notice.
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command25->click();
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Operação realizada com sucesso."));
    // The box before the last one is the question; the last is the notice checked above.
    EXPECT_EQ(dialogs->boxes().at(dialogs->boxes().size() - 2).message.text, QStringLiteral("Deseja realmente apagar este produto?"));
    EXPECT_FALSE(Products::byCode(db(), QStringLiteral("000002")));
    EXPECT_EQ(form.E1->currentText(), QStringLiteral("000002"));  // the freed code is proposed again
    EXPECT_EQ(form.E5->currentText(), QString());
    // The cleared form is back at the values a new product starts with.
    EXPECT_EQ(form.ST->currentText(), QStringLiteral("ATIVO"));
    EXPECT_EQ(form.E8->text(), QStringLiteral("0,00"));
}

TEST_F(ESTOQUETest, PriceListFlagKeepsItsStateForAnUnknownStoredValue)
{
    addProduct(QStringLiteral("000001"), QStringLiteral("A"), {{QStringLiteral("E28"), QStringLiteral("S")}});
    addProduct(QStringLiteral("000002"), QStringLiteral("B"), {{QStringLiteral("E28"), QStringLiteral("?")}});
    addProduct(QStringLiteral("000003"), QStringLiteral("C"), {{QStringLiteral("E28"), QStringLiteral("N")}});
    ESTOQUE form;
    // Product 000002 holds a value that is neither S nor N. It is loaded once after a checked and
    // once after an unchecked product, and shows the state of the one before it each time.
    const QList<QPair<QString, bool>> steps{{QStringLiteral("000001"), true},
                                            {QStringLiteral("000002"), true},
                                            {QStringLiteral("000003"), false},
                                            {QStringLiteral("000002"), false}};
    for (const auto &[code, checked] : steps) {
        type(form.E1, code);
        EXPECT_EQ(form.E28->isChecked(), checked) << code.toStdString();
    }
}

TEST_F(ESTOQUETest, NavigatorStopsAtBothEnds)
{
    // The code serves as the description too, so either box tells which product is loaded.
    for (const char *code : {"000001", "000002", "000003"}) addProduct(QLatin1String(code), QLatin1String(code));
    ESTOQUE form;
    form.Command9->click();
    EXPECT_EQ(form.E1->currentText(), QStringLiteral("000001"));
    // Going back from the first product stays there, without wrapping round to the last.
    form.Command10->click();
    EXPECT_EQ(form.E1->currentText(), QStringLiteral("000001"));
    form.Command11->click();
    EXPECT_EQ(form.E5->currentText(), QStringLiteral("000002"));
    form.Command12->click();
    EXPECT_EQ(form.E1->currentText(), QStringLiteral("000003"));
    // Going on from the last product stays there as well.
    form.Command11->click();
    EXPECT_EQ(form.E1->currentText(), QStringLiteral("000003"));
    form.Command10->click();
    EXPECT_EQ(form.E1->currentText(), QStringLiteral("000002"));
}

TEST_F(ESTOQUETest, SearchTabListsByFilterWithTotals)
{
    // The cost of 0,50 and the price of 2,00 are the same for the products added here, so the
    // totals depend on the stocks alone.
    auto add = [this](const char *code, const char *stock, const char *minimum, const char *s1, const char *s3) {
        addProduct(QLatin1String(code), QStringLiteral("P") + QLatin1String(code),
                   {{QStringLiteral("E30"), QLatin1String(stock)}, {QStringLiteral("E25"), QLatin1String(minimum)},
                    {QStringLiteral("E19"), QStringLiteral("0,5")}, {QStringLiteral("E22"), QStringLiteral("2")},
                    {QStringLiteral("S1"), QLatin1String(s1)}, {QStringLiteral("S3"), QLatin1String(s3)},
                    {QStringLiteral("S2"), QStringLiteral("PERIFÉRICOS")}});
    };
    add("000001", "2", "2", "SIM", "SIM");
    add("000002", "-1", "0", "NÃO", "SIM");
    add("000003", "0", "1", "SIM", "NÃO");
    add("000004", "5", "1", "NÃO", "NÃO");
    addProduct(QStringLiteral("000005"), QStringLiteral("VAZIO"));  // written by a quick insert: no numbers at all

    ESTOQUE form;
    struct Case {
        QPushButton *button;
        QStringList codes;
    };
    // Command34 takes stocks above zero and Command35 those at zero, where a missing stock counts
    // as zero. Command33 takes stocks below the minimum: -1 < 0 and 0 < 1 are listed, 2 against a
    // minimum of 2 is not. Command38 takes S1 = SIM. Product 000001, which Command18 lists, is the
    // one with both S1 and S3 at SIM.
    const QList<Case> cases{
        {form.Command36, {"000001", "000002", "000003", "000004", "000005"}},
        {form.Command34, {"000001", "000004"}},
        {form.Command35, {"000003", "000005"}},
        {form.Command33, {"000002", "000003"}},
        {form.Command38, {"000001", "000003"}},
        {form.Command18, {"000001"}},
    };
    for (const Case &c : cases) {
        c.button->click();
        EXPECT_EQ(Grids::column(form.Grid13, 1), c.codes) << c.button->objectName().toStdString();
    }

    form.Command34->click();
    // The stocks listed are 2 and 5, so the totals are 7 pieces, 7 x 0,50 = 3,50 at cost and 7 x
    // 2,00 = 14,00 at the price.
    EXPECT_EQ(form.tn1->text(), QStringLiteral("7"));
    EXPECT_EQ(form.tn2->text(), QStringLiteral("3,50"));
    EXPECT_EQ(form.tn3->text(), QStringLiteral("14,00"));
    EXPECT_EQ(Grids::column(form.Grid13, 3), (QStringList{QStringLiteral(",50"), QStringLiteral(",50")}));
    EXPECT_EQ(Grids::column(form.Grid13, 4), (QStringList{QStringLiteral("2,00"), QStringLiteral("2,00")}));

    // A blank category does nothing at all; a chosen one lists its products.
    form.Combo2->setEditText(QString());
    form.Command32->click();
    // Still the two rows of the Command34 list.
    EXPECT_EQ(form.Grid13->rowCount(), 2);
    form.Combo2->setEditText(QStringLiteral("PERIFÉRICOS"));
    form.Command32->click();
    // Product 000005 has no category and is left out.
    EXPECT_EQ(form.Grid13->rowCount(), 4);

    // A double-click loads the product on the first tab.
    form.Grid13->setCurrentCell(2, 1);
    Q_EMIT form.Grid13->cellDoubleClicked(2, 1);
    EXPECT_EQ(form.SSTab1->currentIndex(), 0);
    EXPECT_EQ(form.E1->currentText(), QStringLiteral("000003"));
    EXPECT_EQ(form.E5->currentText(), QStringLiteral("P000003"));
}

TEST_F(ESTOQUETest, ChosenPhotoIsStoredUnderTheProductCode)
{
    ESTOQUE form;
    form.E1->setEditText(QStringLiteral("000007"));
    const QString fotos = QDir(folder()).filePath(QStringLiteral("fotos"));

    // Exactly the limit is accepted, one byte more refused.
    dialogs->answerFile(writeImage(QStringLiteral("big.jpg"), 1000001));
    // The refusal opens a message box, so its answer is queued along with the chosen file.
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command42->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Atenção a foto não pode ser maior que 1 mb, verifique."));
    // A refused photo leaves no name in the box and no copy in the folder.
    EXPECT_EQ(form.f2->text(), QString());
    EXPECT_FALSE(QFile::exists(QDir(fotos).filePath(QStringLiteral("000007_2.jpg"))));
    // The limit is 1000000 bytes, not 1048576. No answer is queued, because an accepted photo
    // opens no message.
    dialogs->answerFile(writeImage(QStringLiteral("limit.jpg"), 1000000));
    form.Command42->click();
    EXPECT_EQ(form.f2->text(), QStringLiteral("000007_2.jpg"));
    // The copy has the full size even though the bytes are no picture, so the photo is copied and
    // not written anew.
    EXPECT_EQ(QFileInfo(QDir(fotos).filePath(QStringLiteral("000007_2.jpg"))).size(), 1000000);

    // A real picture is shown; another product's photo of the same bare name is not touched.
    QDir().mkpath(fotos);
    QFile other(QDir(fotos).filePath(QStringLiteral("000001_1.jpg")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("outro produto");
    other.close();
    // The picked file has the same name as the other product's photo, but lies outside the photo
    // folder.
    const QString picture = writeImage(QStringLiteral("000001_1.jpg"));
    dialogs->answerFile(picture);
    form.Command20->click();
    // The stored name is made of the product's code and the number of the photo, not of the name
    // of the picked file.
    EXPECT_EQ(form.F1->text(), QStringLiteral("000007_1.jpg"));
    EXPECT_FALSE(form.IMG1->pixmap().isNull());
    QFile check(other.fileName());
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("outro produto"));

    // Cancelling leaves the name box empty; removing keeps the file.
    dialogs->answerFile(QString());
    form.Command20->click();
    EXPECT_EQ(form.F1->text(), QString());
    form.Command46->click();
    EXPECT_EQ(form.f2->text(), QString());
    // Removing a photo clears the name on the form; the copy in the folder stays.
    EXPECT_TRUE(QFile::exists(QDir(fotos).filePath(QStringLiteral("000007_2.jpg"))));
}

TEST_F(ESTOQUETest, APhotoWaitsForTheProductCode)
{
    ESTOQUE form;
    form.F1->setText(QStringLiteral("000009_1.jpg"));
    // Blanks alone count as no code.
    form.E1->setEditText(QStringLiteral("  "));
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command20->click();  // no file dialog: the code comes first
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Informe o código do produto antes de buscar a foto.")});
    // The name that was in the box survives the refusal, unlike after a cancelled file dialog.
    EXPECT_EQ(form.F1->text(), QStringLiteral("000009_1.jpg"));
    // This is the name a photo would get from an empty code.
    EXPECT_FALSE(QFile::exists(QDir(folder()).filePath(QStringLiteral("fotos/_1.jpg"))));
    // ProductPhotos refuses an empty code itself, so the rule holds for callers other than the
    // form's button too.
    EXPECT_EQ(ProductPhotos::store(writeImage(QStringLiteral("a.png")), QString(), 1).outcome,
              ProductPhotos::Chosen::Outcome::NoCode);
}

TEST_F(ESTOQUETest, TypedCodeNeverLeadsAPhotoOutsideTheFolder)
{
    ESTOQUE form;
    form.E1->setEditText(QStringLiteral("../../x"));
    dialogs->answerFile(writeImage(QStringLiteral("a.png")));
    form.Command20->click();
    // The slashes of the code become underscores, so "../../x" turns into the plain file name
    // ".._.._x" with "_1.jpg" added.
    EXPECT_EQ(form.F1->text(), QStringLiteral(".._.._x_1.jpg"));
    EXPECT_TRUE(QFile::exists(QDir(folder()).filePath(QStringLiteral("fotos/.._.._x_1.jpg"))));
    // On the way back to a path only the last part of the name counts, whatever folders stand
    // before it.
    EXPECT_EQ(ProductPhotos::pathOf(QStringLiteral("../../etc/passwd")),
              QDir(folder()).filePath(QStringLiteral("fotos/passwd")));
}

TEST_F(ESTOQUETest, PhotoButtonsHandTheNamesToTheWebShop)
{
    // The transfer mode handed to the upload below comes from this row.
    insert(QStringLiteral("A2_A2"), {{QStringLiteral("A8"), QStringLiteral("FTP")}});
    QStringList sent;
    QStringList uploaded;
    QString mode;
    // The hooks are shared by the whole program and capture local variables by reference, so they
    // must be cleared before this test returns.
    WebShopHooks::setSendPhoto([&sent](const QString &name) { sent << name; });
    WebShopHooks::setUploadPhotos([&](const QStringList &names, const QString &transfer) {
        uploaded = names;
        mode = transfer;
    });
    {
        ESTOQUE form;
        dialogs->answer(Dialogs::Answer::Ok);
        form.Command15->click();
        // With no photo name in the box there is nothing to send, and the hook is not called.
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Primeiro busque a imagem."));
        form.f2->setText(QStringLiteral("000001_2.jpg"));
        form.Command15->click();
        EXPECT_EQ(sent, QStringList{QStringLiteral("000001_2.jpg")});
        form.Command17->click();
        // The four names go out in the order of the photos, with empty strings for the missing
        // ones, so a position tells which photo it is.
        EXPECT_EQ(uploaded, (QStringList{QString(), QStringLiteral("000001_2.jpg"), QString(), QString()}));
        EXPECT_EQ(mode, QStringLiteral("FTP"));
    }
    // Without hooks a form built from here on has these buttons disabled. The form above is
    // already gone, so the new one shows the state it gets when built.
    WebShopHooks::clear();
    ESTOQUE plain;
    EXPECT_FALSE(plain.Command17->isEnabled());
    EXPECT_FALSE(plain.Command4->isEnabled());
}

TEST_F(ESTOQUETest, CompositionLinesNeedAUnitAndAddUpInTheTotal)
{
    addProduct(QStringLiteral("000005"), QStringLiteral("PLACA MÃE"), {{QStringLiteral("E6"), QStringLiteral("UN")},
                                                                       {QStringLiteral("E8"), QStringLiteral("250,5")}});
    ESTOQUE form;
    type(form.C3, QStringLiteral("000005"));
    EXPECT_EQ(form.C4->currentText(), QStringLiteral("PLACA MÃE"));
    EXPECT_EQ(form.C2->currentText(), QStringLiteral("UN"));
    EXPECT_EQ(form.VC->value(), amount("250,5"));
    EXPECT_EQ(form.VC->text(), QStringLiteral("250,50"));
    // Cleared on purpose; the line added next has to show 1.
    form.C1->clear();  // a blank quantity counts one
    form.Command29->click();
    EXPECT_EQ(form.Grid3->rowCount(), 1);
    EXPECT_EQ(form.Grid3->item(0, 3)->text(), QStringLiteral("1"));
    // 1 x 250,50.
    EXPECT_EQ(form.Grid3->item(0, 6)->text(), QStringLiteral("250,50"));
    // The quantity shows three decimals.
    EXPECT_EQ(form.C1->text(), QStringLiteral("0,000"));
    EXPECT_EQ(form.VC->text(), QStringLiteral("0,00"));

    type(form.C4, QStringLiteral("PLACA MÃE"));
    EXPECT_EQ(form.C3->currentText(), QStringLiteral("000005"));
    form.C1->setText(QStringLiteral("2"));
    form.Command29->click();
    // 250,50 + 2 x 250,50 = 751,50.
    EXPECT_EQ(form.TG->text(), QStringLiteral("751,50"));

    // Without a unit nothing is added, and the boxes are cleared all the same.
    form.XF->setEditText(QStringLiteral("FORN"));
    form.C3->setEditText(QStringLiteral("X"));
    form.VC->setText(QStringLiteral("10"));
    form.C2->setEditText(QString());
    form.Command29->click();
    // The unit is blank, so the two lines from before are still the only ones.
    EXPECT_EQ(form.Grid3->rowCount(), 2);
    EXPECT_EQ(form.XF->currentText(), QString());
    EXPECT_EQ(form.C3->currentText(), QString());

    // A double-click removes a line and its total.
    form.Grid3->setCurrentCell(1, 0);
    Q_EMIT form.Grid3->cellDoubleClicked(1, 0);
    // The line of 501,00 has gone, and 751,50 - 501,00 = 250,50 remains.
    EXPECT_EQ(form.TG->text(), QStringLiteral("250,50"));
    Q_EMIT form.Grid3->cellDoubleClicked(0, 0);
    EXPECT_EQ(form.Grid3->rowCount(), 0);
    EXPECT_EQ(form.TG->text(), QStringLiteral("0,00"));
}

TEST_F(ESTOQUETest, CompositionLinesAreStoredAsTheGridShowsThem)
{
    ESTOQUE form;
    form.E5->setEditText(QStringLiteral("PC MONTADO"));
    // 0,33 x 1,5 = 0,495 and 1.234,50 x 0,125 = 154,3125: the lines show, add up
    // and store 0,50 and 154,31; a value typed 0,335 is written 0,34.
    const struct {
        const char *quantity, *value;
    } lines[] = {{"1,5", "0,33"}, {"0,125", "1234,5"}, {"1", "0,335"}};
    for (const auto &line : lines) {
        // A line without a unit is not added, and adding a line clears the boxes, so the unit is
        // set again each time.
        form.C2->setEditText(QStringLiteral("UN"));
        form.C1->setText(QLatin1String(line.quantity));
        form.VC->setText(QLatin1String(line.value));
        form.Command29->click();
    }
    EXPECT_EQ(Grids::column(form.Grid3, 6), (QStringList{QStringLiteral("0,50"), QStringLiteral("154,31"), QStringLiteral("0,34")}));
    // The sum of the rounded lines: 0,50 + 154,31 + 0,34. Adding the exact products would give
    // 155,1425 and show 155,14, a total that does not match the lines above it.
    EXPECT_EQ(form.TG->text(), QStringLiteral("155,15"));
    save(form);
    QStringList stored;
    // Ordering by rowid brings the rows back in the order they were inserted, to match the order
    // of the lines.
    for (RecordSet rs = db().query(QStringLiteral("SELECT VC, VC1 FROM PRIMA_PRIMA ORDER BY rowid")); !rs.eof(); rs.moveNext())
        stored << rs.money(QStringLiteral("VC")).format() + QLatin1Char(' ') + rs.money(QStringLiteral("VC1")).format();
    // The value typed as 0,335 is itself stored rounded, as 0,34.
    EXPECT_EQ(stored, (QStringList{QStringLiteral("0,33 0,50"), QStringLiteral("1.234,50 154,31"), QStringLiteral("0,34 0,34")}));
}

TEST_F(ESTOQUETest, SiteLinesAreAddedRemovedAndSavedWithTheProduct)
{
    ESTOQUE form;
    form.E5->setEditText(QStringLiteral("NOTEBOOK"));
    // The blank text in the middle must not become a line.
    for (const QString &line : {QStringLiteral("Tela 15"), QString(), QStringLiteral("SSD 512")}) {
        form.Combo1->setEditText(line);
        form.Command28->click();
    }
    EXPECT_EQ(Grids::column(form.Grid5, 0), (QStringList{QStringLiteral("Tela 15"), QStringLiteral("SSD 512")}));
    form.DD2->setText(QStringLiteral("3 dias"));
    form.Command24->click();
    form.DD2->setText(QStringLiteral("sob consulta"));
    form.Command24->click();
    // A single click on a delivery line removes it.
    form.Grid2->setCurrentCell(0, 0);
    Q_EMIT form.Grid2->cellClicked(0, 0);
    // The line that was first has gone and the second one has taken its place.
    EXPECT_EQ(Grids::column(form.Grid2, 0), QStringList{QStringLiteral("sob consulta")});
    save(form);
    // The table was empty, so the product was saved under the first code, and its lines carry that
    // code.
    EXPECT_EQ(count(QStringLiteral("G5A_G5A"), QStringLiteral("CODIGO='000001'")), 2);
    EXPECT_EQ(count(QStringLiteral("G5B_G5A"), QStringLiteral("CODIGO='000001'")), 1);

    // Lines added and not saved disappear when another product is loaded.
    form.Combo1->setEditText(QStringLiteral("rascunho"));
    form.Command28->click();
    form.Command3->click();
    EXPECT_EQ(form.Grid5->rowCount(), 0);
    type(form.E1, QStringLiteral("000001"));
    // The two saved lines are back; the draft was never written.
    EXPECT_EQ(form.Grid5->rowCount(), 2);
}

TEST_F(ESTOQUETest, SupplierQuotesAreStoredAndDeletedAtOnce)
{
    insert(QStringLiteral("FORNEx_CLI"), {{QStringLiteral("a1"), QStringLiteral("000001")}, {QStringLiteral("a2"), QStringLiteral("DISTRIB")},
                                          {QStringLiteral("A5"), QStringLiteral("(11) 3333-4444")}});
    addProduct(QStringLiteral("000001"), QStringLiteral("HD"));
    ESTOQUE form;
    // The supplier list is checked after the box has been opened, as a user opens it.
    openList(form.P5);
    EXPECT_EQ(form.P5->count(), 1);
    type(form.E1, QStringLiteral("000001"));

    form.P5->setEditText(QString());
    // No answer is queued for this click, since without a supplier the question must not come up.
    form.Command14->click();  // no supplier: nothing asked
    type(form.P5, QStringLiteral("DISTRIB"));
    // Leaving the box brings the telephone of the supplier it names.
    EXPECT_EQ(form.P6->text(), QStringLiteral("(11) 3333-4444"));
    form.P8->setText(QStringLiteral("199,9"));
    dialogs->answer(Dialogs::Answer::No);
    form.Command14->click();
    EXPECT_EQ(count(QStringLiteral("FORNE_forne")), 0);
    // After the No the boxes have kept their text, so the same quote can be confirmed without
    // typing it again.
    dialogs->answer(Dialogs::Answer::Yes);
    form.Command14->click();
    // The question is still the last message, so no notice follows a stored quote.
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Confirma lançamento?"));
    ASSERT_EQ(form.Grid1->rowCount(), 1);
    EXPECT_EQ(form.Grid1->item(0, 0)->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(form.Grid1->item(0, 4)->text(), QStringLiteral("199,90"));
    // The last column holds the key of the stored quote, padded to seven digits.
    EXPECT_EQ(form.Grid1->item(0, 7)->text(), QStringLiteral("0000001"));
    EXPECT_EQ(form.P8->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form.P5->currentText(), QString());
    // The quote is in its table already, although the product itself has not been saved again.
    EXPECT_EQ(count(QStringLiteral("FORNE_forne"), QStringLiteral("COD='000001' AND PRODUTO='HD' AND VALOR=199.9")), 1);

    // Deletes the quote from the grid and the table at once; no answer is queued, because nothing
    // is asked.
    Q_EMIT form.Grid1->cellDoubleClicked(0, 0);
    EXPECT_EQ(form.Grid1->rowCount(), 0);
    EXPECT_EQ(count(QStringLiteral("FORNE_forne")), 0);
}

TEST_F(ESTOQUETest, ListsBehindTheDropDowns)
{
    insert(QStringLiteral("C12_A1"), {{QStringLiteral("A1"), QStringLiteral("UN")}});
    insert(QStringLiteral("C13_A1"), {{QStringLiteral("A1"), QStringLiteral("ACME")}});
    // INFORMÁTICA comes twice, once without a subcategory. The category must be listed once, and
    // the blank subcategory left out.
    for (const auto &[category, sub] : QList<QPair<QString, QString>>{{QStringLiteral("INFORMÁTICA"), QString()},
                                                                      {QStringLiteral("INFORMÁTICA"), QStringLiteral("MOUSES")},
                                                                      {QStringLiteral("GAMES"), QStringLiteral("CONSOLES")}})
        insert(QStringLiteral("G5E_G5D"), {{QStringLiteral("A1"), category}, {QStringLiteral("A2"), sub}});
    insert(QStringLiteral("tr_tr"), {{QStringLiteral("tr"), QStringLiteral("SEM CÓDIGO")}});
    ESTOQUE form;
    EXPECT_EQ(form.E6->itemText(0), QStringLiteral("UN"));
    EXPECT_EQ(form.C2->itemText(0), QStringLiteral("UN"));
    EXPECT_EQ(form.E7->itemText(0), QStringLiteral("ACME"));
    EXPECT_EQ(form.S2->count(), 2);
    // GAMES was inserted last but stands first, so the categories are sorted.
    EXPECT_EQ(form.Combo2->itemText(0), QStringLiteral("GAMES"));
    // The subcategories wait until a category has been chosen.
    EXPECT_EQ(form.E26->count(), 0);
    EXPECT_EQ(form.trMode->currentText(), QStringLiteral("SEM CÓDIGO"));

    type(form.S2, QStringLiteral("INFORMÁTICA"));
    ASSERT_EQ(form.E26->count(), 1);
    EXPECT_EQ(form.E26->itemText(0), QStringLiteral("MOUSES"));

    form.trMode->setEditText(QStringLiteral("CÓDIGO AUTOMÁTICO"));
    form.Command1->click();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT tr FROM tr_tr")).toString(), QStringLiteral("CÓDIGO AUTOMÁTICO"));
    // The stored mode was replaced, not joined by a second row.
    EXPECT_EQ(count(QStringLiteral("tr_tr")), 1);

    // The legends of the tax fields.
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command48->click();
    EXPECT_TRUE(dialogs->lastMessage().contains(QStringLiteral("T - Tributado pelo ICMS.")));
    form.Command19->click();
    // The test shell records the request, so the address to be opened can be checked by its kind.
    ASSERT_EQ(shell->calls.size(), 1);
    EXPECT_EQ(shell->calls[0].what, QStringLiteral("url"));
}

TEST_F(ESTOQUETest, ReportsButtonOpensTheReportMenuModally)
{
    ESTOQUE form;
    QString opened;
    // Set before the click, because the click returns only when the modal dialog has closed.
    onModal([&opened](QDialog &dialog) { opened = dialog.objectName(); });
    form.Command23->click();
    EXPECT_EQ(opened, QStringLiteral("IMPEESTO"));
}

TEST_F(ESTOQUETest, RegisteredUnderItsNameOnce)
{
    // Registration comes before opening, since Screens finds a screen by its registered name.
    registerProductScreens();
    Session::current().granted << QStringLiteral("Cadastro de produtos");
    QWidget *first = Screens::open(QStringLiteral("ESTOQUE"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), QStringLiteral("ESTOQUE"));
    // A second request gives back the same window, so a product is not edited in two copies of the
    // form.
    EXPECT_EQ(Screens::open(QStringLiteral("ESTOQUE")), first);
    for (const char *name : {"TABELADEPRECO", "TABELADEPRECO1", "TABELADEPRECO2", "ospes"})
        EXPECT_TRUE(Screens::isRegistered(QLatin1String(name))) << name;
}

} // namespace
