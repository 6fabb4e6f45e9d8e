#include "documents/DocumentScreens.h"

#include "core/Screens.h"
#include "documents/BillReportForms.h"
#include "documents/CONCLIE.h"
#include "documents/RECIBO.h"
#include "documents/fluxo.h"

void registerDocumentScreens()
{
    Screens::registerForm<RECIBO>(QStringLiteral("RECIBO"));
    Screens::registerForm<fluxo>(QStringLiteral("fluxo"));
    Screens::registerForm<Impecon>(QStringLiteral("Impecon"));
    Screens::registerForm<CONCLIE>(QStringLiteral("CONCLIE"));
}
