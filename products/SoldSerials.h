#pragma once
// Serial numbers delivered with the items of an order (table SERIAL_SERIAL): one
// row per serial number, no key; the same number may be stored more than once.
//
// Widget-free: the form "serial" calls it and tests drive it directly.

#include "core/QueryModel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Db;

namespace SoldSerials {

// An order as the serial form shows it: its customer, date and item lines.
struct Order {
    QString customer;
    QDate date;
    struct Item {
        double quantity = 0;
        QString code, product;
    };
    QList<Item> items;
};
// The order lines of this number (any document kind); nullopt when none.
std::optional<Order> order(Db &db, const QString &number);

struct Entry {
    QString order, customer, date, serial, code, product;
    qint64 id = 0;  // the stored row, for deleting exactly this entry
};
// Stores the entries in one transaction. Throws DbError.
void save(Db &db, const QList<Entry> &entries);
// The entries with this serial / of this customer, as stored; all of them in
// order-number order; as a result grid reads them: order, date, customer,
// product, serial, and the stored row (`EntryId`).
Listing bySerial(const QString &serial);
Listing byCustomer(const QString &customer);
Listing all();
constexpr int EntryId = 5;
// Deletes the one stored entry.
void remove(Db &db, qint64 id);

} // namespace SoldSerials
