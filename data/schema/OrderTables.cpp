// Tables of the sales and purchase orders subsystem.
#include "data/Schema.h"

void declareOrderTables(Schema &s)
{
    // Order headers.
    s.table(QStringLiteral("TLPED_TLPED"))
        .cols(QStringLiteral("CODIGO DATA:date"))
        .key(QStringLiteral("CODIGO"), 5);
    // One row per order item, the header repeated; A1 is the customer's name.
    s.table(QStringLiteral("PEDIDO_PEDIDO"))
        .cols(QStringLiteral("codigo A1 A3:date p3 p6:amount a18 A10"))
        .index(QStringLiteral("A1 A3"));
}
