/*
 * Shows a plain warning when the error is busy, otherwise the database's own message.
 */
#include "core/Attempt.h"

void showDbFailure(const DbError &error)
{
    if (error.busy())
        Dialogs::warn(QStringLiteral("Operação não realizada."));
    else
        Dialogs::error(QStringLiteral("Operação não realizada.\n") + error.message());
}
