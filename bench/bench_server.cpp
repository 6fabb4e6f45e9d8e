// The database facade on a PostgreSQL server against raw libpq doing the same
// statements (prepared once, text parameters, the same values read back).
// Runs when TOLVANE_BENCH_SERVER names a server ("host=/tmp/x user=tolvane");
// it works in a database of its own, tolvane_bench, made anew.
#include "bench/BenchItems.h"
#include "bench/BenchMain.h"
#include "data/Db.h"
#include "data/DbServer.h"
#include "data/Keys.h"

#include <QCoreApplication>
#include <charconv>
#include <libpq-fe.h>
#include <random>

namespace {

using BenchItems::insertSql;
using BenchItems::lookupSql;

QString server() { return qEnvironmentVariable("TOLVANE_BENCH_SERVER"); }

// Connects to the postgres database because a server won't drop or create the database a session
// is connected to. Each call sends one statement, since neither command may run inside a
// transaction and several statements in one PQexec share one.
void admin(const char *sql)
{
    PGconn *conn = PQconnectdb((server() + QStringLiteral(" dbname=postgres")).toUtf8().constData());
    PQclear(PQexec(conn, sql));
    PQfinish(conn);
}

// A fresh bench database with `rows` items, through the facade.
struct Fixture {
    std::unique_ptr<Db> db;
    PGconn *raw = nullptr;
    explicit Fixture(int rows)
    {
        // FORCE ends sessions still connected to the old database, which would otherwise block the
        // drop.
        admin("DROP DATABASE IF EXISTS tolvane_bench WITH (FORCE)");
        admin("CREATE DATABASE tolvane_bench");
        const QString connection = server() + QStringLiteral(" dbname=tolvane_bench");
        db = std::make_unique<Db>(DbServer{connection, {}}, BenchItems::schema());
        Transaction tx(*db);
        for (int i = 1; i <= rows; ++i)
            db->execute(QString::fromLatin1(insertSql), {Keys::pad(i, 6), QStringLiteral("PRODUTO %1").arg(i), 10.5});
        tx.commit();
        // Run after the commit, so the planner's statistics describe the loaded rows for both the
        // facade and the raw session.
        db->execute(QStringLiteral("ANALYZE"));
        raw = PQconnectdb(connection.toUtf8().constData());
    }
    ~Fixture() { PQfinish(raw); }
};

// On true the caller must return at once, before a Fixture tries to reach a server.
bool skipped(benchmark::State &state)
{
    if (!server().isEmpty()) return false;
    state.SkipWithError("TOLVANE_BENCH_SERVER is not set");
    return true;
}

void BM_ServerFacadeLookup(benchmark::State &state)
{
    if (skipped(state)) return;
    Fixture f(100000);
    // The fixed seed gives this benchmark and the raw one the same sequence of keys. The remainder
    // plus 1 lies in 1 to 100000, so a remainder of 0 asks for "000001" and every key exists.
    std::mt19937 rng(1);
    for (auto _ : state) {
        RecordSet rs = f.db->query(QString::fromLatin1(lookupSql), {Keys::pad(rng() % 100000 + 1, 6)});
        benchmark::DoNotOptimize(rs.text(0));
        benchmark::DoNotOptimize(rs.number(QStringLiteral("VALOR")));
    }
}
BENCHMARK(BM_ServerFacadeLookup)->Unit(benchmark::kMicrosecond);

void BM_ServerRawLookup(benchmark::State &state)
{
    if (skipped(state)) return;
    Fixture f(100000);
    PQclear(PQprepare(f.raw, "lookup", "SELECT nome, valor FROM bench_items WHERE codigo = $1", 1, nullptr));
    std::mt19937 rng(1);
    for (auto _ : state) {
        // Held in a named variable because values only points into its bytes, which must live
        // until the call returns.
        const QByteArray key = Keys::pad(rng() % 100000 + 1, 6).toUtf8();
        const char *values[] = {key.constData()};
        PGresult *r = PQexecPrepared(f.raw, "lookup", 1, values, nullptr, nullptr, 0);
        QString name;
        double value = 0;
        for (int row = 0; row < PQntuples(r); ++row) {
            // The result owns the bytes, so name and number are both taken out before PQclear
            // frees them.
            name = QString::fromUtf8(PQgetvalue(r, row, 0), PQgetlength(r, row, 0));
            const char *v = PQgetvalue(r, row, 1);
            std::from_chars(v, v + PQgetlength(r, row, 1), value);
        }
        PQclear(r);
        benchmark::DoNotOptimize(name);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ServerRawLookup)->Unit(benchmark::kMicrosecond);

void BM_ServerFacadeInsert10k(benchmark::State &state)
{
    if (skipped(state)) return;
    for (auto _ : state) {
        // Dropping and creating the database stays out of the figure; each iteration then inserts
        // into an empty table.
        state.PauseTiming();
        Fixture f(0);
        state.ResumeTiming();
        Transaction tx(*f.db);
        for (int i = 1; i <= 10000; ++i)
            f.db->execute(QString::fromLatin1(insertSql), {Keys::pad(i, 6), QStringLiteral("PRODUTO"), 10.5});
        tx.commit();
    }
}
BENCHMARK(BM_ServerFacadeInsert10k)->Unit(benchmark::kMillisecond);

void BM_ServerRawInsert10k(benchmark::State &state)
{
    if (skipped(state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        Fixture f(0);
        state.ResumeTiming();
        // The same writer lock the facade's transaction takes.
        PQclear(PQexec(f.raw, "BEGIN; SELECT pg_advisory_xact_lock(499816460901)"));
        // A prepared statement belongs to its session, and each iteration's fixture opens a new
        // one, so it is prepared again here, within the timed part.
        PQclear(PQprepare(f.raw, "insert", "INSERT INTO bench_items (codigo, nome, valor) VALUES ($1, $2, $3)", 3, nullptr));
        for (int i = 1; i <= 10000; ++i) {
            const QByteArray key = Keys::pad(i, 6).toUtf8();
            const QByteArray name = QStringLiteral("PRODUTO").toUtf8();
            const char *values[] = {key.constData(), name.constData(), "10.5"};
            PQclear(PQexecPrepared(f.raw, "insert", 3, values, nullptr, nullptr, 0));
        }
        // The commit also releases the advisory lock, which lasts as long as the transaction.
        PQclear(PQexec(f.raw, "COMMIT"));
    }
}
BENCHMARK(BM_ServerRawInsert10k)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return runBenchmarks(argc, argv, Needs::Console); }
