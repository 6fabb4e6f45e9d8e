#include "orders/OrderScreens.h"

#include "core/Screens.h"
#include "orders/Pedido.h"

void registerOrderScreens()
{
    Screens::registerForm<Pedido>(QStringLiteral("Pedido"));
}
