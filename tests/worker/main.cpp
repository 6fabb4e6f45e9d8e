// A helper program the tests start several times at once, as several workstations
// of one shop would run the program on one program folder (TOLVANE_DIR). Each mode
// does real work through the program's own logic and prints what it stored, one
// line each, for the test to check against the database.
//
//   tolvane_testworker work <count> <tag>  counter sales, service orders, customers
//   tolvane_testworker quit <count> <way>  counter sales, then the program ends by `way`
//                                          (quit, close or esc)
//   tolvane_testworker seal <count>        secrets sealed with the user's key
//   tolvane_testworker abre 1              a first start: opens the program's database
//   tolvane_testworker fim <count> <way>   the program started, counter sales, then ended by the
//                                          system (way "sinal": the test's signal; "sessao"); it
//                                          prints every box it shows ("caixa <text>")
//   tolvane_testworker backup 1 <step> <day>  the backup of `day`, killed where it reaches `step`
//   tolvane_testworker disco-cheio 1 [db]  a start on a full disk (a tiny file system of its own),
//                                          with a copy of the database `db` there, or on no database
//   tolvane_testworker hold 0              a save begun and left in the middle (prints
//                                          "gravando"), as a workstation that froze
//   tolvane_testworker copiar 1            the program's --copiar-para-servidor
//   tolvane_testworker espera 0            the program started and idle at its window, doing what
//                                          the test writes to its input (see idleAndTold)
//   tolvane_testworker primeira <count>    a first start on the folder, then counter sales
//
// "work", "seal" and "abre" print "pronto" when ready and then wait for the file
// ".comecar" of the program folder, so that every copy starts at the same moment.

#include "app/Application.h"
#include "app/Startup.h"
#include "core/Backup.h"
#include "core/Forms.h"
#include "core/INICIO.h"
#include "core/login.h"
#include "customers/CustomerRecord.h"
#include "data/Db.h"
#include "data/Products.h"
#include "data/ServerMove.h"
#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/ProgramFolder.h"
#include "platform/SecretStore.h"
#include "service/ServiceOrderOpening.h"
#include "support/AnsweringDialogs.h"
#include "support/CableSale.h"

#include <QDir>
#include <sodium.h>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <functional>
#include <iostream>
#include <thread>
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
    CounterSale sale = cableSale(seller);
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

// A first start: opens (and, on an empty folder, creates) the program's database
// at the moment every copy starts.
int firstStart()
{
    waitForTheStart();
    try {
        Startup::openDatabase();
        say(QStringLiteral("aberto"));
    } catch (const DbError &e) {
        say(QStringLiteral("falha ") + e.message());
    }
    Db::closeMain();
    return 0;
}

// A first start that sells at once: opens (and, on an empty folder, creates) the
// program's database at the moment every copy starts, puts the cable in stock
// when no copy did yet, and sells `count` cables.
int firstStartAndSell(int count)
{
    waitForTheStart();
    // The counters of a shop start a moment apart and sell now and then, so that
    // some end while others still sell and others only start.
    const auto now = [] { return std::chrono::milliseconds(QRandomGenerator::global()->bounded(40)); };
    std::this_thread::sleep_for(now() * 10);
    try {
        Startup::openDatabase();
    } catch (const DbError &e) {
        say(QStringLiteral("falha ") + e.message());
        return 0;
    }
    const QString stocked = saved([] {
        Transaction tx(Db::main());
        if (!Products::byCode(Db::main(), QStringLiteral("000001"))) insertCable(Db::main());
        tx.commit();
        return QStringLiteral("estoque");
    });
    if (stocked.startsWith(QStringLiteral("falha"))) {
        say(stocked);
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        std::this_thread::sleep_for(now());
        say(saved([] { return sellOne(QStringLiteral("ANA")); }));
    }
    Db::closeMain();
    return 0;
}

// The backup of `day` (yyyy-MM-dd), the process killed at once where it reaches
// `step` of the swap, as a power cut or a kill -9 would end it there.
int backupUntil(const QString &step, const QDate &day)
{
    Startup::openDatabase();
    Backup::setStepHook([&](const char *reached) {
        if (step == QLatin1String(reached)) ::kill(::getpid(), SIGKILL);
    });
    const BackupResult result = Backup::run(Db::main(), ProgramFolder::path(), day);
    say(result.ok ? QStringLiteral("backup feito") : QStringLiteral("falha ") + result.failedFile);
    Db::closeMain();
    return 0;
}

