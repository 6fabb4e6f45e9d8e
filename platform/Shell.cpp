#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace Shell {
namespace {

class RealShell final : public Service {
public:
    bool openUrl(const QString &url) override
    {
        const QUrl parsed = QUrl::fromUserInput(url);
        return parsed.isValid() && QDesktopServices::openUrl(parsed);
    }
    bool openFolder(const QString &path) override
    {
        return QFileInfo(path).isDir() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
    bool openFile(const QString &path) override
    {
        return QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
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
} // namespace

Service &service() { return *current(); }

std::unique_ptr<Service> install(std::unique_ptr<Service> replacement)
{
    if (!replacement) replacement = std::make_unique<RealShell>();
    std::swap(current(), replacement);
    return replacement;
}
} // namespace Shell
