#include "webshop/WebshopScreens.h"

#include "core/Screens.h"
#include "webshop/TSENHA.h"
#include "webshop/catego.h"
#include "webshop/frete.h"
#include "webshop/sitebuscavenda.h"
#include "webshop/sitedados.h"

void registerWebshopScreens()
{
    Screens::registerForm<TSENHA>(QStringLiteral("TSENHA"));
    Screens::registerForm<sitedados>(QStringLiteral("sitedados"));
    Screens::registerForm<sitebuscavenda>(QStringLiteral("sitebuscavenda"));
    Screens::registerForm<catego>(QStringLiteral("catego"));
    Screens::registerForm<frete>(QStringLiteral("frete"));
}
