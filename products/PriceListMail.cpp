/*
 * Reads the mailing addresses and the marked products from the database and turns them into an
 * HTML e-mail draft. The two queries are independent of draft(), which touches no database: the
 * caller picks the addresses and passes them in with the products. Rows appear in the mail in the
 * order of the product list.
 */
#include "products/PriceListMail.h"

#include "data/Db.h"
#include "data/Products.h"

namespace PriceListMail {

QList<Customer> customers(Db &db)
{
    QList<Customer> list;
    // A NULL A15 is left out as well, because comparing NULL with '' is not true in SQL; an
    // address made of blanks would pass.
    RecordSet rs = db.query(QStringLiteral("SELECT \"A1\", \"A15\" FROM \"Cada_CADA\" WHERE \"A15\" <> '' ORDER BY \"A1\""));
    for (; !rs.eof(); rs.moveNext()) list.append({rs.text(0), rs.text(1)});
    return list;
}

QList<Product> products(Db &db)
{
    QList<Product> list;
    // COLLATE BINARY overrides whatever collation the column has, so a lower-case "s" does not
    // mark a product.
    RecordSet rs = db.query(QStringLiteral("SELECT \"E5\", \"E22\", \"E7\" FROM ") + Db::quote(Products::table) +
                            QStringLiteral(" WHERE \"E28\" = 'S' COLLATE BINARY ORDER BY \"E5\""));
    for (; !rs.eof(); rs.moveNext()) list.append({rs.text(0), rs.money(QStringLiteral("E22")), rs.text(2)});
    return list;
}

EmailDraft::Draft draft(const QString &shopName, const QString &shopEmail, const QString &subject,
                        const QStringList &emails, const QList<Product> &products)
{
    using EmailDraft::html;
    using EmailDraft::number;
    EmailDraft::Draft d;
    d.key = DraftKey;
    d.senderName = shopName;
    d.senderAddress = shopEmail;
    // The customers get blind copies, so none of them sees the others' addresses.
    d.recipients = shopEmail;
    // Addresses are taken as given, with no check for duplicates or blanks here.
    d.blindCopies = emails;
    d.subject = subject;
    // The body is a list of HTML pieces whose order is the page order: first a box with the title
    // and shop name, then the heading row of the price table. Its three column widths, 441 + 133 +
    // 178, come to 752 of the table's 766.
    d.body << QStringLiteral("<TABLE BORDER=1 WIDTH=100% CELLPADDING=0 CELLSPACING=0 BORDERCOLOR = #000000 RULES=NONE>")
           << QStringLiteral("<td align=left>")
           << QStringLiteral("<FONT FACE=ARIAL SIZE=3><b><font color=#0000FF>&nbsp") + QStringLiteral("TABELA DE PREÇOS") +
                  QStringLiteral("</font></b><BR>")
           << QStringLiteral("<FONT FACE=ARIAL SIZE=3><b>&nbsp") + html(shopName) + QStringLiteral("<BR></b>")
           << QStringLiteral("</TABLE>")
           << QStringLiteral("<TABLE BORDER=1 WIDTH=766 BORDERCOLOR=#000000 CELLPADDING=1 CELLSPACING=0>")
           << QStringLiteral("<TR>")
           << QStringLiteral("<TD BGCOLOR=#C0C0C0 width=") + number(441) + QStringLiteral("><font size=") + number(2) +
                  QStringLiteral(">Produto</font></td><td BGCOLOR=#C0C0C0 width=") + number(133) +
                  QStringLiteral("><font size=") + number(2) +
                  QStringLiteral("><left>Vlr.Unitário</font></td><td BGCOLOR=#C0C0C0 width=") + number(178) +
                  QStringLiteral("><font size=") + number(2) + QStringLiteral("><left>Marca</font>")
           << QStringLiteral("</tr>");
    // Cells follow the heading's order: description, price, brand. Stored texts pass through
    // html(), while the price goes in as Money formats it. An empty product list leaves just the
    // heading row.
    for (const Product &product : products)
        d.body << QStringLiteral("<TR>")
               << QStringLiteral("<TD><right><FONT SIZE=2>") + html(product.description) +
                      QStringLiteral("</TD><TD><left><FONT SIZE=2>") + product.price.format() +
                      QStringLiteral("</TD><TD><left><FONT SIZE=2>") + html(product.brand)
               << QStringLiteral("</TR>");
    d.body << QStringLiteral("</table>");
    return d;
}

} // namespace PriceListMail
