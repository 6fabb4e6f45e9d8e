#include "customers/CustomerScreens.h"

#include "core/Screens.h"
#include "customers/Cadastro.h"
#include "customers/busc.h"
#include "customers/cadaten.h"
#include "customers/contr.h"

void registerCustomerScreens()
{
    Screens::registerForm<Cadastro>(QStringLiteral("Cadastro"));
    Screens::registerForm<contr>(QStringLiteral("contr"));
    Screens::registerForm<busc>(QStringLiteral("busc"));
    Screens::registerForm<cadaten>(QStringLiteral("cadaten"));
}
