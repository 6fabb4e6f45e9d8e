/*
 * Provokes real engine failures on the embedded database and checks what the user reads against
 * what the error log keeps, then checks nested transactions after the engine has dropped the outer
 * one. Each failure is raised in a closure, caught as a DbError and compared by primary code and
 * by sentence. The failures share one connection, so a closure that changes a setting puts it back
 * before the next one runs. The log is read once, after the last failure.
 */
#include "data/Db.h"
#include "data/DbFailure.h"
#include "platform/ErrorLog.h"
#include "support/Fixture.h"
#include "support/TestServer.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

namespace {

class DbFailureTest : public AppTest {
protected:
    // A log that cannot be opened reads as empty, which fails the checks for expected text.
    QString log()
    {
        QFile file(ErrorLog::path());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The error the statement ends with; fails the test when it succeeds.
    DbError refusal(const std::function<void()> &statement)
    {
        try {
            statement();
        } catch (const DbError &e) {
            return e;
        }
        ADD_FAILURE() << "the statement was not refused";
        // ADD_FAILURE does not leave the function, so an empty error lets the caller go on and
        // restore its settings.
        return DbError({});
    }
    // The default name is bulky so that a few rows outgrow a page, and its run of x is what the
    // log is later searched for.
    void insertCustomer(const QString &code, const QString &name = QString(3000, QLatin1Char('x')))
    {
        insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), code}, {QStringLiteral("A1"), name}});
    }
};

TEST_F(DbFailureTest, EachCauseGivesItsSentenceAndTheStatementGoesToTheLogOnly)
{
    if (TestServer::active()) GTEST_SKIP() << "SQLite's own causes (page limit, query_only, a damaged file): the embedded database only";
    struct Case {
        const char *cause;
        std::function<DbError()> provoke;
        int primary;
        QString sentence;
    };
    const QString readOnly = QStringLiteral("A pasta do programa (%1) não permite gravar. Peça a quem cuida do "
                                            "computador permissão de gravação na pasta e no arquivo dados.db e repita "
                                            "a operação.").arg(QDir(folder()).absolutePath());
    const QList<Case> cases = {
        {"full disk",
         [&] {
             // One page of growth is allowed. Fifty names of 3000 characters make 150,000, more
             // than the 65,536 bytes of SQLite's largest page, so the loop must hit the limit.
             const int pages = db().scalar(QStringLiteral("PRAGMA page_count")).toInt();
             db().execute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages + 1));
             DbError e = refusal([&] {
                 for (int i = 0; i < 50; ++i) insertCustomer(QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')));
             });
             db().execute(QStringLiteral("PRAGMA max_page_count = 1073741823"));
             return e;
         },
         SQLITE_FULL, QStringLiteral("O disco está cheio. Libere espaço no disco e repita a operação.")},
        {"read-only folder",
         [&] {
             // The engine now refuses writes with the read-only code, with no change to
             // permissions on disk.
             db().execute(QStringLiteral("PRAGMA query_only = 1"));
             DbError e = refusal([&] { insertCustomer(QStringLiteral("00001")); });
             db().execute(QStringLiteral("PRAGMA query_only = 0"));
             return e;
         },
         SQLITE_READONLY, readOnly},
        {"another workstation",
         [&] {
             Db other(db().path());
             // Holds the write lock from a second connection. It is never committed, so the delete
             // is undone when the closure ends.
             Transaction holding(other);
             other.execute(QStringLiteral("DELETE FROM \"Cada_CADA\""));
             // With no waiting time the insert fails at once instead of waiting for the lock.
             db().execute(QStringLiteral("PRAGMA busy_timeout = 0"));
             DbError e = refusal([&] { insertCustomer(QStringLiteral("00001")); });
             db().execute(QStringLiteral("PRAGMA busy_timeout = 10000"));
             return e;
         },
         SQLITE_BUSY,
         QStringLiteral("O banco de dados está em uso por outra estação. Aguarde um instante e tente de novo.")},
        {"damaged database",
         [&] {
             QFile damaged(QDir(folder()).filePath(QStringLiteral("estragado.db")));
             EXPECT_TRUE(damaged.open(QIODevice::WriteOnly));
             damaged.write(QByteArray(8192, '\x5a'));
             damaged.close();
             // The file does not start with SQLite's header, and the constructor itself must
             // report it, as no statement follows.
             return refusal([&] { Db opened(damaged.fileName()); });
         },
         SQLITE_NOTADB,
         QStringLiteral("O banco de dados está danificado. Restaure a cópia de segurança (Backup) mais recente da pasta "
                        "do programa.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cause);
        const DbError e = c.provoke();
        // The low byte of an extended code is its primary code: 517 (SQLITE_BUSY_SNAPSHOT) & 0xFF
        // gives 5, SQLITE_BUSY.
        EXPECT_EQ(e.code() & 0xFF, c.primary);
        EXPECT_EQ(e.message(), c.sentence);
        EXPECT_EQ(DbFailure::sentence(c.primary), c.sentence);
        for (const char *machine : {"INSERT", "PRAGMA", "[", "database", "Cada_CADA"})
            EXPECT_FALSE(e.message().contains(QLatin1String(machine))) << machine;
    }
    // The log has what the engine said and the statement it refused, the values never.
    const QString written = log();
    EXPECT_TRUE(written.contains(QStringLiteral("database or disk is full"))) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("attempt to write a readonly database")));
    EXPECT_TRUE(written.contains(QStringLiteral("database is locked")));
    EXPECT_TRUE(written.contains(QStringLiteral("file is not a database")));
    EXPECT_TRUE(written.contains(QStringLiteral("INSERT INTO \"Cada_CADA\" (\"CODIGO\",\"A1\") VALUES (?,?)")));
    EXPECT_FALSE(written.contains(QStringLiteral("xxxxxxxx")));
    // Owner bits are masked out and nothing may remain: mode 0600 passes, 0644 would leave the
    // group and other read bits.
    EXPECT_EQ(QFile(ErrorLog::path()).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
}

