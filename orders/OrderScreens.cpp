#include "orders/OrderScreens.h"

#include "core/Screens.h"
#include "orders/BusPedi.h"
#include "orders/COMI.h"
#include "orders/CONSI.h"
#include "orders/IMPEPED.h"
#include "orders/Pedido.h"
#include "orders/natu.h"
#include "orders/pesnf.h"
#include "products/LineEntry.h"

void registerOrderScreens()
{
    Screens::registerForm<Pedido>(QStringLiteral("Pedido"));
    Screens::registerForm<CONSI>(QStringLiteral("CONSI"));
    Screens::registerForm<COMI>(QStringLiteral("COMI"));
    Screens::registerForm<IMPEPED>(QStringLiteral("IMPEPED"));
    Screens::registerForm<BusPedi>(QStringLiteral("BusPedi"));
    // Reached by no menu entry: the fiscal-note searches and the nature registry.
    Screens::registerForm<pesnf1>(QStringLiteral("pesnf1"));
    Screens::registerForm<pesnf2>(QStringLiteral("pesnf2"));
    Screens::registerForm<natu>(QStringLiteral("natu"));
    // The price lists write their choice into the order form's line entry.
    LineEntryTargets::registerTarget(QStringLiteral("Pedido"),
                                     [](const LineEntry &entry) { Forms::get<Pedido>()->fillLineEntry(entry); });
}
