#include "documents/DocumentScreens.h"

#include "core/Screens.h"
#include "documents/RECIBO.h"

void registerDocumentScreens()
{
    Screens::registerForm<RECIBO>(QStringLiteral("RECIBO"));
}
