#include "products/ProductScreens.h"

#include "core/Screens.h"
#include "products/ESTOQUE.h"
#include "products/TABELADEPRECO.h"
#include "products/TABELADEPRECO1.h"
#include "products/TABELADEPRECO2.h"
#include "products/ospes.h"

void registerProductScreens()
{
    Screens::registerForm<ESTOQUE>(QStringLiteral("ESTOQUE"));
    Screens::registerForm<TABELADEPRECO>(QStringLiteral("TABELADEPRECO"));
    Screens::registerForm<TABELADEPRECO1>(QStringLiteral("TABELADEPRECO1"));
    Screens::registerForm<TABELADEPRECO2>(QStringLiteral("TABELADEPRECO2"));
    Screens::registerForm<ospes>(QStringLiteral("ospes"));
}
