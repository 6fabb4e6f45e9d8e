#pragma once
// Boxes that hold a value of a known kind (a code, a telephone, a CPF, a CNPJ, a
// CEP, a date) are never narrower than a whole value of that kind: a cut
// "(11) 9999" or "11.222.333/00" reads as another number. The kind is told by the
// caption the box stands beside, so every form gets the rule without naming its
// boxes; the shared entry behaviour applies it to every form.

#include <QString>

class QWidget;

namespace FieldWidths {
enum class Kind { None, Code, Barcode, Telephone, Cpf, Cnpj, PostalCode, Date };

// The kind of value a box with this caption holds ("TELEFONE 2:", "CNPJ / CPF").
Kind kindOf(const QString &caption);
// A whole value of the kind, as wide as such values come ("(11) 99999-9999").
QString sample(Kind kind);

// The caption of a box in its form's layouts: the label that names it as its
// buddy, or else the label just before it in its layout (the cell at its left in
// a grid, or above it when none is at its left; the label of its row in a form
// layout); a box that leads a cell of its own (with buttons beside it) takes the
// caption of that cell. Empty when it has none.
QString captionOf(const QWidget *box);

// Makes the box (a line box or a drop-down list) wide enough to show `text` whole.
void wideFor(QWidget *box, const QString &text);

// Makes every line box and editable drop-down list of the form whose caption
// tells a kind wide enough for a whole value of that kind.
void fit(QWidget *form);
} // namespace FieldWidths
