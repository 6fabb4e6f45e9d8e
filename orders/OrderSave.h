#pragma once
// What saving, reversing and deleting a sales order, purchase order or proposal
// does to the stored records. The window asks its questions first and passes the
// answers; each action is one transaction.
#include "data/OrderDocuments.h"

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Db;

namespace OrderKind {
inline const QString PurchaseOrder = QStringLiteral("ORD.COMPRA");
inline const QString SalesOrder = QStringLiteral("PEDIDO");
inline const QString Proposal = QStringLiteral("PROPOSTA");
} // namespace OrderKind

// One row of the receipts grid. The grid can be edited by hand: a due date that
// is no date is an invalid QDate, an amount that is none (or empty) no value.
struct ReceiptRow {
    QDate due;                   // x1
    QString type;                // x2, a payment type
    QString document;            // x3, the receipt's document number
    QString postTo;              // x4, "CAIXA" or "CONTAS"
    std::optional<Money> value;  // x5
};

// The document an order was made from: a quote, a computer quote, a consignment
// or a sale of the web shop. Each of them becomes one order only.
struct OrderSource {
    QString kind;    // OrderSourceKind
    QString number;  // its number (the web sale's key)
    bool operator==(const OrderSource &) const = default;
};
namespace OrderSourceKind {
inline const QString Quote = QStringLiteral("quote");
inline const QString ComputerQuote = QStringLiteral("computer quote");
inline const QString Consignment = QStringLiteral("consignment");
inline const QString WebSale = QStringLiteral("web sale");
} // namespace OrderSourceKind

// What the order form holds when the save is pressed.
struct OrderDraft {
    Document document;      // number NP, repeated fields A1..COMBO2 (A10 the kind), lines
    QString numberingMode;  // RD
    QDate followUpDate;     // VD, invalid for none
    QString costCentre;     // D8
    QList<ReceiptRow> receipts;
    // The number this screen loaded or saved: a stored document of that number is
    // not saved again. Any other number shown is a proposal.
    QString heldNumber;
    std::optional<OrderSource> source;

    QString kind() const { return document.field(QStringLiteral("A10")); }
};

enum class OrderCheck { Ok, NoLines, NoPosition, NoName, BadReceipt, AlreadySaved, SourceTaken };

namespace OrderSave {

// The checks that stop a save, in the order the user meets them. `detail` gets
// the salesperson of the stored document (AlreadySaved) or the number, from 1, of
// the first receipt without a valid due date and amount (BadReceipt).
OrderCheck check(Db &db, const OrderDraft &draft, QString *detail = nullptr);
// The header row written for the document: NOME, DATA, VALOR, VENDEDOR, TIPO,
// A46, A47, TP, FORNE.
QMap<QString, QVariant> headerOf(const Document &document);

struct Saved {
    OrderCheck outcome = OrderCheck::Ok;  // Ok, or the refusal found inside the transaction
    QString number;                       // the number stored under
    QString detail;                       // as check() gives it
};
// Writes the document and, for a sales order, the stock write-off (when
// `takeStock`), the post-sale follow-up and the planned receipts with their cash
// or receivable postings. Empty discount and surcharge boxes are stored as 0.
// One transaction, which repeats the checks: a refusal writes nothing. The
// number: drawn in "REDE" mode or when empty; otherwise the number shown is a
// proposal (ProposedNumber), the held one kept as it is. A receipt document that
// ends in "/" and the number shown ends in the stored number instead, in
// draft.receipts as well. A cash receipt is posted unless the earlier save of
// the held order posted it (the order saved again after a reversal).
Saved write(Db &db, OrderDraft &draft, bool takeStock);

// Reversal: removes header and lines, and for a sales order its receivables;
// `returnStock` puts the quantities back with a log row each. Planned receipts and
// cash lines stay, and the order saved again does not post that cash twice.
// False when the document has no header (nothing changed).
bool reverse(Db &db, const QString &number, const QString &kind, const QString &customer, bool returnStock);
// Delete: planned receipts, the order's receivables, optionally the stock back
// (no log), header and lines. Its cash lines stay in the book and stand for no
// order any more. False when there is no header.
bool remove(Db &db, const QString &number, const QString &kind, bool returnStock);

// The history a sales order's receivables carry.
QString receivableHistory(const QString &number);

} // namespace OrderSave
