#include "service/ServiceClosingScreens.h"

#include "core/Screens.h"
#include "service/ClosingPrintForms.h"
#include "service/Fechaos.h"

void registerServiceClosingScreens()
{
    Screens::registerForm<Fechaos>(QStringLiteral("Fechaos"));
    Screens::registerForm<IMPEOSF>(QStringLiteral("IMPEOSF"));
}
