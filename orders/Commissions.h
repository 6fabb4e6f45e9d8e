#pragma once
// Commissions: the list of everything that earns commission in a period (counter
// sales, executed service orders, orders) with each employee's percentage, and the
// search of one seller's orders that takes the order's own percentage and amount first.

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Db;

namespace Commissions {

// One document that earns commission.
struct Earning {
    QString date;      // as the list shows it
    QString number;
    QString kind;      // "Balcão", "Ord.Serv" or "Pedido"
    QString customer;
    Money value;       // as the list shows it, to the cent
    QString percent;   // the employee's X9 as stored; "0" when the person is no employee
    Money commission;  // as the list shows it, to the cent
    QString employee;
    bool byEmployee = false;  // the person is an employee (no employee earns nothing)
};
struct Listing {
    QList<Earning> rows;
    Money totalSales, totalCommission;  // the sums of the rows' figures
};

// Every counter sale, executed service order and order of the period; with
// `employee`, only those of that salesperson or technician.
Listing report(Db &db, const QDate &from, const QDate &to, const std::optional<QString> &employee = std::nullopt);

struct SellerCriteria {
    QDate from, to;
    QString kind;            // TP
    QString position;        // A22: filters when filled
    QString otherPosition;   // Combo5: filters when A22 is blank
    QString seller;          // VENDEDOR
    QString sellerPercent;   // the seller's registered percentage, "" when not an employee
};
// One order of the seller.
struct SellerOrder {
    QString date, number, customer;
    Money value;
    Money commission;  // rounded to cents
    QString position;
    QString percent;   // the order's A46 "###,###.00", or the seller's percentage as stored
};
struct SellerListing {
    QList<SellerOrder> rows;
    Money totalValue, totalCommission;
};
SellerListing sellerOrders(Db &db, const SellerCriteria &criteria);

// The registered commission percentage of an employee as stored; "" when none.
QString employeePercent(Db &db, const QString &name);

} // namespace Commissions
