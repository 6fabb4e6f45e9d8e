#include "customers/CustomerScreens.h"

#include "core/Screens.h"
#include "customers/Cadastro.h"

void registerCustomerScreens() { Screens::registerForm<Cadastro>(QStringLiteral("Cadastro")); }
