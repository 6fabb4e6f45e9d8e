#pragma once
// The income statement of a period: the settled bills due in it and their
// result, the cash movement of the period and the bank balance at its end; the
// sales per document (executed service orders, orders, counter sales); and every
// sold product line with the product's current stock.

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Db;

namespace IncomeStatement {
// The statement writes its totals "###,##0.00": a total is rewritten with cents
// after every amount it takes in, and the result and the sum of the sales are
// taken from the totals as written, so what is shown is what is printed.
inline constexpr MoneyLayout Layout = MoneyLayout::Grouped;

struct BillLine {
    QDate due;
    QString history;
    Money amount;
};

struct Financial {
    QList<BillLine> paid;      // settled payables due in the period, by due date
    QList<BillLine> received;  // settled receivables
    Money totalPaid;           // T1
    Money totalReceived;       // T2
    Money result;              // T3 = T2 - T1
    Money cash;                // CC: cash credits minus debits of the period
    Money banks;               // BB: bank credits minus debits up to the end date
};

struct SalesRow {
    QString type;  // "O.S.", "V.Pedido", "V.Balcão"
    QDate date;
    QString number;
    QString customer;
    QString seller;
    std::optional<Money> value;
};

struct Sales {
    QList<SalesRow> rows;
    Money orders;    // K1
    Money counter;   // K2
    Money services;  // K3
    Money total() const { return (orders + counter + services).asShown(Layout); }  // K4
};

struct ProductRow {
    QString type;
    QDate date;
    QString number;
    std::optional<double> quantity;
    QString product;
    QString serial;
    std::optional<Money> unitPrice;
    std::optional<Money> lineTotal;
    QString seller;
    QString customer;
    std::optional<double> stock;  // the product's stock now; none when no product has that description
};

// An empty or invalid start is 01/01/1900, an empty or invalid end 30/12/2999.
QDate startOr(const std::optional<QDate> &typed);
QDate endOr(const std::optional<QDate> &typed);

Financial financial(Db &db, const QDate &start, const QDate &end);
Sales sales(Db &db, const QDate &start, const QDate &end);
QList<ProductRow> products(Db &db, const QDate &start, const QDate &end);
} // namespace IncomeStatement
