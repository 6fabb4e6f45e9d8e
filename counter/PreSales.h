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
// Deletes every row of the pre-sale in one transaction; how many rows it deleted.
int remove(Db &db, const QString &number);
} // namespace PreSales

namespace PreSales {
// The product typed into the pre-sale's code box (by code, then barcode): its
// code, description, maximum discount E11 and the price of the chosen table in
// reais ("###,##0.00"; dollar prices converted at the rate as shown, as the
// counter sale that closes the pre-sale converts them). `found`
// false when neither matches.
struct Lookup {
    bool found = false;
    QString code, description, maxDiscount, price;
};
Lookup lookup(Db &db, const QString &typed, const QString &priceTable);
// The unit price after a discount percentage and the subtotal for a quantity,
// both "###,##0.00"; empty texts when a figure is not a number.
struct Priced {
    QString unitPrice, subtotal;
};
Priced price(const QString &unitPrice, const QString &quantity, const QString &discount);
// True when `discount` exceeds the product's maximum (an empty maximum allows any).
bool aboveMaximum(const QString &discount, const QString &maxDiscount);
} // namespace PreSales
