/*
 * Runs the backup, the reminder window and the purge of old orders against the test's own database
 * and folder, on a day the expectations fix at 15/03/2025. Backup tests either click through a
 * form or call Backup::run directly, then list the day's folder and open the database copy to
 * count its rows. Purge tests add dated rows, drive the TELA window and read back what is left.
 * Dialog answers are queued before the click that asks for them, in the order of the questions.
 * Tests of the write-ahead log are skipped on the database server, which has no dados.db.
 */
#include "core/AUTO.h"

#include <algorithm>
#include "core/Backup.h"
#include "core/Purge.h"
#include "core/Session.h"
#include "core/TELA.h"
#include "core/avisabac.h"
#include "data/DbServer.h"
#include "support/Fixture.h"
#include "support/TestServer.h"
#include "support/Workers.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <signal.h>
#include <sqlite3.h>

namespace {

// ASSERT_TRUE needs a function returning void and leaves this helper alone: on failure the calling
// test is marked failed but runs on.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Hidden files are listed too, so one copied by mistake shows up in the comparison. Sorting by
// name lets the result be compared with a fixed list.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Starts each test with one row in backup_a1 and a folder that mixes what a backup takes
// (config.ini, site.MDB and the database) with what it leaves out: a hidden file, a subfolder and
// an earlier day's backup.
class BackupTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        insert(QStringLiteral("backup_a1"), {{QStringLiteral("conta"), QStringLiteral("7")}});
        // The settings file (on the test server it already names the server, for
        // the program copies a test starts).
        if (!QFile::exists(QDir(folder()).filePath(QStringLiteral("config.ini"))))
            writeFile(QDir(folder()).filePath(QStringLiteral("config.ini")), "[Company]\n");
        writeFile(QDir(folder()).filePath(QStringLiteral("site.MDB")), "site");
        writeFile(QDir(folder()).filePath(QStringLiteral(".oculto")), "hidden");
        QDir(folder()).mkpath(QStringLiteral("fotos"));
        writeFile(QDir(folder()).filePath(QStringLiteral("fotos/p.jpg")), "jpg");
        QDir(folder()).mkpath(QStringLiteral("Backup 14.03.2025"));
        writeFile(QDir(folder()).filePath(QStringLiteral("Backup 14.03.2025/old.txt")), "old");
    }
    // Only builds the path; the folder exists once a backup has run.
    QString today() const { return QDir(folder()).filePath(QStringLiteral("Backup 15.03.2025")); }
    // The plain files of a backup folder and the database's copy (dados.db, or the server's dump), by name.
    QStringList withDatabaseCopy(QStringList files)
    {
        // The copy's name depends on the database in use, so it is added and the list sorted again
        // to match the order of filesIn.
        files << db().copyFileName();
        files.sort();
        return files;
    }
};

TEST_F(BackupTest, CopiesThePlainFilesAndAConsistentDatabase)
{
    AUTO form;
    EXPECT_EQ(form.Text1->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(form.Text2->text(), QStringLiteral("10:30:00"));
    // Ok closes the success message and Yes answers the question whether to open the folder, which
    // is why the shell is called once below.
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::Yes);
    form.Command1->click();

    EXPECT_EQ(filesIn(today()), withDatabaseCopy({QStringLiteral("config.ini"), QStringLiteral("site.MDB")}));
    // Three files: config.ini, site.MDB and the database copy.
    EXPECT_EQ(form.QTDE->text(), QStringLiteral("3"));
    EXPECT_EQ(form.Label4->text(), today());
    EXPECT_TRUE(dialogs->messages().first().startsWith(QStringLiteral("Operação realizada com sucesso.\nBackup realizado")));
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("Deseja abrir a pasta de backup de hoje?"));
    ASSERT_EQ(shell->calls.size(), 1);
    EXPECT_EQ(shell->calls[0].target, today());
    // Yesterday's backup stays where it was and is not copied into today's.
    EXPECT_TRUE(QFile::exists(QDir(folder()).filePath(QStringLiteral("Backup 14.03.2025/old.txt"))));

    if (TestServer::active()) {
        // The server's dump restores into an empty database that the program then opens.
        const QString restored = TestServer::newEmptyDatabase();
        // The dump is not a database that can be opened in place, so PostgreSQL's own tool has to
        // load it first.
        QProcess restore;
        restore.start(QStringLiteral("pg_restore"), {QStringLiteral("--no-owner"), QStringLiteral("--dbname=") + restored,
                                                     QDir(today()).filePath(db().copyFileName())});
        ASSERT_TRUE(restore.waitForFinished(60000));
        EXPECT_EQ(restore.exitCode(), 0) << restore.readAllStandardError().toStdString();
        {
            // The inner block ends this connection before the drop, because PostgreSQL refuses to
            // drop a database that someone is still connected to.
            Db copy(DbServer{restored, {}});
            EXPECT_EQ(copy.scalar(QStringLiteral("SELECT conta FROM backup_a1")).toString(), QStringLiteral("7"));
        }
        TestServer::drop(restored);
        // What follows opens dados.db, which a server backup does not contain.
        return;
    }
    // The copied database opens on its own and holds the rows.
    Db copy(QDir(today()).filePath(QStringLiteral("dados.db")));
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT conta FROM backup_a1")).toString(), QStringLiteral("7"));
    EXPECT_EQ(copy.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));  // reopened by the facade
}

