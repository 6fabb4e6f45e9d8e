// Exchange files: separate database files that outside programs and the web
// shop read or write. Tables keep their own names; every column is text.
#include "data/Schema.h"

void declareExchangeFile(const QString &fileName, Schema &s)
{
    const QString file = fileName.toLower();
    if (file == QLatin1String("site.mdb")) {
        // The shop's own data for the web site.
        s.table(QStringLiteral("site")).cols(QStringLiteral("C1 C2 C3 C4 C5 a1 a2 a3 a4 A5 a6 a7 a8 FRETE cor f1 f2 f3 SITE pag MSN SKYPE"));
        s.table(QStringLiteral("software")).cols(QStringLiteral("a2"));
        s.table(QStringLiteral("servi")).cols(QStringLiteral("a1"));
        s.table(QStringLiteral("correio")).cols(QStringLiteral("UF TP DE ATE PAC SEDEX"));
    }
    if (file == QLatin1String("osnet.mdb")) {
        // The status of the closed service orders for the shop's status page.
        s.table(QStringLiteral("net")).cols(QStringLiteral("a1 a2 a3 a4 a5 a6 a7 a8 a9 a10 a11 a12"));
    }
}
