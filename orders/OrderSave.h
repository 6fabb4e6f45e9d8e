#pragma once
// What saving, reversing and deleting a sales order, purchase order or proposal
// does to the stored records. The window asks its questions first and passes the
// answers; each action is one transaction.
#include "data/OrderDocuments.h"

#include <QList>
#include <QString>

class Db;

namespace OrderKind {
inline const QString PurchaseOrder = QStringLiteral("ORD.COMPRA");
inline const QString SalesOrder = QStringLiteral("PEDIDO");
inline const QString Proposal = QStringLiteral("PROPOSTA");
} // namespace OrderKind

namespace NumberingMode {
inline const QString Local = QStringLiteral("LOCAL");
inline const QString Network = QStringLiteral("REDE");
} // namespace NumberingMode

// One row of the receipts grid.
struct ReceiptRow {
    QString due;       // x1, dd/mm/yyyy
    QString type;      // x2, a payment type
    QString document;  // x3, the receipt's document number
    QString postTo;    // x4, "CAIXA" or "CONTAS"
    QString value;     // x5, "1.234,50"
};

// What the order form holds when the save is pressed.
struct OrderDraft {
    Document document;      // number NP, repeated fields A1..COMBO2 (A10 the kind), lines
    QString numberingMode;  // RD
    QString followUpDate;   // VD, empty for none
    QString costCentre;     // D8
    QList<ReceiptRow> receipts;

    QString kind() const { return document.field(QStringLiteral("A10")); }
};

enum class OrderCheck { Ok, NoLines, NoPosition, NoName, AlreadySaved };

namespace OrderSave {

// The checks that stop a save, in the order the user meets them; `savedBy` gets
// the salesperson of a stored document with the same number.
OrderCheck check(Db &db, const OrderDraft &draft, QString *savedBy = nullptr);
// The header row written for the document: NOME, DATA, VALOR, VENDEDOR, TIPO,
// A46, A47, TP, FORNE.
QMap<QString, QString> headerOf(const Document &document);

// Writes the document and, for a sales order, the stock write-off (when
// `takeStock`), the post-sale follow-up and the planned receipts with their cash
// or receivable postings. Empty discount and surcharge boxes are stored as "0".
// In "REDE" mode the number is drawn here. One transaction; returns the number.
QString write(Db &db, OrderDraft &draft, bool takeStock);

// The stored kind of a document, empty when there is no header.
QString storedKind(Db &db, const QString &number);
// Reversal: removes header and lines, and for a sales order its receivables;
// `returnStock` puts the quantities back with a log row each. Planned receipts stay.
// False when the document has no header (nothing changed).
bool reverse(Db &db, const QString &number, const QString &kind, const QString &customer, bool returnStock);
// Delete: planned receipts, every bill whose history begins with the number,
// optionally the stock back (no log), header and lines. False when there is no header.
bool remove(Db &db, const QString &number, const QString &kind, bool returnStock);

// The history a sales order's receivables carry.
QString receivableHistory(const QString &number);

} // namespace OrderSave
