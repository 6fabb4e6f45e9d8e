/*
 * Makes the two service-order forms known to Screens under their own class names.
 */
#include "service/ServiceOrderScreens.h"

#include "core/Screens.h"
#include "service/Abreos.h"
#include "service/SERVI.h"

void registerServiceOrderScreens()
{
    Screens::registerForm<Abreos>(QStringLiteral("Abreos"));
    Screens::registerForm<SERVI>(QStringLiteral("SERVI"));
}
