// Tables of the counter-sale subsystem.
#include "data/Schema.h"

void declareCounterTables(Schema &s)
{
    // One row per sold item, the sale header repeated; nominal is the customer's name.
    s.table(QStringLiteral("C50_C50"))
        .cols(QStringLiteral("numero nominal data:date descricao unitario:amount vendedor"))
        .key(QStringLiteral("numero"), 6)
        .index(QStringLiteral("nominal data"));
}
