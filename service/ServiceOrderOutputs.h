#pragma once
// What the closing form lists, exports and prints of service orders: the order
// searches, the status export for the shop's web page, the individual closing
// printout (scratch rows or matrix text) and the period reports.

#include "core/QueryModel.h"
#include "service/ServiceOrderClosing.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QUrl>

class Db;
class RawPrinterText;

namespace OrderListSearch {
// The searches list number (CODIGO), opening date (O2), position (O21) and customer (O1).
// Orders whose `column` (O15, O4, O1, O21 or T3) equals `value`, in stored order;
// nothing for an empty value or another column.
Listing byValue(const QString &column, const QString &value);
// Orders opened ("EMISSÃO") or closed ("FECHAMENTO") between the two days, newest
// opening first; nothing for any other choice.
Listing byPeriod(const QString &which, const QDate &from, const QDate &to);
} // namespace OrderListSearch

namespace ServiceOrderStatusExport {
// Empties osnet.MDB's table net and writes one row per closing line; the row count.
int run(Db &db);
// The web shop's order-status page "/pro.asp" under the address typed in SITE:
// http when no scheme is typed, only http or https, a host required; nullopt for
// anything else (the shell is never handed another kind of address).
std::optional<QUrl> statusPage(const QString &site);
} // namespace ServiceOrderStatusExport

// The company and text holders of the print forms.
struct ServicePrintHeader {
    QString name, phone, cnpj, fax, address, district, city, state;
    QString orderText, receiptText;  // A1 and A2 of the document texts
    static ServicePrintHeader read(Db &db);
};

namespace ClosingPrint {
// Fills IMPEOS2_IMPEOS2 with the order on the closing form: one row per part
// line, or one row for an order without parts. Returns the row count.
int stage(Db &db, const ServiceOrderClosingData &order, const ServicePrintHeader &header, const QString &title);
// The matrix printout of the closing.
RawPrinterText matrix(const ServiceOrderClosingData &order, const ServicePrintHeader &header, const QString &today);
} // namespace ClosingPrint

namespace ServiceReports {
struct Kind {
    QString title;     // the text of X
    bool needsPerson;  // A1 (customer, technician or kind of call)
    bool needsPosition;
    QString templateName;
};
// The kind whose title is `title`; nullopt for an unknown title.
std::optional<Kind> kind(const QString &title);
struct Run {
    QString message;  // the refusal, "" when staged
    QString focus;    // "A1" or "A4" on a refusal
    int rows = 0;
};
// Empties Rela4_Rela and, when the choices are complete, fills it with the orders
// of the period.
Run stage(Db &db, const QString &title, const QString &dateChoice, const QDate &from, const QDate &to,
          const QString &a1, const QString &a4, const QString &companyName);
} // namespace ServiceReports

namespace EmailDraft {
struct Draft;
}

namespace ServiceOrderEmail {
// The e-mail address of the first customer named `customer` ("" when none).
QString customerAddress(Db &db, const QString &customer);
// The draft of the order on the closing form, from the shop to `recipient`.
EmailDraft::Draft draft(const ServiceOrderClosingData &order, const QString &senderName, const QString &senderAddress,
                        const QString &recipient);
} // namespace ServiceOrderEmail
