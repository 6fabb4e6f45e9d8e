/*
 * Builds the connect text, adding the prefix only where it is missing.
 */
#include "core/DatabaseOpening.h"

QString DatabaseConnectText(const QString &password)
{
    if (password.isEmpty()) return {};
    if (password.startsWith(QLatin1Char(';'))) return password;
    return QStringLiteral(";Pwd=") + password;
}
