/*
 * Reads the fetched service requests into flat lines of texts and picks from a chosen line what
 * the service-order form takes. The two steps are tied by position only, so a column inserted in
 * the list shifts what the draft reads.
 */
#include "webshop/WebServiceRequests.h"

#include "data/Db.h"
#include "webshop/FetchedFiles.h"

namespace WebServiceRequests {
QList<Line> list(Db &osx)
{
    QList<Line> lines;
    // Texts of the fetched file are read cut short.
    RecordSet rs = osx.query(QStringLiteral("SELECT %1 FROM os ORDER BY rowid").arg(FetchedFiles::cutColumns(FetchedFiles::requests().columns)));
    for (; !rs.eof(); rs.moveNext()) {
        const auto t = [&](const char *c) { return rs.text(QLatin1String(c)); };
        // The address joins three columns with blanks; an empty middle one leaves two blanks in a
        // row.
        lines.append({t("a2"), t("a1"), t("a4"), t("a5"), t("a6"), t("email"), t("a7"), t("a10"),
                      t("a16") + QLatin1Char(' ') + t("a17") + QLatin1Char(' ') + t("a18"), t("a19"), t("a20"), t("a21"),
                      t("a22"), t("a23")});
    }
    return lines;
}

WebServiceRequest draft(const Line &l)
{
    return {l.value(0), l.value(1), l.value(2), l.value(3), l.value(4), l.value(5),
            l.value(6), l.value(7), l.value(8), l.value(9), l.value(10), l.value(12)};
}
} // namespace WebServiceRequests
