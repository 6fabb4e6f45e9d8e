#include "quotes/QuoteScreens.h"

#include "core/Screens.h"
#include "quotes/KITORCA.h"
#include "quotes/KITS.h"
#include "quotes/ORCA.h"
#include "quotes/OSFE.h"

void registerQuoteScreens()
{
    Screens::registerForm<KITORCA>(QStringLiteral("KITORCA"));
    Screens::registerForm<KITS>(QStringLiteral("KITS"));
    Screens::registerForm<ORCA>(QStringLiteral("ORCA"));
    Screens::registerForm<OSFE>(QStringLiteral("OSFE"));
}
