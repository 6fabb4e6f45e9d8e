/*
 * Gives Screens five form classes, each under a string equal to its class name, so a form can be
 * asked for by text alone.
 */
#include "service/CartridgeScreens.h"

#include "core/Screens.h"
#include "service/CARTUEN.h"
#include "service/OSRESU.h"
#include "service/cartu.h"
#include "service/troca.h"

void registerCartridgeScreens()
{
    Screens::registerForm<OSRESU>(QStringLiteral("OSRESU"));
    Screens::registerForm<CARTUEN>(QStringLiteral("CARTUEN"));
    Screens::registerForm<cartu>(QStringLiteral("cartu"));
    Screens::registerForm<troca>(QStringLiteral("troca"));
    Screens::registerForm<trocaclie>(QStringLiteral("trocaclie"));
}
