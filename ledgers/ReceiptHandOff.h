#pragma once
// Handing a receipt to the receipt form, which belongs to a later subsystem: the
// form registered as "RECIBO" implements ReceiptFill, and the bill and posting
// screens fill it through here and show it modally.

#include "data/Money.h"

#include <QString>
#include <optional>

class QWidget;

struct ReceiptData {
    QString number;     // R1: the receipt number ("" leaves the form's own)
    QString payer;      // R2
    std::optional<Money> amount;  // R9
    QString reference;  // R11: "referente" text
};

class ReceiptFill {
public:
    virtual ~ReceiptFill() = default;
    virtual void fillReceipt(const ReceiptData &data) = 0;
};

namespace ReceiptHandOff {
// Fills the receipt form and shows it modally; does nothing when no receipt form is registered.
void show(const ReceiptData &data);
} // namespace ReceiptHandOff
