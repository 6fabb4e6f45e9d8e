/*
 * Lets tests check what the program would have opened: the overrides turn a request into a
 * ShellCall, and add() appends it in order of arrival without touching the desktop.
 */
#pragma once
// A Shell double: records every request and answers `succeed`.

#include "platform/Shell.h"

#include <QList>

struct ShellCall {
    QString what;  // "url", "folder", "file", "program"
    QString target;
    QStringList arguments;
    bool minimized = false;
};

class RecordingShell final : public Shell::Service {
public:
    QList<ShellCall> calls;
    bool succeed = true;

    bool openUrl(const QString &url, Shell::Failure) override { return add({QStringLiteral("url"), url, {}, false}); }
    bool openFolder(const QString &path, Shell::Failure) override { return add({QStringLiteral("folder"), path, {}, false}); }
    bool openFile(const QString &path, Shell::Failure) override { return add({QStringLiteral("file"), path, {}, false}); }
    bool startProgram(const QString &program, const QStringList &arguments, bool minimized) override
    {
        return add({QStringLiteral("program"), program, arguments, minimized});
    }

private:
    // Recorded even when `succeed` is false, so a test of a failing shell can still see what was
    // asked for.
    bool add(ShellCall call)
    {
        calls.append(std::move(call));
        return succeed;
    }
};
