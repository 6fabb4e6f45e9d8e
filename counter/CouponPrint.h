#pragma once
// The printouts of a counter sale: the coupon drawn through the printer (model 2),
// the plain-text coupon for receipt printers on a port (models 3 and 4), the
// instalment booklet rows, and the shop's standard coupon observation.

#include "counter/CounterSale.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class Db;
class PrintedLines;
class RawPrinterText;

namespace CouponPrint {

// Everything a coupon prints: the sale as the counter screen shows it and the
// fields of the print dialog.
struct Coupon {
    CounterSale sale;
    QStringList company;     // name, "Tel: " phone, address, "city - state"
    QString title;           // "Venda" unless the user typed another
    QString customerTaxId;   // typed in the dialog; printed only when filled
    QString note;            // observation
    QString companyDocument; // the shop's CNPJ or CPF
    QDateTime when;
};

// The coupon of model 2 (font "Draft", bold, 9), ending with the paper cut.
void drawn(const Coupon &coupon, PrintedLines &out);
// The plain-text coupon of models 3 and 4; `withTaxId` prints the customer's
// CPF/CNPJ line (model 3 only).
void plain(const Coupon &coupon, RawPrinterText &out, bool withTaxId);

// The instalment block of a sale in two or more instalments ("" otherwise): the
// payment form, then per instalment its number, due date and value.
QStringList instalmentLines(const CounterSale &sale);

// The staging table the booklet template prints from.
inline const QString BookletTable = QStringLiteral("IMCARNE_carne");
// Refills the booklet table: two identical rows per instalment (one for the
// customer, one for the shop), each worth balance / instalments.
void fillBooklet(Db &db, const CounterSale &sale, const QString &companyName);

// Writes the observation into every line of the stored sale.
void setNote(Db &db, const QString &number, const QString &note);

// The shop's standard coupon observation ("" when the texts row is missing).
QString storedNote(Db &db);
// Stores it (adding the texts row when it is missing).
void storeNote(Db &db, const QString &note);

} // namespace CouponPrint
