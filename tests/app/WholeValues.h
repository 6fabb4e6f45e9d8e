#pragma once
// Whether a box shows a value whole, as the sweeps over every screen ask it of
// the boxes of codes, telephones, CPF, CNPJ, CEP and dates.

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace WholeValues {
// The line box of a box the user types into (its own, or an editable list's);
// nullptr for any other control.
inline QLineEdit *lineOf(QWidget *box)
{
    if (auto *combo = qobject_cast<QComboBox *>(box)) return combo->isEditable() ? combo->lineEdit() : nullptr;
    if (qobject_cast<QComboBox *>(box->parentWidget())) return nullptr;
    return qobject_cast<QLineEdit *>(box);
}

// Whether the line box, holding `text`, shows it whole: drawn with the caret at
// its end, the box has not scrolled the text's start out of sight. The box
// holds its own text again afterwards, and says nothing of the change.
inline bool showsWhole(QLineEdit *box, const QString &text)
{
    const QSignalBlocker quiet(box);
    const QString held = box->text();
    box->setText(text);
    box->end(false);
    box->grab();  // the box works out how far it scrolls as it draws
    const int caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    const bool whole = caret >= box->fontMetrics().horizontalAdvance(box->text());
    box->setText(held);
    return whole;
}
} // namespace WholeValues
