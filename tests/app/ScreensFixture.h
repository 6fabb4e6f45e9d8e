#pragma once
// The fixture of the tests that open the program's screens as its menus do: every
// screen registered as at start-up, and taken off again at the end.

#include "support/Fixture.h"

#include "app/Startup.h"
#include "core/Screens.h"
#include "core/Session.h"

#include <QApplication>
#include <QTabWidget>
#include <functional>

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

public:
    // Runs `look` on the window as it opens and again on each page of every tab control.
    static void onEveryPage(QWidget *window, const std::function<void()> &look)
    {
        look();
        const QList<QTabWidget *> tabs = window->findChildren<QTabWidget *>();
        for (QTabWidget *tab : tabs) {
            if (!tab->isVisible()) continue;
            const int shown = tab->currentIndex();
            for (int page = 0; page < tab->count(); ++page) {
                if (!tab->isTabEnabled(page) || page == shown) continue;
                tab->setCurrentIndex(page);
                QApplication::processEvents();
                look();
            }
            tab->setCurrentIndex(shown);
        }
    }

protected:
    // Logs in the administrator, who holds every screen's permission.
    static void logInAdministrator()
    {
        Session::current().user = QStringLiteral("ADMIN");
        for (const QString &name : Screens::names())
            if (!Screens::permission(name).isEmpty()) Session::current().granted.append(Screens::permission(name));
    }
};
