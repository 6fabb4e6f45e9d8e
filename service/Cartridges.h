#pragma once
// Ink cartridges taken in empty from customers (cartu2_cartu): one row per
// cartridge, the intake's values repeated on each row. The intake posts its total
// to the bills or the cash book; the control board moves each cartridge through
// its statuses (an approved one adds a unit of its product to stock) and pays
// cartridges with one cash line.

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Db;
class PrintedLines;
class RawPrinterText;

struct IntakeLine {
    QString cartridge;       // C3
    Money value;             // C5, also the subtotal P9
    QString identification;  // CC6
};

// The intake as the intake form holds it.
struct Intake {
    QString customer;    // C1 (stored in capitals)
    QString phone;       // C2 (stored in capitals)
    QString attendant;   // p5
    bool purchase = false;  // "Compra" (buy-back) or "Recarga" (refill)
    QString target;      // p7: "CAIXA", "CONTAS" or any typed text
    QDate due;           // p8; null when none was given
    int count = 0;       // p10: the cartridges counted on the form
    Money total;         // p11
    QString p1, p2, p3, p4;  // the shop's header
    QList<IntakeLine> lines;
};

// One stored cartridge.
struct CartridgeRow {
    QString intake;      // Codigo
    QString control;     // NR
    QString customer;    // C1
    QString phone;       // C2
    QDate date;          // DATA
    QString status;      // PS
    QString cartridge;   // C3
    double quantity = 0; // C4
    Money value;         // C5
    QString identification;  // CC6
    QDate testDate;      // DT; null when not tested
    QString technician;  // TT
    Money subtotal() const { return value * quantity; }
};

// A saved intake as its rows hold it.
struct StoredIntake {
    QString number;
    QString customer, phone;        // C1, C2 of the first row
    QDate date;                     // DATA of the first row
    QString attendant;              // p5
    bool purchase = false;          // p6 "COMPRA"
    QString target;                 // p7
    QDate due;                      // p8; null when none
    QList<CartridgeRow> rows;
    Money total() const;
};
namespace Cartridges {
inline const QString table = QStringLiteral("cartu2_cartu");
inline const QString Open = QStringLiteral("ABERTO");
inline const QString Approved = QStringLiteral("APROVADO");
inline const QString Cash = QStringLiteral("CAIXA");
inline const QString Bills = QStringLiteral("CONTAS");
inline const QString Group = QStringLiteral("REMANUFATURADOS");
inline const QStringList BuiltInStatuses = {QStringLiteral("TESTADO - OK - A PAGAR"),
                                            QStringLiteral("TESTADO - OK - PAGO"),
                                            QStringLiteral("TESTADO - REPROVADO")};

// Descriptions of the products whose `groupColumn` (S2 on the intake, E26 on the
// board) reads "REMANUFATURADOS" in capitals, by description.
QStringList cartridgeProducts(Db &db, const QString &groupColumn);
// The price of a cartridge product: table 3 for a refill, the cost for a buy-back.
std::optional<Money> price(Db &db, const QString &description, bool purchase);

// The board and the intake write their amounts with cents: a cartridge's value
// as its line writes it, and a running total rewritten after every value it takes
// in, so the total shown is the one stored, posted and printed.
inline constexpr MoneyLayout Layout = MoneyLayout::Grouped;
Money lineValue(Money value);
// The customer of the first cartridge taken in under this identification number.
std::optional<QString> identificationUsedBy(Db &db, const QString &identification);

// What the save posts besides the cartridge rows.
enum class Posting { None, Bill, CashLine };
// The posting an intake's target asks for: "CONTAS" a bill; "CAIXA" a cash line
// when the user agreed; anything else (small letters too) nothing.
Posting postingFor(const QString &target, bool cashAgreed);
// Saves the intake in one transaction: the intake number and the cartridges'
// control numbers are drawn, one row per line with status "ABERTO", and the
// posting made. The money goes the way it really moves: a refill is money the
// customer owes (a receivable, a cash credit), a buy-back money the shop pays
// (a payable, a cash debit). Returns the intake number.
QString save(Db &db, const Intake &intake, Posting posting);
// The stored cartridges of an intake, in stored order.
QList<CartridgeRow> ofIntake(Db &db, const QString &intake);

// The intake with this number; nullopt when it has no row.
std::optional<StoredIntake> loadIntake(Db &db, const QString &number);

// --- the control board ---
struct ProductLine {
    QString description;
    Money cost;
    double openEmpties = 0;  // quantities of the open cartridges of this product
    QString stock;           // E30 as stored
};
QList<ProductLine> productTable(Db &db);
enum class Order { Stored, Number, Customer, All };
// Open cartridges (every cartridge for Order::All) in the given order.
QList<CartridgeRow> openCartridges(Db &db, Order order = Order::Stored);
// Every cartridge, in stored order (or in customer order).
QList<CartridgeRow> all(Db &db, bool byCustomer = false);
// Control numbers of the cartridges whose status is not "ABERTO".
QStringList closedNumbers(Db &db);
std::optional<CartridgeRow> byControl(Db &db, const QString &control);
std::optional<CartridgeRow> byIdentification(Db &db, const QString &identification);
// Sets status, test date (kept when null) and technician of the first cartridge
// with this control number. A cartridge becoming "APROVADO" (exactly) adds one
// unit to the stock of the product described as the cartridge; saving it again
// as approved adds nothing more. One transaction; false when no row.
bool saveStatus(Db &db, const QString &control, const QString &status, const QDate &testDate,
                const QString &technician);
bool remove(Db &db, const QString &control);
// The cartridges of a status (every status when nullopt) taken in within the period.
QList<CartridgeRow> inPeriod(Db &db, const std::optional<QString> &status, const QDate &from, const QDate &to);

// Rows added by hand on the board.
void addManual(Db &db, const QString &name, Money value);
bool removeManual(Db &db, const QString &name);

struct PaymentLine {
    QString control;
    QString status;
    Money value;
};
// Writes the cash line of a payment, the money the shop pays for the cartridges
// (a debit); returns its code.
QString pay(Db &db, Money total, const QString &costCentre);
// The payment receipt sent to the printer port.
RawPrinterText paymentReceipt(const QList<PaymentLine> &lines, Money total, const QDateTime &now);

// The coupon of an intake printed through the printer driver.
struct Coupon {
    QString number;
    QString p1, p2, p3, p4;
    QString customer, phone, attendant;
    int count = 0;
    Money total;
    struct Item {
        QString cartridge;
        int quantity = 1;
        Money value;
    };
    QList<Item> items;
};
void printCoupon(PrintedLines &out, const Coupon &coupon, const QDate &today);
} // namespace Cartridges
