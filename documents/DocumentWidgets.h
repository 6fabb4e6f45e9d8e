#pragma once
// Small pieces the document windows share.

#include <QStringList>

class QLineEdit;

namespace DocumentWidgets {
// Every customer name, in name order (the payer and drawee lists).
QStringList customerNames();
// Today's date into the box, then the calendar "Calendário" under it; a chosen day goes into the box.
void pickDate(QLineEdit *box);
// Tells the user that the number shown, a proposal another workstation used
// meanwhile, gave way to `number`, the one the document was stored under.
void numberChanged(const QString &number);
} // namespace DocumentWidgets
