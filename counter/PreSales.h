#pragma once
// Pre-sales (PRE_pre): a provisional sale put together on the shop floor, one row
// per item with the header repeated, every column as the pre-sale form shows it.
// The counter sale lists them, loads one into a new sale and deletes it when that
// sale is stored.

#include <QList>
#include <QString>

class Db;

struct PreSaleItem {
    QString code, description, quantity, discount, unitPrice, subtotal;
};

struct PreSale {
    QString number;  // six digits
    QString priceTable, seller, customer, paymentForm, total;
    QList<PreSaleItem> items;
};

namespace PreSales {
inline const QString Table = QStringLiteral("PRE_pre");

// One entry per pre-sale, in number order (items not filled).
QList<PreSale> list(Db &db);
// The pre-sale of this number; no items when there is none.
PreSale load(Db &db, const QString &number);
// Stores the pre-sale under the next number, in one transaction; returns it.
QString save(Db &db, const PreSale &preSale);
void remove(Db &db, const QString &number);
} // namespace PreSales
