/*
 * Tells whether the lines on a screen are still unstored, changes the position of a stored
 * document, and ends the program, asking first when told that something is unsaved.
 */
#include "orders/DocumentScreens.h"

#include "core/Attempt.h"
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
    // The text comparisons come first, so the database is asked only when the number shown is the
    // held one.
    return shown.isEmpty() || shown != held || !OrderDocuments::headerExists(Db::main(), tables, shown);
}

void storePosition(const DocumentTables &tables, const QString &number, const QString &position)
{
    bool changed = false;
    // A failed write ends here; `changed` stays false when no stored document matched.
    if (!attempt([&] { changed = OrderDocuments::setPosition(Db::main(), tables, number.trimmed(), position); })) return;
    if (!changed) return Dialogs::warn(QStringLiteral("Pedido não localizado."));
    Dialogs::info(QStringLiteral("Alteração da posição realizada com sucesso."));
}

void quitAsking(bool unsaved)
{
    if (unsaved && !Dialogs::yes(QStringLiteral("Documento não gravado. Deseja realmente sair do sistema?"))) return;
    App::quit();
}

} // namespace DocumentScreens
