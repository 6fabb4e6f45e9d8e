#pragma once
// What the print menu and the equipment label of the opening form print of the
// order on screen: the scratch rows of the graphic layouts and of the term
// document, the two-copy delivery ticket and the matrix label text. Widget-free:
// the forms hand over the order as it stands on the opening form.

#include "data/ServiceOrders.h"

#include <QList>
#include <QString>

class Db;
class RawPrinterText;
struct ServicePrintHeader;

namespace OpeningPrint {

// The graphic layouts that copy the order into a scratch table.
enum class Layout { Receipt, Model1, Model2, Visit, Model3 };
struct LayoutInfo {
    QString table;         // the scratch table it fills
    QString templateName;  // the report it runs
};
LayoutInfo info(Layout layout);

// Empties the layout's scratch table and adds the one row of `shown`, the order
// on the opening form; `time` is the time of printing. Company columns come from
// `header`.
void stage(Db &db, Layout layout, const ServiceOrderRow &shown, const ServicePrintHeader &header, const QString &time);
// The row the term document reads: the order number and customer columns only.
void stageTerm(Db &db, const ServiceOrderRow &shown);

// One printed line of the delivery ticket.
struct TicketLine {
    QString text;
    double size = 10;  // points
};
// Both copies of the delivery ticket ("Via cliente", then "Via empresa"),
// followed by the receipt printer's cut command.
QList<TicketLine> ticket(const ServiceOrderRow &shown, const ServicePrintHeader &header);

// The matrix equipment label: number, serial, equipment and customer in
// condensed print, then two blank lines.
RawPrinterText label(const ServiceOrderRow &shown);

} // namespace OpeningPrint
