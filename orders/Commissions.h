#pragma once
// Commissions: the list of everything that earns commission in a period (counter
// sales, executed service orders, orders) with each employee's percentage, and the
// search of one seller's orders that takes the order's own percentage and amount first.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Db;

namespace Commissions {

struct Listing {
    QList<QStringList> rows;  // Data, Documento, Tipo, Cliente, Valor, %, Comissão, Vendedor
    QString totalSales = QStringLiteral("0");
    QString totalCommission = QStringLiteral("0");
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
struct SellerListing {
    QList<QStringList> rows;  // Data, Número, Cliente, Valor, Comissão, Posição, %
    QString totalValue = QStringLiteral("0,00");
    QString totalCommission = QStringLiteral("0,00");
};
SellerListing sellerOrders(Db &db, const SellerCriteria &criteria);

// The registered commission percentage of an employee as stored; "" when none.
QString employeePercent(Db &db, const QString &name);

} // namespace Commissions
