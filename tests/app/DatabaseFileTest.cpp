#include "support/CableSale.h"
#include "support/Fixture.h"
#include "support/TestServer.h"
#include "support/Workers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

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
        QStringList numbers;
        Db file(path);
        for (RecordSet rs = file.query(QStringLiteral("SELECT DISTINCT \"numero\" FROM \"C50_C50\" ORDER BY 1")); !rs.eof();
             rs.moveNext())
            numbers << rs.text(0);
        return numbers;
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
