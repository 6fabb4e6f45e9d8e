#include "counter/CounterScreens.h"

#include "core/Screens.h"
#include "counter/VENDAIMPE.h"
#include "counter/VENDAPES.h"
#include "counter/VENDAS.h"
#include "counter/VENDAtodas.h"
#include "counter/prevenda.h"
#include "counter/prevendatabela.h"

void registerCounterScreens()
{
    Screens::registerForm<VENDAS>(QStringLiteral("VENDAS"));
    Screens::registerForm<prevenda>(QStringLiteral("prevenda"));
    Screens::registerForm<VENDAPES>(QStringLiteral("VENDAPES"));
    Screens::registerForm<VENDAPESERVICO>(QStringLiteral("VENDAPESERVICO"));
    Screens::registerForm<VENDAIMPE>(QStringLiteral("VENDAIMPE"));
    Screens::registerForm<VENDAtodas>(QStringLiteral("VENDAtodas"));
    Screens::registerForm<prevendatabela>(QStringLiteral("prevendatabela"));
}
