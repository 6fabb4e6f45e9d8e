#pragma once
// Simplified service orders (OSRE_OSRE): a small repair opened and closed on one
// form. An order is one row per equipment line, every row repeating the header;
// its number groups the rows. No stock moves and no receivables: a closing may
// only credit its total to the cash book.

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Db;

struct SimpleOrderLine {
    QString equipment;  // A12
    QString serial;     // A13
    QString problem;    // A14
};

// An order as the form's fields hold it.
struct SimpleOrder {
    QDate entryDate;      // A1
    QString number;       // A2
    QString customer;     // A3
    QString phone, fax, contact, address, complement, district, city, state;  // A4 .. A11
    QString attendant;    // A15
    QString callType;     // A16
    QString notes;        // A17
    QString work;         // A21
    QString warranty;     // A22
    QDate closingDate;    // FECHA; stored only when it holds a date
    Money total;          // VALOR
    Money parts;          // VP
    Money labour;         // VM
    QString position;     // POSICAO
    QString n1, n2, n3, n4;  // the shop's header
    QList<SimpleOrderLine> lines;
};

// One order as the period searches list it.
struct ListedSimpleOrder {
    QDate opened;       // entry date
    QDate closed;       // closing date (null when none)
    QString number;
    QString customer;
    Money total;
    QString position;
    QString attendant;
};

namespace SimpleOrders {
inline const QString table = QStringLiteral("OSRE_OSRE");
inline const QString OpenPosition = QStringLiteral("Aberta");
inline const QString CashCostCentre = QStringLiteral("Receita O.S.");

// A typed number as the form shows it: digits padded to five ("12" -> "00012");
// anything else is returned trimmed.
QString formatNumber(const QString &typed);
// The number to propose for a new order: the highest stored plus one, five digits.
QString proposeNumber(Db &db);
bool exists(Db &db, const QString &number);
// Every stored line of the order, its header from the last row; nullopt when none.
std::optional<SimpleOrder> load(Db &db, const QString &number);

// Saves the order in one transaction: its rows are replaced by one row per line.
// `owned` is the number this screen loaded or saved last: a proposed number that
// meanwhile holds another order's rows is not overwritten; the next free number
// is drawn instead. With `creditCash` the total is credited to the cash book
// under the order's number, with `cashHistory` as history. Returns the number
// saved under.
QString save(Db &db, SimpleOrder &order, const QString &owned, bool creditCash = false,
             const QString &cashHistory = {});
// Deletes every row of the order (a cash credit made earlier stays).
int remove(Db &db, const QString &number);

// The orders whose entry date lies from `from` to `to`, both included, once per
// order, by entry date.
QList<ListedSimpleOrder> inPeriod(Db &db, const QDate &from, const QDate &to);
// Fills the list print's staging table with the listed orders and the period.
void stageList(Db &db, const QList<ListedSimpleOrder> &orders, const QDate &from, const QDate &to);
} // namespace SimpleOrders
