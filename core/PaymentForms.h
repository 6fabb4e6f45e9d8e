#pragma once
// The payment forms (venpg_venpg): how a sale paid one way is booked. The counter
// sale, the orders and the quotes read them; VENDAPG edits them.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Db;

struct PaymentForm {
    QString k1;  // name, the key (looked up ignoring case)
    double k2 = 0;  // surcharge on the sale total, percent
    double k3 = 0;  // card operator's discount per instalment, percent
    QString k4;  // number of instalments, three digits ("001": one payment)
    QString k5;  // days to the first instalment, three digits, may be empty
    QString k6;  // cost centre
    QString k7;  // "SIM": the instalments become receivables
    QString k8;  // "SIM": the total goes into the cash book
};

namespace PaymentForms {
constexpr const char *Table = "venpg_venpg";

// Every payment form in name order.
QList<PaymentForm> all(Db &db);
std::optional<PaymentForm> find(Db &db, const QString &name);
// The distinct cost-centre names, alphabetically.
QStringList costCentres(Db &db);
// A count written with three digits: "3" -> "003"; "" stays "".
QString threeDigits(const QString &count);

struct Refusal {
    QString message;
    QString field;  // the box to put the focus into
};
// Writes the counts with three digits, checks the form and stores it: the row
// with this name is overwritten (name as now typed), otherwise a row is added. A
// refusal stores nothing.
std::optional<Refusal> save(Db &db, PaymentForm &form);
// Deletes the first payment form with this name; false when there is none.
bool remove(Db &db, const QString &name);
} // namespace PaymentForms
