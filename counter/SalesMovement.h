#pragma once
// The counter-sales movement of a period: value and commission per seller,
// value per payment form, the sold lines with cost and result, the list of
// sales and the products ranked by quantity sold. Each sale counts once however
// many item rows it has.

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>

class Db;

namespace SalesMovement {

struct SellerRow {
    QString seller;
    Money value;
    std::optional<Money> commission;  // none without an employee percentage
};
struct FormRow {
    QString form;
    Money value;
};
struct SoldLine {
    QString number, code, description, quantity;
    Money unit, total, cost, totalCost, result;
};
struct SaleRow {
    QString date, number, customer, seller, form;
    Money value;
};
struct RankRow {
    QString quantity;  // five digits
    QString code, description;
};
struct Period {
    QList<SellerRow> sellers;
    QList<FormRow> forms;
    QList<SoldLine> lines;
    QList<SaleRow> sales;
    QList<RankRow> ranking;
    Money sellersTotal, formsTotal, commissionTotal, salesTotal, costTotal, discounts, result;
};

// The sold lines of the period of one customer (`nominal`) or one product
// description, exactly as typed; the result leaves the discounts out.
enum class SearchBy { Customer, Product };
struct Search {
    QList<SoldLine> lines;
    Money salesTotal, costTotal, result;
};
Search linesOf(Db &db, const QDate &from, const QDate &to, SearchBy by, const QString &text);

// Where a serial number went out (counter sales, service orders, sales orders, in
// that order) and where it came in (stock entries).
struct SerialOut {
    QString date, document, customer, description, type;
};
struct SerialIn {
    QString date, document, supplier, description;
};
struct SerialHistory {
    QList<SerialOut> out;
    QList<SerialIn> in;
};
SerialHistory serialHistory(Db &db, const QString &serial);

// Everything of the sales dated from `from` to `to`, both included. Throws DbError
// when the database cannot answer.
Period compute(Db &db, const QDate &from, const QDate &to);
// The same, step by step (sellers, payment forms, sold lines, sales, ranking): a step
// the database cannot answer leaves its part of `period` empty and the others go on.
// False when a step failed.
bool computeEach(Db &db, const QDate &from, const QDate &to, Period &period);

} // namespace SalesMovement
