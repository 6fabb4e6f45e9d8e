#pragma once
// Copies of the helper program tolvane_testworker, started at once on the test's
// program folder as several workstations would run the program. Bounded in time:
// a copy that has not finished in time is killed and the test fails.

#include <QProcessEnvironment>
#include <QStringList>
#include <functional>
#include <memory>

class QProcess;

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

// One copy started on the program folder `folder` and driven by the test step by
// step: waited for until it prints a line, sent a signal, waited for to its end.
// A copy still running when the test lets go of it is killed.
class Copy {
public:
    Copy(const QString &folder, const QStringList &arguments);
    ~Copy();
    Copy(const Copy &) = delete;
    Copy &operator=(const Copy &) = delete;
    // Waits until the copy printed a line that begins with `start`; false when it
    // ended first or `seconds` passed.
    bool waitFor(const QString &start, int seconds = 60);
    // Waits until the copy printed the line `line` itself.
    bool waitForLine(const QString &line, int seconds = 60);
    // Writes `line` to the copy's input.
    void send(const QString &line);
    // Every line the copy printed so far.
    QStringList lines() const;
    void signal(int signal);
    qint64 pid() const;
    // Waits for its end (at most `seconds`; then it is killed).
    Ended finish(int seconds = 60);

private:
    bool waitForOutput(const std::function<bool(const QByteArray &line)> &wanted, int seconds);
    std::unique_ptr<QProcess> m_process;
    QByteArray m_output;
};
// The helper program itself, for a test that drives one copy on its own.
QString program();
} // namespace Workers
