/*
 * Ties each stock form class to a text name in Screens. The names are typed by hand, so renaming a
 * class does not change its registered name.
 */
#include "products/StockScreens.h"

#include "core/Screens.h"
#include "products/ENTRADA.h"
#include "products/ETIQUE.h"
#include "products/TABEMAL.h"
#include "products/importa.h"
#include "products/reajuste.h"

void registerStockScreens()
{
    Screens::registerForm<ENTRADA>(QStringLiteral("ENTRADA"));
    Screens::registerForm<reajuste>(QStringLiteral("reajuste"));
    Screens::registerForm<ETIQUE>(QStringLiteral("ETIQUE"));
    Screens::registerForm<TABEMAL>(QStringLiteral("TABEMAL"));
    Screens::registerForm<importa>(QStringLiteral("importa"));
}
