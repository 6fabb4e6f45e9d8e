// Tables of the products, stock and suppliers subsystem.
#include "data/Schema.h"

void declareProductTables(Schema &s)
{
    // Carriers; a2 is the name the customer registry offers and stores.
    s.table(QStringLiteral("TRAN_cli")).cols(QStringLiteral("a1 a2")).index(QStringLiteral("a2"));

    // Products: key CODIGO (six digits when proposed; imports and quick inserts may
    // store any text). E22, E18 and E10 are the prices of price tables 1, 2 and 3,
    // in the currency E23 ("REAL" or "DÓLAR"); E30 is the stock on hand, changed
    // only through Stock::move (data/Products.h) and the registry's typed stock.
    s.table(QStringLiteral("Esto_ESTO"))
        .cols(QStringLiteral("CODIGO E2 G1:number G2:number E3 E4:date E5 E6 E7 E8:amount E9:number E10:amount "
                             "E11:number E12:amount E13:number E14:amount E15:number E16:amount E17:number "
                             "E18:amount E19:amount E20:number E21:amount E22:amount E23 E24 E25:number E26 E27 "
                             "E30:number E29 NOME S1 S2 S3 S4 S5 S6 St E28 f1 f2 f3 f4 T1 T2"))
        .key(QStringLiteral("CODIGO"), 6)
        .index(QStringLiteral("E3"))
        .index(QStringLiteral("E5"))
        .index(QStringLiteral("E2"));

    // The code mode of the product registry ("SEM CÓDIGO" / "CÓDIGO AUTOMÁTICO"): a single row.
    s.table(QStringLiteral("tr_tr")).cols(QStringLiteral("tr"));

    // Composition of a product made from others: the rows of one product share cd.
    s.table(QStringLiteral("PRIMA_PRIMA"))
        .cols(QStringLiteral("cd XF Q2 Q3 Q1:number Q4 VC:amount VC1:amount"))
        .index(QStringLiteral("cd"));
    // Web-shop detail lines and delivery-time lines of a product (the same layout in two files).
    s.table(QStringLiteral("G5A_G5A")).cols(QStringLiteral("CODIGO A1")).index(QStringLiteral("CODIGO"));
    s.table(QStringLiteral("G5B_G5A")).cols(QStringLiteral("CODIGO A1")).index(QStringLiteral("CODIGO"));

    // Supplier price quotes of a product: key codigo (seven digits); COD the product's code.
    s.table(QStringLiteral("FORNE_forne"))
        .cols(QStringLiteral("codigo DATA:date COD PRODUTO FORNECEDOR FONE CONTATO VALOR:amount PE CONDICAO"))
        .key(QStringLiteral("codigo"), 7)
        .index(QStringLiteral("COD"));

    // Suppliers (their owner declares the rest): a2 the company name, A5 the phone.
    s.table(QStringLiteral("FORNEx_CLI")).cols(QStringLiteral("a1 a2 A5")).index(QStringLiteral("a2"));
    // Services (declared in full by their owner): the price lists read them.
    s.table(QStringLiteral("SERVI_SERVI")).cols(QStringLiteral("COD A1 A2:amount A3"));
    // Web-shop categories (A1) and sub-categories (A2): the registry's category lists.
    s.table(QStringLiteral("G5E_G5D")).cols(QStringLiteral("A1 A2"));
}
