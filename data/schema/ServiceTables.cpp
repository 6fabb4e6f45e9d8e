// Tables of the service orders and exchanges subsystem.
#include "data/Schema.h"

void declareServiceTables(Schema &s)
{
    // Service-order headers; O1 is the customer's name.
    s.table(QStringLiteral("OS_OS"))
        .cols(QStringLiteral("CODIGO O1 O2:date O10 O13 V4:amount"))
        .key(QStringLiteral("CODIGO"), 5)
        .index(QStringLiteral("O1 O2"));
}
