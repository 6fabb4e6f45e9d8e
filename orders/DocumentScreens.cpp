#include "orders/DocumentScreens.h"

#include "data/Db.h"
#include "data/OrderDocuments.h"
#include "platform/App.h"
#include "platform/Dialogs.h"

#include <QTableWidget>

namespace DocumentScreens {

bool holdsUnsaved(const QTableWidget *lines, const DocumentTables &tables, const QString &number)
{
    return lines->rowCount() > 0 && !OrderDocuments::headerExists(Db::main(), tables, number.trimmed());
}

void quitAsking(bool unsaved)
{
    if (unsaved && !Dialogs::yes(QStringLiteral("Documento não gravado. Deseja realmente sair do sistema?"))) return;
    App::quit();
}

} // namespace DocumentScreens
