#pragma once
// Screens by their documented names ("Cadastro", "VENDAS", "uso"). The menus open
// screens through here, so the core never includes a later subsystem: app/
// registers every screen at start.

#include "core/Forms.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace Screens {
// Gives the screen's window (loaded hidden when it is not).
using Factory = std::function<QWidget *()>;

void registerScreen(const QString &name, Factory factory);
// Registers the single-instance form T under `name`.
template <typename T> void registerForm(const QString &name)
{
    registerScreen(name, [] { return static_cast<QWidget *>(Forms::get<T>()); });
}
bool isRegistered(const QString &name);
// Every registered name, sorted.
QStringList names();
// The screen's window, loaded but not shown; nullptr when not registered.
QWidget *get(const QString &name);
// Shows the screen not modal (bringing it forward when already open); nullptr
// when no screen of that name is registered.
QWidget *open(const QString &name);
// Forgets every registration (tests).
void clear();
} // namespace Screens
