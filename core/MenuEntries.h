#pragma once
// Every menu entry, picture and function key of the main window and the menu
// windows in one table: what it opens (a screen by its name), the permission it
// needs, and whether it shows the hourglass. An entry without its permission does
// nothing and says nothing; an entry whose screen is not registered is disabled.

#include "core/MakerLinks.h"

#include <QList>
#include <QString>

class QWidget;

namespace MenuEntries {
enum class Action {
    Open,  // shows the screen `target` not modal
    Help,  // starts the help program
    Page,  // opens a page of the maker (after `question`, when there is one)
};

struct Entry {
    QString window;      // "INICIO", "OPERA8", ...
    QString control;     // objectName of the menu action, button or picture; "F1" for a key
    QString caption;     // as shown (menu window buttons without their padding)
    int menu = 0;        // the main window's menu (1 to 6) that holds the entry; 0 elsewhere
    Action action = Action::Open;
    QString target;      // screen name for Open
    QString permission;  // empty: open to every user
    bool hourglass = false;
    MakerLinks::Page page = MakerLinks::Page::Site;
    QString question;    // asked (Yes/No) before a page opens
    bool hidden = false; // built and wired like the others, but never shown
};

const QList<Entry> &all();
// The entries of one window, in table order.
QList<Entry> of(const QString &window);
const Entry *find(const QString &window, const QString &control);
// The main window's menu titles (menu 1 to 6) with their object names.
QList<QPair<QString, QString>> menuTitles();

// The permission the entries that open the screen `target` need ("" when none).
QString permissionOf(const QString &target);
// False when the entry opens a screen that is not registered.
bool available(const Entry &entry);
// Runs the entry as a click would. True when it did something.
bool run(const Entry &entry);
// Runs the entry bound to a function key of `window`; false when none is.
bool runKey(const QString &window, int key);

// Connects every control of `form` that the table lists for `window` (hiding the
// hidden ones), and after a run calls `afterRun` (the chooser uses it to close itself).
void wire(QWidget *form, const QString &window, void (*afterRun)(QWidget *) = nullptr);
// Enables or disables the controls of `form` by availability.
void refresh(QWidget *form, const QString &window);
} // namespace MenuEntries
