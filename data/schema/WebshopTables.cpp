#include "data/Schema.h"

void declareWebshopTables(Schema &)
{
}
