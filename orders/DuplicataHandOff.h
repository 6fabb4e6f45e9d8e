#pragma once
// Handing an order to the duplicata form, which belongs to a later subsystem: the
// form registered as "DUPLI" implements DuplicataFill, and the order form's
// "> Duplicata" fills it through here and shows it not modal.

#include "data/Money.h"

#include <QString>

struct DuplicataData {
    Money amount;      // A4: the order total
    QString customer;  // A9: the customer's name
};

class DuplicataFill {
public:
    virtual ~DuplicataFill() = default;
    virtual void fillDuplicata(const DuplicataData &data) = 0;
};

namespace DuplicataHandOff {
// Fills the duplicata form and shows it not modal; does nothing when no duplicata
// form is registered.
void show(const DuplicataData &data);
} // namespace DuplicataHandOff
