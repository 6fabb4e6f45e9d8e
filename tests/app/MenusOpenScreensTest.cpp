#include "support/Fixture.h"

#include "app/Startup.h"
#include "core/Forms.h"
#include "core/INICIO.h"
#include "core/Screens.h"
#include "core/Session.h"

#include <QAction>
#include <QApplication>

namespace {
class MenusOpenScreensTest : public AppTest {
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
};

TEST_F(MenusOpenScreensTest, the_customers_entry_opens_the_customer_registry_for_its_holder_only)
{
    Session::current().granted = {QStringLiteral("Cadastro de clientes")};
    INICIO *main = Forms::get<INICIO>();
    main->show();
    main->findChild<QAction *>(QStringLiteral("hghg"))->trigger();  // 02-Caixa: not held
    main->findChild<QAction *>(QStringLiteral("ff"))->trigger();
    QWidget *customers = Screens::get(QStringLiteral("Cadastro"));
    ASSERT_NE(customers, nullptr);
    EXPECT_TRUE(customers->isVisible());
    EXPECT_TRUE(dialogs->boxes().isEmpty());
}
} // namespace
