#include "webshop/WebshopScreens.h"

#include "core/Screens.h"
#include "webshop/TSENHA.h"

void registerWebshopScreens()
{
    Screens::registerForm<TSENHA>(QStringLiteral("TSENHA"));
}
