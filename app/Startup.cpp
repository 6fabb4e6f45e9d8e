#include "app/Startup.h"

#include "core/CoreScreens.h"
#include "counter/CounterScreens.h"
#include "core/DatabaseServer.h"
#include "core/FirstRun.h"
#include "core/Forms.h"
#include "core/login.h"
#include "customers/CustomerScreens.h"
#include "data/Db.h"
#include "data/ServerMove.h"
#include "data/SharedSettings.h"
#include "documents/DocumentScreens.h"
#include "platform/App.h"
#include "ledgers/LedgerScreens.h"
#include "orders/OrderScreens.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/Settings.h"
#include "products/ProductScreens.h"
#include "products/SupplierScreens.h"
#include "quotes/QuoteScreens.h"
#include "service/CartridgeScreens.h"
#include "service/ServiceClosingScreens.h"
#include "service/ServiceOrderScreens.h"
#include "webshop/WebshopScreens.h"
#include "webshop/WebshopSeed.h"

#include <QApplication>
#include <QTimer>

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

namespace {
// The program's database file is looked at every second, also while the program
// idles at a window and reads nothing: one deleted or replaced under it (a backup
// put back while the program was left open) is let go of at once, so that the
// program started on the restored file finds nothing of this one beside it, and
// the user is told.
void watchDatabaseFile()
{
    if (!QCoreApplication::instance() || Db::main().file().isEmpty()) return;
    static QTimer *watch = nullptr;
    if (!watch) {
        watch = new QTimer(QCoreApplication::instance());
        watch->setObjectName(QStringLiteral("databaseFileWatch"));
        watch->setInterval(1000);
        QObject::connect(watch, &QTimer::timeout, [] {
            if (!Db::hasMain()) return;
            try {
                Db::main().watchFile();
            } catch (const DbError &e) {
                watch->stop();
                Dialogs::error(e.message());
            }
        });
    }
    watch->start();
}
} // namespace

void openDatabase()
{
    Db::openMain();
    watchDatabaseFile();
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

namespace {
bool serverChosen() { return !Settings::text(QStringLiteral("Database/Server")).trimmed().isEmpty(); }

// Opens the program's database and takes the shop's shared settings over from
// config.ini at its first start. When the server of config.ini cannot be used (a
// changed password, a moved server, a copied config.ini), or when this folder's
// dados.db is the one whose data was moved to a server, the server window opens
// right here with the cause: test, save, or use this computer's database; "Sair"
// ends the program. False when the program is to end.
bool openDatabaseOrAsk()
{
    for (;;) {
        QString problem;
        bool moved = false;
        try {
            openDatabase();
            const QString movedTo = Db::main().file().isEmpty() ? QString() : ServerMove::movedTo(Db::main());
            if (movedTo.isEmpty()) {
                SharedSettings::takeOver(Db::main());
                return true;
            }
            // Told before anything works on the old copy.
            Db::closeMain();
            moved = true;
            problem = QStringLiteral("Os dados desta pasta foram copiados para o %1, e é lá que as estações gravam desde "
                                     "então; o dados.db desta pasta ficou como estava na cópia, sem o que foi gravado "
                                     "depois. Informe o servidor abaixo (Database/Server de config.ini está vazio), ou "
                                     "use o banco deste computador sabendo disso.").arg(movedTo);
        } catch (const DbError &e) {
            // This computer's own database cannot be opened: the message says why.
            if (!serverChosen()) {
                Dialogs::error(e.message());
                return false;
            }
            problem = e.message();
        }
        DatabaseServer window(problem);
        if (Modal::exec(window) != QDialog::Accepted) {
            Db::closeMain();
            return false;
        }
        if (moved && !serverChosen()) {
            // The old copy, chosen knowingly: not asked again.
            try {
                openDatabase();
                ServerMove::forgetMove(Db::main());
                Db::closeMain();
            } catch (const DbError &) {
                // Told by the next opening.
            }
        }
    }
}
} // namespace

bool start()
{
    if (!openDatabaseOrAsk()) return false;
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
