#include "data/Schema.h"

void declareServiceTables(Schema &)
{
}
