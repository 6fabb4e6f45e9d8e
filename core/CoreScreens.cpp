#include "core/CoreScreens.h"

#include "core/Screens.h"
#include "core/uso.h"

void registerCoreScreens()
{
    Screens::registerForm<uso>(QStringLiteral("uso"));
}
