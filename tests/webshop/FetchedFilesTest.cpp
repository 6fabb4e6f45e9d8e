/*
 * Checks how the program treats SQLite files that come from outside: a sound one is listed, a
 * deviating one is refused, and neither is changed. The fixture writes compra.Mdb and osx.Mdb into
 * the test folder, then the windows sitebuscavenda and siteosx are driven through their own fields
 * and buttons. Hashes taken before and after a search show whether a byte changed. The last test
 * goes below the windows and opens the file through Db directly.
 */
#include "support/Fixture.h"
#include "webshop/FetchedFiles.h"
#include "webshop/sitebuscavenda.h"
#include "webshop/siteosx.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <sqlite3.h>

namespace {
// The sound content of each file, with one row to list. Tests append further SQL to these texts,
// which is why they end in a semicolon.
const char *const kSales = "CREATE TABLE compra (SESSAO, NOME, DATA, FRETE, TOTAL, TIPODOFRETE, email, codigo, produto, qtde, valor);"
                           "INSERT INTO compra VALUES ('7', 'Ana', '15/03/2025', '5', '25', 'PAC', 'a@x', 'P1', 'Item', '2', '10');";
const char *const kRequests = "CREATE TABLE os (a1, a2, a4, a5, a6, a7, email, a10, a16, a17, a18, a19, a20, a21, a22, a23);"
                              "INSERT INTO os (a1, a2) VALUES ('Ana', '15/03/2025');";
} // namespace

// Files the web shop sends back, written here as an outside program would.
class FetchedFilesTest : public AppTest {
protected:
    QString path(const char *name) const { return folder() + QLatin1Char('/') + QLatin1String(name); }
    void write(const char *name, const QString &sql)
    {
        // SQLite would open a file left by an earlier case, and CREATE TABLE would then fail
        // because the table exists.
        QFile::remove(path(name));
        sqlite3 *file = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path(name)).constData(), &file), SQLITE_OK);
        char *error = nullptr;
        const int rc = sqlite3_exec(file, sql.toUtf8().constData(), nullptr, nullptr, &error);
        EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
        // Accepts the null pointer left when the SQL succeeded.
        sqlite3_free(error);
        sqlite3_close(file);
    }
    void writeBytes(const char *name, const QByteArray &bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray digest(const char *name) const
    {
        // A file that cannot be read gives an empty array, so one that disappears during a search
        // no longer matches its earlier hash.
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
    }
    int searchSales()
    {
        sitebuscavenda window;
        // The range includes 15/03/2025, the date of the sale in kSales, so an empty grid means
        // that the file was refused and not that the dates missed the row.
        window.k1->setText(QStringLiteral("01/03/2025"));
        window.k2->setText(QStringLiteral("31/03/2025"));
        window.Command1->click();
        return window.Grid1->rowCount();
    }
    int searchRequests()
    {
        siteosx window;
        window.Command1->click();
        return window.Grid1->rowCount();
    }
};

