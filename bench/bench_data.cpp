// The database facade against the raw SQLite C API doing the same statements.
#include "bench/BenchItems.h"
#include "bench/BenchMain.h"
#include "data/Collation.h"
#include "data/Db.h"
#include "data/Keys.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <random>
#include <sqlite3.h>

namespace {

// A database in a temporary folder of its own. The order of the members matters: they are
// destroyed in reverse, so db closes its file before dir deletes the folder.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<Db> db;
    explicit Fixture(int rows)
    {
        db = std::make_unique<Db>(dir.filePath(QStringLiteral("bench.db")), BenchItems::schema());
        Transaction tx(*db);
        for (int i = 1; i <= rows; ++i)
            db->execute(QString::fromLatin1(BenchItems::insertSql),
                        {Keys::pad(i, 6), QStringLiteral("PRODUTO %1").arg(i), 10.5});
        tx.commit();
    }
    // A raw connection to the same file, as any SQLite program opens it (with our collation).
    sqlite3 *raw()
    {
        // Opened on first use, so the facade benchmarks run without a second connection to the
        // file.
        if (!m_raw) {
            sqlite3_open(QFile::encodeName(db->file()).constData(), &m_raw);
            // SQLite cannot prepare a statement that needs a collation the connection does not
            // know, so this comes before any statement.
            Collation::registerOn(m_raw);
        }
        return m_raw;
    }
    // The raw connection closes before db and dir go. Closing a null handle does nothing, and
    // statements must be finalized by then, or sqlite3_close refuses with SQLITE_BUSY.
    ~Fixture() { sqlite3_close(m_raw); }

private:
    sqlite3 *m_raw = nullptr;
};

void BM_FacadeLookup(benchmark::State &state)
{
    Fixture f(100000);
    // The fixed seed gives this benchmark and BM_RawLookup the same sequence of keys.
    std::mt19937 rng(1);
    const QString sql = QString::fromLatin1(BenchItems::lookupSql);
    for (auto _ : state) {
        // The remainder plus 1 lies between 1 and 100000, so each lookup finds a row.
        RecordSet rs = f.db->query(sql,
                                   {Keys::pad(rng() % 100000 + 1, 6)});
        benchmark::DoNotOptimize(rs.text(0));
    }
}
BENCHMARK(BM_FacadeLookup);

void BM_RawLookup(benchmark::State &state)
{
    Fixture f(100000);
    sqlite3_stmt *stmt = nullptr;
    // Prepared once outside the loop: the rounds pay only for binding, stepping and reading.
    sqlite3_prepare_v2(f.raw(), BenchItems::lookupSql, -1, &stmt, nullptr);
    std::mt19937 rng(1);
    for (auto _ : state) {
        const QByteArray key = Keys::pad(rng() % 100000 + 1, 6).toUtf8();
        sqlite3_bind_text(stmt, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
        QString name;
        double value = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)), sqlite3_column_bytes(stmt, 0));
            value = sqlite3_column_double(stmt, 1);
        }
        // Without the reset, the next round's bind would fail with SQLITE_MISUSE.
        sqlite3_reset(stmt);
        benchmark::DoNotOptimize(name);
        benchmark::DoNotOptimize(value);
    }
    sqlite3_finalize(stmt);
}
BENCHMARK(BM_RawLookup);

void BM_FacadeInsert10k(benchmark::State &state)
{
    for (auto _ : state) {
        // Creating the empty database is kept off the clock. The fixture is destroyed at the end
        // of the round with the clock running, here and in BM_RawInsert10k alike.
        state.PauseTiming();
        Fixture f(0);
        state.ResumeTiming();
        const QString sql = QString::fromLatin1(BenchItems::insertSql);
        Transaction tx(*f.db);
        for (int i = 1; i <= 10000; ++i)
            f.db->execute(sql,
                          {Keys::pad(i, 6), QStringLiteral("PRODUTO"), 10.5});
        tx.commit();
    }
}
BENCHMARK(BM_FacadeInsert10k)->Unit(benchmark::kMillisecond);

void BM_RawInsert10k(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Fixture f(0);
        state.ResumeTiming();
        sqlite3 *db = f.raw();
        // Takes the write lock at once and holds all 10,000 rows in one transaction, without which
        // each insert would commit by itself.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, BenchItems::insertSql, -1, &stmt, nullptr);
        for (int i = 1; i <= 10000; ++i) {
            const QByteArray key = Keys::pad(i, 6).toUtf8();
            const QByteArray name = QStringLiteral("PRODUTO").toUtf8();
            sqlite3_bind_text(stmt, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(stmt, 3, 10.5);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        // Must precede the fixture's end, which closes this connection.
        sqlite3_finalize(stmt);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
}
BENCHMARK(BM_RawInsert10k)->Unit(benchmark::kMillisecond);

void BM_NextKey(benchmark::State &state)
{
    Fixture f(1000000);
    for (auto _ : state) {
        // Left without a commit, and no row is inserted, so every round asks for the next key of
        // the same million rows.
        Transaction tx(*f.db);
        benchmark::DoNotOptimize(Keys::next(*f.db, QStringLiteral("Bench_ITEMS"), QStringLiteral("CODIGO"), 6));
    }
}
BENCHMARK(BM_NextKey)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return runBenchmarks(argc, argv, Needs::Console); }
