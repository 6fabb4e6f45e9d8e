#pragma once
// The price list sent as an e-mail draft: the customers with an e-mail address,
// the products marked for the price list, and the draft's HTML table.

#include "data/Money.h"
#include "platform/EmailDraft.h"

#include <QList>
#include <QString>
#include <QStringList>

class Db;

namespace PriceListMail {

struct Customer {
    QString name, email;
};
// The customers whose e-mail A15 is not empty, by name.
QList<Customer> customers(Db &db);

struct Product {
    QString description;
    Money price;  // price 1
    QString brand;
};
// The products whose E28 is exactly "S", by description.
QList<Product> products(Db &db);

// The draft's file key: one file, replaced on every send.
inline const QString DraftKey = QStringLiteral("Tabela de Preços");

// The draft: the shop as sender and as its one recipient, every customer address
// as a blind copy, the price table as body (prices "###,##0.00").
EmailDraft::Draft draft(const QString &shopName, const QString &shopEmail, const QString &subject,
                        const QStringList &emails, const QList<Product> &products);
} // namespace PriceListMail
