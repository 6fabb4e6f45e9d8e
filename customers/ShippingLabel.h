#pragma once
// The parcel label: the sender's four lines kept between uses, the recipient's
// address from the customer registry, and the one-row staging table the label
// templates print.

#include <QString>
#include <QStringList>
#include <optional>

class Db;

namespace ShippingLabel {

// The sender's four lines: the first row of the sender table in A1 order
// (four empty texts when the table has no row).
QStringList sender(Db &db);
// Keeps the sender's four lines in that first row; the first save adds the row.
void saveSender(Db &db, const QStringList &lines);

// A customer's address as the label shows it: "A9 A10 A11", "A12 A13" (the blanks
// stand also when a column is empty) and the postal code A14.
struct Address {
    QString street, city, postalCode;
};
// The address of the first customer whose name equals `name` (capitals and small
// letters alike); nullopt when there is none.
std::optional<Address> recipient(Db &db, const QString &name);

// Replaces the label row with four lines and, for the label with details, the
// invoice number and the number of volumes.
void stage(Db &db, const QStringList &lines, const std::optional<QStringList> &details = std::nullopt);

} // namespace ShippingLabel
