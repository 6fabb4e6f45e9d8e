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

    // The part lines of a closed order, the header and closing data repeated on
    // every row; an order closed without parts has one row with empty part columns.
    s.table(QStringLiteral("OS2_OS2"))
        .cols(QStringLiteral("CODIGO O1 O2:date O3 O4 O5 O6 O7 O8 O9 O10 O11 O13 O14 O15 O16 O17 O18 O19 O20 O21 O22"))
        .cols(QStringLiteral("T1 T2 T3 T4 T5 T25 T13 T14 T15 T16:date T17 T18 T19 T22 FE:date RE:date DI"))
        .cols(QStringLiteral("T6 T7 T8 T9 T11 T12 SERI"))
        .index(QStringLiteral("CODIGO"))
        .index(QStringLiteral("SERI"));
    // The labour lines of an order.
    s.table(QStringLiteral("OSER_OSER")).cols(QStringLiteral("CODIGO SS1 SS2 SS3")).index(QStringLiteral("CODIGO"));
    // The service history of each equipment serial number.
    s.table(QStringLiteral("C19_C19")).cols(QStringLiteral("CODIGO HISTO EQUI MARCA NOME GAR:date")).index(QStringLiteral("CODIGO"));
    // What a closing took out of stock, so that deleting the order returns exactly that.
    s.table(QStringLiteral("OS2_StockTaken"))
        .cols(QStringLiteral("CODIGO Product Quantity:number"))
        .index(QStringLiteral("CODIGO"));
}
