// Report staging tables: TEMP tables of this connection, every column text.
#include "data/Schema.h"

void declareReportTables(Schema &s)
{
    // The customer history print: one row per line of the sales-and-services grid.
    s.scratch(QStringLiteral("rela14_rela14")).cols(QStringLiteral("DI DF X10 X1 X2 X3 X4 valor X5"));
}
