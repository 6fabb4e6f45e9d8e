#pragma once
// Issued receipts (RECI_RECI): numbered, stored once and never changed; a
// receipt can be loaded by its number, listed by period or payer, and deleted.

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Db;

struct ReceiptRecord {
    QString number;       // CODIGO, five digits
    QString payer;        // R2
    QString document;     // R3: CPF or CNPJ
    QDate date;           // R4
    QString address;      // R5
    QString district;     // R6
    QString city;         // R7
    QString state;        // R8
    std::optional<Money> amount;  // R9
    QString amountInWords;  // R10
    QString reference;    // R11
    QString cheque;       // R12: bank and cheque number
    QString receivedBy;   // R13
    QString issuer[7];    // R15 .. R21: name, phone, fax, address, district, city+state, CNPJ/CPF
};

namespace Receipts {
constexpr const char *Table = "RECI_RECI";

// The number a new receipt is offered: the highest stored number plus one, "00001" on an empty table.
QString nextNumber(Db &db);
std::optional<ReceiptRecord> find(Db &db, const QString &number);
// Stores the receipt and returns the number it was stored under. A `proposed`
// number (one the form drew) that another receipt took meanwhile gives way to the
// next free number; any other number already stored refuses the receipt
// (nullopt, nothing written): a stored receipt is never overwritten.
std::optional<QString> insert(Db &db, ReceiptRecord receipt, bool proposed = false);
// Deletes the receipt; false when none has that number.
bool remove(Db &db, const QString &number);
// The receipts dated from `from` to `to` (both included), by date; only those of
// `payer` (exactly) when it is not empty.
QList<ReceiptRecord> inPeriod(Db &db, const QDate &from, const QDate &to, const QString &payer = {});

// The amount in words as the receipt frames it: "( " words "'" " ).".
QString receiptWords(Money amount);
// The amount as AmountInWords reads it ("#########.00").
QString wordsInput(Money amount);
} // namespace Receipts
