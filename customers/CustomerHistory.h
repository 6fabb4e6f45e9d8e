#pragma once
// What the shop has done with a customer in a period, found by the customer's
// name text: counter sales, orders and service orders in one list, bills in another.

#include <QDate>
#include <QList>
#include <QString>

class Db;

namespace CustomerHistory {

// One line of a history grid, every value as shown.
struct Line {
    QString kind;         // "Venda", "Pedido", "Ord.Serviço"; a bill's "Pagar"/"Receber"
    QString date;         // dd/mm/yyyy
    QString number;
    QString description;
    QString value;        // "###,##0.00"
    QString last;         // who attended; a bill's position "A"/"F"
};

// Sale items, then order items, then service orders of the period, each source
// in date order; rows without a valid date are left out.
QList<Line> salesAndServices(Db &db, const QString &customer, const QDate &from, const QDate &to);
// The bills whose counterpart is the customer, due in the period, in due-date order.
QList<Line> bills(Db &db, const QString &customer, const QDate &from, const QDate &to);

// The print's staging table.
inline const QString stagingTable = QStringLiteral("rela14_rela14");
// Refills the staging table with the lines, under the customer's name and the
// period as typed (dd/mm/yyyy), in one transaction.
void stage(Db &db, const QList<Line> &lines, const QString &customer, const QString &from, const QString &to);

} // namespace CustomerHistory
