/*
 * Ties each form class of the core to a text name through Screens::registerForm, in one flat list
 * that keeps no state here. The class is the template argument and the name a separate string, so
 * the compiler catches a wrong class but not a misspelt name; the two are spelt alike in each
 * line.
 */
#include "core/CoreScreens.h"

#include "core/AUTO.h"
#include "core/CADEMPE.h"
#include "core/DADOS.h"
#include "core/DatabaseServer.h"
#include "core/PG.h"
#include "core/VENDAPG.h"
#include "core/cademail.h"
#include "core/configura.h"
#include "core/dolar.h"
#include "core/lay.h"
#include "core/MenuWindows.h"
#include "core/SALACAD.h"
#include "core/Screens.h"
#include "core/SmallWindows.h"
#include "core/TELA.h"
#include "core/avisabac.h"
#include "core/uso.h"

void registerCoreScreens()
{
    // A new core screen needs its header included above and a line in this list. Several classes,
    // such as the OPERA ones, have no header of their own name, because some headers declare more
    // than one form.
    Screens::registerForm<OPERA8>(QStringLiteral("OPERA8"));
    Screens::registerForm<OPERA10>(QStringLiteral("OPERA10"));
    Screens::registerForm<OPERA3>(QStringLiteral("OPERA3"));
    Screens::registerForm<OPERA2>(QStringLiteral("OPERA2"));
    Screens::registerForm<OPERA>(QStringLiteral("OPERA"));
    Screens::registerForm<operaimporta>(QStringLiteral("operaimporta"));
    Screens::registerForm<vendasmenu>(QStringLiteral("vendasmenu"));
    Screens::registerForm<SALACAD>(QStringLiteral("SALACAD"));
    Screens::registerForm<uso>(QStringLiteral("uso"));
    Screens::registerForm<AUTO>(QStringLiteral("AUTO"));
    Screens::registerForm<CADEMPE>(QStringLiteral("CADEMPE"));
    Screens::registerForm<dolar>(QStringLiteral("dolar"));
    Screens::registerForm<lay>(QStringLiteral("lay"));
    Screens::registerForm<VENDAPG>(QStringLiteral("VENDAPG"));
    Screens::registerForm<PG>(QStringLiteral("PG"));
    Screens::registerForm<configura>(QStringLiteral("configura"));
    Screens::registerForm<DADOS>(QStringLiteral("DADOS"));
    Screens::registerForm<cademail>(QStringLiteral("cademail"));
    Screens::registerForm<avisabac>(QStringLiteral("avisabac"));
    Screens::registerForm<DatabaseServer>(QStringLiteral("DatabaseServer"));
    Screens::registerForm<TELA>(QStringLiteral("TELA"));
    Screens::registerForm<modnf>(QStringLiteral("modnf"));
    Screens::registerForm<msn>(QStringLiteral("msn"));
    Screens::registerForm<frmTip>(QStringLiteral("frmTip"));
}
