#include "data/Schema.h"

void declareProductTables(Schema &)
{
}
