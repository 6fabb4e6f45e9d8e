#pragma once
// The counter sale without its window: finding the item being rung up, the
// closing figures, the instalment plan, storing a sale (lines, instalments,
// stock, cash book, receivables and the consumed pre-sale in one transaction),
// reloading, stepping through and reversing stored sales.
//
// Amounts travel as the texts the screen shows ("1.234,50", ",50"); they are read
// with Money::parse and written with FormatMoney / FormatGridMoney.

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class CustomerRow;
class Db;

// One item line as the item grid shows it.
struct SaleItem {
    QString quantity, code, description, unitPrice, lineTotal, serial, icms, st, ncm;
};

// One row of the instalment plan.
struct SaleInstalment {
    QString number, due, document, amount, form;
};

// The whole sale on screen.
struct CounterSale {
    QString number;       // NN; empty until stored
    QString priceTable = QStringLiteral("TABELA 1");
    QString seller, customer, customerDocument, paymentForm;
    QString total, discount, surcharge, netTotal, paid, paidIn, balance, change, instalments;
    QString firstDue;     // K11
    QString date;         // the day a stored sale was made
    QList<SaleItem> items;          // newest first
    QList<SaleInstalment> plan;
    // The settings of the payment form last read: cash flag, cost centre,
    // receivables flag (DD, DD1, DD2) and the second copy of the cash flag (PGDD2).
    QString postToCash, costCentre, postToReceivables, cashCopy;
    QString preSale;      // the pre-sale this sale was loaded from
};

namespace CounterSales {

inline const QString DefaultCustomer = QStringLiteral("CONSUMIDOR FINAL");
inline const QString LinesTable = QStringLiteral("C50_C50");
inline const QString InstalmentsTable = QStringLiteral("c50x_C50");
inline const QString BlockedMessage =
    QStringLiteral("Atenção este cliente está bloqueado para novas compras, favor verificar.");

// --- item entry ---------------------------------------------------------------

// The product found for a typed code or barcode.
struct FoundProduct {
    QString code;         // the product's code (a barcode is replaced by it)
    QString description, location, icms, st, ncm, stock, photo;
    std::optional<QString> unitPrice;  // unset for an unknown table or currency
    bool byBarcode = false;
    bool outOfStockWarning = false;  // found by code, selling without stock refused, stock <= 0
};
// Looks the typed text up by code, then by barcode. `dollarRate` is the rate as
// the screen shows it (two decimals); `sellWithoutStock` the company's x2.
std::optional<FoundProduct> findProduct(Db &db, const QString &typed, const QString &priceTable,
                                        Money dollarRate, const QString &sellWithoutStock);
// The product code of the first stock movement that carried this serial number.
QString productOfSerial(Db &db, const QString &serial);

// The line for `quantity` of the pending item; the line total comes from the
// unrounded unit price. A quantity or price that is not a number gives an empty total.
SaleItem makeLine(const QString &quantity, const QString &code, const QString &description,
                  const QString &unitPrice, const QString &serial, const QString &icms, const QString &st,
                  const QString &ncm);
// The running total of the lines ("###,##0.00").
QString runningTotal(const QList<SaleItem> &items);

// --- closing ------------------------------------------------------------------

struct CustomerCheck {
    bool found = false;
    bool blocked = false;
    QString document;  // CNPJ, else CPF
};
CustomerCheck checkCustomer(Db &db, const QString &name);
// The customer is blocked for new purchases (its flag A42 is set).
bool blocked(const CustomerRow &customer);

// Net total after a discount (percent or amount) of the sale total; nullopt when
// a figure is not a number.
std::optional<QString> afterDiscount(const QString &total, const QString &discount, bool percent);
std::optional<QString> afterSurcharge(const QString &total, const QString &surcharge, bool percent);
// Balance and change for an amount paid against the net total.
struct Payment {
    QString balance, change;
};
std::optional<Payment> payment(const QString &netTotal, const QString &paid);

// Builds the plan from the balance: `instalments` rows 30 days apart starting on
// sale.firstDue, which then moves on past the last one. The instalments add up to
// the balance, the last one taking the rounding remainder.
void buildPlan(CounterSale &sale, const QDate &today);

// --- saving -------------------------------------------------------------------

// PreSaleGone: the sale was loaded from a pre-sale that is no longer stored (another
// workstation sold it meanwhile); nothing is stored, so one pre-sale is sold once.
enum class SaveOutcome { Saved, NoItems, NoPaymentForm, AlreadyStored, BlockedCustomer, PreSaleGone };
struct SaveResult {
    SaveOutcome outcome;
    QString number;
};
// Stores the sale in one transaction and writes the defaults and the new number
// back into `sale`. Throws DbError when the database refuses (nothing is stored).
SaveResult save(Db &db, CounterSale &sale);

// --- stored sales -------------------------------------------------------------

// The stored sale of this number (items, header, plan); nullopt when none.
std::optional<CounterSale> load(Db &db, const QString &number);
QString firstNumber(Db &db);
QString lastNumber(Db &db);
// The stored number before / after `number`; empty when none.
QString previousNumber(Db &db, const QString &number);
QString nextNumber(Db &db, const QString &number);
bool exists(Db &db, const QString &number);

// Deletes the sale and its plan and puts its products back into stock, in one
// transaction. The cash credits and receivables it created stay. False, with
// nothing changed, when no sale of that number is stored. Throws DbError when the
// database refuses (nothing is changed).
bool reverse(Db &db, const QString &number);

// The "Pago em" options in order.
QStringList tenders(Db &db);
bool hasTender(Db &db, const QString &option);
void addTender(Db &db, const QString &option);
void removeTender(Db &db, const QString &option);

} // namespace CounterSales
