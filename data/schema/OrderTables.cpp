#include "data/Schema.h"

void declareOrderTables(Schema &)
{
}
