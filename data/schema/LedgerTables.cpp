#include "data/Schema.h"

void declareLedgerTables(Schema &)
{
}
