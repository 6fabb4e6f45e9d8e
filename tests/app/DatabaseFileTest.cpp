#include "app/Startup.h"
#include "core/FirstRun.h"
#include "support/CableSale.h"
#include "support/Fixture.h"
#include "support/TestServer.h"
#include "support/Workers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString moved = QStringLiteral("O arquivo dados.db foi apagado ou substituído enquanto o programa estava aberto. "
                                     "Feche o programa e abra de novo.");

class DatabaseFileTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        if (TestServer::active()) GTEST_SKIP() << "dados.db in the program folder: the embedded database only";
        insertCable(db());
    }
    QString database() const { return QDir(folder()).filePath(QStringLiteral("dados.db")); }
    // One sale: its number when the program reports it stored, or what the user is told.
    QString sell()
    {
        try {
            CounterSale sale = cableSale(QStringLiteral("ANA"));
            return CounterSales::save(db(), sale).number;
        } catch (const DbError &e) {
            return e.message();
        }
    }
    // The sale numbers the file at `path` holds, opened afresh as the next start would.
    static QStringList salesIn(const QString &path)
    {
        Db file(path);
        return salesIn(file);
    }
    static QStringList salesIn(Db &file)
    {
        QStringList numbers;
        for (RecordSet rs = file.query(QStringLiteral("SELECT DISTINCT \"numero\" FROM \"C50_C50\" ORDER BY 1")); !rs.eof();
             rs.moveNext())
            numbers << rs.text(0);
        return numbers;
    }
    // What SQLite finds checking the file at `path` as the next start opens it.
    static QString integrity(const QString &path)
    {
        Db file(path);
        return file.scalar(QStringLiteral("PRAGMA integrity_check")).toString();
    }
    // The shop's ways of putting a backup `copy` back, or of losing dados.db.
    enum class PutBack { Renamed, CopiedInPlace, Deleted };
    void putBack(PutBack how, const QString &copy) const
    {
        switch (how) {
        case PutBack::Renamed: {
            // As a file manager or a folder-sync tool does: written beside it, then renamed over it.
            const QString beside = QDir(folder()).filePath(QStringLiteral(".dados.db.copia"));
            ASSERT_TRUE(QFile::copy(copy, beside));
            ASSERT_EQ(::rename(QFile::encodeName(beside).constData(), QFile::encodeName(database()).constData()), 0);
            break;
        }
        case PutBack::CopiedInPlace: {
            // As `cp` does: the same file emptied and written again.
            QFile from(copy);
            QFile to(database());
            ASSERT_TRUE(from.open(QIODevice::ReadOnly) && to.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(to.write(from.readAll()), from.size());
            break;
        }
        case PutBack::Deleted:
            ASSERT_TRUE(QFile::remove(database()));
            break;
        }
    }
    // Whether the log beside dados.db is empty: the programs on the folder went idle
    // and the look of one of them emptied it. Waits for it, a while at most.
    bool idleLogEmptied() const
    {
        const QString log = database() + QStringLiteral("-wal");
        return QTest::qWaitFor([&] { return QFileInfo(log).size() == 0; }, 30000);
    }
    // Whether the process `pid` holds the lock every SQLite connection keeps on a
    // database it has open in WAL mode: a read lock on the range after the pending
    // byte (1 GiB + 2). A program that lost it is taken for gone by the next one
    // that ends, which then deletes the log and its index from under it.
    bool holdsSharedLock(qint64 pid) const
    {
        struct stat file {};
        if (::stat(QFile::encodeName(database()).constData(), &file) != 0) return false;
        QFile locks(QStringLiteral("/proc/locks"));
        if (!locks.open(QIODevice::ReadOnly)) return false;
        for (const QByteArray &line : locks.readAll().split('\n')) {
            // "1: POSIX  ADVISORY  READ 1234 fd:01:5678 1073741826 1073742335"
            const QList<QByteArray> f = line.simplified().split(' ');
            if (f.size() < 8 || f[1] != "POSIX" || f[3] != "READ" || f[4].toLongLong() != pid) continue;
            if (f[5].mid(f[5].lastIndexOf(':') + 1).toULongLong() == file.st_ino && f[6] == "1073741826") return true;
        }
        return false;
    }
    // The files named dados.db (and its log and log index) that the process `pid` holds open.
    static QStringList databaseFilesHeldBy(qint64 pid)
    {
        QStringList held;
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            char target[4096];
            const ssize_t size = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target - 1);
            const QString file = size > 0 ? QFile::decodeName(QByteArray(target, int(size))) : QString();
            if (file.contains(QStringLiteral("/dados.db"))) held << file;
        }
        return held;
    }
};

