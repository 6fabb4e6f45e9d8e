// Tables of the products, stock and suppliers subsystem.
#include "data/Schema.h"

void declareProductTables(Schema &s)
{
    // Carriers; a2 is the name the customer registry offers and stores.
    s.table(QStringLiteral("TRAN_cli")).cols(QStringLiteral("a1 a2")).index(QStringLiteral("a2"));
}
