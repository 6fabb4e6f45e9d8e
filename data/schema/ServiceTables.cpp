// Tables of the service orders and exchanges subsystem.
#include "data/Schema.h"

static void declareServiceMiscTables(Schema &s);

void declareServiceTables(Schema &s)
{
    declareServiceMiscTables(s);
    // Service-order headers, one row per order; O1 is the customer's name (never a
    // code). O2 opening date, O12 closing date, D1 purchase date; V1..V4 the
    // closing totals; O21 the position ("Aberta", "Executado", "Fechada", ...);
    // discountSign "+" when V3 is a surcharge, "-" (or empty) when a discount.
    s.table(QStringLiteral("OS_OS"))
        .cols(QStringLiteral("CODIGO O1 O2:date O3 O4 O5 O6 O7 O8 O9 O10 O11 O12:date O13 O14 O15 O16 O17 O18 "
                             "O19 O20 O21 O22 O23 T1 T3 A14 SERVI D1:date D2 V1:amount V2:amount V3:amount "
                             "V4:amount desconto discountSign"))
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
        .cols(QStringLiteral("T6:number T7 T8 T9 T11:amount T12:amount SERI"))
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

// Simplified service orders, cartridges and exchanges.
static void declareServiceMiscTables(Schema &s)
{
    // Simplified service orders: one row per equipment line, the header repeated
    // on every row; A2 (the order number) groups the rows.
    s.table(QStringLiteral("OSRE_OSRE"))
        .cols(QStringLiteral("A1:date A2 A3 A4 A5 A6 A7 A8 A9 A10 A11 A12 A13 A14 A15 A16 A17 A21 A22 FECHA:date "
                             "VALOR:amount VP:amount VM:amount POSICAO N1 N2 N3 N4"))
        .index(QStringLiteral("A2"))
        .index(QStringLiteral("A1"));
    // The list print of the simplified orders (the customer history fills the same table).
    s.scratch(QStringLiteral("rela14_rela14")).cols(QStringLiteral("DI DF x1 x2 x3 x4 valor x5 x6"));

    // Cartridges taken in: one row per cartridge, the intake (Codigo) repeated on
    // each; NR the cartridge's own control number; PS its status.
    s.table(QStringLiteral("cartu2_cartu"))
        .cols(QStringLiteral("Codigo NR C1 C2 DATA:date PS p1 p2 p3 p4 p5 p6 p7 p8:date p10:number p11:amount C3 "
                             "C4:number C5:amount P9:amount CC6 DT:date TT"))
        .index(QStringLiteral("Codigo"))
        .index(QStringLiteral("NR"))
        .index(QStringLiteral("CC6"));
    // The status options of the cartridge board.
    s.table(QStringLiteral("CARTU3_A1")).cols(QStringLiteral("A1"));
    // Rows added by hand on the cartridge board.
    s.table(QStringLiteral("cartu_ADI")).cols(QStringLiteral("A3 A4:amount"));

    // Goods sent back to a supplier: one row per item, the header repeated on each;
    // stockTaken "S" once the item's unit was taken out of stock.
    s.table(QStringLiteral("TROCA_troca"))
        .cols(QStringLiteral("Codigo A1 A2 A3:date A4 A5 A6 A7 A8 A9 A10 A11 A16 a12 a13 a14 a15 stockTaken"))
        .index(QStringLiteral("Codigo"))
        .index(QStringLiteral("A3"));
    // The positions an exchange may be in.
    s.table(QStringLiteral("troca1_A1")).cols(QStringLiteral("A1"));
    // The notes printed on the exchange documents: a single row.
    s.table(QStringLiteral("troca2_a1")).cols(QStringLiteral("a1 a2"));
    // The exchange print: one row per line of the exchange on screen.
    s.scratch(QStringLiteral("troca3_troca"))
        .cols(QStringLiteral("CODIGO a1 a2 a3 a4 a5 a6 a7 a8 a9 a10 a11 a16 a12 a13 a14 a15 X1 X2 n1 n2 n3 n4 nr"));
    // The supplier data the exchange form copies (the supplier registry declares the rest).
    s.table(QStringLiteral("FORNEX_CLI")).cols(QStringLiteral("a2 a8 a10 a14 a15 a16"));
    // Products swapped at the counter: one row per swap, never edited.
    s.table(QStringLiteral("trocli_trocli")).cols(QStringLiteral("A1 A2 A3 A4 A5 data:date"));
}
