/*
 * Hands ten window classes of the customer subsystem to the screen registry, each with a name
 * spelled exactly like its class.
 */
#include "customers/CustomerScreens.h"

#include "core/Screens.h"
#include "customers/AGENDA.h"
#include "customers/Cadastro.h"
#include "customers/IMPE.h"
#include "customers/LEMBRA.h"
#include "customers/busc.h"
#include "customers/cadaten.h"
#include "customers/contr.h"
#include "customers/eti2.h"
#include "customers/importa2.h"
#include "customers/veraviso.h"

void registerCustomerScreens()
{
    // The compiler cannot check the text against the class, so a renamed class needs its string
    // changed by hand as well.
    Screens::registerForm<Cadastro>(QStringLiteral("Cadastro"));
    Screens::registerForm<contr>(QStringLiteral("contr"));
    Screens::registerForm<busc>(QStringLiteral("busc"));
    Screens::registerForm<cadaten>(QStringLiteral("cadaten"));
    Screens::registerForm<AGENDA>(QStringLiteral("AGENDA"));
    Screens::registerForm<LEMBRA>(QStringLiteral("LEMBRA"));
    Screens::registerForm<veraviso>(QStringLiteral("veraviso"));
    Screens::registerForm<IMPE>(QStringLiteral("IMPE"));
    Screens::registerForm<eti2>(QStringLiteral("eti2"));
    Screens::registerForm<importa2>(QStringLiteral("importa2"));
}
