#include "orders/OrderScreens.h"

#include "core/Screens.h"
#include "orders/COMI.h"
#include "orders/CONSI.h"
#include "orders/IMPEPED.h"
#include "orders/Pedido.h"

void registerOrderScreens()
{
    Screens::registerForm<Pedido>(QStringLiteral("Pedido"));
    Screens::registerForm<CONSI>(QStringLiteral("CONSI"));
    Screens::registerForm<COMI>(QStringLiteral("COMI"));
    Screens::registerForm<IMPEPED>(QStringLiteral("IMPEPED"));
}
