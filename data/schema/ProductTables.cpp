// Tables of the products, stock and suppliers subsystem.
#include "data/Schema.h"

void declareProductTables(Schema &s)
{
    // Carriers; a2 is the name the customer registry offers and stores.
    s.table(QStringLiteral("TRAN_cli")).cols(QStringLiteral("a1 a2")).index(QStringLiteral("a2"));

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