TEST_F(DatabaseFileTest, SalesAfterDadosDbIsDeletedAreRefusedAndNoneIsReportedStored)
{
    QStringList stored;
    for (int i = 0; i < 10; ++i) stored << sell();
    ASSERT_EQ(stored.filter(QStringLiteral("0")).size(), 10) << stored.join('\n').toStdString();
    ASSERT_TRUE(QFile::remove(database()));

    // A screen that fills itself from the file is refused before the user types into it.
    QThread::msleep(300);
    try {
        db().query(QStringLiteral("SELECT * FROM \"Esto_ESTO\""));
        ADD_FAILURE() << "a read of the deleted file was answered";
    } catch (const DbError &e) {
        EXPECT_EQ(e.message(), moved);
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sell(), moved) << i;
    // A write of its own, outside a transaction, is refused too.
    EXPECT_THROW(db().execute(QStringLiteral("UPDATE \"Esto_ESTO\" SET \"E30\" = 0")), DbError);

    Db::closeMain();
    EXPECT_FALSE(QFile::exists(database()));
}

TEST_F(DatabaseFileTest, ABackupPutInPlaceOfDadosDbWhileSellingTakesNoFurtherSale)
{
    QStringList reported;
    for (int i = 0; i < 10; ++i) reported << sell();
    // The shop restores the copy of the morning the way a file manager or a
    // folder-sync tool puts a file in place: written beside it, then renamed over it.
    const QString copy = QDir(folder()).filePath(QStringLiteral(".dados.db.copia"));
    db().saveCopy(copy);
    const QStringList inTheBackup = reported;
    for (int i = 0; i < 10; ++i) reported << sell();
    ASSERT_EQ(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(database()).constData()), 0);

    for (int i = 0; i < 20; ++i) EXPECT_EQ(sell(), moved) << i;
    // Another workstation opening the folder's file meanwhile finds the backup as it is.
    EXPECT_EQ(salesIn(database()), inTheBackup);
    Db::closeMain();
    // The folder holds the backup, and nothing was reported stored after it came.
    EXPECT_EQ(salesIn(database()), inTheBackup);
    EXPECT_EQ(reported.filter(moved).size(), 0);
}

TEST_F(DatabaseFileTest, ASaveUnderWayWhenDadosDbIsReplacedIsRefusedAtItsEnd)
{
    const QStringList inTheBackup{sell()};
    const QString copy = QDir(folder()).filePath(QStringLiteral(".dados.db.copia"));
    db().saveCopy(copy);
    {
        // The save has begun (its lock taken, a first row written) when the copy comes.
        Transaction save(db());
        db().execute(QStringLiteral("UPDATE \"Esto_ESTO\" SET \"E30\" = 0"));
        ASSERT_EQ(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(database()).constData()), 0);
        try {
            save.commit();
            ADD_FAILURE() << "a save into the replaced file was reported stored";
        } catch (const DbError &e) {
            EXPECT_EQ(e.message(), moved);
        }
    }
    EXPECT_EQ(sell(), moved);
    Db::closeMain();
    EXPECT_EQ(salesIn(database()), inTheBackup);
    Db file(database());
    EXPECT_NE(file.scalar(QStringLiteral("SELECT \"E30\" FROM \"Esto_ESTO\"")).toInt(), 0);
}

