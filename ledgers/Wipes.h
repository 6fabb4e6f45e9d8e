#pragma once
// Emptying ledger data in bulk (the cost-centre tree, a period of bills, the
// cash book, every bank line or bill, the whole finance) is database
// maintenance: only a user who holds "Manutenção na base" may do it, as with the
// purge of old documents and the company wipe. Without the right the button does
// nothing and says nothing.

#include "core/Session.h"

namespace Wipes {
inline bool allowed() { return HasPermission(QStringLiteral("Manutenção na base")); }
} // namespace Wipes
