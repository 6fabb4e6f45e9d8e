#pragma once
// Sales made on the web shop (compra.Mdb, fetched from the site): the list of a
// period, one line per sale, and the draft order a chosen sale becomes.

#include "data/Money.h"
#include "data/OrderDocuments.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class Db;

namespace WebSales {
// The order form writes a sale's amounts "###,##0.00" as it takes them in: a
// line's price and total (price × quantity), the freight, and the products total
// rewritten after every line, so the order stores and posts what it shows. The
// list's total is rewritten with cents after every sale it shows.
inline constexpr MoneyLayout Layout = MoneyLayout::Grouped;

// One listed sale.
struct Sale {
    QDate date;
    QString customer;     // NOME
    QString key;          // SESSAO: the sale's key (a sale becomes one order only)
    Money total;          // TOTAL (none counts as 0)
    Money freight;        // FRETE (none counts as 0)
    QString freightKind;  // TIPODOFRETE
    QString email;
};

struct Listing {
    QList<Sale> sales;
    Money total;
    // Sales left out because an amount of theirs lies beyond what the program
    // counts: such a row is not what the site sends.
    int refused = 0;
};
// Sales of `from`..`to` (both included), ordered by date; a sale whose item rows
// differ in a header column is listed once per distinct header.
Listing list(Db &compra, const QDate &from, const QDate &to);
// The grid row of a listed sale: date, buyer, sale key, total, freight, freight kind, e-mail.
QStringList row(const Sale &sale);

// The order draft of one sale, as the order form receives it.
struct Draft {
    QString key;            // SESSAO: the sale's key (a sale becomes one order only)
    QString customer;       // A1 and A2
    QDate date;             // A3
    Money freight;          // A10
    QString carrier;        // A37
    QString email;          // A8
    QString observations;   // A36
    QList<DocumentLine> lines;
    Money productsTotal;    // added to the form's A39 and TL
};
// Nothing when an item of the sale has a quantity, a price or a line total beyond
// what the program counts.
std::optional<Draft> draft(Db &compra, const Sale &sale);

// Where a draft goes: the order form registers itself here at start. False when
// the user kept the document the order form shows (the sale was not taken).
using Target = std::function<bool(const Draft &)>;
void setTarget(Target target);
const Target &target();
} // namespace WebSales
