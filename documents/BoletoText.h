#pragma once
// The text of one boleto for pre-printed bank forms in a matrix printer: only
// the variable fields, placed by columns, in condensed print.

#include "data/Money.h"

#include <QByteArray>
#include <QDate>
#include <QString>

struct BoletoFields {
    int feedLines = 0;         // Text5: lines fed before the boleto
    QString paymentPlace;      // Text4
    QDate due;                 // A6
    QDate documentDate;        // A7
    QString documentNumber;    // A9
    QString documentKind;      // Text1
    QString acceptance;        // Text2
    Money value;               // A10
    QString instructions[4];   // A11 .. A14
    QString payer;             // A1
    QString payerDocument;     // A16: CNPJ
    QString address;           // A2
    QString city;              // A4
    QString postalCode;        // A3
    QString state;             // A5
};

namespace BoletoText {
// The bytes sent to the printer port for one boleto.
QByteArray build(const BoletoFields &fields);
// "dddddddd/dddd-dd" for 14 bare digits; any other text unchanged.
QString cnpjLayout(const QString &text);
// "ddddd-ddd" for 8 bare digits; any other text unchanged.
QString postalLayout(const QString &text);
} // namespace BoletoText
