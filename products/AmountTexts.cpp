/*
 * Formats grid amounts through the Money layout without a leading zero.
 */
#include "products/AmountTexts.h"

namespace AmountTexts {

QString grid(Money value) { return value.format(MoneyLayout::NoLeadingZero); }

} // namespace AmountTexts
