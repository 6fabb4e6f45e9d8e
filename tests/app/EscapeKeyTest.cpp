// Esc on the forms that give it no role: the window stays, with what was typed.
#include "support/Fixture.h"

#include "app/Startup.h"
#include "core/Forms.h"
#include "core/Screens.h"
#include "core/Session.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {
class EscapeKeyTest : public AppTest {
protected:
    // The screens can only be opened by name once registerScreens has run, so it comes before the
    // body, and the user is set before a form loads.
    void SetUp() override
    {
        AppTest::SetUp();
        Screens::clear();
        Startup::registerScreens();
        Session::current().user = QStringLiteral("ADMIN");
    }
    void TearDown() override
    {
        // Forms go while the screens and the base fixture still stand; the base teardown runs
        // last.
        Forms::unloadAll();
        Screens::clear();
        AppTest::TearDown();
    }
};

TEST_F(EscapeKeyTest, EscNeitherClosesNorClearsTheDocumentForms)
{
    for (const char *name : {"Abreos", "Contas", "CAIXA", "Cadastro", "ESTOQUE", "FORNE"}) {
        SCOPED_TRACE(name);
        QWidget *screen = Screens::open(QLatin1String(name));
        ASSERT_NE(screen, nullptr);
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
        // The first box that takes typing gets some.
        QLineEdit *typed = nullptr;
        // A masked box is passed over, since a mask can refuse the 7 or add characters of its own.
        for (QLineEdit *box : screen->findChildren<QLineEdit *>())
            if (box->isVisible() && box->isEnabled() && !box->isReadOnly() && box->inputMask().isEmpty()) {
                typed = box;
                break;
            }
        ASSERT_NE(typed, nullptr);
        typed->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(typed, QStringLiteral("7"));
        // Read back rather than assumed to be "7": the box may have held text or laid out the
        // digit its own way.
        const QString before = typed->text();
        // Sent to whatever holds the focus now, because typing may have moved it away from the
        // box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(typed->text(), before);
        screen->hide();
    }
    // One check after the loop covers all six forms, as the count is not reset between them.
    EXPECT_EQ(quitCalls, 0);
}
} // namespace
