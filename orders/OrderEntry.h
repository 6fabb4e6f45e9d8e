#pragma once
// Pricing a line and taking the counterpart of an order from the registries.
#include "data/Money.h"
#include "data/Products.h"
#include "orders/OrderSave.h"

#include <QDate>
#include <QList>

#include <QMap>
#include <QString>
#include <optional>

class Db;

namespace OrderEntry {

// The product of a typed code, or of a barcode when no code matches.
std::optional<ProductRow> findProduct(Db &db, const QString &typed);

// The unit price of a line: the price table's price in reais; cost plus the
// customer's markup when the customer has one; the cost on a purchase order.
// nullopt when the product's currency is neither real nor dollar, or a dollar
// price meets no stored rate.
std::optional<Money> unitPrice(Db &db, const ProductRow &product, int priceTable, std::optional<double> markup,
                               bool purchaseOrder);

// What leaving the name box fills in.
struct Counterpart {
    bool blocked = false;
    QMap<QString, QString> fields;   // form field -> text (A2, A4, A6, A7, ..., A15, A18, A32)
    QString note;                    // customer's A36, shown when not empty
    std::optional<double> markup;    // the customer's D12 when not zero
    Money openReceivables;           // SL
    bool overCredit = false;         // credit limit below the open receivables
    std::optional<QString> commissionPercent;  // the salesperson's X9
};
// `seller` is the salesperson shown; the customer's own one replaces it when set.
Counterpart lookUp(Db &db, const QString &name, bool purchaseOrder, const QString &seller);

// The automatic receipts: `count` instalments of `each`, due every 30 days from
// `firstDue`, numbered "<n><document>/<order number>". When `each` is the total's
// share rounded to cents, the last instalment takes the remainder so the
// instalments add up to the total.
QList<ReceiptRow> instalments(const QDate &firstDue, int count, Money each, Money total, const ReceiptRow &model,
                              const QString &orderNumber);

} // namespace OrderEntry
