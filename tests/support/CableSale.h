#pragma once
// One counter sale of one cable (product 000001 at R$ 10,00) paid in cash, as the
// tests that run many sales in a row make it.

#include "counter/CounterSale.h"
#include "data/Db.h"
#include "data/Products.h"

inline CounterSale cableSale(const QString &seller)
{
    CounterSale sale;
    sale.seller = seller;
    sale.customer = CounterSales::DefaultCustomer;
    sale.paymentForm = QStringLiteral("DINHEIRO");
    sale.instalments = QStringLiteral("001");
    sale.items = {CounterSales::makeLine(1, QStringLiteral("000001"), QStringLiteral("CABO"), Money::fromCents(1000), {},
                                         {}, {}, {})};
    sale.total = sale.netTotal = sale.paid = CounterSales::runningTotal(sale.items);
    return sale;
}

// The cable itself, with `stock` units.
inline void insertCable(Db &db, const QString &stock = QStringLiteral("1000"))
{
    db.insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000001")}, {QStringLiteral("E5"), QStringLiteral("CABO")},
                                {QStringLiteral("E22"), QStringLiteral("10")}, {QStringLiteral("E23"), QStringLiteral("REAL")},
                                {QStringLiteral("E30"), stock}});
}
