#pragma once
// The item-entry fields of the sales screens that the price lists fill: the
// order form Pedido and the quote form ORCA (P1 quantity, P2 code, P3
// description, P4 unit, P6 unit price) and the part fields of the service-order
// closing form Fechaos (T6 quantity, T7 code, T8 description, T11 unit price).
//
// Those screens come later in the build than the price lists, so each registers
// a target under its form name at start; a price list hands its choice over as
// one LineEntry and never touches the other form's widgets. A target loads its
// form when it is not loaded (without showing it), sets the fields that hold a
// value in the order code, description, quantity, unit, price (except where the
// form's own order matters to it), then moves the focus as asked.
//
//   LineEntryTargets::registerTarget(QStringLiteral("ORCA"), [](const LineEntry &e) {
//       Forms::get<ORCA>()->fillLineEntry(e);
//   });

#include "data/Money.h"

#include <QString>
#include <functional>
#include <optional>

struct LineEntry {
    std::optional<double> quantity;      // P1 / T6
    std::optional<QString> code;         // P2 / T7
    std::optional<QString> description;  // P3 / T8
    std::optional<QString> unit;         // P4
    std::optional<Money> unitPrice;      // P6 / T11
    enum class Focus { None, Quantity, Code, UnitPrice } focus = Focus::None;
};

namespace LineEntryTargets {
using Target = std::function<void(const LineEntry &)>;
// The form names: "Pedido", "ORCA", "Fechaos".
void registerTarget(const QString &formName, Target target);
// Hands the entry to the form's target; false when none is registered.
bool deliver(const QString &formName, const LineEntry &entry);
void clear();
} // namespace LineEntryTargets
