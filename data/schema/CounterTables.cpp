#include "data/Schema.h"

void declareCounterTables(Schema &)
{
}
