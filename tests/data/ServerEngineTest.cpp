// What only a database server does: connections that drop, a transaction the
// server gives up as a whole, and values that must read as the embedded database
// gives them (those run on both engines).
#include "data/Db.h"
#include "data/DbFailure.h"
#include "support/Fixture.h"
#include "support/TestServer.h"

#include <sqlite3.h>

namespace {

class ServerEngineTest : public AppTest {
protected:
    // Another workstation (the server's administrator) ends this workstation's connection.
    void dropConnection()
    {
        const qlonglong pid = db().scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
        auto admin = db().openAnother();
        admin->scalar(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid});
    }
    void addCustomer(const QString &code)
    {
        insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), code}, {QStringLiteral("A1"), QStringLiteral("ANA")}});
    }
};

TEST_F(ServerEngineTest, ALostConnectionLosesNothingSavedAndTheNextActionConnectsAgain)
{
    if (!TestServer::active()) GTEST_SKIP() << "a server's connection: the second run of ./test";
    addCustomer(QStringLiteral("00001"));

    // A read outside a transaction just runs again on a new connection, staging tables and all.
    dropConnection();
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 1);
    db().execute(QStringLiteral("INSERT INTO Rela_Rela (NOME) VALUES ('x')"));
    EXPECT_EQ(count(QStringLiteral("Rela_Rela")), 1);

    // Inside a transaction the work is lost, and the user is told so; nothing of it is stored.
    try {
        Transaction tx(db());
        addCustomer(QStringLiteral("00002"));
        dropConnection();
        addCustomer(QStringLiteral("00003"));
        tx.commit();
        ADD_FAILURE() << "a transaction went on without its connection";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("A conexão com o servidor"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("não foi gravado")));
    }
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 1);
    addCustomer(QStringLiteral("00004"));
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 2);
}

TEST_F(ServerEngineTest, AStatementTheServerRefusesSpoilsTheWholeTransactionAndCommitSaysSo)
{
    if (!TestServer::active()) GTEST_SKIP() << "a server's connection: the second run of ./test";
    // The server gives a transaction up as a whole at the first refused statement
    // (SQLite goes on); a caller that catches the refusal and commits is told that
    // nothing was stored, never that it was.
    refuseWrites(QStringLiteral("INSERT"), QStringLiteral("Cada_CADA"), QStringLiteral("NEW.\"CODIGO\" = '00002'"));
    {
        Transaction tx(db());
        addCustomer(QStringLiteral("00001"));
        try {
            addCustomer(QStringLiteral("00002"));
        } catch (const DbError &e) {
            EXPECT_TRUE(e.constraint());
        }
        try {
            tx.commit();
            ADD_FAILURE() << "a spoilt transaction was reported as saved";
        } catch (const DbError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("nada foi gravado"))) << e.message().toStdString();
        }
    }
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 0);
}

TEST_F(ServerEngineTest, WritersTakeTurnsAndAWaitTooLongIsToldAsAnotherWorkstationWriting)
{
    auto other = db().openAnother();
    Transaction holding(*other);
    other->insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00009")}});
    db().execute(QStringLiteral("PRAGMA busy_timeout=0"));
    try {
        addCustomer(QStringLiteral("00001"));
        ADD_FAILURE() << "two writers at once";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.busy());
        EXPECT_EQ(e.message(), DbFailure::sentence(SQLITE_BUSY));
    }
    holding.commit();
    addCustomer(QStringLiteral("00001"));
    EXPECT_EQ(count(QStringLiteral("Cada_CADA")), 2);
}

TEST_F(ServerEngineTest, ValuesWorkedOutByTheDatabaseReadAsOnTheEmbeddedOne)
{
    insert(QStringLiteral("Contas_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("000001")}, {QStringLiteral("D3"), QStringLiteral("15/03/2025")},
                                           {QStringLiteral("D5"), QStringLiteral("10,25")}, {QStringLiteral("D6"), QStringLiteral("VENDA")}});
    insert(QStringLiteral("Contas_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("000002")}, {QStringLiteral("D3"), QStringLiteral("01/02/2025")},
                                           {QStringLiteral("D5"), QStringLiteral("20,25")}});
    insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")}, {QStringLiteral("A34"), QStringLiteral("07/09/1990")}});
    struct Case { const char *sql; const char *text; };
    const Case cases[] = {
        {"SELECT D3 FROM Contas_CADA WHERE CODIGO = '000001'", "15/03/2025"},
        {"SELECT MAX(D3) FROM Contas_CADA", "2025-03-15"},  // worked out: the ISO text
        {"SELECT SUM(D5) FROM Contas_CADA", "30,5"},
        {"SELECT TOTAL(D5) FROM Contas_CADA WHERE D6 = 'NADA'", "0"},
        {"SELECT SUM(D5) FROM Contas_CADA WHERE D6 = 'NADA'", ""},
        {"SELECT COUNT(*) FROM Contas_CADA", "2"},
        {"SELECT D5 * 2 FROM Contas_CADA WHERE CODIGO = '000001'", "20,5"},
        {"SELECT IFNULL(D6, '-') FROM Contas_CADA ORDER BY D6 LIMIT 1", "-"},  // NULL first, as SQLite orders
        {"SELECT CODIGO FROM Contas_CADA ORDER BY D6 DESC LIMIT 1", "000001"},
        {"SELECT CAST('12abc' AS INTEGER) + CAST('x' AS INTEGER)", "12"},
        {"SELECT CAST(' 2,5' AS REAL)", "2"},
        {"SELECT strftime('%d/%m', A34) FROM Cada_CADA", "07/09"},
        {"SELECT ROUND(2.5) + ROUND(-2.5)", "0"},
        {"SELECT GROUP_CONCAT(CODIGO) FROM Cada_CADA", "00001"},
        {"SELECT 'venda ' || D6 FROM Contas_CADA WHERE CODIGO = '000001'", "venda VENDA"},
        {"SELECT rowid FROM Contas_CADA WHERE CODIGO = '000002'", "2"},
        {"SELECT COUNT(*) FROM Contas_CADA WHERE D6 IS ?", "1"},
    };
    for (const Case &c : cases) {
        const QString sql = QString::fromUtf8(c.sql);
        const Params params = sql.contains(QLatin1Char('?')) ? Params{QVariant()} : Params{};
        EXPECT_EQ(db().query(sql, params).text(0), QString::fromUtf8(c.text)) << c.sql;
    }
}

} // namespace
