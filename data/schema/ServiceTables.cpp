// Tables of the service orders and exchanges subsystem.
#include "data/Schema.h"

void declareServiceTables(Schema &s)
{
    // Service-order headers, one row per order; O1 is the customer's name (never a
    // code). O2 opening date, O12 closing date, D1 purchase date; V1..V4 the
    // closing totals; O21 the position ("Aberta", "Executado", "Fechada", ...).
    s.table(QStringLiteral("OS_OS"))
        .cols(QStringLiteral("CODIGO O1 O2:date O3 O4 O5 O6 O7 O8 O9 O10 O11 O12:date O13 O14 O15 O16 O17 O18 "
                             "O19 O20 O21 O22 O23 T1 T3 A14 SERVI D1:date D2 V1:amount V2:amount V3:amount "
                             "V4:amount desconto"))
        .key(QStringLiteral("CODIGO"), 5)
        .index(QStringLiteral("O1 O2"))
        .index(QStringLiteral("O15"))
        .index(QStringLiteral("O21"));
    // The services the shop sells: COD the typed code, A1 description, A2 price
    // per hour, A3 "SIM"/"NÃO" published on the web shop.
    s.table(QStringLiteral("SERVI_SERVI")).cols(QStringLiteral("COD A1 A2:amount A3")).index(QStringLiteral("COD"));
    // The numbering mode of orders, quotes and sales orders: a single row, "LOCAL" or "REDE".
    s.table(QStringLiteral("rd_rd")).cols(QStringLiteral("rd"));
    // Equipment history, one row per serial number (CODIGO): kind, brand and warranty end.
    s.table(QStringLiteral("C19_C19")).cols(QStringLiteral("CODIGO EQUI MARCA GAR:date")).index(QStringLiteral("CODIGO"));
}
