/*
 * Drives the service order closing form, and the mail form beside it, as a user would: typing,
 * moving the focus, clicking buttons and choosing in the dialogs that open, then reading the
 * fields back. The fixture stores one product, registers the closing screens and takes the form
 * from Forms. A chosen product reaches the form through LineEntryTargets, and other screens open
 * by key through Screens, so a test can register a widget of its own under a key. These registries
 * are shared between tests and are emptied after each one.
 */
#include "core/CompanyRecord.h"
#include "core/Forms.h"
#include "core/ListEditor.h"
#include "core/Screens.h"
#include "platform/Settings.h"
#include "products/LineEntry.h"
#include "service/ClosingPrintForms.h"
#include "service/Fechaos.h"
#include "service/ServiceClosingScreens.h"
#include "service/ServiceOrderSearch.h"
#include "ServiceFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

class ClosingEntryTest : public ServiceTest {
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        // The field checks lean on this row: CODIGO, E5 and E6 come back as the code in T7, the
        // description in T8 and the unit in T9.
        insert(QStringLiteral("Esto_ESTO"), {{QStringLiteral("CODIGO"), QStringLiteral("000001")}, {QStringLiteral("E5"), QStringLiteral("TELA")},
                                             {QStringLiteral("E6"), QStringLiteral("UN")}, {QStringLiteral("E22"), QStringLiteral("10")},
                                             {QStringLiteral("E23"), QStringLiteral("REAL")}});
        registerServiceClosingScreens();
        form = Forms::get<Fechaos>();
    }
    // The form and the registries go before the base fixture is taken down. Clearing Screens also
    // drops factories that captured locals of a finished test by reference.
    void TearDown() override
    {
        Forms::unloadAll();
        Screens::clear();
        LineEntryTargets::clear();
        ServiceTest::TearDown();
    }
    QLineEdit *box(const char *name) { return form->box(QLatin1String(name)); }
    QComboBox *combo(const char *name) { return form->combo(QLatin1String(name)); }
    // Sends the event straight to the widget, so the focus handler runs at once even though the
    // window is neither shown nor active.
    void focusIn(QWidget *w)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w, &in);
    }
    Fechaos *form = nullptr;
};

TEST_F(ClosingEntryTest, AChosenProductComesBackIntoThePartFields)
{
    LineEntry entry;
    entry.code = QStringLiteral("000001");
    entry.description = QStringLiteral("TELA");
    entry.unitPrice = Money::fromCents(1000);
    entry.focus = LineEntry::Focus::Quantity;
    ASSERT_TRUE(LineEntryTargets::deliver(QStringLiteral("Fechaos"), entry));
    EXPECT_EQ(combo("T7")->currentText(), QStringLiteral("000001"));
    EXPECT_EQ(combo("T8")->currentText(), QStringLiteral("TELA"));
    EXPECT_EQ(form->T11->value(), Money::fromCents(1000));
    // Delivery also turns the form to its second tab; the index counts from zero.
    EXPECT_EQ(form->SSTab1->currentIndex(), 1);
}

TEST_F(ClosingEntryTest, ASerialFromTheStockMovementsFindsItsProduct)
{
    // The serial is matched with A11 of the movement, whose A6 gives the product code; the
    // description and unit then come from the product row.
    insert(QStringLiteral("Movi_MOVI"), {{QStringLiteral("A6"), QStringLiteral("000001")}, {QStringLiteral("A11"), QStringLiteral("SX1")}});
    box("SERI")->setText(QStringLiteral("SX1"));
    // setText() does not emit editingFinished, so the signal that starts the lookup is emitted by
    // hand.
    Q_EMIT box("SERI")->editingFinished();
    EXPECT_EQ(combo("T7")->currentText(), QStringLiteral("000001"));
    EXPECT_EQ(combo("T8")->currentText(), QStringLiteral("TELA"));
    EXPECT_EQ(box("T9")->text(), QStringLiteral("UN"));

    // An unknown serial changes nothing.
    combo("T7")->setCurrentText({});
    box("SERI")->setText(QStringLiteral("NONE"));
    Q_EMIT box("SERI")->editingFinished();
    EXPECT_EQ(combo("T7")->currentText(), QString());
}

