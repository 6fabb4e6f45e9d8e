#pragma once
// Installation settings (config.ini in the program folder) and per-user settings
// (the registry-like store of the user's account).

#include <QString>
#include <QVariant>

namespace Settings {
// A value of config.ini, "Section/Key"; `fallback` when it is missing.
QVariant value(const QString &key, const QVariant &fallback = {});
QString text(const QString &key, const QString &fallback = {});
void setValue(const QString &key, const QVariant &value);
bool contains(const QString &key);
void remove(const QString &key);

// A per-user value under application `app` and `section` (the old registry keys).
QVariant userValue(const QString &app, const QString &section, const QString &key,
                   const QVariant &fallback = {});
void setUserValue(const QString &app, const QString &section, const QString &key, const QVariant &value);
} // namespace Settings
