/*
 * Fills the receipt form and runs it modally. Filling comes first because exec() returns only once
 * the dialog is closed; without permission nothing opens.
 */
#include "ledgers/ReceiptHandOff.h"

#include "core/Screens.h"
#include "platform/Modal.h"

#include <QDialog>

namespace ReceiptHandOff {
void show(const ReceiptData &data)
{
    if (!Screens::allowed(QStringLiteral("RECIBO"))) return;
    QWidget *form = Screens::get(QStringLiteral("RECIBO"));
    if (auto *fill = dynamic_cast<ReceiptFill *>(form)) fill->fillReceipt(data);
    if (auto *dialog = qobject_cast<QDialog *>(form)) Modal::exec(*dialog);
}
} // namespace ReceiptHandOff
