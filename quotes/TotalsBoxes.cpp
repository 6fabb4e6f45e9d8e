/*
 * Fills totals boxes with computed or stored amounts, finding the layout and the document column
 * by the box's object name.
 */
#include "quotes/TotalsBoxes.h"

#include "core/MoneyEdit.h"
#include "quotes/DocumentTotals.h"

namespace TotalsBoxes {

void show(MoneyEdit *box, const std::optional<Money> &amount)
{
    const std::optional<MoneyLayout> layout = DocumentTotals::layoutOf(box->objectName());
    if (!amount || !layout) return box->setValue(amount);
    box->setValue(*amount, *layout);
}

void showStored(MoneyEdit *box, const Document &document)
{
    const QString column = box->objectName();
    // Tested first, so a missing column shows blank instead of an amount.
    show(box, document.value(column).isValid() ? std::optional<Money>(document.amount(column)) : std::nullopt);
}

} // namespace TotalsBoxes
