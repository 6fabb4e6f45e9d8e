#pragma once
// The money boxes of the forms: while a box does not have the focus it shows its
// amount laid out "#,##0.00" ("1.234,50"; "#,##0.000" for weights and component
// quantities); while the user edits it, it shows its plain text ("1234,5"). Its
// text, which the forms compute with and store, is the plain one either way: the
// layout is only how the box is drawn.
//
//   MoneyBox::showFormatted(E22);

#include <QString>

class QLineEdit;

namespace MoneyBox {
// Draws the box's amount laid out with `decimals` decimals while it is not focused.
void showFormatted(QLineEdit *box, int decimals = 2);
void showFormatted(std::initializer_list<QLineEdit *> boxes, int decimals = 2);
// What the box shows now: its text laid out while it is not focused (a text that
// is not a number shows as it is), its plain text while the user edits it.
QString shown(const QLineEdit *box);
} // namespace MoneyBox
