#pragma once
// Outside programs, folders, files and web pages, always with an argument list
// (never a shell string). Tests install a recording double.
//
// An opening that cannot be done is told to the user, naming what was to be
// opened ("Não foi possível abrir a página https://…."): also when the desktop
// finds no program for a page or a file only after the call has returned. A
// caller that tells the failure in its own words asks for Failure::Quiet and
// reads the answer.

#include <QString>
#include <QStringList>
#include <memory>

namespace Shell {

enum class Failure { Told, Quiet };
// What was to be opened, for the message that tells it could not be.
enum class Kind { Page, Folder, File, Program };

class Service {
public:
    virtual ~Service() = default;
    // Each answers false when the opening could not begin. A failure found later
    // (the desktop's opener ends without opening) is told when `failure` says so.
    virtual bool openUrl(const QString &url, Failure failure) = 0;
    virtual bool openFolder(const QString &path, Failure failure) = 0;
    virtual bool openFile(const QString &path, Failure failure) = 0;
    // Starts a program detached; false when it could not be started.
    virtual bool startProgram(const QString &program, const QStringList &arguments, bool minimized) = 0;
};

Service &service();
std::unique_ptr<Service> install(std::unique_ptr<Service> replacement);

bool openUrl(const QString &url, Failure failure = Failure::Told);
bool openFolder(const QString &path, Failure failure = Failure::Told);
bool openFile(const QString &path, Failure failure = Failure::Told);
bool startProgram(const QString &program, const QStringList &arguments = {}, bool minimized = false,
                  Failure failure = Failure::Told);

// Tells the user that `target` could not be opened: "Não foi possível abrir a
// página …", "… a pasta …", "… o arquivo …", "… o programa …".
void notOpened(Kind kind, const QString &target);

} // namespace Shell
