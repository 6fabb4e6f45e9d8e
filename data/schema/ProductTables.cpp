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
        .index(QStringLiteral("CODIGO"))  // look-ups and type-ahead boxes by code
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

    // Services (declared in full by their owner): the price lists read them.
    s.table(QStringLiteral("SERVI_SERVI")).cols(QStringLiteral("COD A1 A2:amount A3"));
    // Web-shop categories (A1) and sub-categories (A2): the registry's category lists.
    s.table(QStringLiteral("G5E_G5D")).cols(QStringLiteral("A1 A2"));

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
    // The label form's queue: the copies queued by one entry of its list share ListEntry,
    // so taking the entry off the list takes its labels off the queue.
    s.table(QStringLiteral("BARRA_BARRA")).cols(QStringLiteral("ListEntry:number")).index(QStringLiteral("ListEntry"));
    // The last list entry number given: entries are never numbered twice, also after
    // the queue was emptied.
    s.table(QStringLiteral("BARRA_EntryCounter")).cols(QStringLiteral("last"));
    // Label sheet margins (top, left, right), whole numbers kept as text: a single row.
    s.table(QStringLiteral("MARGEM_MARGEM")).cols(QStringLiteral("M1 M2 M3"));
    // The day of every cash debit posted by the supplier instalment dialog.
    s.table(QStringLiteral("dt_Dt")).cols(QStringLiteral("Dt:date"));
}
