/*
 * Settles the number a document is stored under and, after the save, reports a changed one.
 */
#include "core/ProposedNumber.h"

#include "data/Keys.h"
#include "platform/Dialogs.h"

namespace ProposedNumber {

QString claim(Db &db, const QString &table, const QString &column, int width, const QString &shown,
              const QString &held)
{
    // An empty `held` skips this shortcut, so Keys::claim() decides.
    if (!held.isEmpty() && shown == held) return held;
    return Keys::claim(db, table, column, width, shown);
}

void tellIfChanged(const QString &shown, const QString &stored)
{
    if (!shown.isEmpty() && shown != stored) Dialogs::show(Keys::numberChangedMessage(stored));
}

} // namespace ProposedNumber
