/*
 * Keeps one process-wide session, built on first use; HasPermission reads its granted list, so
 * after clearUser every check fails.
 */
#include "core/Session.h"

Session &Session::current()
{
    static Session session;
    return session;
}

void Session::clearUser()
{
    user.clear();
    granted.clear();
}

bool HasPermission(const QString &name)
{
    for (const QString &granted : Session::current().granted)
        if (granted.compare(name, Qt::CaseSensitive) == 0) return true;
    return false;
}