// Mounts a tiny file system (8 MB) of this process's own on the program folder
// and fills it to the last byte; empty when done, otherwise why not. The mount
// lives in a mount namespace of this process only, gone when it ends; an account
// other than root gets one through a user namespace where the kernel allows it.
QString fillATinyDisk(const QByteArray &folder, const QString &database)
{
    const auto failed = [](const char *step) { return QStringLiteral("%1: %2").arg(QLatin1String(step), QString::fromLocal8Bit(strerror(errno))); };
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(uid == 0 ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0) return failed("unshare");
    if (uid != 0) {
        const auto write = [](const char *file, const QByteArray &text) {
            QFile f(QString::fromLatin1(file));
            return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
        };
        if (!write("/proc/self/setgroups", "deny") || !write("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1")
            || !write("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1"))
            return failed("uid_map");
    }
    // Nothing mounted here reaches the rest of the system.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return failed("mount --make-rprivate");
    if (::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=8m,mode=0700") != 0) return failed("mount tmpfs");
    // The shop's database, when it has one, is there before the disk fills.
    if (!database.isEmpty() && !QFile::copy(database, QFile::decodeName(folder) + QStringLiteral("/dados.db")))
        return QStringLiteral("cópia de %1").arg(database);
    const int fd = ::open((folder + "/enchimento").constData(), O_CREAT | O_WRONLY, 0600);
    if (fd < 0) return failed("open");
    const QByteArray block(1 << 20, 'x');
    for (int size = 1 << 20; size >= 1; size /= 16)
        while (::write(fd, block.constData(), size_t(size)) == size) {
        }
    ::close(fd);
    return {};
}

// A start on a full disk: what the user is told.
int startOnAFullDisk(const QString &noDisk)
{
    if (!noDisk.isEmpty()) {
        say(QStringLiteral("sem disco ") + noDisk);
        return 0;
    }
    try {
        Startup::openDatabase();
        say(QStringLiteral("aberto"));
    } catch (const DbError &e) {
        say(QStringLiteral("falha ") + e.message());
    }
    return 0;
}

// Answers every box as AnsweringDialogs does and prints its text, so that the test
// sees what the user would be told.
class PrintingDialogs final : public Dialogs::Service {
public:
    Dialogs::Answer message(const Dialogs::Message &message) override
    {
        say(QStringLiteral("caixa ") + message.text);
        return m_answers.message(message);
    }
    std::optional<QString> input(const Dialogs::InputRequest &request) override { return m_answers.input(request); }
    QString openFile(const Dialogs::OpenFileRequest &request) override { return m_answers.openFile(request); }
    QString saveFile(const Dialogs::OpenFileRequest &request) override { return m_answers.saveFile(request); }
    std::optional<QColor> color(const QColor &initial) override { return m_answers.color(initial); }
    bool choosePrinter() override { return m_answers.choosePrinter(); }

private:
    AnsweringDialogs m_answers{Dialogs::Answer::No};
};

// The program as it starts, `count` sales, then left idle until the system ends
// it: by the signal the test sends once it reads "pronto" (`way` "sinal"), or by
// the desktop session ending the application's event loop (`way` "sessao").
int endedByTheSystem(int count, const QString &way)
{
    Dialogs::install(std::make_unique<PrintingDialogs>());
    if (!Startup::start()) return 4;
    for (int i = 0; i < count; ++i) say(saved([] { return sellOne(QStringLiteral("ANA")); }));
    if (way == QLatin1String("sessao")) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    say(QStringLiteral("pronto"));
    QApplication::exec();
    return 3;  // the way out ends the process before this
}

// The program started and left idle at its window (the database's look runs every
// second), doing what the test writes to its input, one line each:
//   "vende <n>"  n counter sales, each printed, then "vendeu <k>"
//   "copia"      the day's backup of the program folder, then "copiou <k>" (or "falha ...")
//   "sai"        the exit entry
// where k counts the lines read so far, so that each answer is told apart.
int idleAndTold()
{
    Dialogs::install(std::make_unique<PrintingDialogs>());
    if (!Startup::start()) return 4;
    static QByteArray pending;
    static int told = 0;
    auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(input, &QSocketNotifier::activated, [input] {
        char bytes[256];
        const ssize_t size = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (size <= 0) {
            input->setEnabled(false);
            return App::quit();
        }
        pending.append(bytes, int(size));
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0;) {
            const QStringList words = QString::fromUtf8(pending.left(end)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            pending.remove(0, end + 1);
            const QString order = words.value(0);
            ++told;
            if (order == QLatin1String("vende")) {
                for (int i = 0; i < words.value(1).toInt(); ++i) say(saved([] { return sellOne(QStringLiteral("ANA")); }));
                say(QStringLiteral("vendeu %1").arg(told));
            } else if (order == QLatin1String("copia")) {
                const BackupResult result = Backup::run(Db::main(), ProgramFolder::path(), Clock::today());
                say(result.ok ? QStringLiteral("copiou %1").arg(told) : QStringLiteral("falha ") + result.failedFile);
            } else if (order == QLatin1String("sai")) {
                return App::quit();
            }
        }
    });
    say(QStringLiteral("pronto"));
    QApplication::exec();
    return 3;  // the way out ends the process before this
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
    // The tiny disk is mounted before anything starts a thread (a new user namespace needs one thread).
    QString noDisk;
    if (argc >= 2 && qstrcmp(argv[1], "disco-cheio") == 0) noDisk = fillATinyDisk(qgetenv("TOLVANE_DIR"), argc >= 4 ? QFile::decodeName(argv[3]) : QString());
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
    if (mode == QLatin1String("abre")) return firstStart();
    if (mode == QLatin1String("primeira")) return firstStartAndSell(count);
    if (mode == QLatin1String("espera")) return idleAndTold();
    if (mode == QLatin1String("fim")) return endedByTheSystem(count, args.value(3));
    if (mode == QLatin1String("backup")) return backupUntil(args.value(3), QDate::fromString(args.value(4), Qt::ISODate));
    if (mode == QLatin1String("disco-cheio")) return startOnAFullDisk(noDisk);
    if (mode == QLatin1String("hold")) return holdInSave();
    if (mode == QLatin1String("copiar")) return ServerMove::runCommand();
    return 2;
}
