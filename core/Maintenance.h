#pragma once
// Database maintenance (the company wipe, the purge of old documents and every
// bulk delete: all products, all stock quantities, the cost-centre tree, a period
// of bills, the cash book, bank lines, the swap log, the site categories...) is
// open only to a user who holds "Manutenção na base". For anyone else such a
// button does nothing and says nothing.

#include "core/Session.h"

namespace Maintenance {
inline bool allowed() { return HasPermission(QStringLiteral("Manutenção na base")); }
} // namespace Maintenance
