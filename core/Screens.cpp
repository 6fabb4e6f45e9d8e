/*
 * Keeps a table from screen name to factory and permission, and opens screens through it.
 * Registration comes first; open then checks the permission, calls the factory and brings the
 * window forward. A name that is not registered still has a permission, taken from the menus, but
 * gives no window.
 */
#include "core/Screens.h"

#include "core/MenuEntries.h"
#include "core/Session.h"

#include <QHash>
#include <QWidget>

namespace Screens {
namespace {
struct Registration {
    Factory factory;
    QString permission;
};

QHash<QString, Registration> &registry()
{
    // Built on first use, so it exists however early a screen registers.
    static QHash<QString, Registration> screens;
    return screens;
}
} // namespace

void registerScreen(const QString &name, Factory factory, const QString &permission)
{
    // The permission is settled now, not at opening. Registering a name again replaces its entry.
    registry().insert(name, {std::move(factory), permission.isEmpty() ? MenuEntries::permissionOf(name) : permission});
}

bool isRegistered(const QString &name) { return registry().contains(name); }

QStringList names()
{
    QStringList all = registry().keys();
    all.sort();
    return all;
}

QString permission(const QString &name)
{
    const auto it = registry().constFind(name);
    return it == registry().constEnd() ? MenuEntries::permissionOf(name) : it->permission;
}

bool allowed(const QString &name)
{
    const QString needed = permission(name);
    return needed.isEmpty() || HasPermission(needed);
}

QWidget *get(const QString &name)
{
    const auto it = registry().constFind(name);
    return it == registry().constEnd() ? nullptr : it->factory();
}

QWidget *open(const QString &name)
{
    // Checked before the factory runs, so a refused user does not cause the form to be loaded.
    if (!allowed(name)) return nullptr;
    QWidget *screen = get(name);
    if (!screen) return nullptr;
    // A minimized window would stay minimized after show() alone.
    if (screen->isMinimized()) screen->showNormal();
    screen->show();
    screen->raise();
    screen->activateWindow();
    return screen;
}

void clear() { registry().clear(); }
} // namespace Screens