TEST_F(BackupTest, SecondBackupOfTheDayReplacesTheFirstAndTheCountGoesOn)
{
    AUTO form;
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::No);
    form.Command1->click();
    // A file put into the day's folder between the two runs must be gone after the second, which
    // shows that the folder is replaced and not merged into.
    writeFile(QDir(today()).filePath(QStringLiteral("stale.txt")), "x");
    writeFile(QDir(folder()).filePath(QStringLiteral("novo.txt")), "new");
    dialogs->answer(Dialogs::Answer::Ok);
    dialogs->answer(Dialogs::Answer::No);
    form.Command1->click();
    EXPECT_EQ(filesIn(today()), withDatabaseCopy({QStringLiteral("config.ini"), QStringLiteral("novo.txt"), QStringLiteral("site.MDB")}));
    // The count adds up over both runs: 3 files in the first and 4 in the second, now with
    // novo.txt, give 7.
    EXPECT_EQ(form.QTDE->text(), QStringLiteral("7"));
    EXPECT_TRUE(shell->calls.isEmpty());
    // Only the day's folders remain: no temporary folder is left behind.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
}

TEST_F(BackupTest, AFailedCopyKeepsTheEarlierFolderAndSaysWhichFile)
{
    ASSERT_TRUE(Backup::run(db(), folder(), QDate(2025, 3, 15)).ok);
    writeFile(QDir(folder()).filePath(QStringLiteral("bloqueado.dat")), "x");
    // The copy function passed in fails for one file and really copies the others, so the run
    // breaks off at a known name.
    const BackupResult r = Backup::run(db(), folder(), QDate(2025, 3, 15), {}, [](const QString &from, const QString &to) {
        return !from.endsWith(QStringLiteral("bloqueado.dat")) && QFile::copy(from, to);
    });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failedFile, QStringLiteral("bloqueado.dat"));
    // The folder still has the content of the first run, without bloqueado.dat and without a
    // partial set of files.
    EXPECT_EQ(filesIn(today()), withDatabaseCopy({QStringLiteral("config.ini"), QStringLiteral("site.MDB")}));
    // The three folders are fotos and the backups of the 14th and the 15th; a working folder left
    // by the failed run would make four.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
}

