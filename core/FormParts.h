#pragma once
// Small pieces the settings windows share: named buttons, a row of them, and the
// menu bar whose entries repeat the buttons.

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class QHBoxLayout;
class QMenuBar;
class QPushButton;
class QWidget;

namespace FormParts {
// A button with its documented name; it does not react to Enter in the form.
QPushButton *button(QWidget *parent, const QString &text, const char *name);
// The buttons side by side, at the left.
QHBoxLayout *buttonRow(const QList<QPushButton *> &buttons);
// A menu bar with one entry per action.
QMenuBar *menuBar(QWidget *parent, const QList<QPair<QString, std::function<void()>>> &entries);
} // namespace FormParts
