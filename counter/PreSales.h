#pragma once
// Pre-sales (PRE_pre): a provisional sale put together on the shop floor, one row
// per item with the header repeated, every column stored as the text the pre-sale
// form shows (amounts "###,##0.00", the quantity and discount as typed).
// The counter sale lists them, loads one into a new sale and deletes it when that
// sale is stored.

#include "data/Money.h"

#include <QList>
#include <QString>
#include <optional>

class Db;

struct PreSaleItem {
    QString code, description;
    double quantity = 0;
    double discount = 0;  // percent, already in the unit price
    Money unitPrice, subtotal;
};

struct PreSale {
    QString number;  // six digits
    QString priceTable, seller, customer, paymentForm;
    Money total;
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
// reais, in cents (dollar prices converted at the rate as shown, as the counter
// sale that closes the pre-sale converts them). `found` false when neither matches.
struct Lookup {
    bool found = false;
    QString code, description;
    std::optional<double> maxDiscount;  // none when E11 is empty
    std::optional<Money> price;         // none for another table or no dollar rate
};
Lookup lookup(Db &db, const QString &typed, const QString &priceTable);
// The unit price after a discount percentage and the subtotal for a quantity,
// each as the pre-sale writes it, in cents. MoneyOverflow when the subtotal lies
// beyond Money::max().
struct Priced {
    Money unitPrice, subtotal;
};
Priced price(Money unitPrice, double quantity, double discount);
// True when `discount` exceeds the product's maximum (no maximum allows any).
bool aboveMaximum(double discount, std::optional<double> maxDiscount);
} // namespace PreSales