TEST_F(BackupTest, TheDatabaseCopyIgnoresAPlantedLog)
{
    if (TestServer::active()) GTEST_SKIP() << "dados.db's write-ahead log: the embedded database only";
    // Rows only in the live log must reach the copy; a stray -wal file beside the
    // database is never copied as a file.
    insert(QStringLiteral("backup_a1"), {{QStringLiteral("conta"), QStringLiteral("8")}});
    // The test means nothing unless the log exists, so this is required before the backup runs.
    ASSERT_TRUE(QFile::exists(db().path() + QStringLiteral("-wal")));
    // By its name this file is a database's journal, so it must stay out of the backup although it
    // lies among the plain files.
    writeFile(QDir(folder()).filePath(QStringLiteral("site.MDB-journal")), "junk");
    const BackupResult r = Backup::run(db(), folder(), QDate(2025, 3, 15));
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(filesIn(r.folder).contains(QStringLiteral("dados.db-wal")));
    EXPECT_FALSE(filesIn(r.folder).contains(QStringLiteral("site.MDB-journal")));
    sqlite3 *raw = nullptr;
    // SQLite is used directly and read-only, so the copy is judged as it was written; opening it
    // through Db would switch it to a write-ahead log.
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(QDir(r.folder).filePath(QStringLiteral("dados.db"))).constData(), &raw,
                              SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(raw, "SELECT COUNT(*) FROM backup_a1", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The row from SetUp and the one inserted above.
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 2);
    sqlite3_finalize(stmt);
    sqlite3_close(raw);
    // Day and month are padded to two digits: the 5th of March gives 05.03.
    EXPECT_EQ(Backup::folderName(QDate(2025, 3, 5)), QStringLiteral("Backup 05.03.2025"));
}

