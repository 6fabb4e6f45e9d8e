#pragma once
// The bulk deletes of the products subsystem (every product, every stock quantity)
// are database maintenance: only a user who holds "Manutenção na base" may run
// them; for anyone else their buttons do nothing, like the other maintenance buttons.

#include "core/Session.h"

namespace ProductMaintenance {
inline bool allowed() { return HasPermission(QStringLiteral("Manutenção na base")); }
} // namespace ProductMaintenance
