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

// Everything of the sales dated from `from` to `to`, both included.
Period compute(Db &db, const QDate &from, const QDate &to);

} // namespace SalesMovement
