// A helper program the tests start several times at once, as several workstations
// of one shop would run the program on one program folder (TOLVANE_DIR). Each mode
// does real work through the program's own logic and prints what it stored, one
// line each, for the test to check against the database.
//
//   tolvane_testworker work <count> <tag>  counter sales, service orders, customers
//   tolvane_testworker quit <count> <way>  counter sales, then the program ends by `way`
//                                          (quit, close or esc)
//   tolvane_testworker seal <count>        secrets sealed with the user's key
//   tolvane_testworker hold 0              a save begun and left in the middle (prints
//                                          "gravando"), as a workstation that froze
//
// "work" and "seal" print "pronto" when ready and then wait for the file
// ".comecar" of the program folder, so that every copy starts at the same moment.

#include "app/Application.h"
#include "app/Startup.h"
#include "core/Forms.h"
#include "core/INICIO.h"
#include "core/login.h"
#include "counter/CounterSale.h"
#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/SecretStore.h"
#include "service/ServiceOrderOpening.h"
#include "support/AnsweringDialogs.h"

#include <QDir>
#include <sodium.h>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <cstdio>
#include <functional>
#include <iostream>
#include <unistd.h>

namespace {

void say(const QString &line)
{
    std::cout << line.toStdString() << std::endl;
}

// Every copy watches for the start file in short steps, so that all of them begin
// together.
void waitForTheStart()
{
    say(QStringLiteral("pronto"));
    const QByteArray start = QFile::encodeName(QDir(qEnvironmentVariable("TOLVANE_DIR")).filePath(QStringLiteral(".comecar")));
    QElapsedTimer waited;
    waited.start();
    while (::access(start.constData(), F_OK) != 0 && waited.elapsed() < 60000) ::usleep(200);
}

// Runs one save; a database another copy holds for longer than the busy timeout
// is tried again, as a user would press the button again.
QString saved(const std::function<QString()> &save)
{
    for (int attempt = 0;; ++attempt) {
        try {
            return save();
        } catch (const DbError &e) {
            if (!e.busy() || attempt == 5) return QStringLiteral("falha ") + e.message();
        } catch (const std::exception &e) {
            return QStringLiteral("falha ") + QString::fromUtf8(e.what());
        }
    }
}

QString sellOne(const QString &seller)
{
    CounterSale sale;
    sale.seller = seller;
    sale.customer = CounterSales::DefaultCustomer;
    sale.paymentForm = QStringLiteral("DINHEIRO");
    sale.instalments = QStringLiteral("001");
    sale.items = {CounterSales::makeLine(1, QStringLiteral("000001"), QStringLiteral("CABO"), Money::fromCents(1000), {},
                                         {}, {}, {})};
    sale.total = sale.netTotal = sale.paid = CounterSales::runningTotal(sale.items);
    const CounterSales::SaveResult result = CounterSales::save(Db::main(), sale);
    if (result.outcome != CounterSales::SaveOutcome::Saved) return QStringLiteral("falha venda recusada");
    return QStringLiteral("venda ") + result.number;
}

QString openOrder(const QString &tag, int i)
{
    ServiceOrderOpening opening(Db::main());
    OpenedOrder order;
    order.texts.set(QStringLiteral("O1"), QStringLiteral("CLIENTE %1-%2").arg(tag).arg(i));
    order.opened = Clock::today();
    order.texts.set(QStringLiteral("O11"), QStringLiteral("GARANTIA"));
    order.texts.set(QStringLiteral("O21"), QStringLiteral("Aberta"));
    return QStringLiteral("os ") + opening.save({}, order);
}

QString registerCustomer(const QString &tag, int i)
{
    CustomerRow row;
    row.set(QStringLiteral("A1"), QStringLiteral("CLIENTE %1-%2").arg(tag).arg(i));
    return QStringLiteral("cliente ") + CustomerRecord::save(Db::main(), row);
}

int work(int count, const QString &tag)
{
    Startup::openDatabase();
    waitForTheStart();
    for (int i = 0; i < count; ++i) {
        say(saved([&] { return sellOne(tag); }));
        say(saved([&] { return openOrder(tag, i); }));
        say(saved([&] { return registerCustomer(tag, i); }));
    }
    Db::closeMain();
    return 0;
}

// Ends the program the way the user chose: the exit entry (App::quit), the main
// window's close box, or Esc on the login.
int quitAfterSales(int count, const QString &way)
{
    Startup::openDatabase();
    Startup::registerScreens();
    for (int i = 0; i < count; ++i) say(saved([] { return sellOne(QStringLiteral("ANA")); }));
    if (way == QLatin1String("close")) {
        INICIO *main = Forms::get<INICIO>();
        main->show();
        main->close();
    } else if (way == QLatin1String("esc")) {
        login *window = Forms::get<login>();
        window->show();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(window, &esc);
    } else {
        App::quit();
    }
    return 3;  // every way out ends the process
}

int seal(int count)
{
    // Ready to seal at once: the cipher library starts before the race, not in it.
    if (sodium_init() < 0) return 4;
    waitForTheStart();
    for (int i = 0; i < count; ++i) {
        const QString secret = QStringLiteral("segredo %1 %2").arg(::getpid()).arg(i);
        try {
            say(secret + QLatin1Char('\t') + SecretStore::seal(secret));
        } catch (const SecretStore::Error &e) {
            say(QStringLiteral("falha ") + e.message());
        }
    }
    return 0;
}

// Begins a save on the database of its program folder and stops in the middle of
// it, holding the writer lock; the test freezes it and kills it.
int holdInSave()
{
    Startup::openDatabase();
    Transaction tx(Db::main());
    Db::main().insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("99999")},
                                                     {QStringLiteral("A1"), QStringLiteral("ESTAÇÃO PRESA")}});
    say(QStringLiteral("gravando"));
    ::sleep(120);
    return 5;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    // A box never waits for a user here: each is answered at once (No to questions).
    Dialogs::install(std::make_unique<AnsweringDialogs>(Dialogs::Answer::No));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) return 2;
    const QString mode = args[1];
    const int count = args[2].toInt();
    if (mode == QLatin1String("work")) return work(count, args.value(3));
    if (mode == QLatin1String("quit")) return quitAfterSales(count, args.value(3));
    if (mode == QLatin1String("seal")) return seal(count);
    if (mode == QLatin1String("hold")) return holdInSave();
    return 2;
}
