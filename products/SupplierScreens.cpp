/*
 * Ties three form classes to the text names Screens keeps them under; no form is opened here.
 */
#include "products/SupplierScreens.h"

#include "core/Screens.h"
#include "products/FORNE.h"
#include "products/TRANS.h"
#include "products/serial.h"

void registerSupplierScreens()
{
    Screens::registerForm<FORNE>(QStringLiteral("FORNE"));
    Screens::registerForm<TRANS>(QStringLiteral("TRANS"));
    Screens::registerForm<serial>(QStringLiteral("serial"));
}
