#pragma once
// Printing an order, purchase order or proposal: the shop's header, the staging of
// the document into the print table IMPEDI_PEDIDO (one row per item line, the header
// repeated), the matrix-printer text and the narrow coupon.

#include "data/Db.h"
#include "data/OrderDocuments.h"
#include "platform/PrintedLines.h"
#include "platform/RawPrinterText.h"

#include <QDate>
#include <QDateTime>
#include <QMap>

class Db;

// The shop's own header as the print dialogs keep it in their hidden boxes.
struct CompanyHeaderFields {
    QString Text1;  // company name
    QString A4;     // "Tel: " and the phone
    QString A23;    // CNPJ or CPF
    QString A6, A9, A10, A11, A12, A13, A14, A15, IE, email;

    // From the session (name, phone, document) and the company record; all empty
    // when the company record has no row. A15 is the company's web address.
    static CompanyHeaderFields read(Db &db);
};

// The order as the order form shows it.
struct OrderPrintSource {
    QString number;    // NP
    QString kind;      // Combo1: "PEDIDO", "ORD.COMPRA", "PROPOSTA"
    QString supplier;  // Combo2: the represented supplier
    QString title;     // the dialog's TT
    QDate date;        // the dialog's A3
    Money total;       // the dialog's A45
    // The form's boxes by name as they show: A1, A2, A4, ... A38, and the totals
    // A39, A41 to A45 and IP laid out as the form lays them out.
    QMap<QString, QString> boxes;
    // The form's totals: products A39, discount A42, surcharge A44.
    Money productsTotal, discount, surcharge;
    QList<DocumentLine> lines;
    QList<QStringList> lineTexts;  // the cells of each line as the lines grid shows them

    QString box(const QString &name) const { return boxes.value(name); }
};

namespace OrderPrint {

// Company header layout 1 (PEDI, PEDI2) or 2 (every other template).
enum class HeaderLayout { First, Second };
struct StagingStyle {
    HeaderLayout layout = HeaderLayout::Second;
    bool serialInDescription = false;  // P3 = description + two blanks + serial
    bool withIpi = false;              // IP and IPI
};

inline const QString StagingTable = QStringLiteral("IMPEDI_PEDIDO");

// True when the order is stored (only a saved order prints).
bool isSaved(Db &db, const QString &number);
void clearStaging(Db &db);
// Adds one row per item line (nothing for an order without lines).
void stage(Db &db, const OrderPrintSource &order, const CompanyHeaderFields &company, const StagingStyle &style);
// The company columns NOME, FONE, END, CIDADE, CNPJ of a layout.
Fields companyColumns(const CompanyHeaderFields &company, HeaderLayout layout);

// The order as condensed matrix-printer text.
RawPrinterText matrixText(const OrderPrintSource &order, const CompanyHeaderFields &company, const QDate &today);
// The narrow coupon drawn on the printer.
PrintedLines coupon(const OrderPrintSource &order, const CompanyHeaderFields &company, const QDateTime &now);

} // namespace OrderPrint
