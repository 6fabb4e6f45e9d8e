#include "orders/OrderScreens.h"

#include "core/Screens.h"
#include "orders/COMI.h"
#include "orders/CONSI.h"
#include "orders/IMPEPED.h"
#include "orders/Pedido.h"
#include "products/LineEntry.h"

void registerOrderScreens()
{
    Screens::registerForm<Pedido>(QStringLiteral("Pedido"));
    Screens::registerForm<CONSI>(QStringLiteral("CONSI"));
    Screens::registerForm<COMI>(QStringLiteral("COMI"));
    Screens::registerForm<IMPEPED>(QStringLiteral("IMPEPED"));
    // The price lists write their choice into the order form's line entry.
    LineEntryTargets::registerTarget(QStringLiteral("Pedido"),
                                     [](const LineEntry &entry) { Forms::get<Pedido>()->fillLineEntry(entry); });
}
