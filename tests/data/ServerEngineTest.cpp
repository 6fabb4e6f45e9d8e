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
            // Its answer read at once, the refusal is told by the statement itself.
            const int added = db().execute(QStringLiteral("INSERT INTO Cada_CADA (CODIGO) VALUES ('00002')"));
            ADD_FAILURE() << "a refused row was added " << added << " times";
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

TEST_F(ServerEngineTest, SumsAndJoinedValuesComeOutAsOnTheEmbeddedDatabase)
{
    const struct { const char *code, *amount, *number, *history; } bills[] = {
        {"000001", "10,25", "1,5", "VENDA"}, {"000002", "20,25", "", ""}, {"000003", "", "", "VENDA"},
        {"000004", "-0,5", "-2", "TROCA"}, {"000005", "0,1", "", "TROCA"}, {"000006", "0,2", "", "TROCA"}};
    for (const auto &b : bills)
        insert(QStringLiteral("Contas_CADA"), {{QStringLiteral("CODIGO"), QString::fromLatin1(b.code)},
                                               {QStringLiteral("D5"), QString::fromUtf8(b.amount)},
                                               {QStringLiteral("G2"), QString::fromUtf8(b.number)},
                                               {QStringLiteral("D6"), *b.history ? QVariant(QString::fromUtf8(b.history)) : QVariant()}});
    // TOTAL: a real number always, 0 with no rows or only NULLs, NULLs passed over,
    // whatever the kind of what it sums. GROUP_CONCAT: NULLs passed over, NULL for none.
    const struct {
        const char *sql;
        QVariant value;
    } cases[] = {
        {"SELECT TOTAL(D5) FROM Contas_CADA", 30.3},
        {"SELECT TOTAL(D5) FROM Contas_CADA WHERE D6 = 'NADA'", 0.0},
        {"SELECT TOTAL(D5) FROM Contas_CADA WHERE D5 IS NULL", 0.0},
        {"SELECT TOTAL(D5 * 2) FROM Contas_CADA WHERE D6 = 'TROCA'", -0.4},
        {"SELECT TOTAL(G2) FROM Contas_CADA", -0.5},
        {"SELECT TOTAL(rowid) FROM Contas_CADA WHERE D6 = 'TROCA'", 15.0},
        {"SELECT TOTAL(LENGTH(D6)) FROM Contas_CADA", 25.0},
        {"SELECT TOTAL(D5) + 1 FROM Contas_CADA WHERE D6 = 'VENDA'", 11.25},
        {"SELECT GROUP_CONCAT(D6) FROM Contas_CADA WHERE CODIGO IN ('000002', '000003')", QStringLiteral("VENDA")},
        {"SELECT GROUP_CONCAT(D6, '; ') FROM Contas_CADA WHERE D6 = 'NADA'", QVariant()},
        {"SELECT GROUP_CONCAT(rowid, ' e ') FROM Contas_CADA WHERE CODIGO = '000004'", QStringLiteral("4")},
        {"SELECT LENGTH(GROUP_CONCAT(DISTINCT D6)) FROM Contas_CADA", qlonglong(11)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        const QVariant got = db().scalar(QString::fromLatin1(c.sql));
        if (c.value.typeId() != QMetaType::Double) {
            EXPECT_EQ(got, c.value);
            continue;
        }
        EXPECT_EQ(got.typeId(), QMetaType::Double);
        EXPECT_NEAR(got.toDouble(), c.value.toDouble(), 1e-9);
    }
}

TEST_F(ServerEngineTest, TheServerSumsInParallelWithTheSameResult)
{
    if (!TestServer::active()) GTEST_SKIP() << "the server's planner: the second run of ./test";
    {
        Transaction tx(db());
        for (int i = 1; i <= 3000; ++i)
            insert(QStringLiteral("Contas_CADA"), {{QStringLiteral("CODIGO"), QString::number(i).rightJustified(6, QLatin1Char('0'))},
                                                   {QStringLiteral("D5"), QVariant::fromValue(Money::fromUnits(i * 101))},
                                                   {QStringLiteral("G2"), i * 0.5}});
        tx.commit();
    }
    const QString sums = QStringLiteral("SELECT TOTAL(D5), TOTAL(G2), TOTAL(rowid) FROM Contas_CADA");
    const RecordSet alone = db().query(sums);
    // A plan in parallel whatever the table's size.
    for (const char *setting : {"SET parallel_setup_cost = 0", "SET parallel_tuple_cost = 0",
                                "SET min_parallel_table_scan_size = 0", "SET max_parallel_workers_per_gather = 2"})
        db().execute(QString::fromLatin1(setting));
    QString plan;
    for (RecordSet rs = db().query(QStringLiteral("EXPLAIN ") + sums); !rs.eof(); rs.moveNext()) plan += rs.text(0) + QLatin1Char('\n');
    EXPECT_TRUE(plan.contains(QStringLiteral("Partial Aggregate"))) << plan.toStdString();
    const RecordSet together = db().query(sums);
    for (int c = 0; c < 3; ++c) EXPECT_DOUBLE_EQ(together.value(c).toDouble(), alone.value(c).toDouble()) << c;
    EXPECT_DOUBLE_EQ(alone.value(0).toDouble(), 101 * 3000 * 3001 / 2 / 10000.0);
}

} // namespace
