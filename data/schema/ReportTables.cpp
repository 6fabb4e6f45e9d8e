#include "data/Schema.h"

void declareReportTables(Schema &)
{
}
