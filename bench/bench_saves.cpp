// Counter sales saved into dados.db one after another, as a shop's counters save
// them: one program whose log is emptied by its look once it idles, beside the
// same engine that never empties its log and beside the log emptied after every
// save (as the program once did); then two programs selling back to back on one
// folder. Figures are per second of elapsed time: the disk's syncs count.
//
//   ./build/bench/bench_saves
//
// The second program of the last figure is this program started again as
// `bench_saves --vendedor <folder> <sales> <log>`.
#include "bench/BenchMain.h"
#include "data/Db.h"
#include "platform/ProgramFolder.h"
#include "tests/support/CableSale.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

namespace {

// How a program treats its log between saves.
enum class Log { LookedAtEverySecond, NeverEmptied, EmptiedAfterEverySave };

// One program's database in a new folder, with the cable in stock.
struct Shop {
    QTemporaryDir folder;
    Shop()
    {
        ProgramFolder::setPath(folder.path());
        Db::openMain();
        insertCable(Db::main(), QStringLiteral("100000000"));
    }
    ~Shop() { Db::closeMain(); }
};

// What a program's saves took.
struct Saves {
    int stored = 0;
    int refused = 0;
    double seconds = 0;
    double slowestMs = 0;
};

// The program's own look at its file (its timer fires about once a second between
// the user's actions); it empties the log once nothing was written since the look before.
class Looks {
public:
    explicit Looks(Log log) : m_log(log) { m_sinceLook.start(); }
    void afterSave()
    {
        if (m_log == Log::EmptiedAfterEverySave) {
            Db::main().checkpoint();
        } else if (m_log == Log::LookedAtEverySecond && m_sinceLook.elapsed() >= 1000) {
            Db::main().watchFile();
            m_sinceLook.restart();
        }
    }

private:
    Log m_log;
    QElapsedTimer m_sinceLook;
};

Saves sell(int count, Log log)
{
    Saves saves;
    Looks looks(log);
    QElapsedTimer all;
    all.start();
    for (int i = 0; i < count; ++i) {
        QElapsedTimer one;
        one.start();
        try {
            CounterSale sale = cableSale(QStringLiteral("ANA"));
            CounterSales::save(Db::main(), sale);
            ++saves.stored;
        } catch (const DbError &) {
            ++saves.refused;
        }
        looks.afterSave();
        saves.slowestMs = std::max(saves.slowestMs, one.nsecsElapsed() / 1e6);
    }
    saves.seconds = all.nsecsElapsed() / 1e9;
    return saves;
}

void salesOfOneProgram(benchmark::State &state, Log log)
{
    Shop shop;
    Looks looks(log);
    for (auto _ : state) {
        CounterSale sale = cableSale(QStringLiteral("ANA"));
        benchmark::DoNotOptimize(CounterSales::save(Db::main(), sale));
        looks.afterSave();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(salesOfOneProgram, looked_at_every_second, Log::LookedAtEverySecond)->MinTime(2.0)->UseRealTime();
BENCHMARK_CAPTURE(salesOfOneProgram, never_emptied, Log::NeverEmptied)->MinTime(2.0)->UseRealTime();
BENCHMARK_CAPTURE(salesOfOneProgram, emptied_after_every_save, Log::EmptiedAfterEverySave)->MinTime(2.0)->UseRealTime();

// Sales as a counter makes them: ten in a row, then the program idles at its window
// (two looks, the second of which empties the log); the figure counts the sales
// and the emptying, not the idle time.
void salesInBursts(benchmark::State &state, Log log)
{
    Shop shop;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            CounterSale sale = cableSale(QStringLiteral("ANA"));
            benchmark::DoNotOptimize(CounterSales::save(Db::main(), sale));
            if (log == Log::EmptiedAfterEverySave) Db::main().checkpoint();
        }
        if (log == Log::LookedAtEverySecond) {
            Db::main().watchFile();
            Db::main().watchFile();
        }
    }
    state.SetItemsProcessed(10 * state.iterations());
}
BENCHMARK_CAPTURE(salesInBursts, emptied_when_idle, Log::LookedAtEverySecond)->MinTime(2.0)->UseRealTime();
BENCHMARK_CAPTURE(salesInBursts, never_emptied, Log::NeverEmptied)->MinTime(2.0)->UseRealTime();
BENCHMARK_CAPTURE(salesInBursts, emptied_after_every_save, Log::EmptiedAfterEverySave)->MinTime(2.0)->UseRealTime();

// A write of its own, outside a transaction (a setting, a stock figure).
void updatesOutsideATransaction(benchmark::State &state, Log log)
{
    Shop shop;
    Looks looks(log);
    int stock = 0;
    for (auto _ : state) {
        Db::main().execute(QStringLiteral("UPDATE \"Esto_ESTO\" SET \"E30\" = ? WHERE \"CODIGO\" = '000001'"), {++stock});
        looks.afterSave();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(updatesOutsideATransaction, looked_at_every_second, Log::LookedAtEverySecond)->MinTime(2.0)->UseRealTime();
BENCHMARK_CAPTURE(updatesOutsideATransaction, never_emptied, Log::NeverEmptied)->MinTime(2.0)->UseRealTime();
BENCHMARK_CAPTURE(updatesOutsideATransaction, emptied_after_every_save, Log::EmptiedAfterEverySave)->MinTime(2.0)->UseRealTime();

// Two programs on one folder, each selling `sales` back to back, both looking at
// the file every second: every save stored, the rate of both together and the
// slowest single save of either.
void twoProgramsBackToBack(benchmark::State &state, Log log)
{
    const int sales = int(state.range(0));
    for (auto _ : state) {
        Shop shop;
        QProcess other;
        other.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--vendedor"), shop.folder.path(), QString::number(sales), QString::number(int(log))});
        if (!other.waitForReadyRead(30000)) {
            state.SkipWithError("the second program did not start");
            return;
        }
        other.readAll();  // "pronto": it opened the file
        other.write("\n");
        other.waitForBytesWritten();
        const Saves mine = sell(sales, log);
        other.waitForFinished(300000);
        Saves theirs;
        std::sscanf(other.readAllStandardOutput().constData(), "%d %d %lf %lf", &theirs.stored, &theirs.refused,
                    &theirs.seconds, &theirs.slowestMs);
        state.counters["stored"] = mine.stored + theirs.stored;
        state.counters["refused"] = mine.refused + theirs.refused;
        state.counters["saves_per_s"] = (mine.stored + theirs.stored) / std::max(mine.seconds, theirs.seconds);
        state.counters["slowest_save_ms"] = std::max(mine.slowestMs, theirs.slowestMs);
    }
}
BENCHMARK_CAPTURE(twoProgramsBackToBack, emptied_when_idle, Log::LookedAtEverySecond)
    ->Arg(500)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(twoProgramsBackToBack, emptied_after_every_save, Log::EmptiedAfterEverySave)
    ->Arg(500)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The second program: opens the folder's file, says so, waits for the start and sells.
int secondProgram(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ProgramFolder::setPath(QString::fromLocal8Bit(argv[2]));
    Db::openMain();
    std::printf("pronto\n");
    std::fflush(stdout);
    std::getchar();
    const Saves saves = sell(std::atoi(argv[3]), Log(std::atoi(argv[4])));
    Db::closeMain();
    std::printf("%d %d %f %f\n", saves.stored, saves.refused, saves.seconds, saves.slowestMs);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--vendedor") == 0) return secondProgram(argc, argv);
    return runBenchmarks(argc, argv, Needs::Console);
}
