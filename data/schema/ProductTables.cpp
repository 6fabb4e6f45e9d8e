// Tables of the products, stock and suppliers subsystem.
#include "data/Schema.h"

void declareProductTables(Schema &s)
{
    // Carriers; a2 is the name the customer registry offers and stores.
    s.table(QStringLiteral("TRAN_cli")).cols(QStringLiteral("a1 a2")).index(QStringLiteral("a2"));
    // The rest of a carrier: the registry writes a1..a16 and a34; A12, A13 and
    // A17..A30 belong to the file and are written by no screen.
    s.table(QStringLiteral("TRAN_cli"))
        .cols(QStringLiteral("a3 a4 a5 a6 a7 a8 a9 a10 a11 a14 a15 a16 a34 A12 A13 A17 A18 A19 A20 A21 A22 A23 A24 "
                             "A25 A26 A27 A28 A29 A30"))
        .key(QStringLiteral("a1"), 6);

    // Suppliers: key a1 (six digits); documents store the company name a2.
    s.table(QStringLiteral("FORNEx_CLI"))
        .cols(QStringLiteral("a1 a2 a3 a4 a5 a6 a7 a8 a9 a10 a11 a14 a15 a16 a17 a18 a19 a20 a21 a24 a34"))
        .key(QStringLiteral("a1"), 6)
        .index(QStringLiteral("a2"));
    // A supplier's contact persons, in the order they were added; CD is the supplier's code.
    s.table(QStringLiteral("FORNE2_CLI")).cols(QStringLiteral("CD A1 A2 A3")).index(QStringLiteral("CD"));

    // The product columns the reports read (the product registry declares the rest).
    s.table(QStringLiteral("Esto_ESTO"))
        .cols(QStringLiteral("CODIGO E2 E5 E6 E7 E8:amount E10:amount E18:amount E22:amount E23 E24 E25:number E26 "
                             "E28 E30:number S2 St"));
    // The stock-movement columns the reports read (the stock documents declare the rest).
    s.table(QStringLiteral("Movi_MOVI"))
        .cols(QStringLiteral("CODIGO A1 A2 A3 A4:date A5:number A6 A7 A8:amount A9:amount A15 TTLL:amount GRUPO"));
    // Exits by group: a file no screen fills; the exit reports read it.
    s.table(QStringLiteral("SAIDA_SAIDA"))
        .cols(QStringLiteral("CODIGO DATA:date QTDA:number COD PRODUTO VENDA:amount CUSTO:amount RETORNO GRUPO"));

    // Serial numbers delivered with the items of an order; no key, a serial may repeat.
    s.table(QStringLiteral("SERIAL_SERIAL"))
        .cols(QStringLiteral("A1 x1 x2 s1 s2 s3"))
        .index(QStringLiteral("s1"))
        .index(QStringLiteral("x1"));
    // The order-line columns the serial-number screen reads (the orders declare the rest).
    s.table(QStringLiteral("PEDIDO_PEDIDO")).cols(QStringLiteral("codigo A1 A3:date P1:number P2 P3"));

    // Stock entry and exit documents: one row per item line, the document header
    // repeated on every line; all lines of a document share CODIGO. A document is
    // known to the user by its supplier A2 and number A3.
    s.table(QStringLiteral("Movi_MOVI"))
        .cols(QStringLiteral("CODIGO A1 A2 A3 A4:date A5:number A6 A7 A8:amount A9:amount A10 A11 A12:amount A13 "
                             "A14 A15 A23 A25 pp:amount cc:amount V1:amount V2:amount V3:amount TTLL:amount GRUPO"))
        .key(QStringLiteral("CODIGO"), 10)
        .index(QStringLiteral("A3 A2"))
        .index(QStringLiteral("A2"))
        .index(QStringLiteral("A7"))
        .index(QStringLiteral("A11"));
    // Movement codes of the stock documents, stored in capitals.
    s.table(QStringLiteral("cm_A1")).cols(QStringLiteral("A1"));

    // Label queues: one row per label to print. CONTA names the stock document a
    // label belongs to ("<number>-<supplier>").
    for (const char *queue : {"BARRA_BARRA", "barra2_BARRA", "barra2x_BARRA"})
        s.table(QLatin1String(queue)).cols(QStringLiteral("CODIGO DES VALOR nome CONTA")).index(QStringLiteral("CONTA"));
    // Label sheet margins (top, left, right), whole numbers kept as text: a single row.
    s.table(QStringLiteral("MARGEM_MARGEM")).cols(QStringLiteral("M1 M2 M3"));
    // The day of every cash debit posted by the supplier instalment dialog.
    s.table(QStringLiteral("dt_Dt")).cols(QStringLiteral("Dt:date"));
}
