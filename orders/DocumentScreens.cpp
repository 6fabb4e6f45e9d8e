#include "orders/DocumentScreens.h"

#include "data/Db.h"
#include "data/OrderDocuments.h"
#include "platform/App.h"
#include "platform/Dialogs.h"

#include <QTableWidget>

namespace DocumentScreens {

bool holdsUnsaved(const QTableWidget *lines, const DocumentTables &tables, const QString &number, const QString &held)
{
    if (lines->rowCount() == 0) return false;
    const QString shown = number.trimmed();
    return shown.isEmpty() || shown != held || !OrderDocuments::headerExists(Db::main(), tables, shown);
}

void quitAsking(bool unsaved)
{
    if (unsaved && !Dialogs::yes(QStringLiteral("Documento não gravado. Deseja realmente sair do sistema?"))) return;
    App::quit();
}

} // namespace DocumentScreens
