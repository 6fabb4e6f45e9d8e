#pragma once
// Small pieces the document windows share.

#include <QStringList>

class QComboBox;
class QLineEdit;

namespace DocumentWidgets {
// Makes the box offer the customer names that begin with what the user types
// (the payer and drawee boxes), starting empty.
void offerCustomers(QComboBox *box);
// Today's date into the box, then the calendar "Calendário" under it; a chosen day goes into the box.
void pickDate(QLineEdit *box);
// Tells the user that the number shown, a proposal another workstation used
// meanwhile, gave way to `number`, the one the document was stored under.
void numberChanged(const QString &number);
} // namespace DocumentWidgets
