#pragma once
// The amount texts of the stock screens: grid cells "###,###.00" (no digit before
// the comma below one: ",50"), labels and totals "###,##0.00".

#include "data/Money.h"

#include <QString>

namespace AmountTexts {
// "###,###.00": 1234.5 -> "1.234,50", 0.5 -> ",50", 0 -> ",00".
QString grid(Money value);
// "###,##0.00": 0.5 -> "0,50".
inline QString label(Money value) { return value.format(); }
} // namespace AmountTexts
