#include "service/ServiceClosingScreens.h"

#include "core/Screens.h"
#include "service/Fechaos.h"

void registerServiceClosingScreens() { Screens::registerForm<Fechaos>(QStringLiteral("Fechaos")); }
