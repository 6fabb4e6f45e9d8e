/*
 * Runs copies of the worker program named by TOLVANE_TEST_WORKER against a folder passed in
 * TOLVANE_DIR. A Copy is one process the test talks to line by line and then ends with finish().
 * run() instead starts several, waits for their "pronto", creates the file .comecar as the common
 * start, and gathers what they printed. Both rely on QProcess's blocking waits rather than an
 * event loop, and drop the "pronto" lines from their results.
 */
#include "support/Workers.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <memory>
#include <signal.h>
#include <vector>

namespace Workers {
namespace {
QProcessEnvironment environmentFor(const QString &folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TOLVANE_DIR"), folder);
    return env;
}
QStringList linesOf(const QByteArray &output)
{
    QStringList lines = QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeAll(QStringLiteral("pronto"));
    return lines;
}
} // namespace

Copy::Copy(const QString &folder, const QStringList &arguments) : m_process(std::make_unique<QProcess>())
{
    m_process->setProcessEnvironment(environmentFor(folder));
    m_process->start(QStringLiteral(TOLVANE_TEST_WORKER), arguments);
    m_process->waitForStarted(30000);
}

// A test that leaves early, say on a failed assertion, leaves no worker running.
Copy::~Copy()
{
    if (m_process->state() == QProcess::NotRunning) return;
    m_process->kill();
    m_process->waitForFinished(5000);
}

bool Copy::waitForOutput(const std::function<bool(const QByteArray &line)> &wanted, int seconds)
{
    const QDeadlineTimer deadline(std::chrono::seconds{seconds});
    for (;;) {
        // The whole output so far is searched again each round, before the state is checked: a
        // line that came earlier still counts, and so does one read just as the process ended.
        // Waiting a second time for the same text therefore returns at once.
        for (const QByteArray &line : m_output.split('\n'))
            if (wanted(line)) return true;
        if (m_process->state() != QProcess::Running || deadline.hasExpired()) return false;
        // At least 1 ms, since a negative timeout would make QProcess wait without limit.
        m_process->waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        m_output += m_process->readAllStandardOutput();
    }
}

bool Copy::waitFor(const QString &start, int seconds)
{
    const QByteArray prefix = start.toUtf8();
    return waitForOutput([&](const QByteArray &line) { return line.startsWith(prefix); }, seconds);
}

bool Copy::waitForLine(const QString &line, int seconds)
{
    const QByteArray whole = line.toUtf8();
    return waitForOutput([&](const QByteArray &printed) { return printed == whole; }, seconds);
}

void Copy::send(const QString &line)
{
    m_process->write(line.toUtf8() + '\n');
    // Without an event loop the text could stay in QProcess's buffer; this wait pushes it out.
    m_process->waitForBytesWritten(5000);
}

QStringList Copy::lines() const { return linesOf(m_output); }

void Copy::signal(int signal) { ::kill(pid_t(m_process->processId()), signal); }

qint64 Copy::pid() const { return m_process->processId(); }

Ended Copy::finish(int seconds)
{
    Ended ended;
    ended.inTime = m_process->waitForFinished(seconds * 1000);
    if (!ended.inTime) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    ended.bySignal = m_process->exitStatus() == QProcess::CrashExit;
    ended.code = m_process->exitCode();
    // What the waits already took from the pipe is in m_output; joined to the rest before
    // splitting, a line cut in two by the reads comes out whole.
    ended.lines = linesOf(m_output + m_process->readAllStandardOutput());
    ended.errors = QString::fromUtf8(m_process->readAllStandardError());
    return ended;
}

Ended runOne(const QString &folder, const QStringList &arguments, int signal, int seconds)
{
    Copy copy(folder, arguments);
    // A signal of 0 means none. Otherwise it goes out once the copy has printed "pronto"; if that
    // does not come in time, nothing is sent.
    if (signal != 0 && copy.waitFor(QStringLiteral("pronto"), seconds)) copy.signal(signal);
    return copy.finish(seconds);
}

Run run(const QString &folder, const QList<QStringList> &arguments, int seconds)
{
    Run result;
    // One deadline covers start, readiness and end of the copies together: with 30 seconds, a
    // start phase of 20 leaves 10 for the rest.
    const QDeadlineTimer deadline(std::chrono::seconds{seconds});
    const QProcessEnvironment env = environmentFor(folder);
    std::vector<std::unique_ptr<QProcess>> copies;
    for (const QStringList &args : arguments) {
        auto copy = std::make_unique<QProcess>();
        copy->setProcessEnvironment(env);
        copy->setProcessChannelMode(QProcess::SeparateChannels);
        copy->start(QStringLiteral(TOLVANE_TEST_WORKER), args);
        copies.push_back(std::move(copy));
    }
    auto stopAll = [&](const QString &why) {
        for (auto &copy : copies) {
            copy->kill();
            copy->waitForFinished(5000);
        }
        result.problem = why;
        return result;
    };
    // Every copy that waits for the start says so; then all start together.
    QList<QByteArray> early(int(copies.size()));
    for (size_t i = 0; i < copies.size(); ++i) {
        QProcess &copy = *copies[i];
        if (!copy.waitForStarted(int(deadline.remainingTime()))) return stopAll(QStringLiteral("não começou"));
        if (!arguments[int(i)].isEmpty() && arguments[int(i)].first() == QLatin1String("quit")) continue;
        // The text is collected in `early` because "pronto\n" can arrive split over two reads, and
        // because lines read along with it belong in the result.
        while (!early[int(i)].contains("pronto\n")) {
            if (copy.state() != QProcess::Running && copy.bytesAvailable() == 0) break;
            if (!copy.waitForReadyRead(int(deadline.remainingTime())) && deadline.hasExpired())
                return stopAll(QStringLiteral("não ficou pronto a tempo"));
            early[int(i)] += copy.readAllStandardOutput();
        }
    }
    QFile start(QDir(folder).filePath(QStringLiteral(".comecar")));
    start.open(QIODevice::WriteOnly);
    start.close();
    for (size_t i = 0; i < copies.size(); ++i) {
        QProcess &copy = *copies[i];
        if (!copy.waitForFinished(int(std::max<qint64>(0, deadline.remainingTime()))))
            return stopAll(QStringLiteral("não terminou a tempo"));
        // A failed copy adds to the problem text and the loop goes on, so the report can name
        // several copies and lines[i] still belongs to arguments[i].
        if (copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0)
            result.problem += QStringLiteral("cópia %1 terminou com %2: %3\n")
                                  .arg(i)
                                  .arg(copy.exitCode())
                                  .arg(QString::fromUtf8(copy.readAllStandardError()));
        result.lines.append(linesOf(early[int(i)] + copy.readAllStandardOutput()));
    }
    result.finished = result.problem.isEmpty();
    return result;
}

QString program() { return QStringLiteral(TOLVANE_TEST_WORKER); }

} // namespace Workers
