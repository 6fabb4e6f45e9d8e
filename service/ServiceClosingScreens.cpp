/*
 * Registers the closing, print and label forms by name, and passes line entries aimed at "Fechaos"
 * to that form, which is fetched when an entry arrives, not at registration.
 */
#include "service/ServiceClosingScreens.h"

#include "core/Screens.h"
#include "products/LineEntry.h"
#include "service/ClosingPrintForms.h"
#include "service/Fechaos.h"
#include "service/OpeningPrintForms.h"

void registerServiceClosingScreens()
{
    Screens::registerForm<Fechaos>(QStringLiteral("Fechaos"));
    LineEntryTargets::registerTarget(QStringLiteral("Fechaos"), [](const LineEntry &entry) { Forms::get<Fechaos>()->fillLineEntry(entry); });
    Screens::registerForm<IMPEOSF>(QStringLiteral("IMPEOSF"));
    Screens::registerForm<IMPEOS>(QStringLiteral("IMPEOS"));
    Screens::registerForm<etix>(QStringLiteral("etix"));
}
