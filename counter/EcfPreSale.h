#pragma once
// The pre-sale file a fiscal-coupon program picks up from the ECF folder of the
// program folder ("00000123.djp"), and the seller list beside it (vendedor.txt),
// both in Windows-1252 with CR LF line ends.

#include "counter/CounterSale.h"

#include <QDateTime>
#include <QString>

class Db;

namespace EcfPreSale {

// Failed: a file could not be written; an earlier export stays as it was.
enum class Outcome { Written, NotSaved, NoSeller, NoSt, NoNcm, Failed };
struct Result {
    Outcome outcome;
    QString detail;  // the description of the refused line, or the eight-digit file number
};
// The message the screen shows for a result.
QString message(const Result &result);

// A value as one field of the file: "|", CR and LF inside it become blanks, so a
// typed text can neither shift the fields the fiscal program reads nor split a line.
QString field(const QString &text);

// The fields of one line of the file, each made safe by `field`, joined by "|".
QString joined(const QStringList &fields);

// Puts the pre-sale file `fileName` ("00000123.djp") with `lines` (without line
// ends) and the current seller list into the ECF folder, created when missing. The
// seller list goes first: when it cannot be written the pre-sale file is not
// touched. False when a file could not be written; an earlier file stays whole.
bool writeFiles(Db &db, const QString &fileName, const QStringList &lines);

// Writes the sale as it stands on screen, replacing an earlier export of it only
// once the new file is whole.
Result write(Db &db, const CounterSale &sale, const QDateTime &at);

// The file's lines (without line ends), for a sale already checked.
QStringList lines(Db &db, const CounterSale &sale, const QDateTime &at);

} // namespace EcfPreSale
