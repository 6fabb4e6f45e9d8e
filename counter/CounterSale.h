#pragma once
// The counter sale without its window: finding the item being rung up, the
// closing figures, the instalment plan, storing a sale (lines, instalments,
// stock, cash book, receivables and the consumed pre-sale in one transaction),
// reloading, stepping through and reversing stored sales.
//
// Amounts travel as values (Money, numbers, dates); the screens and printouts lay
// them out. An amount beyond Money::max() is refused with MoneyOverflow.

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class CustomerRow;
class Db;

// One item line. The unit price and the line total are the ones the line shows,
// in whole cents.
struct SaleItem {
    std::optional<double> quantity;  // none when the typed quantity is not a number
    QString code, description;
    Money unitPrice;
    std::optional<Money> lineTotal;  // none when the quantity is not a number
    QString serial, icms, st, ncm;
};

// One row of the instalment plan.
struct SaleInstalment {
    QString number;
    QDate due;                    // invalid when the cell holds no date
    QString document;
    std::optional<Money> amount;  // none when the cell is empty
    QString form;
};

// The whole sale on screen. A closing figure is unset while its box is blank.
struct CounterSale {
    QString number;       // NN; empty until stored
    QString priceTable = QStringLiteral("TABELA 1");
    QString seller, customer, customerDocument, paymentForm;
    std::optional<Money> total, netTotal, paid, balance, change;
    // As typed: a percentage or an amount, as the % / R$ choice says.
    std::optional<Money> discount, surcharge;
    QString paidIn;       // K7, one of the "Pago em" options
    QString instalments;  // K10 as typed: "001" is one payment
    QDate firstDue;       // K11
    QDate date;           // the day a stored sale was made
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

// How the sale writes its amounts. Where a step writes a figure, the figure it
// keeps is the one written (Money::asShown), so the screen, the coupon, the
// stored rows, the cash book and the receivables carry one figure.
// A line rung up: its unit price and line total, "###,###.00" (half a real is ",50").
inline constexpr MoneyLayout LineLayout = MoneyLayout::NoLeadingZero;
// A line brought back from a stored sale or a pre-sale, the running total, the
// net total, balance, change and instalments: "###,##0.00".
inline constexpr MoneyLayout FigureLayout = MoneyLayout::Grouped;

// --- item entry ---------------------------------------------------------------

// The product found for a typed code or barcode.
struct FoundProduct {
    QString code;         // the product's code (a barcode is replaced by it)
    QString description, location, icms, st, ncm, photo;
    double stock = 0;
    std::optional<Money> unitPrice;  // unset for an unknown table or currency
    bool byBarcode = false;
    bool outOfStockWarning = false;  // found by code, selling without stock refused, stock <= 0
};
// Looks the typed text up by code, then by barcode. `dollarRate` is the rate as
// the screen shows it (two decimals); `sellWithoutStock` the company's x2.
std::optional<FoundProduct> findProduct(Db &db, const QString &typed, const QString &priceTable,
                                        Money dollarRate, const QString &sellWithoutStock);
// The product code of the first stock movement that carried this serial number.
QString productOfSerial(Db &db, const QString &serial);

// The line for `quantity` of the pending item: the unit price as the line writes
// it, and the line total of the unrounded price, as the line writes it. A quantity
// that is not a number gives no total. MoneyOverflow when the line total lies
// beyond Money::max().
SaleItem makeLine(std::optional<double> quantity, const QString &code, const QString &description,
                  Money unitPrice, const QString &serial, const QString &icms, const QString &st,
                  const QString &ncm);
// The running total of the lines, written after every line. MoneyOverflow beyond
// Money::max().
Money runningTotal(const QList<SaleItem> &items);

// Whether a quantity may make a line: zero or below sells nothing (the "0" that
// drops the pending item is told apart before). A quantity that is not a number
// is refused by the save, with its own message.
bool quantityAccepted(std::optional<double> quantity);

// --- closing ------------------------------------------------------------------

struct CustomerCheck {
    bool found = false;
    bool blocked = false;
    QString document;  // CNPJ, else CPF
};
CustomerCheck checkCustomer(Db &db, const QString &name);
// The customer is blocked for new purchases (its flag A42 is set).
bool blocked(const CustomerRow &customer);

// Net total after a discount or a surcharge (a percentage or an amount) of the
// sale total, as the net total box writes it. MoneyOverflow when it lies beyond
// Money::max().
Money afterDiscount(Money total, Money discount, bool percent);
Money afterSurcharge(Money total, Money surcharge, bool percent);
// Balance and change for an amount paid against the net total, as their boxes
// write them.
struct Payment {
    Money balance, change;
};
Payment payment(Money netTotal, Money paid);

// Builds the plan from the balance: `instalments` rows 30 days apart starting on
// sale.firstDue, which then moves on past the last one. Each instalment is
// written with cents; they add up to the balance, the last one taking the
// rounding remainder.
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
