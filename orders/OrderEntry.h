#pragma once
// The order form's look-ups without its window: pricing a line, expanding a
// bundle, taking the counterpart of an order from the registries, the customer's
// order history, serial numbers sold, the lists the form offers and a computer
// quote brought in as an order.
#include "data/Money.h"
#include "data/Products.h"
#include "orders/OrderSave.h"

#include <QDate>
#include <QList>

#include <QMap>
#include <QString>
#include <optional>

class CustomerRow;
class Db;

namespace OrderEntry {

// The amount when it lies within Money::max(); MoneyOverflow otherwise: a line
// or a total that no box can show is refused, never kept wrong.
Money withinBound(Money amount);

// The product of a typed code, or of a barcode when no code matches.
std::optional<ProductRow> findProduct(Db &db, const QString &typed);

// The unit price of a line: the price table's price in reais; cost plus the
// customer's markup when the customer has one; the cost on a purchase order.
// Dollar prices at the rate the form shows (rounded to cents). nullopt when the
// product's currency is neither real nor dollar, or a dollar price meets no rate.
std::optional<Money> unitPrice(Db &db, const ProductRow &product, int priceTable, std::optional<double> markup,
                               bool purchaseOrder);

// What leaving the name box fills in.
struct Counterpart {
    bool registered = false;         // the name is a registered customer
    bool blocked = false;
    QMap<QString, QString> fields;   // form field -> text (A2, A4, A6, A7, ..., A15, A18)
    std::optional<Money> credit;     // A32: the customer's credit limit
    QString note;                    // customer's A36, shown when not empty
    std::optional<double> markup;    // the customer's D12 when not zero
    Money openReceivables;           // SL
    bool overCredit = false;         // credit limit below the open receivables
    std::optional<double> commissionPercent;  // the salesperson's X9
};
// `seller` is the salesperson shown; the customer's own one replaces it when set.
Counterpart lookUp(Db &db, const QString &name, bool purchaseOrder, const QString &seller);

// The other keys a customer is looked up by, besides the name.
enum class CustomerKey { Nickname, Code, Telephone, Cnpj, Cpf };
// The registry column of the key, and the customer of a typed value (a CPF by its
// digits, as the registry keeps it).
std::optional<CustomerRow> customerBy(Db &db, CustomerKey key, const QString &typed);
// The form boxes a customer found by `key` fills: A1, A2, A4, A8, A11..A14, A23..A25
// and A7; A6 and A9 by the key (the code gives the fax, the address with its
// complement, the customer's seller and a laid-out CPF).
QMap<QString, QString> customerFields(const CustomerRow &customer, CustomerKey key);
// The customer's credit limit A32 (zero when none is stored).
Money creditLimit(const CustomerRow &customer);
// The commission percentage X9 of the employee named `seller` (zero when it is
// not a number); nothing when no employee has that name.
std::optional<double> sellerCommission(Db &db, const QString &seller);

// One row of the customer's history: date, order number, quantity, description,
// unit price, payment conditions, line total.
struct HistoryLine {
    QDate date;
    QString number;
    double quantity = 0;
    QString description;
    Money price;
    QString payment;
    Money total;
};
struct History {
    QList<HistoryLine> lines;
    Money sum;  // of the line totals
};
// Every stored order line of the customer, the newest orders first, and the sum
// of their totals. No lines when nothing is stored.
History history(Db &db, const QString &customer);

// The messages of the serial-number search: one per stored order line sold with
// this serial number.
QStringList serialSold(Db &db, const QString &serial);

// The lists the order form offers, each filled once when it loads.
struct Lists {
    QStringList paymentForms, costCentres, employees, paymentTypes, carriers, representedFirms;
    QStringList positions;
};
Lists lists(Db &db);
// The order positions and the sellers (the employees), each by name: the lists of
// the order form, the order searches and the commission screen.
QStringList positions(Db &db);
QStringList sellers(Db &db);
// The supplier names, for the name list of a purchase order.
QStringList supplierNames(Db &db);

// A computer quote brought in as an order: its customer, one line per component
// (1, code, description, "PC", base price twice, no commission, no IPI), the sum
// of the base prices and the quote's total (on credit when it has one, else cash).
struct ComputerQuote {
    QString customer;
    QList<DocumentLine> lines;
    Money products;
    Money total;
};
std::optional<ComputerQuote> computerQuote(Db &db, const QString &number);

// The automatic receipts: `count` instalments of `each`, due every 30 days from
// `firstDue`, numbered "<n><document>/<order number>". When `each` is the total's
// share rounded to cents, the last instalment takes the remainder so the
// instalments add up to the total.
QList<ReceiptRow> instalments(const QDate &firstDue, int count, Money each, Money total, const ReceiptRow &model,
                              const QString &orderNumber);

} // namespace OrderEntry
