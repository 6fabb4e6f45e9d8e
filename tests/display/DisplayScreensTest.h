// The screens fixture on the real display: skipped where there is none, the
// administrator logged in, and every window handed to the test as the active
// one, as a user's click leaves it.
#pragma once

#include "app/ScreensFixture.h"
#include "display/RealDisplay.h"

#include <QTabWidget>
#include <QTest>
#include <functional>

class DisplayScreensTest : public ScreensTest {
protected:
    void SetUp() override
    {
        if (!RealDisplay::available()) GTEST_SKIP() << "no real display (./test starts one)";
        ScreensTest::SetUp();
        logInAdministrator();
    }

    // The window shown, raised, active and settled on the display (its layout no
    // longer changing); nullptr stays nullptr.
    static QWidget *active(QWidget *window)
    {
        if (!window) return nullptr;
        window->show();
        // The display takes a window as the active one once it is on the screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window, 20000)) << window->objectName().toStdString() << " never shown";
        window->raise();
        RealDisplay::activate(window);
        EXPECT_TRUE(RealDisplay::waitFor([window] { return window->isActiveWindow(); }))
            << window->objectName().toStdString() << " never became the active window ";
        EXPECT_TRUE(RealDisplay::settle(window)) << window->objectName().toStdString() << " never settled";
        return window;
    }

public:
    // Runs `look` on the window as it stands and again on each page of every tab
    // control, each page settled on the display before it is looked at.
    static void onEverySettledPage(QWidget *window, const std::function<void()> &look)
    {
        ScreensTest::onEveryPage(window, [&] {
            EXPECT_TRUE(RealDisplay::settle(window)) << window->objectName().toStdString() << " never settled";
            look();
        });
    }

protected:
    // Makes the control reachable: the tab pages that hold it become the current
    // ones. Whether it can then be used (shown and enabled).
    static bool bringIntoView(QWidget *control)
    {
        for (QWidget *w = control->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) {
                const int page = tabs->indexOf(w);
                if (page >= 0) tabs->setCurrentIndex(page);
            }
        RealDisplay::settle(control->window());
        return control->isVisible() && control->isEnabled();
    }
};