TEST_F(BackupTest, ALargeDatabaseIsCopiedInStepsWholeAndAsPrivateAsItWas)
{
    if (TestServer::active()) GTEST_SKIP() << "the copy of dados.db in steps: the embedded database only";
    // About 24 MB: more than one step of the copy.
    {
        // One transaction for all the rows spares a commit for each insert.
        Transaction tx;
        const QString filler(12000, QLatin1Char('x'));
        // 2000 rows of some 12,000 characters make about 24 million bytes. The number at the end
        // makes each value different.
        for (int i = 0; i < 2000; ++i)
            db().execute(QStringLiteral("INSERT INTO backup_a1 (conta) VALUES (?)"), {filler + QString::number(i)});
        tx.commit();
    }
    // Group and others lose their access before the backup, so that the copy's permissions can be
    // compared with a known state.
    ASSERT_TRUE(QFile::setPermissions(db().path(), QFile::ReadOwner | QFile::WriteOwner));
    QList<int> shares;
    const BackupResult r = Backup::run(db(), folder(), QDate(2025, 3, 15), {}, {}, [&](int percent) { shares << percent; });
    ASSERT_TRUE(r.ok);
    // Two reports or more show that the copy went in steps. They may repeat a value but not fall,
    // the first comes before the end and the last is 100.
    ASSERT_GE(shares.size(), 2);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_LT(shares.first(), 100);
    EXPECT_EQ(shares.last(), 100);

    const QString copied = QDir(r.folder).filePath(QStringLiteral("dados.db"));
    // The mask drops the owner's bits: what counts is that nobody else can read or write the copy.
    EXPECT_EQ(QFile::permissions(copied) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    Db copy(copied);
    EXPECT_EQ(copy.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // 2000 rows from the loop and the one from SetUp.
    EXPECT_EQ(copy.scalar(QStringLiteral("SELECT COUNT(*) FROM backup_a1")).toInt(), 2001);
    EXPECT_FALSE(QFile::exists(copied + QStringLiteral("-journal")));
}

// The first bytes of a database file: bytes 18 and 19 are 2 for a database kept
// with a write-ahead log, 1 for a single file.
QByteArray headerOf(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty array, so a caller can tell it by the size.
    // SQLite's header is 100 bytes long.
    return f.open(QIODevice::ReadOnly) ? f.read(100) : QByteArray();
}

// Another instance of the program reading dados.db at `path` (its log cannot be
// emptied past what it reads); the read ends when the instance is dropped.
struct ReadingInstance {
    sqlite3 *connection = nullptr;
    explicit ReadingInstance(const QString &path)
    {
        EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &connection, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        // BEGIN alone takes no lock in SQLite. The SELECT is what starts the read and fixes the
        // state this connection sees, and the open transaction then holds it.
        EXPECT_EQ(sqlite3_exec(connection, "BEGIN; SELECT COUNT(*) FROM sqlite_master;", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~ReadingInstance()
    {
        // Ending the transaction lets go of the log before the connection is closed.
        sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(connection);
    }
};

// Rows of backup_a1 and the quick check of a copied database, read on a connection of their own.
std::pair<int, QString> rowsAndCheck(const QString &path)
{
    // Opening through Db switches the file to a write-ahead log, so a test that looks at the
    // header bytes has to read them before calling this.
    Db copy(path);
    return {copy.scalar(QStringLiteral("SELECT COUNT(*) FROM backup_a1")).toInt(),
            copy.scalar(QStringLiteral("PRAGMA quick_check")).toString()};
}

TEST_F(BackupTest, AQuietDatabaseIsCopiedWholeAsOneFileAfterItsLogIsEmptied)
{
    if (TestServer::active()) GTEST_SKIP() << "dados.db's write-ahead log: the embedded database only";
    {
        // Another instance read while these were saved, so they stayed in the log; it has ended since.
        const ReadingInstance reader(db().path());
        // The reader is destroyed at the end of this block, so the rows are still in the log but
        // nothing holds it when the backup starts.
        for (int i = 0; i < 50; ++i) insert(QStringLiteral("backup_a1"), {{QStringLiteral("conta"), QString::number(i)}});
    }
    const QString log = db().path() + QStringLiteral("-wal");
    // Makes sure there is something to empty; with an empty log the check after the backup would
    // prove nothing.
    ASSERT_GT(QFileInfo(log).size(), 0);
    const BackupResult r = Backup::run(db(), folder(), QDate(2025, 3, 15));
    ASSERT_TRUE(r.ok);
    // The log went into dados.db first, and dados.db was copied as it stood.
    EXPECT_EQ(QFileInfo(log).size(), 0);
    const QString copied = QDir(r.folder).filePath(QStringLiteral("dados.db"));
    // Read before rowsAndCheck opens the copy, which would turn both bytes into 2.
    const QByteArray header = headerOf(copied);
    ASSERT_EQ(header.size(), 100);
    EXPECT_EQ(int(header[18]), 1);
    EXPECT_EQ(int(header[19]), 1);
    // Listed before the copy is opened as well, so any log beside it would come from the backup
    // itself.
    EXPECT_EQ(filesIn(r.folder), (QStringList{QStringLiteral("config.ini"), QStringLiteral("dados.db"), QStringLiteral("site.MDB")}));
    EXPECT_EQ(QFile::permissions(copied) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    // 1 row from SetUp and 50 from the log.
    EXPECT_EQ(rowsAndCheck(copied), std::make_pair(51, QStringLiteral("ok")));
    // The program writes on as before.
    insert(QStringLiteral("backup_a1"), {{QStringLiteral("conta"), QStringLiteral("depois")}});
    // One more than the copy holds: the live database still takes writes after its log was
    // emptied.
    EXPECT_EQ(count(QStringLiteral("backup_a1")), 52);
}

TEST_F(BackupTest, AnotherInstanceReadingTheLogGetsAWholeCopyPageByPage)
{
    if (TestServer::active()) GTEST_SKIP() << "dados.db's write-ahead log: the embedded database only";
    // Another instance holds a read on the log: it cannot be emptied now.
    const ReadingInstance reader(db().path());
    // Saved after the reader fixed its view, so these rows have to stay in the log for as long as
    // it lives, which here is to the end of the test.
    for (int i = 0; i < 50; ++i) insert(QStringLiteral("backup_a1"), {{QStringLiteral("conta"), QString::number(i)}});
    const QString log = db().path() + QStringLiteral("-wal");

    QList<int> shares;
    const BackupResult r = Backup::run(db(), folder(), QDate(2025, 3, 15), {}, {}, [&](int percent) { shares << percent; });
    ASSERT_TRUE(r.ok);
    EXPECT_GT(QFileInfo(log).size(), 0);  // still there: the copy went page by page
    ASSERT_FALSE(shares.isEmpty());
    // Progress reaches 100 on this path too.
    EXPECT_EQ(shares.last(), 100);
    const QString copied = QDir(r.folder).filePath(QStringLiteral("dados.db"));
    // Even page by page the result is a single file that needs no log beside it. The byte is read
    // before rowsAndCheck reopens the copy.
    EXPECT_EQ(int(headerOf(copied)[18]), 1);
    // The copy includes the 50 rows that were still in the log: 1 + 50 = 51.
    EXPECT_EQ(rowsAndCheck(copied), std::make_pair(51, QStringLiteral("ok")));
}

// Adds the checks for a backup that was cut short: whether the day's folder is whole, how old its
// data is, and whether working folders are left.
class InterruptedBackupTest : public BackupTest {
protected:
    // The day's folder holds a whole copy: every plain file and a database copy
    // with `rows` rows of backup_a1 that passes its check.
    void expectWholeCopy(int rows)
    {
        // The files are compared before the database is opened, as opening it may add files of its
        // own to the folder.
        EXPECT_EQ(filesIn(today()), withDatabaseCopy({QStringLiteral("config.ini"), QStringLiteral("site.MDB")}));
        // A server dump cannot be opened as a database, so there only the list of files is
        // checked.
        if (!TestServer::active()) {
            EXPECT_EQ(rowsAndCheck(QDir(today()).filePath(QStringLiteral("dados.db"))), std::make_pair(rows, QStringLiteral("ok")));
        }
    }
    QStringList hiddenFolders() const
    {
        // The working folders of a backup have names that begin with a dot. The pattern leaves out
        // the visible folders, and .oculto is a file, so a clean folder gives an empty list.
        return QDir(folder()).entryList({QStringLiteral(".*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(InterruptedBackupTest, ABackupEndedAtAnyStepLeavesTheDayAWholeCopyAndTheNextOneCompletes)
{
    ASSERT_TRUE(Backup::run(db(), folder(), QDate(2025, 3, 15)).ok);
    int rows = 1;
    // Ended after the new copy is built (the earlier one is the day's), and right
    // after the swap (the new one is, the earlier one still hidden beside it).
    for (const auto &[step, rowsInTheDaysCopy] : {std::pair{"copied", 0}, std::pair{"swapped", 1}}) {
        SCOPED_TRACE(step);
        // Each round adds a row, so the row count of a copy tells which run made it.
        insert(QStringLiteral("backup_a1"), {{QStringLiteral("conta"), QLatin1String(step)}});
        ++rows;
        // The backup runs in a process of its own, which can be killed at the named step without
        // ending the test and without any tidying up.
        const Workers::Ended ended =
            Workers::runOne(folder(), {QStringLiteral("backup"), QStringLiteral("1"), QLatin1String(step), QStringLiteral("2025-03-15")});
        // A worker that finished, failed by itself or ran out of time would not have stopped at
        // the step, and the checks below would then look at the wrong state.
        ASSERT_TRUE(ended.inTime && ended.bySignal && ended.code == SIGKILL)
            << ended.lines.join('\n').toStdString() << ended.errors.toStdString();
        // Killed at "copied", rows is 2 and the day still has the earlier copy: 2 - 1 + 0 = 1.
        // Killed at "swapped", rows is 3 and the new copy is in place: 3 - 1 + 1 = 3.
        expectWholeCopy(rows - 1 + rowsInTheDaysCopy);

        ASSERT_TRUE(Backup::run(db(), folder(), QDate(2025, 3, 15)).ok);
        expectWholeCopy(rows);
        // The next full run also removes what the killed one left hidden.
        EXPECT_EQ(hiddenFolders(), QStringList());
    }
}

TEST_F(InterruptedBackupTest, ALoneHiddenCopyIsTheDaysFolderAgainBeforeAnythingIsRemoved)
{
    ASSERT_TRUE(Backup::run(db(), folder(), QDate(2025, 3, 15)).ok);
    // What a run ended between its two renames left (where the file system cannot
    // swap two folders in one step): the day's copy under its hidden name, beside
    // a new one half built.
    ASSERT_TRUE(QDir().rename(today(), QDir(folder()).filePath(QStringLiteral(".Backup 15.03.2025.antigo"))));
    // Both hidden names now exist and the visible folder does not, so the whole copy has to be
    // told from the half-built one by its name.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral(".Backup 15.03.2025.novo")));
    writeFile(QDir(folder()).filePath(QStringLiteral(".Backup 15.03.2025.novo/config.ini")), "metade");
    // The hidden copy was made before this row. One row in the day's folder therefore means the
    // old copy, two a new one.
    insert(QStringLiteral("backup_a1"), {{QStringLiteral("conta"), QStringLiteral("8")}});

    // Even a next backup that fails puts the day's copy back first.
    const BackupResult failed = Backup::run(db(), folder(), QDate(2025, 3, 15), {}, [](const QString &from, const QString &to) {
        // Fails on site.MDB, so this run cannot produce a new copy and the day's folder can come
        // only from the hidden one.
        return !from.endsWith(QStringLiteral("site.MDB")) && QFile::copy(from, to);
    });
    EXPECT_FALSE(failed.ok);
    // One row: the earlier copy is back under its visible name, with the half-built folder gone.
    expectWholeCopy(1);
    EXPECT_EQ(hiddenFolders(), QStringList());

    ASSERT_TRUE(Backup::run(db(), folder(), QDate(2025, 3, 15)).ok);
    // Two rows: a run that succeeds then replaces the restored copy as usual.
    expectWholeCopy(2);
    EXPECT_EQ(hiddenFolders(), QStringList());
}

TEST_F(BackupTest, ReminderStoresTheDayAndEndsTheProgram)
{
    // With the row from SetUp the table now has two, which shows whether the date goes to one row
    // or to both.
    insert(QStringLiteral("backup_a1"), {{QStringLiteral("conta"), QStringLiteral("2")}});
    avisabac form;
    EXPECT_EQ(form.a1->currentText(), QStringLiteral("01"));
    // The choice counts days from today: 15/03/2025 plus 10 gives the 25/03/2025 expected below.
    form.a1->setCurrentText(QStringLiteral("10"));
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command1->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Lembrete gravado com  sucesso."));
    EXPECT_EQ(quitCalls, 1);
    // Sorted by conta, "2" comes before the "7" from SetUp. The first row carries the date and the
    // second stays null, so a single row was changed.
    RecordSet rs = db().query(QStringLiteral("SELECT conta, data FROM backup_a1 ORDER BY conta"));
    EXPECT_EQ(rs.text(QStringLiteral("data")), QStringLiteral("25/03/2025"));
    rs.moveNext();
    EXPECT_TRUE(rs.isNull(QStringLiteral("data")));
}

TEST_F(BackupTest, AReminderTheDatabaseRefusesIsReportedAndTheProgramGoesOn)
{
    insert(QStringLiteral("backup_a1"), {{QStringLiteral("conta"), QStringLiteral("1")}});
    // Only updates are refused, so the window can still read the table when it opens and the
    // failure comes at the moment of saving.
    refuseWrites(QStringLiteral("UPDATE"), QStringLiteral("backup_a1"));
    avisabac form;
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command1->click();
    EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("Operação não realizada."))) << dialogs->lastMessage().toStdString();
    // The program ends only after a reminder was stored; after a refusal the user stays in it.
    EXPECT_EQ(quitCalls, 0);
    EXPECT_TRUE(db().query(QStringLiteral("SELECT data FROM backup_a1")).isNull(QStringLiteral("data")));
}

class PurgeTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Granted before a test creates the window, because TELA enables its two buttons by this
        // permission.
        Session::current().granted = {QStringLiteral("Manutenção na base")};
    }
    // An order has a row in both tables and the purge must clear both, so they are filled
    // together. Dates are stored as dd/MM/yyyy text, and an empty date is allowed.
    void addOrder(const QString &date)
    {
        insert(QStringLiteral("TLPED_TLPED"), {{QStringLiteral("DATA"), date}});
        insert(QStringLiteral("PEDIDO_PEDIDO"), {{QStringLiteral("A3"), date}});
    }
    QStringList orderDates()
    {
        QStringList out;
        // The database sorts the dates as text, so day comes before month and year. Expected lists
        // must follow that order and not the calendar.
        for (RecordSet rs = db().query(QStringLiteral("SELECT DATA FROM TLPED_TLPED ORDER BY DATA")); !rs.eof(); rs.moveNext())
            out << rs.text(0);
        return out;
    }
};

TEST_F(PurgeTest, DeletesUpToTheDayAcrossYearsAndKeepsUndatedRows)
{
    // Compared as text, 15/06/2025 and 31/12/1999 would come after 10/01/2026 and survive; as
    // dates they are earlier and must go. 11/01/2026 is one day too late, and the row without a
    // date must stay.
    for (const char *d : {"15/06/2025", "10/01/2026", "11/01/2026", "31/12/1999", ""}) addOrder(QString::fromLatin1(d));
    insert(QStringLiteral("OS_OS"), {{QStringLiteral("o2"), QStringLiteral("01/01/2026")}});

    TELA form;
    EXPECT_EQ(form.A1->text(), QStringLiteral("01/01/1800"));
    EXPECT_EQ(form.A2->text(), QStringLiteral("15/03/2025"));
    // The last day is included: the row of 10/01/2026 itself is deleted.
    form.A2->setText(QStringLiteral("10/01/2026"));
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command2->click();
    EXPECT_EQ(dialogs->messages(), (QStringList{
        QStringLiteral("Deseja realmente apagar todos Pedidos / Orçamento / Ord. Compra até a data especificada (10/01/2026)? "),
        QStringLiteral("Operação realizada.")}));
    // The undated row sorts first, and an empty text equals a null QString in Qt.
    EXPECT_EQ(orderDates(), (QStringList{QString(), QStringLiteral("11/01/2026")}));
    EXPECT_EQ(count(QStringLiteral("PEDIDO_PEDIDO")), 2);
    EXPECT_EQ(count(QStringLiteral("OS_OS")), 1);  // service orders untouched
}

TEST_F(PurgeTest, NoDeletesNothingAndAnInvalidDayBecomesToday)
{
    addOrder(QStringLiteral("15/03/2025"));
    addOrder(QStringLiteral("16/03/2025"));
    TELA form;
    // February has no 31st. The click puts today in the box before asking, so the question names
    // the date that would really be used.
    form.A2->setText(QStringLiteral("31/02/2025"));
    dialogs->answer(Dialogs::Answer::No);
    form.Command2->click();
    EXPECT_EQ(form.A2->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(dialogs->lastMessage(),
              QStringLiteral("Deseja realmente apagar todos Pedidos / Orçamento / Ord. Compra até a data especificada (15/03/2025)? "));
    // The order of 15/03/2025 is within the range, so it is the No that keeps it.
    EXPECT_EQ(count(QStringLiteral("TLPED_TLPED")), 2);

    insert(QStringLiteral("OS_OS"), {{QStringLiteral("o2"), QStringLiteral("15/03/2025")}});
    insert(QStringLiteral("OS2_OS2"), {{QStringLiteral("o2"), QStringLiteral("15/03/2025")}});
    insert(QStringLiteral("OS2_OS2"), {{QStringLiteral("o2"), QStringLiteral("16/03/2025")}});
    // The same window now purges service orders with Yes: both rows of the 15th go and the one of
    // the 16th stays.
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command1->click();
    // Message 0 is the order question answered No above, so the question of this button is at 1.
    EXPECT_EQ(dialogs->messages().at(1),
              QStringLiteral("Deseja realmente apagar todas as Ordem de Serviços até a data especificada (15/03/2025)? "));
    EXPECT_EQ(count(QStringLiteral("OS_OS")), 0);
    EXPECT_EQ(count(QStringLiteral("OS2_OS2")), 1);
    EXPECT_EQ(count(QStringLiteral("TLPED_TLPED")), 2);
}

// The date the window opens with is today, selected: a date typed at once, or
// after a click anywhere in it, replaces it whole, and the question names it.
TEST_F(PurgeTest, ADateTypedOnEntryOrAfterAClickIsTheOneNamedAndPurgedUpTo)
{
    enum Way { OnEntry, AfterAClickInTheYear };
    for (Way way : {OnEntry, AfterAClickInTheYear}) {
        SCOPED_TRACE(way == OnEntry ? "typed on entry" : "typed after a click in the year");
        // Both rounds share one database and one record of dialogs. Emptying them gives the second
        // round the same five dates and makes its question the first message again.
        db().execute(QStringLiteral("DELETE FROM TLPED_TLPED"));
        db().execute(QStringLiteral("DELETE FROM PEDIDO_PEDIDO"));
        db().execute(QStringLiteral("DELETE FROM OS_OS"));
        db().execute(QStringLiteral("DELETE FROM OS2_OS2"));
        dialogs->clear();
        for (const char *d : {"30/12/2024", "31/12/2024", "01/01/2025", "15/03/2025", "20/06/2025"}) {
            addOrder(QString::fromLatin1(d));
            insert(QStringLiteral("OS_OS"), {{QStringLiteral("o2"), QString::fromLatin1(d)}});
            insert(QStringLiteral("OS2_OS2"), {{QStringLiteral("o2"), QString::fromLatin1(d)}});
        }
        TELA form;
        form.show();
        form.activateWindow();
        // Qt gives the keyboard focus only in an active window, and the typing below depends on
        // it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        ASSERT_TRUE(form.A2->hasFocus());
        // Entering the box selects its date once the box has taken the focus.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.A2->selectedText() == QLatin1String("15/03/2025"); }));
        if (way == AfterAClickInTheYear) {
            // The width of the text up to the middle of the year gives a place for the click that
            // follows the font in use.
            const int year = form.A2->fontMetrics().horizontalAdvance(QStringLiteral("15/03/20"));
            QTest::mouseClick(form.A2, Qt::LeftButton, {}, QPoint(year + 4, form.A2->height() / 2));
        }
        // Digits alone are typed; the box sets the slashes itself. If the click had dropped the
        // selection, they would land inside the old date.
        QTest::keyClicks(form.A2, QStringLiteral("31122024"));
        EXPECT_EQ(form.A2->text(), QStringLiteral("31/12/2024"));

        dialogs->answer(Dialogs::Answer::Yes);
        dialogs->answer(Dialogs::Answer::Ok);
        form.Command2->click();
        EXPECT_EQ(dialogs->messages().first(),
                  QStringLiteral("Deseja realmente apagar todos Pedidos / Orçamento / Ord. Compra até a data especificada (31/12/2024)? "));
        // 30/12/2024 and 31/12/2024 are gone. As text, 15/03/2025 sorts before 31/12/2024, so its
        // staying shows that real dates are compared.
        const QStringList kept{QStringLiteral("01/01/2025"), QStringLiteral("15/03/2025"), QStringLiteral("20/06/2025")};
        EXPECT_EQ(orderDates(), kept);
        EXPECT_EQ(storedTexts(QStringLiteral("SELECT A3 FROM PEDIDO_PEDIDO ORDER BY A3")), kept);
        EXPECT_EQ(count(QStringLiteral("OS_OS")), 5);  // the other kind is untouched
    }

    // The service orders' button, the same way.
    TELA form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The selection comes a moment after the focus. Keys sent earlier would not replace the whole
    // date.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.A2->hasSelectedText(); }));
    QTest::keyClicks(form.A2, QStringLiteral("01012025"));
    // Cleared so that the first message below is this button's question and not one from the last
    // round.
    dialogs->clear();
    dialogs->answer(Dialogs::Answer::Yes);
    dialogs->answer(Dialogs::Answer::Ok);
    form.Command1->click();
    EXPECT_EQ(dialogs->messages().first(),
              QStringLiteral("Deseja realmente apagar todas as Ordem de Serviços até a data especificada (01/01/2025)? "));
    // The service orders are the five of the last round, which the order purge left alone. Up to
    // 01/01/2025 inclusive three of them go and two stay, in both tables.
    const QStringList kept{QStringLiteral("15/03/2025"), QStringLiteral("20/06/2025")};
    EXPECT_EQ(storedTexts(QStringLiteral("SELECT o2 FROM OS_OS ORDER BY o2")), kept);
    EXPECT_EQ(storedTexts(QStringLiteral("SELECT o2 FROM OS2_OS2 ORDER BY o2")), kept);
}

} // namespace

namespace {

TEST_F(PurgeTest, OnlyUsersWhoMaintainTheDatabaseCanPurge)
{
    insert(QStringLiteral("TLPED_TLPED"), {{QStringLiteral("DATA"), QStringLiteral("01/01/2025")}});
    // Replaces the permission from SetUp before the window is created, since the buttons are
    // enabled or disabled by what the user holds.
    Session::current().granted = {QStringLiteral("Caixa")};
    TELA form;
    EXPECT_FALSE(form.Command1->isEnabled());
    EXPECT_FALSE(form.Command2->isEnabled());
    // Calls the handler directly, past the disabled button, so the handler too must leave the data
    // alone. The row of 01/01/2025 lies within the dates the window opens with and would be
    // deleted by a purge.
    form.Command2_Click();
    EXPECT_EQ(count(QStringLiteral("TLPED_TLPED")), 1);
}

} // namespace
