#pragma once
// The totals boxes of the quote, order and consignment screens (A39, IP, A42, A44,
// A45, A47, TL) as the program writes them: a figure computed or read from a
// stored document is held as the box shows it, laid out as DocumentTotals names.

#include "data/Money.h"
#include "data/OrderDocuments.h"

#include <optional>

class MoneyEdit;

namespace TotalsBoxes {
// Shows `amount` in `box`, laid out and held as its layout writes it (a box the
// table names no layout for takes the amount as it is); blank for none.
void show(MoneyEdit *box, const std::optional<Money> &amount);
// Shows the figure `document` stores in the column the box is named after (blank
// when none is stored).
void showStored(MoneyEdit *box, const Document &document);
} // namespace TotalsBoxes
