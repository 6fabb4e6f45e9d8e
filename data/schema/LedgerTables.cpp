// Tables of the bills, cash book and banks subsystem.
#include "data/Schema.h"

void declareLedgerTables(Schema &s)
{
    // Bills, payable and receivable; D9 is the counterpart's name, which the
    // customer history matches.
    s.table(QStringLiteral("Contas_CADA"))
        .cols(QStringLiteral("CODIGO D1 D2:date D3:date D4 D5:amount D6 D7 D8 D9 D10 NOME GRUPO BX"))
        .key(QStringLiteral("CODIGO"), 6)
        .index(QStringLiteral("D9 D3"));
}
