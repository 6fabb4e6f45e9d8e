/*
 * Checks that a screen's permission guards the ways to reach it: opening it by name, handing a web
 * sale to the order form, and the menu entries that point to it. Each test fills the session's
 * granted list by hand, takes the route and looks at the windows that came up. The session, the
 * web-sales target and the open forms are global state, so the fixture sets the user before a test
 * and clears the target after it.
 */
#include "app/ScreensFixture.h"
#include "core/Forms.h"
#include "core/MenuEntries.h"
#include "core/Screens.h"
#include "core/Session.h"
#include "orders/Pedido.h"
#include "webshop/WebSales.h"

#include <QApplication>
#include <QComboBox>

namespace {

class ScreenPermissionsTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        Session::current().user = QStringLiteral("ANA");
    }
    void TearDown() override
    {
        // Pending events run first, while the screens are still registered; the base class clears
        // them last.
        QApplication::processEvents();
        WebSales::setTarget(nullptr);
        ScreensTest::TearDown();
    }
    static QStringList visibleWindows()
    {
        QStringList names;
        // Qt lists hidden top-level windows too, so visibility is checked for each.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible()) names << w->objectName();
        return names;
    }
};

TEST_F(ScreenPermissionsTest, AWebSaleOpensTheOrderFormOnlyForAUserWithSalesOrders)
{
    WebSales::Draft draft;
    draft.customer = QStringLiteral("MARIA DA SILVA");
    draft.lines = {{1, QStringLiteral("000001"), QStringLiteral("MOUSE"), QStringLiteral("UN"), Money::fromCents(2500),
                    Money::fromCents(2500), {}, 0, {}}};
    // The second permission also concerns orders, yet it must not open the form.
    Session::current().granted = {QStringLiteral("Site"), QStringLiteral("Pedido apaga e estorno")};
    WebSales::target()(draft);
    EXPECT_EQ(Forms::find<Pedido>(), nullptr);  // not even filled behind the user's back
    EXPECT_TRUE(dialogs->boxes().isEmpty());

    Session::current().granted << QStringLiteral("Pedido de venda");
    WebSales::target()(draft);
    Pedido *order = Forms::find<Pedido>();
    ASSERT_NE(order, nullptr);
    EXPECT_TRUE(order->isVisible());
    EXPECT_EQ(order->A1->currentText(), QStringLiteral("MARIA DA SILVA"));
}

TEST_F(ScreenPermissionsTest, EveryRouteToAScreenNeedsTheScreensPermission)
{
    int guarded = 0;
    for (const QString &name : Screens::names()) {
        const QString permission = Screens::permission(name);
        if (permission.isEmpty()) continue;
        SCOPED_TRACE(name.toStdString());
        ++guarded;
        Session::current().granted = {QStringLiteral("Site")};
        // A screen guarded by Site itself is already allowed here, so the refusal cannot be tried
        // on it.
        if (permission != QLatin1String("Site")) {
            EXPECT_EQ(Screens::open(name), nullptr);
            EXPECT_FALSE(Screens::allowed(name));
            EXPECT_TRUE(visibleWindows().isEmpty()) << visibleWindows().join(' ').toStdString();
        }
        Session::current().granted << permission;
        EXPECT_TRUE(Screens::allowed(name));
        QWidget *screen = Screens::open(name);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->isVisible());
        // An open window left behind would fail the next round's check that none is visible.
        Forms::unloadAll();
    }
    // Without this floor the loop would pass even if it skipped every screen.
    EXPECT_GE(guarded, 35);
    EXPECT_TRUE(dialogs->boxes().isEmpty());

    // The menus name each screen's own permission, so they keep working as before.
    for (const MenuEntries::Entry &entry : MenuEntries::all())
        if (entry.action == MenuEntries::Action::Open)
            EXPECT_EQ(entry.permission, Screens::permission(entry.target)) << entry.window.toStdString() << " "
                                                                           << entry.control.toStdString();
}

} // namespace
