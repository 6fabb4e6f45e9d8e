/*
 * Binds text names to form classes, so that code holding just a name can obtain a form without
 * including its header. It runs as one flat list with no state of its own, and has to run before
 * any of these names is looked up.
 */
#include "ledgers/LedgerScreens.h"

#include "core/Screens.h"
#include "ledgers/BANCOS.h"
#include "ledgers/BUSCAIXA.h"
#include "ledgers/BUSCON.h"
#include "ledgers/BX.h"
#include "ledgers/CAIXA.h"
#include "ledgers/CONBX.h"
#include "ledgers/CashAmountDialogs.h"
#include "ledgers/Contas.h"
#include "ledgers/EXTRATO.h"
#include "ledgers/FINA.h"
#include "ledgers/Impecx.h"
#include "ledgers/PLANO.h"
#include "ledgers/PSCONTA.h"
#include "ledgers/bxx.h"

void registerLedgerScreens()
{
    // The text matches the class name, including upper and lower case, and "bxx" and "BX" are two
    // different forms. A new form needs its header above and a line here. ABRECX and FECHACX have
    // no header named after them.
    Screens::registerForm<Contas>(QStringLiteral("Contas"));
    Screens::registerForm<bxx>(QStringLiteral("bxx"));
    Screens::registerForm<BX>(QStringLiteral("BX"));
    Screens::registerForm<BUSCON>(QStringLiteral("BUSCON"));
    Screens::registerForm<PSCONTA>(QStringLiteral("PSCONTA"));
    Screens::registerForm<CAIXA>(QStringLiteral("CAIXA"));
    Screens::registerForm<ABRECX>(QStringLiteral("ABRECX"));
    Screens::registerForm<FECHACX>(QStringLiteral("FECHACX"));
    Screens::registerForm<BUSCAIXA>(QStringLiteral("BUSCAIXA"));
    Screens::registerForm<Impecx>(QStringLiteral("Impecx"));
    Screens::registerForm<CONBX>(QStringLiteral("CONBX"));
    Screens::registerForm<FINA>(QStringLiteral("FINA"));
    Screens::registerForm<BANCOS>(QStringLiteral("BANCOS"));
    Screens::registerForm<EXTRATO>(QStringLiteral("EXTRATO"));
    Screens::registerForm<PLANO>(QStringLiteral("PLANO"));
}
