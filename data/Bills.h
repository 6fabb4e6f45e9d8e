#pragma once
// Bills: the payables and receivables of the shop (Contas_CADA). Every subsystem
// that turns a document into money reads and writes them through here.
//
//   Transaction tx;
//   Bill bill;
//   bill.kind = BillKind::Receivable;
//   bill.due = due; bill.amount = total; bill.history = QStringLiteral("...");
//   Bills::insert(db, bill);   // draws bill.code
//   tx.commit();

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Db;
class RecordSet;

namespace BillKind {
inline const QString Payable = QStringLiteral("Pagar");
inline const QString Receivable = QStringLiteral("Receber");
} // namespace BillKind

namespace BillStatus {
inline const QString Open = QStringLiteral("A");
inline const QString Settled = QStringLiteral("F");
} // namespace BillStatus

struct Bill {
    QString code;                  // CODIGO, six digits
    QString kind;                  // D1: BillKind
    QDate issued;                  // D2
    QDate due;                     // D3
    QString document;              // D4
    std::optional<Money> amount;   // D5
    QString history;               // D6
    QString type;                  // D7: document or payment type
    QString costCentre;            // D8
    QString counterpart;           // D9: customer, supplier or carrier name
    QString phone;                 // D10
    QString notes;                 // OB
    QString name;                  // NOME: left empty by every writer
    QString group;                 // GRUPO: main group of the cost centre
    QString status = BillStatus::Open;  // BX
    QDate settledOn;               // PG
    std::optional<Money> paid;     // VP
    QString paymentDocument;       // DVP
    std::optional<double> lateDays;      // G1
    std::optional<double> interestRate;  // G2: percent a day
    std::optional<Money> interest;       // G3

    bool isOpen() const { return status == BillStatus::Open; }
    Money amountOrZero() const { return amount.value_or(Money()); }
};

namespace Bills {
constexpr const char *Table = "Contas_CADA";
constexpr int CodeWidth = 6;

// The document number a posting of document `number` carries ("OS " + number):
// service orders, quotes and receipts posted through the posting dialog.
QString postedDocument(const QString &number);

// Inserts the bill under the next control number, which it writes into
// bill.code. Must run inside the caller's Transaction.
QString insert(Db &db, Bill &bill);
// Rewrites every column of the stored bill with this code; false when none.
bool rewrite(Db &db, const Bill &bill);
std::optional<Bill> find(Db &db, const QString &code);
// The bill with the highest control number.
std::optional<Bill> latest(Db &db);
bool remove(Db &db, const QString &code);

// Bills matching `where` (SQL after WHERE, bound `params`; empty: all), in `orderBy` order.
QList<Bill> select(Db &db, const QString &where = {}, const QVariantList &params = {},
                   const QString &orderBy = QStringLiteral("\"CODIGO\""));
Bill fromRow(const RecordSet &row);

// Bills whose document number is exactly `document` (e.g. postedDocument("00042")).
QList<Bill> byDocument(Db &db, const QString &document);
int removeByDocument(Db &db, const QString &document);
// Bills whose history begins with `prefix` (a sales order's bills begin with its number).
QList<Bill> byHistoryPrefix(Db &db, const QString &prefix);
// Deletes the receivables, open or settled, whose history is exactly `history`
// (the receipts a sales order posted); a bill typed by hand or a payable that
// merely begins with the order's number stays.
int removeReceivablesWithHistory(Db &db, const QString &history);
// The open receivables of a counterpart, by due date.
QList<Bill> openReceivablesOf(Db &db, const QString &counterpart);
} // namespace Bills
