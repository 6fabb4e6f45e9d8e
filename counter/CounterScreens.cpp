#include "counter/CounterScreens.h"

#include "core/Screens.h"
#include "counter/VENDAS.h"

void registerCounterScreens()
{
    Screens::registerForm<VENDAS>(QStringLiteral("VENDAS"));
}
