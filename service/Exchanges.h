#pragma once
// Goods sent back to a supplier to be exchanged (TROCA_troca), one row per item
// with the exchange's header repeated on each, and products swapped with a
// customer at the counter (trocli_trocli).

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Db;
struct ShopHeader;

struct ExchangeLine {
    QString description;  // a12
    QString code;         // a13
    QString serial;       // a14
    QString notes;        // a15
    bool stockTaken = false;  // its unit was taken out of stock (stockTaken)
};

struct Exchange {
    QString number;      // Codigo
    QString supplier;    // A1
    QString cnpj;        // A2
    QDate date;          // A3
    QString address;     // A4
    QString city;        // A5
    QString state;       // A6
    QString postalCode;  // A7
    QString position;    // A8
    QString customer;    // A9
    QString purchaseInvoice;  // A10
    QString saleInvoice;      // A11
    QString notes;       // A16
    QList<ExchangeLine> lines;
};

struct FoundExchange {
    QDate date;
    QString number, supplier;
};

namespace Exchanges {
inline const QString table = QStringLiteral("TROCA_troca");

QString formatNumber(const QString &typed);
QString proposeNumber(Db &db);
bool exists(Db &db, const QString &number);
// The stored exchange; nullopt when no row has the number.
std::optional<Exchange> load(Db &db, const QString &number);
// Replaces the exchange's rows by the lines on screen and, with `takeStock`, takes
// one unit of the product of every line not yet taken out of stock and marks it,
// in one transaction: a line leaves stock once, however often it is saved. A
// proposed number (other than `owned`) that meanwhile holds another exchange's
// rows is not overwritten: the next free one is drawn. Returns the number saved
// under; the lines carry their marks afterwards.
QString save(Db &db, Exchange &exchange, const QString &owned, bool takeStock);
int remove(Db &db, const QString &number);
// One row per stored line whose date lies within the period, by date.
QList<FoundExchange> inPeriod(Db &db, const QDate &from, const QDate &to);

// The notes printed on the documents for the supplier and for the customer.
struct PrintNotes {
    QString supplier, customer;
};
PrintNotes notes(Db &db);
void storeNotes(Db &db, const PrintNotes &notes);
// Fills the print's staging table with the exchange as shown on screen.
void stagePrint(Db &db, const Exchange &exchange, const PrintNotes &notes, const ShopHeader &header);
} // namespace Exchanges

// A product a customer returns and the one taken in its place.
struct CustomerSwap {
    QString customer;
    QString returnedCode, returnedDescription;
    QString takenCode, takenDescription;
    QDate date;
};

namespace CustomerSwaps {
// Puts the returned product into stock, takes the other out and logs the swap,
// in one transaction (a code that matches no product moves no stock).
void confirm(Db &db, const CustomerSwap &swap);
// Every swap, by customer name.
QList<CustomerSwap> list(Db &db);
int clear(Db &db);
} // namespace CustomerSwaps
