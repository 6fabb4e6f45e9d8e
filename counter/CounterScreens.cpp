/*
 * Registers four forms with Screens, each under a string that repeats its class name; renaming a
 * class leaves its string unchanged.
 */
#include "counter/CounterScreens.h"

#include "core/Screens.h"
#include "counter/VENDAPES.h"
#include "counter/VENDAS.h"
#include "counter/prevenda.h"

void registerCounterScreens()
{
    Screens::registerForm<VENDAS>(QStringLiteral("VENDAS"));
    Screens::registerForm<prevenda>(QStringLiteral("prevenda"));
    Screens::registerForm<VENDAPES>(QStringLiteral("VENDAPES"));
    Screens::registerForm<VENDAPESERVICO>(QStringLiteral("VENDAPESERVICO"));
}