TEST_F(DatabaseFileTest, ADadosDbBeingCopiedOverInPlaceTakesNoSaveOfTheProgram)
{
    // A copy written over the file in place (as `cp` does) first empties it, then
    // writes its bytes: a header that is empty or short is a file being written
    // by someone else, never the program's own.
    for (const int size : {0, 50}) {
        SCOPED_TRACE(size);
        QTemporaryDir elsewhere;
        const QString path = QDir(elsewhere.path()).filePath(QStringLiteral("dados.db"));
        {
            Db shop(path);
            insertCable(shop);
            CounterSale sale = cableSale(QStringLiteral("ANA"));
            ASSERT_FALSE(CounterSales::save(shop, sale).number.isEmpty());
            ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), size), 0);
            try {
                CounterSale next = cableSale(QStringLiteral("ANA"));
                CounterSales::save(shop, next);
                ADD_FAILURE() << "a save into the file being copied was reported stored";
            } catch (const DbError &e) {
                EXPECT_EQ(e.message(), moved);
            }
        }
        // Nothing of the program went into the file.
        EXPECT_EQ(QFileInfo(path).size(), size);
    }
}

TEST_F(DatabaseFileTest, TheIdleProgramsLogIsEmptyAndAFileReplacedIsLetGoOfAtTheNextLook)
{
    Startup::openDatabase();
    auto *watch = QCoreApplication::instance()->findChild<QTimer *>(QStringLiteral("databaseFileWatch"));
    ASSERT_NE(watch, nullptr);
    EXPECT_TRUE(watch->isActive());
    EXPECT_EQ(watch->interval(), 1000);
    const QFileInfo log(database() + QStringLiteral("-wal"));
    const auto logSize = [&] { return QFileInfo(log.filePath()).size(); };

    // A save stays in the log while the program works: the look right after it
    // finds a write since the look before. The first look that finds nothing
    // written since the one before (the program idles) empties the log.
    const auto look = [&] { QMetaObject::invokeMethod(watch, "timeout"); };
    sell();
    EXPECT_GT(logSize(), 0);
    look();
    EXPECT_GT(logSize(), 0);
    look();
    EXPECT_EQ(logSize(), 0);
    {
        // Another program's save is a write too: it may be selling still.
        Db other(database());
        other.execute(QStringLiteral("UPDATE \"Esto_ESTO\" SET \"E30\" = 500"));
        look();
        EXPECT_GT(logSize(), 0);
        look();
        EXPECT_EQ(logSize(), 0);
    }
    {
        // Another program on this computer reads meanwhile: what it reads stays in
        // the log, until the first look once it has ended; no look waits for it.
        sqlite3 *other = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(database()).constData(), &other, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN; SELECT COUNT(*) FROM sqlite_master;", nullptr, nullptr, nullptr), SQLITE_OK);
        sell();
        look();
        look();
        EXPECT_GT(logSize(), 0);
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    look();
    EXPECT_EQ(logSize(), 0);

    // A backup renamed over dados.db: the next look lets go of the file, its log
    // and the log's index, and tells the user, once.
    QTemporaryDir elsewhere;
    const QString backup = QDir(elsewhere.path()).filePath(QStringLiteral("dados.db"));
    db().saveCopy(backup);
    const QStringList inTheBackup = salesIn(db());
    sell();
    putBack(PutBack::Renamed, backup);
    EXPECT_FALSE(databaseFilesHeldBy(QCoreApplication::applicationPid()).isEmpty());
    dialogs->answer(Dialogs::Answer::Ok);
    QMetaObject::invokeMethod(watch, "timeout");
    EXPECT_EQ(dialogs->messages(), QStringList{moved});
    EXPECT_EQ(databaseFilesHeldBy(QCoreApplication::applicationPid()), QStringList());
    QMetaObject::invokeMethod(watch, "timeout");
    EXPECT_EQ(sell(), moved);
    Db::closeMain();
    EXPECT_EQ(salesIn(database()), inTheBackup);
}

TEST_F(DatabaseFileTest, ABackupPutBackWhileAnotherProgramIdlesIsReadAsItIsAndStaysWhole)
{
    // The shop's backup, made after 3 sales, kept outside the program folder.
    QStringList inTheBackup;
    for (int i = 0; i < 3; ++i) inTheBackup << sell();
    QTemporaryDir elsewhere;
    const QString backup = QDir(elsewhere.path()).filePath(QStringLiteral("dados.db"));
    db().saveCopy(backup);
    Db::closeMain();

    // A program sells and then sits idle at its window, its log emptied by its
    // look, when the backup is put back; the next start opens the folder's file at
    // once and sells. The idle program either notices before it is ended, or is
    // ended first. Sales of the idle program read through its log would show as
    // sales of the backup (10), or damage it (300, 1,500).
    struct Round {
        int sales;
        PutBack how;
        bool noticed;
    };
    QList<Round> rounds;
    for (int i = 0; i < 20; ++i)
        rounds << Round{i == 9 ? 1500 : i % 5 == 4 ? 300 : 10, PutBack::Renamed, i % 4 == 3 || i == 9};
    rounds << Round{10, PutBack::Deleted, true} << Round{300, PutBack::Deleted, false}
           << Round{10, PutBack::CopiedInPlace, true} << Round{10, PutBack::CopiedInPlace, false};
    for (const Round &round : rounds) {
        SCOPED_TRACE(QStringLiteral("%1 sales, %2, %3")
                         .arg(round.sales)
                         .arg(int(round.how))
                         .arg(round.noticed ? QStringLiteral("noticed") : QStringLiteral("ended first"))
                         .toStdString());
        Workers::Copy idle(folder(), {QStringLiteral("fim"), QString::number(round.sales), QStringLiteral("sinal")});
        ASSERT_TRUE(idle.waitFor(QStringLiteral("pronto")));
        ASSERT_TRUE(idleLogEmptied());
        putBack(round.how, backup);
        // A copy written over the file in place is the same file with the backup's
        // bytes: noticed before another start writes into it, the idle program lets
        // go of it (noticed later, it reads the backup as the other start left it).
        if (round.how == PutBack::CopiedInPlace && round.noticed) {
            ASSERT_TRUE(idle.waitFor(QStringLiteral("caixa ") + moved, 10));
        }

        QStringList expected = round.how == PutBack::Deleted ? QStringList() : inTheBackup;
        auto next = std::make_unique<Db>(database());
        // Exactly the backup's sales; with dados.db gone, a new shop.
        EXPECT_EQ(salesIn(*next), expected);
        if (round.how == PutBack::Deleted) {
            EXPECT_TRUE(FirstRun::needed(*next));
            insertCable(*next);
        }
        CounterSale sale = cableSale(QStringLiteral("BIA"));
        expected << CounterSales::save(*next, sale).number;

        if (round.noticed) {
            // Within a second or two the idle program lets go of the file, its log
            // and the log's index, and tells the user.
            EXPECT_TRUE(idle.waitFor(QStringLiteral("caixa ") + moved, 10));
            EXPECT_EQ(databaseFilesHeldBy(idle.pid()), QStringList());
            next.reset();
        }
        idle.signal(SIGTERM);
        const Workers::Ended ended = idle.finish();
        EXPECT_TRUE(ended.inTime && !ended.bySignal && ended.code == 0) << ended.code << ended.errors.toStdString();
        EXPECT_EQ(ended.lines.filter(QStringLiteral("venda ")).size(), round.sales) << ended.lines.join('\n').toStdString();
        next.reset();

        // Every program ended: the folder's file holds the backup and the later sale, whole.
        EXPECT_EQ(salesIn(database()), expected);
        EXPECT_EQ(integrity(database()), QStringLiteral("ok"));
    }
}

TEST_F(DatabaseFileTest, AnIdleProgramKeepsItsLockAndEverySaleWhileOthersComeAndGo)
{
    // Only the programs below hold the folder's file.
    Db::closeMain();
    // A program sells and sits idle at its window: its look empties its log.
    Workers::Copy idle(folder(), {QStringLiteral("espera"), QStringLiteral("0")});
    ASSERT_TRUE(idle.waitFor(QStringLiteral("pronto")));
    idle.send(QStringLiteral("vende 5"));
    ASSERT_TRUE(idle.waitForLine(QStringLiteral("vendeu 1")));
    ASSERT_TRUE(idleLogEmptied());
    EXPECT_TRUE(holdsSharedLock(idle.pid())) << "after its looks at the file";
    idle.send(QStringLiteral("copia"));
    ASSERT_TRUE(idle.waitForLine(QStringLiteral("copiou 2"))) << idle.lines().join('\n').toStdString();
    EXPECT_TRUE(holdsSharedLock(idle.pid())) << "after the backup";

    // Another program starts, sells and ends: it is not the last one on the file,
    // so it leaves the log and its index to the idle program.
    const Workers::Ended passing = Workers::runOne(folder(), {QStringLiteral("quit"), QStringLiteral("5"), QStringLiteral("quit")});
    ASSERT_TRUE(passing.inTime && !passing.bySignal && passing.code == 0) << passing.errors.toStdString();
    EXPECT_TRUE(holdsSharedLock(idle.pid())) << "after another program's start and end";
    EXPECT_EQ(databaseFilesHeldBy(idle.pid()).filter(QStringLiteral("(deleted)")), QStringList());

    // A third program starts; it and the idle one sell in turns.
    Workers::Copy next(folder(), {QStringLiteral("espera"), QStringLiteral("0")});
    ASSERT_TRUE(next.waitFor(QStringLiteral("pronto")));
    for (int turn = 0; turn < 3; ++turn) {
        idle.send(QStringLiteral("vende 5"));
        next.send(QStringLiteral("vende 5"));
        ASSERT_TRUE(idle.waitForLine(QStringLiteral("vendeu %1").arg(3 + turn)));
        ASSERT_TRUE(next.waitForLine(QStringLiteral("vendeu %1").arg(1 + turn)));
    }
    idle.send(QStringLiteral("sai"));
    next.send(QStringLiteral("sai"));
    QStringList reported;
    for (Workers::Copy *copy : {&idle, &next}) {
        const Workers::Ended ended = copy->finish();
        EXPECT_TRUE(ended.inTime && !ended.bySignal && ended.code == 0) << ended.errors.toStdString();
        reported << ended.lines;
    }
    reported << passing.lines;
    EXPECT_EQ(reported.filter(QStringLiteral("falha")), QStringList());
    QStringList numbers;
    for (const QString &line : reported.filter(QStringLiteral("venda ")))
        numbers << line.mid(6);
    numbers.sort();
    ASSERT_EQ(numbers.size(), 5 + 5 + 3 * 10);
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), numbers.size()) << "a sale number drawn twice";
    // Every sale reported stored is in the file, as the next start opens it.
    EXPECT_EQ(salesIn(database()), numbers);
}

TEST_F(DatabaseFileTest, AStartOnAFullDiskIsToldThatTheDiskIsFull)
{
    // The shop's database as the last session left it: dados.db alone, in WAL mode.
    Db::closeMain();
    const QString shop = database();
    for (const QString &database : {QString(), shop}) {
        SCOPED_TRACE(database.isEmpty() ? "first start" : "the shop's database");
        // A program folder of its own, on an 8 MB file system filled to the last
        // byte before the program starts on it (the log's -shm file finds no room).
        QTemporaryDir tiny;
        const Workers::Ended start = Workers::runOne(tiny.path(), {QStringLiteral("disco-cheio"), QStringLiteral("1"), database});
        ASSERT_TRUE(start.inTime && !start.bySignal && start.code == 0) << start.errors.toStdString();
        ASSERT_EQ(start.lines.size(), 1) << start.errors.toStdString();
        if (start.lines[0].startsWith(QStringLiteral("sem disco ")))
            GTEST_SKIP() << "no tiny file system can be mounted here (neither as root nor in a user namespace): "
                         << start.lines[0].toStdString();
        EXPECT_EQ(start.lines[0], QStringLiteral("falha O disco está cheio. Libere espaço no disco e repita a operação."));
    }
}

} // namespace
