#pragma once
// The one-row settings of the shop: contract field captions, the dollar rate, the
// layout choice and the texts printed on service orders. A save that finds its
// row missing adds it, so what the user typed is never lost.

#include "data/Money.h"

#include <QString>
#include <QStringList>
#include <optional>

class Db;

namespace ContractCaptions {
constexpr int Count = 18;
// The captions of contract fields 1..18 ("" each when the row is missing).
QStringList read(Db &db);
void save(Db &db, const QStringList &captions);
} // namespace ContractCaptions

namespace DollarRate {
// The stored rate formatted "###,##0.00"; "" when there is none.
QString text(Db &db);
// The refusal message for a typed rate ("" when it can be stored): a blank or
// zero rate is refused.
QString problem(const std::optional<Money> &typed);
// Stores the typed rate (check problem() first).
void save(Db &db, Money rate);
} // namespace DollarRate

namespace LayoutChoice {
// "1", "2", or whatever is stored ("" when nothing is).
QString read(Db &db);
// Stores "1" or "2"; an empty choice keeps what is stored.
void save(Db &db, const QString &choice);
} // namespace LayoutChoice

namespace ServiceOrderTexts {
struct Texts {
    QString receipt;  // A1: printed on the delivery receipt
    QString order;    // A2: printed on the service order
};
// The row CODIGO "1" (empty texts when it is missing).
Texts read(Db &db);
// Writes A1 and A2 of the row CODIGO "1" (added when missing); A3 is left alone.
void save(Db &db, const Texts &texts);
} // namespace ServiceOrderTexts
