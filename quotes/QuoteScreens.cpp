/*
 * Registers the quote forms with Screens, each under its class name, and then a line-entry target
 * for "ORCA". That target fetches the form when an entry arrives, not at registration, and passes
 * the entry to fillLineEntry.
 */
#include "quotes/QuoteScreens.h"

#include "core/Screens.h"
#include "quotes/KITORCA.h"
#include "quotes/KITS.h"
#include "quotes/ORCA.h"
#include "quotes/OSFE.h"
#include "quotes/busorca.h"
#include "products/LineEntry.h"

void registerQuoteScreens()
{
    Screens::registerForm<KITORCA>(QStringLiteral("KITORCA"));
    Screens::registerForm<KITS>(QStringLiteral("KITS"));
    Screens::registerForm<ORCA>(QStringLiteral("ORCA"));
    Screens::registerForm<OSFE>(QStringLiteral("OSFE"));
    Screens::registerForm<busorca>(QStringLiteral("busorca"));
    // The price lists write their choice into the quote form's item entry.
    LineEntryTargets::registerTarget(QStringLiteral("ORCA"),
                                     [](const LineEntry &entry) { Forms::get<ORCA>()->fillLineEntry(entry); });
}
