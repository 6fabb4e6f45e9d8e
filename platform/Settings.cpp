#include "platform/Settings.h"

#include "platform/PrivateFiles.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QSettings>

namespace Settings {
namespace {
QString installationFile() { return QDir(ProgramFolder::path()).filePath(QStringLiteral("config.ini")); }

QSettings installation() { return QSettings(installationFile(), QSettings::IniFormat); }

// The settings hold the company's cipher key and the wipe password's hash: the file
// is created readable by the shop's account only (QSettings keeps an existing
// file's mode when it rewrites it).
QSettings writableInstallation()
{
    PrivateFiles::create(installationFile());
    return installation();
}

QString userFile()
{
    // Beside the program folder's own settings when tests move the folder,
    // so no test writes into the real user's account.
    const QString fromEnv = qEnvironmentVariable("TOLVANE_USER_SETTINGS");
    if (!fromEnv.isEmpty()) return fromEnv;
    return {};
}
} // namespace

QVariant value(const QString &key, const QVariant &fallback) { return installation().value(key, fallback); }

QString text(const QString &key, const QString &fallback) { return value(key, fallback).toString(); }

void setValue(const QString &key, const QVariant &v)
{
    QSettings s = writableInstallation();
    s.setValue(key, v);
    s.sync();
}

bool contains(const QString &key) { return installation().contains(key); }

void remove(const QString &key)
{
    QSettings s = writableInstallation();
    s.remove(key);
    s.sync();
}

QVariant userValue(const QString &app, const QString &section, const QString &key, const QVariant &fallback)
{
    const QString file = userFile();
    QSettings s = file.isEmpty() ? QSettings(QStringLiteral("Tolvane"), app) : QSettings(file, QSettings::IniFormat);
    return s.value(section + QLatin1Char('/') + key, fallback);
}

void setUserValue(const QString &app, const QString &section, const QString &key, const QVariant &v)
{
    const QString file = userFile();
    QSettings s = file.isEmpty() ? QSettings(QStringLiteral("Tolvane"), app) : QSettings(file, QSettings::IniFormat);
    s.setValue(section + QLatin1Char('/') + key, v);
    s.sync();
}
} // namespace Settings
