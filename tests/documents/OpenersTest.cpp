/*
 * Covers the two ways in which other windows reach the documents subsystem: an order handing its
 * total and customer to the duplicata form, and the menu button that leads to the boleto. The
 * registry behind Screens is refilled for every test, and the opened windows are then looked up
 * through Forms or Screens rather than returned by the opener. Session holds the granted rights,
 * which the tests set before opening.
 */
#include "core/AmountInWords.h"
#include "core/CoreScreens.h"
#include "core/Forms.h"
#include "core/MenuEntries.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "documents/DUPLI.h"
#include "documents/DocumentScreens.h"
#include "orders/DuplicataHandOff.h"
#include "support/Fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Windows of the documents subsystem that other places open.
class OpenersTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Screens is reached through static calls, so registrations outlive a test object;
        // emptying it first keeps those of an earlier test out of this one.
        Screens::clear();
        registerDocumentScreens();
    }
    void TearDown() override
    {
        Screens::clear();
        AppTest::TearDown();
    }
    static void leave(QWidget *w)
    {
        // Sent straight to the widget, so the focus-out handling has finished when this returns
        // and the window needs no real keyboard focus.
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(OpenersTest, TheOrderHandsItsTotalAndCustomerToTheDuplicata)
{
    insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")},
                                         {QStringLiteral("A1"), QStringLiteral("MARIA DA SILVA")},
                                         {QStringLiteral("A9"), QStringLiteral("RUA B, 5")},
                                         {QStringLiteral("A11"), QStringLiteral("CENTRO")}});
    Session::current().granted << QStringLiteral("Duplicata");
    DuplicataHandOff::show({Money::fromCents(125000), QStringLiteral("MARIA DA SILVA")});
    DUPLI *form = Forms::find<DUPLI>();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isModal());
    EXPECT_EQ(form->A4->value(), Money::fromCents(125000));
    EXPECT_EQ(form->A9->currentText(), QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(form->A1->text(), QStringLiteral("00001"));  // the form's own suggestion
    // The words and the drawee block follow when the user passes the boxes.
    EXPECT_EQ(form->A16->text(), QString());
    EXPECT_EQ(form->A10->text(), QString());
    leave(form->A4);
    EXPECT_EQ(form->A16->text(), QStringLiteral("(") + AmountInWords(QStringLiteral("1250.00")) + QStringLiteral("')"));
    leave(form->A9);
    // Columns A9 and A11 of the customer row, joined by four spaces.
    EXPECT_EQ(form->A10->text(), QStringLiteral("RUA B, 5    CENTRO"));
}

TEST_F(OpenersTest, TheBoletoOpenerIsBuiltButKeptHidden)
{
    registerCoreScreens();
    QWidget *menu = Screens::open(QStringLiteral("OPERA2"));
    auto *boleto = menu->findChild<QPushButton *>(QStringLiteral("Command8"));
    ASSERT_TRUE(boleto);
    EXPECT_EQ(boleto->text().trimmed(), QStringLiteral("07> Boleto bancário"));
    EXPECT_FALSE(boleto->isVisible());
    // A child widget counts as visible when its window is shown too, so this neighbour proves that
    // the menu is on screen and that Command8 itself is hidden.
    EXPECT_TRUE(menu->findChild<QPushButton *>(QStringLiteral("Command9"))->isVisible());

    const MenuEntries::Entry *entry = MenuEntries::find(QStringLiteral("OPERA2"), QStringLiteral("Command8"));
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->hidden);
    EXPECT_FALSE(MenuEntries::run(*entry));  // without "Boleto bancário"
    EXPECT_FALSE(Screens::get(QStringLiteral("BLOQUETO"))->isVisible());
    // Assignment replaces the whole list of rights, so this one alone lets the entry run.
    Session::current().granted = {QStringLiteral("Boleto bancário")};
    EXPECT_TRUE(MenuEntries::run(*entry));
    EXPECT_TRUE(Screens::get(QStringLiteral("BLOQUETO"))->isVisible());
}
} // namespace
