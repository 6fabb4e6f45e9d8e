/*
 * Opens pages, folders, files and programs through one replaceable Service and words the message
 * when that fails. The free functions call the current service and hand its answer to toldWhenNot,
 * which reports an opening that never began. An opener that starts and then fails is reported from
 * its finished signal instead. The two cases exclude each other, so one request gives at most one
 * message.
 */
#include "platform/Shell.h"

#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace Shell {
namespace {

// Hands a page, a file or a folder to the desktop's opener (xdg-open), which
// finds the program for it and ends with a failure when there is none: that is
// told when it ends. Without xdg-open, Qt's own opener is asked (it answers only
// whether it could begin).
bool desktopOpen(const QUrl &url, Kind kind, const QString &target, Failure failure)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return QDesktopServices::openUrl(url);
    // Lives on the heap under the application because the opener goes on running after this call
    // returns; the finished handler frees it.
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(opener);
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString()});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, kind, target, failure](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        // Only a normal exit with a nonzero code counts as a failed opening: code 3 with Told
        // shows the message, with Quiet nothing.
        if (status == QProcess::NormalExit && code != 0 && failure == Failure::Told) notOpened(kind, target);
    });
    process->start();
    if (process->waitForStarted()) return true;
    // A process that could not start emits no finished signal, so the handler would never free it.
    delete process;
    return false;
}

class RealShell final : public Service {
public:
    bool openUrl(const QString &url, Failure failure) override
    {
        const QUrl parsed = QUrl::fromUserInput(url);
        // The message names the address as the caller gave it, not the form fromUserInput
        // completed.
        return parsed.isValid() && desktopOpen(parsed, Kind::Page, url, failure);
    }
    bool openFolder(const QString &path, Failure failure) override
    {
        return QFileInfo(path).isDir() && desktopOpen(QUrl::fromLocalFile(path), Kind::Folder, path, failure);
    }
    bool openFile(const QString &path, Failure failure) override
    {
        return QFileInfo::exists(path) && desktopOpen(QUrl::fromLocalFile(path), Kind::File, path, failure);
    }
    bool startProgram(const QString &program, const QStringList &arguments, bool) override
    {
        if (program.isEmpty()) return false;
        return QProcess::startDetached(program, arguments);
    }
};

std::unique_ptr<Service> &current()
{
    static std::unique_ptr<Service> instance = std::make_unique<RealShell>();
    return instance;
}

// Told at once when the opening could not begin.
bool toldWhenNot(bool opened, Failure failure, Kind kind, const QString &target)
{
    if (!opened && failure == Failure::Told) notOpened(kind, target);
    return opened;
}
} // namespace

Service &service() { return *current(); }

std::unique_ptr<Service> install(std::unique_ptr<Service> replacement)
{
    // Null puts the real shell back, so there is always a service to call. The previous one goes
    // to the caller, and references taken from service() before the swap last only as long as the
    // caller keeps it.
    if (!replacement) replacement = std::make_unique<RealShell>();
    std::swap(current(), replacement);
    return replacement;
}

bool openUrl(const QString &url, Failure failure)
{
    return toldWhenNot(service().openUrl(url, failure), failure, Kind::Page, url);
}

bool openFolder(const QString &path, Failure failure)
{
    return toldWhenNot(service().openFolder(path, failure), failure, Kind::Folder, path);
}

bool openFile(const QString &path, Failure failure)
{
    return toldWhenNot(service().openFile(path, failure), failure, Kind::File, path);
}

bool startProgram(const QString &program, const QStringList &arguments, bool minimized, Failure failure)
{
    return toldWhenNot(service().startProgram(program, arguments, minimized), failure, Kind::Program, program);
}

void notOpened(Kind kind, const QString &target)
{
    // Indexed by Kind, so the order must follow the enum: File is 2 and gives "o arquivo".
    static const char *const what[] = {"a página", "a pasta", "o arquivo", "o programa"};
    // Both texts go into one arg() call, so a "%1" or "%2" inside the target is not taken for a
    // placeholder.
    Dialogs::warn(QStringLiteral("Não foi possível abrir %1 %2.").arg(QString::fromUtf8(what[int(kind)]), target));
}
} // namespace Shell
