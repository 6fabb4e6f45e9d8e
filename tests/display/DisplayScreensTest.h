// The screens fixture on the real display: skipped where there is none, the
// administrator logged in, and every window handed to the test as the active
// one, as a user's click leaves it.
#pragma once

#include "app/ScreensFixture.h"
#include "display/RealDisplay.h"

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
};
