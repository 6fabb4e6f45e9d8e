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
        // The published catalogue: products, detail and delivery lines, category
        // pairs and the single showcase row (fifteen slots).
        s.table(QStringLiteral("produtos"))
            .cols(QStringLiteral("ID GRUPO SUB PRODUTO MARCA DE POR FRASE1 FRASE2 EMAIL FOTO FOTO1 FOTO2 FOTO3 FOTO4 "
                                 "PROMO CODIGO REVE PESO estoque"));
        s.table(QStringLiteral("detalhes")).cols(QStringLiteral("deta codigo"));
        s.table(QStringLiteral("prazo")).cols(QStringLiteral("deta codigo"));
        s.table(QStringLiteral("grupo")).cols(QStringLiteral("grupo subgrupo"));
        QString showcase = QStringLiteral("ID");
        for (int slot = 1; slot <= 15; ++slot)
            for (const char *c : {"nome", "de", "por", "foto", "compra"})
                showcase += QStringLiteral(" %1%2").arg(QLatin1String(c)).arg(slot);
        s.table(QStringLiteral("vitrine")).cols(showcase);
        // Service orders the customers follow on the site.
        s.table(QStringLiteral("OS")).cols(
            QStringLiteral("OS EMAIL A1 A2 A3 A4 A5 A6 A7 A8 A9 A10 A11 A12 A13 A14 A15"));
    } else if (file == QLatin1String("compra.mdb")) {
        // Sales made on the site: one row per item, the sale's header repeated.
        s.table(QStringLiteral("compra"))
            .cols(QStringLiteral("SESSAO NOME DATA FRETE TOTAL TIPODOFRETE email codigo produto qtde valor"));
    } else if (file == QLatin1String("rela14.mdb")) {
        // The photo hand-off read by the photo transfer program: one row, four names.
        s.table(QStringLiteral("rela14")).cols(QStringLiteral("NOME M1 M2 M3"));
    } else if (file == QLatin1String("osx.mdb")) {
        // Service requests made on the site.
        s.table(QStringLiteral("os"))
            .cols(QStringLiteral("a1 a2 a4 a5 a6 email a7 a10 a16 a17 a18 a19 a20 a21 a22 a23"));
    }
    if (file == QLatin1String("osnet.mdb")) {
        // The status of the closed service orders for the shop's status page.
        s.table(QStringLiteral("net")).cols(QStringLiteral("a1 a2 a3 a4 a5 a6 a7 a8 a9 a10 a11 a12"));
    }
}
