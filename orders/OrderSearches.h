#pragma once
// The order searches: the saved orders or proposals of a period (all customers or
// one), and the sold products of a period totalled per product, with the result
// column, or per product and order for one seller. Nothing here writes.

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Db;

namespace OrderSearches {

// Order headers of the period whose kind is `kind`, of the position `position`
// when it is filled, and of the customer `customer` when given; by date.
struct HeaderCriteria {
    QDate from, to;
    QString kind;                     // TP: "PEDIDO" or "PROPOSTA"
    QString position;                 // TIPO; empty: any position
    std::optional<QString> customer;  // NOME
};
struct HeaderRow {
    QString date, number, customer;
    Money value;
    QString seller, position;
};
struct Headers {
    QList<HeaderRow> rows;
    Money total;
};
Headers headers(Db &db, const HeaderCriteria &criteria);

// Order lines of the period whose document kind is `kind` (an empty kind selects
// only the lines without one), of the position `position` when it is filled and of
// the seller `seller` when given.
struct LineCriteria {
    QDate from, to;
    QString kind;                   // A10
    QString position;               // A22; empty: any position
    std::optional<QString> seller;  // A18
};
// One group of lines of equal product, description, kind, unit, commission
// percentage and unit price (and order, in the per-seller totals).
struct ProductGroup {
    double quantity = 0;  // sum of the quantities
    QString code, description;
    Money unitPrice;
    Money sales;          // sum of the line totals
    Money cost;           // the commission percentage times the quantity
    Money result;         // sales less cost
    QString order;        // the order number (per-seller totals only)
};
struct ProductTotals {
    QList<ProductGroup> rows;
    Money sales, cost, result;
};
// Per product over every matching order.
ProductTotals perProduct(Db &db, const LineCriteria &criteria);
// Per product and order, for the seller of the criteria.
ProductTotals perSellerProduct(Db &db, const LineCriteria &criteria);

} // namespace OrderSearches
