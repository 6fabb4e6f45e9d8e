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

Ended runOne(const QString &folder, const QStringList &arguments, int signal, int seconds)
{
    Ended ended;
    const QDeadlineTimer deadline(std::chrono::seconds{seconds});
    QProcess copy;
    copy.setProcessEnvironment(environmentFor(folder));
    copy.start(QStringLiteral(TOLVANE_TEST_WORKER), arguments);
    QByteArray output;
    if (copy.waitForStarted(int(deadline.remainingTime())) && signal != 0) {
        while (!output.contains("pronto\n") && copy.state() == QProcess::Running && !deadline.hasExpired()) {
            copy.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
            output += copy.readAllStandardOutput();
        }
        if (output.contains("pronto\n")) ::kill(pid_t(copy.processId()), signal);
    }
    ended.inTime = copy.waitForFinished(int(std::max<qint64>(0, deadline.remainingTime())));
    if (!ended.inTime) {
        copy.kill();
        copy.waitForFinished(5000);
    }
    ended.bySignal = copy.exitStatus() == QProcess::CrashExit;
    ended.code = copy.exitCode();
    ended.lines = linesOf(output + copy.readAllStandardOutput());
    ended.errors = QString::fromUtf8(copy.readAllStandardError());
    return ended;
}

Run run(const QString &folder, const QList<QStringList> &arguments, int seconds)
{
    Run result;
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
