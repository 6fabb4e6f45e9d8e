#include "data/Schema.h"

void declareQuoteTables(Schema &)
{
}
