#include "orders/OrderScreens.h"

#include "core/Screens.h"
#include "orders/CONSI.h"
#include "orders/Pedido.h"

void registerOrderScreens()
{
    Screens::registerForm<Pedido>(QStringLiteral("Pedido"));
    Screens::registerForm<CONSI>(QStringLiteral("CONSI"));
}
