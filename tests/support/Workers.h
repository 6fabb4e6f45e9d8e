#pragma once
// Copies of the helper program tolvane_testworker, started at once on the test's
// program folder as several workstations would run the program. Bounded in time:
// a copy that has not finished in time is killed and the test fails.

#include <QProcessEnvironment>
#include <QStringList>

namespace Workers {
struct Run {
    bool finished = false;  // every copy ended by itself in time, with exit code 0
    QList<QStringList> lines;  // what each copy printed, line by line (without "pronto")
    QString problem;           // why not finished
};
// Starts one copy per entry of `arguments` with the program folder `folder`; copies
// that print "pronto" are all released together. Waits at most `seconds`.
Run run(const QString &folder, const QList<QStringList> &arguments, int seconds = 120);

// One copy run to its end, however it ends.
struct Ended {
    bool inTime = false;  // it ended within the time (otherwise it was killed)
    bool bySignal = false;
    int code = 0;         // the exit code, or the signal that ended it
    QStringList lines;    // what it printed, line by line (without "pronto")
    QString errors;       // what it wrote to its error output
};
// Starts one copy with the program folder `folder`; when `signal` is given, sends
// it that signal once the copy printed "pronto". Waits at most `seconds`.
Ended runOne(const QString &folder, const QStringList &arguments, int signal = 0, int seconds = 60);
// The helper program itself, for a test that drives one copy on its own.
QString program();
} // namespace Workers
