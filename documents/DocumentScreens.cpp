/*
 * Ties each window of this group to the name under which the rest of the program asks for it. A
 * new window needs its include and one line here.
 */
#include "documents/DocumentScreens.h"

#include "core/Screens.h"
#include "documents/BillReportForms.h"
#include "documents/BLOQUETO.h"
#include "documents/CONCLIE.h"
#include "documents/DUPLI.h"
#include "documents/NP.h"
#include "documents/PLA.h"
#include "documents/ReceiptPrint.h"
#include "documents/demo.h"
#include "documents/salario.h"
#include "documents/RECIBO.h"
#include "documents/fluxo.h"

// The names are plain strings matched at run time, so the compiler does not notice a misspelled
// one. Each is spelled exactly like its class, which keeps the two easy to compare.
void registerDocumentScreens()
{
    Screens::registerForm<RECIBO>(QStringLiteral("RECIBO"));
    Screens::registerForm<fluxo>(QStringLiteral("fluxo"));
    Screens::registerForm<Impecon>(QStringLiteral("Impecon"));
    Screens::registerForm<CONCLIE>(QStringLiteral("CONCLIE"));
    Screens::registerForm<reciimpe>(QStringLiteral("reciimpe"));
    Screens::registerForm<BUSRECI>(QStringLiteral("BUSRECI"));
    Screens::registerForm<DUPLI>(QStringLiteral("DUPLI"));
    Screens::registerForm<BUDP>(QStringLiteral("BUDP"));
    Screens::registerForm<NP>(QStringLiteral("NP"));
    Screens::registerForm<BLOQUETO>(QStringLiteral("BLOQUETO"));
    Screens::registerForm<Blo>(QStringLiteral("Blo"));
    Screens::registerForm<demo>(QStringLiteral("demo"));
    Screens::registerForm<PLA>(QStringLiteral("PLA"));
    Screens::registerForm<salario>(QStringLiteral("salario"));
    Screens::registerForm<SALAEM>(QStringLiteral("SALAEM"));
}
