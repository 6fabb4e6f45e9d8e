/*
 * Ties each product form's class to the text name it is registered under, one registerForm call
 * per screen. The function has to run before these names are looked up.
 */
#include "products/ProductScreens.h"

#include "core/Screens.h"
#include "products/ENTRADA.h"
#include "products/ESTOQUE.h"
#include "products/ETIQUE.h"
#include "products/TABELADEPRECO.h"
#include "products/TABELADEPRECO1.h"
#include "products/TABELADEPRECO2.h"
#include "products/TABEMAL.h"
#include "products/importa.h"
#include "products/ospes.h"
#include "products/reajuste.h"

void registerProductScreens()
{
    // Class and name are given separately, so renaming a class does not change its registered
    // name; a new form needs its include and a line here.
    Screens::registerForm<ESTOQUE>(QStringLiteral("ESTOQUE"));
    Screens::registerForm<TABELADEPRECO>(QStringLiteral("TABELADEPRECO"));
    Screens::registerForm<TABELADEPRECO1>(QStringLiteral("TABELADEPRECO1"));
    Screens::registerForm<TABELADEPRECO2>(QStringLiteral("TABELADEPRECO2"));
    Screens::registerForm<ospes>(QStringLiteral("ospes"));
    Screens::registerForm<ENTRADA>(QStringLiteral("ENTRADA"));
    Screens::registerForm<reajuste>(QStringLiteral("reajuste"));
    Screens::registerForm<ETIQUE>(QStringLiteral("ETIQUE"));
    Screens::registerForm<TABEMAL>(QStringLiteral("TABEMAL"));
    Screens::registerForm<importa>(QStringLiteral("importa"));
}
