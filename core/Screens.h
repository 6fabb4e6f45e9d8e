#pragma once
// Screens by their documented names ("Cadastro", "VENDAS", "uso"). The menus open
// screens through here, so the core never includes a later subsystem: app/
// registers every screen at start.
//
// A screen's permission belongs to its registration: whatever route opens it (a
// menu entry, a function key, another screen's button), a user without the
// permission gets nothing, and no message.

#include "core/Forms.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace Screens {
// Gives the screen's window (loaded hidden when it is not).
using Factory = std::function<QWidget *()>;

// Registers the screen with the permission it needs; without one given, the
// screen needs the permission the menus name for it ("" when none).
void registerScreen(const QString &name, Factory factory, const QString &permission = {});
// Registers the single-instance form T under `name`.
template <typename T> void registerForm(const QString &name, const QString &permission = {})
{
    registerScreen(name, [] { return static_cast<QWidget *>(Forms::get<T>()); }, permission);
}
bool isRegistered(const QString &name);
// Every registered name, sorted.
QStringList names();
// The permission the screen needs ("" when every user may open it); for a screen
// not registered, the one the menus name for it.
QString permission(const QString &name);
// The logged-in user holds the screen's permission (or it needs none). A caller
// that fills a screen before showing it, or shows a form of it directly, asks this
// first.
bool allowed(const QString &name);
// The screen's window, loaded but not shown; nullptr when not registered.
QWidget *get(const QString &name);
// Shows the screen not modal (bringing it forward when already open); nullptr
// when no screen of that name is registered or the user may not open it.
QWidget *open(const QString &name);
// Forgets every registration (tests).
void clear();
} // namespace Screens
