#pragma once
// The main of every bench program: the Qt application the measured code needs,
// then the benchmarks named on the command line.
//
//   int main(int argc, char **argv) { return runBenchmarks(argc, argv, Needs::Windows); }

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

// Console: no window is measured. Windows: the widgets application, on the
// offscreen platform, so screens are measured without a display.
enum class Needs { Console, Windows };

// `prepare` runs once the options are read, before the first benchmark (building
// a data set every benchmark shares).
inline int runBenchmarks(int argc, char **argv, Needs needs, const std::function<void()> &prepare = {})
{
    if (needs == Needs::Windows) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The offscreen platform's notes about window hints are no figures.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (!message.contains(QLatin1String("propagateSizeHints"))) std::fprintf(stderr, "%s\n", qPrintable(message));
            if (type == QtFatalMsg) std::abort();
        });
    }
    // The application keeps argc by reference: it lives as long as the benchmarks run.
    std::unique_ptr<QCoreApplication> app(needs == Needs::Windows ? new QApplication(argc, argv)
                                                                  : new QCoreApplication(argc, argv));
    benchmark::Initialize(&argc, argv);
    if (prepare) prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
