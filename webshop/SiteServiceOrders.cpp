/*
 * Gathers the service orders flagged for the site and copies them into the site's own table. The
 * reading half joins each order with its customer's e-mail and its closing row into one flat list
 * of texts; the writing half stores those texts as a full replacement. The two halves agree only
 * by position, so a column added or moved in one must be matched in the other.
 */
#include "webshop/SiteServiceOrders.h"

#include "core/Texts.h"
#include "data/Db.h"

namespace SiteServiceOrders {
QList<Line> list(Db &db)
{
    QList<Line> lines;
    // Selected without regard to case, listed only when the flag is exactly "SIM".
    RecordSet os = db.query(QStringLiteral("SELECT * FROM OS_OS WHERE o18 = 'SIM' ORDER BY rowid"));
    for (; !os.eof(); os.moveNext()) {
        if (os.text(QStringLiteral("O18")) != QLatin1String("SIM")) continue;
        const QString number = os.text(QStringLiteral("CODIGO"));
        const QString email = db.scalar(QStringLiteral("SELECT A15 FROM Cada_CADA WHERE A1 = ? ORDER BY rowid LIMIT 1"),
                                        {os.text(QStringLiteral("O1"))}).toString();
        QString service, warranty, position, technician, parts, labour, total;
        // Only the oldest closing row counts. An order without one is still listed, with its
        // service, warranty, technician and the three amounts empty.
        RecordSet closing = db.query(QStringLiteral("SELECT * FROM OS2_OS2 WHERE CODIGO = ? ORDER BY rowid LIMIT 1"), {number});
        if (!closing.eof()) {
            technician = closing.text(QStringLiteral("T3"));
            service = closing.text(QStringLiteral("T5"));
            position = closing.text(QStringLiteral("T4"));
            warranty = closing.text(QStringLiteral("T16"));
            parts = FormatMoney(closing.text(QStringLiteral("T25")));
            labour = FormatMoney(closing.text(QStringLiteral("T13")));
            total = FormatMoney(closing.text(QStringLiteral("T15")));
        }
        // The closing row's position wins; the order's own O21 stands in when that is empty or
        // there is no closing row.
        if (position.isEmpty()) position = os.text(QStringLiteral("O21"));
        lines.append({os.text(QStringLiteral("O1")), os.text(QStringLiteral("O2")), number, os.text(QStringLiteral("O13")),
                      os.text(QStringLiteral("O14")), os.text(QStringLiteral("T1")), os.text(QStringLiteral("O16")), service,
                      warranty, os.text(QStringLiteral("O15")), position, technician, parts, labour, total, email});
    }
    return lines;
}

void write(Db &site, const QList<Line> &lines)
{
    // The delete and the inserts are committed together, so an empty list leaves the table empty.
    Transaction tx(site);
    site.execute(QStringLiteral("DELETE FROM OS"));
    for (const Line &l : lines) {
        Fields row = {{QStringLiteral("OS"), l.value(2)}, {QStringLiteral("EMAIL"), l.value(15)},
                      {QStringLiteral("A1"), l.value(0)}, {QStringLiteral("A2"), l.value(1)}, {QStringLiteral("A3"), l.value(2)}};
        // Index n goes to column A(n+1): index 3, the equipment, to A4 and index 14, the total, to
        // A15. The e-mail, index 15, has its own column above.
        for (int col = 3; col <= 14; ++col) {
            QString value = l.value(col);
            if (col == 6) value.remove(QLatin1Char('\''));
            row.append({QStringLiteral("A%1").arg(col + 1), value});
        }
        site.insert(QStringLiteral("OS"), row);
    }
    tx.commit();
}
} // namespace SiteServiceOrders
