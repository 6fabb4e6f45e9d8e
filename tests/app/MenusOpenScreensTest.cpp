#include "app/ScreensFixture.h"
#include "core/Forms.h"
#include "core/INICIO.h"
#include "core/Screens.h"
#include "core/Session.h"

#include <QAction>
#include <QApplication>

namespace {
class MenusOpenScreensTest : public ScreensTest {};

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

TEST_F(MenusOpenScreensTest, every_registered_screen_loads_on_an_empty_database)
{
    // Each screen is loaded as the menus would load it: no crash, no message, no
    // statement naming a table or column the database lacks.
    Session::current().user = QStringLiteral("ADMIN");
    // Screens whose loading speaks by design.
    const QHash<QString, QString> spoken = {{QStringLiteral("msn"), QStringLiteral("Aguarde alguns segundos para conectar.")}};
    const QStringList names = Screens::names();
    EXPECT_GE(names.size(), 40);
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        if (spoken.contains(name)) dialogs->answer(Dialogs::Answer::Ok);
        QWidget *screen = nullptr;
        EXPECT_NO_THROW(screen = Screens::get(name));
        EXPECT_NE(screen, nullptr);
    }
    EXPECT_EQ(dialogs->messages(), QStringList(spoken.values()));
    EXPECT_EQ(quitCalls, 0);
}
} // namespace
