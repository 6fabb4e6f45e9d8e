#pragma once
// The fixture of the tests that open the program's screens as its menus do: every
// screen registered as at start-up, and taken off again at the end.

#include "support/Fixture.h"

#include "app/Startup.h"
#include "core/Screens.h"
#include "core/Session.h"

#include <QApplication>

class ScreensTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Screens::clear();
        Startup::registerScreens();
    }
    void TearDown() override
    {
        QApplication::processEvents();
        Screens::clear();
        AppTest::TearDown();
    }

    // Logs in the administrator, who holds every screen's permission.
    static void logInAdministrator()
    {
        Session::current().user = QStringLiteral("ADMIN");
        for (const QString &name : Screens::names())
            if (!Screens::permission(name).isEmpty()) Session::current().granted.append(Screens::permission(name));
    }
};
