// The screens fixture on the real display: skipped where there is none, the
// administrator logged in, and every window handed to the test as the active
// one, as a user's click leaves it.
#pragma once

#include "app/ScreensFixture.h"
#include "display/RealDisplay.h"

#include <QTabWidget>

class DisplayScreensTest : public ScreensTest {
protected:
    void SetUp() override
    {
        if (!RealDisplay::available()) GTEST_SKIP() << "no real display (./test starts one)";
        ScreensTest::SetUp();
        logInAdministrator();
    }

    // The window shown, raised and active; nullptr stays nullptr.
    static QWidget *active(QWidget *window)
    {
        if (!window) return nullptr;
        window->show();
        window->raise();
        window->activateWindow();
        RealDisplay::waitFor([window] { return window->isActiveWindow(); });
        return window;
    }

    // Makes the control reachable: the tab pages that hold it become the current
    // ones. Whether it can then be used (shown and enabled).
    static bool bringIntoView(QWidget *control)
    {
        for (QWidget *w = control->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) {
                const int page = tabs->indexOf(w);
                if (page >= 0) tabs->setCurrentIndex(page);
            }
        QApplication::processEvents();
        return control->isVisible() && control->isEnabled();
    }
};