TEST_F(ClosingEntryTest, EntryDefaultsAndFilters)
{
    // Starting from 7,00 shows that focus replaces a value already there, not just an empty one.
    // The quantity then holds 100 cents and is shown as 1, without decimals.
    form->T6->setValue(Money::fromCents(700));
    focusIn(form->T6);
    EXPECT_EQ(form->T6->value(), Money::fromCents(100));
    EXPECT_EQ(form->T6->text(), QStringLiteral("1"));
    box("SS3")->clear();
    focusIn(box("SS3"));
    EXPECT_EQ(box("SS3")->text(), QStringLiteral("01"));
    // The first tab is selected beforehand so that the switch made by focusing T1 can be seen.
    form->SSTab1->setCurrentIndex(0);
    focusIn(box("T1"));
    EXPECT_EQ(form->SSTab1->currentIndex(), 1);

    for (const char *name : {"CODIGO", "T17"}) {
        box(name)->clear();
        // Typed key by key, because setText() would bypass a validator or a key filter.
        QTest::keyClicks(box(name), QStringLiteral("4a2-"));
        EXPECT_EQ(box(name)->text(), QStringLiteral("42")) << name;
    }
}

TEST_F(ClosingEntryTest, ButtonsOpenTheSearchTheProductsAndThePositions)
{
    order(QStringLiteral("00042"), QStringLiteral("ANA"));
    // The handler is set before the click because the dialog has been opened and answered by the
    // time click() returns. A failed ASSERT inside it leaves only the lambda, not the test.
    onModal([](QDialog &d) {
        auto *search = qobject_cast<bos *>(&d);
        ASSERT_NE(search, nullptr);
        search->O1->setText(QStringLiteral("ANA"));
        ASSERT_GT(search->DBGrid1->rowCount(), 0);
        Q_EMIT search->DBGrid1->cellDoubleClicked(0, 1);
    });
    form->Command2->click();
    EXPECT_EQ(box("CODIGO")->text(), QStringLiteral("00042"));

    bool positions = false;
    onModal([&](QDialog &d) { positions = qobject_cast<C6 *>(&d) != nullptr; });
    form->Image3->click();
    EXPECT_TRUE(positions);

    bool products = false;
    // A plain QDialog is registered under this key, so the handler below only notes that a dialog
    // opened and does not check its type.
    Screens::registerScreen(QStringLiteral("ospes"), [] { return new QDialog; });
    onModal([&](QDialog &) { products = true; });
    form->Command19->click();
    EXPECT_TRUE(products);
}

TEST_F(ClosingEntryTest, F12AnywhereOpensThePriceList)
{
    QWidget *priceList = nullptr;
    // The pointer stays null unless the factory runs, which is how the test knows that F12 opened
    // the screen. The test deletes the widget itself.
    Screens::registerScreen(QStringLiteral("TABELADEPRECO"), [&] { return priceList = new QWidget; });
    static_cast<QWidget *>(form)->show();
    QApplication::setActiveWindow(form);
    box("T19")->setFocus();
    QTest::keyClick(box("T19"), Qt::Key_F12);
    ASSERT_NE(priceList, nullptr);
    EXPECT_TRUE(priceList->isVisible());
    delete priceList;
}

TEST_F(ClosingEntryTest, EmailButtonStartsTheMailClient)
{
    Settings::setValue(QStringLiteral("Mail/Client"), QStringLiteral("/usr/bin/mailer"));
    OSEMAIL mail;
    // The client path comes from the settings, and the start is recorded in shell->calls, where
    // the target and the minimized flag are read back.
    mail.Command9->click();
    ASSERT_FALSE(shell->calls.isEmpty());
    EXPECT_EQ(shell->calls.last().target, QStringLiteral("/usr/bin/mailer"));
    EXPECT_TRUE(shell->calls.last().minimized);
}

} // namespace
