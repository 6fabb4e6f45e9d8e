// Tables of the counter-sale subsystem.
#include "data/Schema.h"

void declareCounterTables(Schema &s)
{
    // One row per sold item, the sale header repeated; nominal is the customer's
    // name, telefone the item's serial number, custo the product's cost when sold.
    // desconto and acrescimo keep the typed figure (a percentage or an amount).
    s.table(QStringLiteral("C50_C50"))
        .cols(QStringLiteral("numero tabela vendedor nominal documento data:date hora forma total:amount "
                             "desconto:number acrescimo:number total1:amount entrada:amount pagoem saldo:amount "
                             "troco:amount nrpar quantidade:number codigo custo:amount descricao unitario:amount "
                             "subtotal:amount telefone memo"))
        .key(QStringLiteral("numero"), 6)
        .index(QStringLiteral("nominal data"))
        .index(QStringLiteral("data"))
        .index(QStringLiteral("telefone"));
    // The instalment plan of a stored counter sale.
    s.table(QStringLiteral("c50x_C50"))
        .cols(QStringLiteral("numero parcela vencimento:date documento valor:amount forma"))
        .index(QStringLiteral("numero"));
    // Pre-sales: one row per item, the header repeated; every column as shown.
    s.table(QStringLiteral("PRE_pre"))
        .cols(QStringLiteral("codigo t1 t2 t3 t4 total a1 a2 a3 a4 a5 a6"))
        .key(QStringLiteral("codigo"), 6);
    // The "Pago em" options of the counter sale.
    s.table(QStringLiteral("VENTP_VENTP")).cols(QStringLiteral("A1"));
}
