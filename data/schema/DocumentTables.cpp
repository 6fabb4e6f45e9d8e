#include "data/Schema.h"

void declareDocumentTables(Schema &)
{
}
