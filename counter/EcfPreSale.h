#pragma once
// The pre-sale file a fiscal-coupon program picks up from the ECF folder of the
// program folder ("00000123.djp"), and the seller list beside it (vendedor.txt),
// both in Windows-1252 with CR LF line ends.

#include "counter/CounterSale.h"

#include <QDateTime>
#include <QString>

class Db;

namespace EcfPreSale {

enum class Outcome { Written, NotSaved, NoSeller, NoSt, NoNcm };
struct Result {
    Outcome outcome;
    QString detail;  // the description of the refused line, or the eight-digit file number
};
// The message the screen shows for a result.
QString message(const Result &result);

// Writes the sale as it stands on screen, replacing an earlier export of it.
Result write(Db &db, const CounterSale &sale, const QDateTime &at);

// The file's lines (without line ends), for a sale already checked.
QStringList lines(Db &db, const CounterSale &sale, const QDateTime &at);

} // namespace EcfPreSale