TEST_F(DbFailureTest, ANestedTransactionRefusesToGoOnOnceTheOuterOneIsGone)
{
    {
        Transaction outer(db());
        insertCustomer(QStringLiteral("00001"), QStringLiteral("ANA"));
        {
            Transaction row(db());
            insertCustomer(QStringLiteral("00002"), QStringLiteral("BIA"));
            // This commit makes nothing permanent while the outer transaction is open, so BIA is
            // lost along with ANA.
            row.commit();
        }
        // The engine gives the whole transaction up by itself (as SQLite after a full disk).
        db().execute(QStringLiteral("ROLLBACK"));
        // The outer object still exists although the engine has no transaction, so a new one must
        // throw rather than start afresh as if it were outermost.
        EXPECT_THROW(Transaction next(db()), DbError);
        // Nor does a statement of the outer work run on its own, outside any transaction.
        EXPECT_THROW(insertCustomer(QStringLiteral("00003"), QStringLiteral("CAIO")), DbError);
        EXPECT_THROW(outer.commit(), DbError);
    }
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 0);
    EXPECT_FALSE(db().inTransaction());

    // A savepoint whose outer transaction was given up between its start and its release.
    {
        Transaction outer(db());
        Transaction row(db());
        insertCustomer(QStringLiteral("00004"), QStringLiteral("DORA"));
        db().execute(QStringLiteral("ROLLBACK"));
        // The ROLLBACK took the savepoint with it, so there is nothing left to release.
        EXPECT_THROW(row.commit(), DbError);
    }
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 0);

    // The connection is whole afterwards.
    {
        Transaction outer(db());
        insertCustomer(QStringLiteral("00005"), QStringLiteral("EVA"));
        {
            Transaction row(db());
            insertCustomer(QStringLiteral("00006"), QStringLiteral("FABI"));
            row.commit();
        }
        outer.commit();
    }
    // Exactly EVA and FABI: nothing from the two abandoned blocks came back.
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 2);
}

} // namespace
