#include "app/Startup.h"

#include "core/CoreScreens.h"
#include "counter/CounterScreens.h"
#include "core/FirstRun.h"
#include "core/Forms.h"
#include "core/login.h"
#include "customers/CustomerScreens.h"
#include "data/Db.h"
#include "documents/DocumentScreens.h"
#include "platform/App.h"
#include "ledgers/LedgerScreens.h"
#include "orders/OrderScreens.h"
#include "platform/Dialogs.h"
#include "products/ProductScreens.h"
#include "products/SupplierScreens.h"
#include "quotes/QuoteScreens.h"
#include "service/CartridgeScreens.h"
#include "service/ServiceClosingScreens.h"
#include "service/ServiceOrderScreens.h"
#include "webshop/WebshopScreens.h"
#include "webshop/WebshopSeed.h"

#include <QApplication>

namespace Startup {
void registerScreens()
{
    registerCoreScreens();
    registerCustomerScreens();
    registerProductScreens();
    registerSupplierScreens();
    registerLedgerScreens();
    registerServiceOrderScreens();
    registerServiceClosingScreens();
    registerCartridgeScreens();
    registerCounterScreens();
    registerQuoteScreens();
    registerDocumentScreens();
    registerOrderScreens();
    registerWebshopScreens();
}

void showLogin() { Forms::get<login>()->show(); }

void openDatabase()
{
    Db::openMain();
    static bool closesOnQuit = false;
    if (closesOnQuit) return;
    closesOnQuit = true;
    App::onQuit(finish);
}

void finish() { Db::closeMain(); }

void endWithTheSystem()
{
    App::quitWhenTheSystemEndsIt();
    // The desktop session asks for the program's data before it ends: the
    // database is made whole in dados.db (the session may end the program next,
    // or go on; documents not saved are left as they are).
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, [] {
        if (Db::hasMain()) Db::main().checkpoint();
    });
}

bool start()
{
    try {
        openDatabase();
    } catch (const DbError &e) {
        Dialogs::error(e.message());
        return false;
    }
    // Every end of the program goes through App::quit (the exit menu, the close
    // box of the main window or of the login), not through the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    endWithTheSystem();
    registerScreens();
    seedWebshopSettings(Db::main());
    if (!FirstRun::needed(Db::main())) {
        showLogin();
        return true;
    }
    auto *first = new FirstRun;
    first->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(first, &QDialog::finished, first, [](int result) {
        if (result == QDialog::Accepted) showLogin();
        else App::quit();
    });
    first->show();
    return true;
}
} // namespace Startup
