// Tables of the web-shop synchronisation.
#include "data/Schema.h"

void declareWebshopTables(Schema &s)
{
    // Freight bands of the web shop; CD is the band's own number.
    s.table(QStringLiteral("CORREIO_CORREIO")).cols(QStringLiteral("CD UF TP DE ATE PAC SEDEX"));
    // Web-shop categories (A2 empty) and sub-categories, with the publish flag A3.
    s.table(QStringLiteral("G5E_G5D")).cols(QStringLiteral("A1 A2 A3"));
    // The showcase: fifteen slot codes, nine slot descriptions and eight banner texts (one row).
    QString showcase;
    for (int i = 1; i <= 15; ++i) showcase += QStringLiteral("V%1 ").arg(i);
    for (int i = 1; i <= 9; ++i) showcase += QStringLiteral("VV%1 ").arg(i);
    for (int i = 1; i <= 8; ++i) showcase += QStringLiteral("B%1 ").arg(i);
    s.table(QStringLiteral("G5C_G5")).cols(showcase.trimmed());
    // Local copy of the shop's web orders.
    s.table(QStringLiteral("A6_a6"))
        .cols(QStringLiteral("ip produto por codigo data nome cpf endereco numero bairro cidade estado cep email "
                             "tel1 tel2 total frete totalefrete cd QT PG"));
    // Resellers (a24, the site password, kept sealed) and their contacts.
    s.table(QStringLiteral("REVENDA_CLI"))
        .cols(QStringLiteral("a1 a2 a3 a4 a5 a6 a7 a8 a9 a10 a11 a14 a15 a16 a17 a18 a19 a20 a21 a24 a34"));
    s.table(QStringLiteral("REVENDA2_CLI")).cols(QStringLiteral("CD A1 A2 A3"));
    // Stored web service requests.
    s.table(QStringLiteral("a6x_a6"))
        .cols(QStringLiteral("cd DATA a1 a2 a3 a4 a6 a7 a8 a9 a10 a11 a12 a13 a14 a15 a16"));
    // Service orders read for the site (declared in full by their owner).
    s.table(QStringLiteral("OS_OS")).cols(QStringLiteral("CODIGO O1 O2:date O13 O14 T1 O15 O16 O18 O21"));
    s.table(QStringLiteral("OS2_OS2")).cols(QStringLiteral("CODIGO T3 T4 T5 T13 T15 T16:date T25"));
    s.table(QStringLiteral("Cada_CADA")).cols(QStringLiteral("A1 A15"));
}
