/*
 * Keeps one callback per form name, so a price list can hand a chosen item to a form it knows by
 * name alone.
 */
#include "products/LineEntry.h"

#include <QHash>

namespace LineEntryTargets {
namespace {
QHash<QString, Target> &targets()
{
    static QHash<QString, Target> registered;
    return registered;
}
} // namespace

void registerTarget(const QString &formName, Target target) { targets().insert(formName, std::move(target)); }

bool deliver(const QString &formName, const LineEntry &entry)
{
    const auto it = targets().constFind(formName);
    // A name registered with an empty function counts as unregistered.
    if (it == targets().constEnd() || !*it) return false;
    (*it)(entry);
    return true;
}

void clear() { targets().clear(); }
} // namespace LineEntryTargets
