#pragma once
// Outside programs, folders, files and web pages, always with an argument list
// (never a shell string). Tests install a recording double.

#include <QString>
#include <QStringList>
#include <memory>

namespace Shell {

class Service {
public:
    virtual ~Service() = default;
    virtual bool openUrl(const QString &url) = 0;
    virtual bool openFolder(const QString &path) = 0;
    virtual bool openFile(const QString &path) = 0;
    // Starts a program detached; false when it could not be started.
    virtual bool startProgram(const QString &program, const QStringList &arguments,
                              bool minimized = false) = 0;
};

Service &service();
std::unique_ptr<Service> install(std::unique_ptr<Service> replacement);

inline bool openUrl(const QString &url) { return service().openUrl(url); }
inline bool openFolder(const QString &path) { return service().openFolder(path); }
inline bool openFile(const QString &path) { return service().openFile(path); }
inline bool startProgram(const QString &program, const QStringList &arguments = {}, bool minimized = false)
{
    return service().startProgram(program, arguments, minimized);
}

} // namespace Shell