TEST_F(FetchedFilesTest, AFileThatIsNotWhatTheSiteSendsIsRefusedAndLeftByteForByte)
{
    QByteArray noise(4096, '\0');
    QRandomGenerator random(20250315);
    for (char &b : noise) b = char(random.bounded(256));
    struct Case {
        const char *what;
        QString sales, requests;
        bool bytes;
    };
    // Four cases are readable databases that differ from the sound content in one point each; the
    // missing columns are TOTAL and a10. The triggers would fire on an update or a delete made by
    // the program.
    const Case cases[] = {
        {"trigger",
         QString::fromLatin1(kSales) + "CREATE TABLE log (x); CREATE TRIGGER t AFTER UPDATE ON compra BEGIN INSERT INTO log VALUES (1); END;",
         QString::fromLatin1(kRequests) + "CREATE TRIGGER t AFTER DELETE ON os BEGIN SELECT 1; END;", false},
        {"view", QString::fromLatin1(kSales) + "CREATE VIEW v AS SELECT * FROM compra;",
         QString::fromLatin1(kRequests) + "CREATE VIEW v AS SELECT * FROM os;", false},
        {"missing column", "CREATE TABLE compra (SESSAO, NOME, DATA, FRETE, TIPODOFRETE, email, codigo, produto, qtde, valor);",
         "CREATE TABLE os (a1, a2, a4, a5, a6, a7, email, a16, a17, a18, a19, a20, a21, a22, a23);", false},
        {"another table", QString::fromLatin1(kSales) + "CREATE TABLE outra (x);", QString::fromLatin1(kRequests) + "CREATE TABLE outra (x);",
         false},
        {"random bytes", {}, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bytes) {
            writeBytes("compra.Mdb", noise);
            writeBytes("osx.Mdb", noise);
        } else {
            write("compra.Mdb", c.sales);
            write("osx.Mdb", c.requests);
        }
        const QByteArray sales = digest("compra.Mdb"), requests = digest("osx.Mdb");
        // The answer must be set beforehand, because the message appears while the click inside
        // the search is still being handled.
        dialogs->answer(Dialogs::Answer::Ok);
        EXPECT_EQ(searchSales(), 0);
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Arquivo de vendas do site (compra.Mdb) inválido."));
        dialogs->answer(Dialogs::Answer::Ok);
        EXPECT_EQ(searchRequests(), 0);
        EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Arquivo de ordens de serviço do site (osx.Mdb) inválido."));
        EXPECT_EQ(digest("compra.Mdb"), sales);
        EXPECT_EQ(digest("osx.Mdb"), requests);
        // SQLite puts a rollback journal beside a database it writes to; one left here would point
        // to a write.
        EXPECT_FALSE(QFile::exists(path("compra.Mdb-journal")));
    }
}

TEST_F(FetchedFilesTest, ASoundFileIsListedUnchangedWithItsTextsCutShort)
{
    const QString longName = QString(800, QLatin1Char('N'));
    // The added index shows that an extra index is accepted, unlike an extra view, trigger or
    // table. The UPDATE gives the sale a name of 800 characters.
    write("compra.Mdb", QString::fromLatin1(kSales) + QStringLiteral("CREATE INDEX i ON compra (SESSAO);"
                                                                        "UPDATE compra SET NOME = '%1';").arg(longName));
    write("osx.Mdb", QString::fromLatin1(kRequests) + QStringLiteral("UPDATE os SET a4 = '%1';").arg(longName));
    const QByteArray sales = digest("compra.Mdb"), requests = digest("osx.Mdb");
    {
        // The window lives in its own block, so it is gone before the hashes are compared and a
        // change made on closing would be noticed too.
        sitebuscavenda window;
        window.k1->setText(QStringLiteral("01/03/2025"));
        window.k2->setText(QStringLiteral("31/03/2025"));
        window.Command1->click();
        ASSERT_EQ(window.Grid1->rowCount(), 1);
        EXPECT_EQ(window.Grid1->item(0, 1)->text(), QString(FetchedFiles::maxText, QLatin1Char('N')));
    }
    {
        siteosx window;
        window.Command1->click();
        ASSERT_EQ(window.Grid1->rowCount(), 1);
        EXPECT_EQ(window.Grid1->item(0, 2)->text().size(), FetchedFiles::maxText);
    }
    EXPECT_EQ(digest("compra.Mdb"), sales);
    EXPECT_EQ(digest("osx.Mdb"), requests);
}

TEST_F(FetchedFilesTest, AFetchedFileIsOpenedReadOnlyWithoutTheSchema)
{
    write("compra.Mdb", QStringLiteral("CREATE TABLE compra (SESSAO);"));
    // The file was written as compra.Mdb, so this also checks that the name is found regardless of
    // case.
    auto file = Db::openExchange(QStringLiteral("COMPRA.MDB"), Db::Exchange::Fetched);
    // One value for a table of one column is valid SQL, so the exception comes from the read-only
    // opening.
    EXPECT_THROW(file->execute(QStringLiteral("INSERT INTO compra VALUES ('1')")), DbError);
    EXPECT_EQ(file->scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info('compra')")).toInt(), 1);  // nothing added
    EXPECT_FALSE(FetchedFiles::valid(*file, FetchedFiles::sales()));
    QFile::remove(path("compra.Mdb"));
    // A plain SQLite open would create the missing file; here it must fail and leave the folder as
    // it is.
    EXPECT_THROW(Db::openExchange(QStringLiteral("compra.Mdb"), Db::Exchange::Fetched), DbError);
    EXPECT_FALSE(QFile::exists(path("compra.Mdb")));  // never created
}
