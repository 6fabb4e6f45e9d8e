#pragma once
// The buttons every printing window has: "&Seleciona" opens the printer dialog
// (the printer chosen there prints the rest of the run) and "&Volta" closes the window.

class QPushButton;
class QString;
class QWidget;

namespace PrintButtons {
// A "&Seleciona" button with the given objectName, wired to the printer dialog.
QPushButton *select(QWidget *parent, const QString &objectName);
// A "&Volta" button with the given objectName that closes `window`.
QPushButton *back(QWidget *window, const QString &objectName);
// The printer dialog; true when a printer was confirmed.
bool choosePrinter();
} // namespace PrintButtons
