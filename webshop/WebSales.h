#pragma once
// Sales made on the web shop (compra.Mdb, fetched from the site): the list of a
// period, one line per sale, and the draft order a chosen sale becomes.

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class Db;

namespace WebSales {
// One listed sale: date, buyer, sale key, total, freight (formatted), freight kind, e-mail.
using Line = QStringList;

struct Listing {
    QList<Line> lines;
    Money total;
};
// Sales of `from`..`to` (both included), ordered by date; a sale whose item rows
// differ in a header column is listed once per distinct header.
Listing list(Db &compra, const QDate &from, const QDate &to);

// The order draft of one sale, as the order form receives it.
struct DraftLine {
    QString quantity, code, description, unit, unitPrice, total, discount, ipi;
};
struct Draft {
    QString key;            // SESSAO: the sale's key (a sale becomes one order only)
    QString customer;       // A1 and A2
    QString date;           // A3
    QString freight;        // A10
    QString carrier;        // A37
    QString email;          // A8
    QString observations;   // A36
    QList<DraftLine> lines;
    Money productsTotal;    // added to the form's A39 and TL
};
Draft draft(Db &compra, const Line &sale);

// Where a draft goes: the order form registers itself here at start. False when
// the user kept the document the order form shows (the sale was not taken).
using Target = std::function<bool(const Draft &)>;
void setTarget(Target target);
const Target &target();
} // namespace WebSales
