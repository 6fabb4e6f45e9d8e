#include "core/Screens.h"

#include <QHash>
#include <QWidget>

namespace Screens {
namespace {
QHash<QString, Factory> &registry()
{
    static QHash<QString, Factory> screens;
    return screens;
}
} // namespace

void registerScreen(const QString &name, Factory factory) { registry().insert(name, std::move(factory)); }

bool isRegistered(const QString &name) { return registry().contains(name); }

QStringList names()
{
    QStringList all = registry().keys();
    all.sort();
    return all;
}

QWidget *get(const QString &name)
{
    const auto it = registry().constFind(name);
    return it == registry().constEnd() ? nullptr : (*it)();
}

QWidget *open(const QString &name)
{
    QWidget *screen = get(name);
    if (!screen) return nullptr;
    if (screen->isMinimized()) screen->showNormal();
    screen->show();
    screen->raise();
    screen->activateWindow();
    return screen;
}

void clear() { registry().clear(); }
} // namespace Screens
