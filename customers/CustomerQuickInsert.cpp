/*
 * Wraps the registry's quick insert for a screen: it shows a wait cursor during the database work,
 * turns the outcome or a DbError into a message, and returns the outcome to the caller.
 */
#include "customers/CustomerQuickInsert.h"

#include "data/Db.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCursor>

CustomerRecord::QuickInsert quickInsertCustomer(Db &db, const CustomerRow &row)
{
    using Outcome = CustomerRecord::QuickInsert::Outcome;
    CustomerRecord::QuickInsert result{Outcome::EmptyName, {}};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        result = CustomerRecord::quickInsert(db, row);
    } catch (const DbError &) {
        // Qt stacks override cursors, so both ways out need one restore, made before the dialog
        // opens.
        QApplication::restoreOverrideCursor();
        Dialogs::show(QStringLiteral("Operação não realizada."));
        return {Outcome::Failed, {}};
    }
    QApplication::restoreOverrideCursor();
    switch (result.outcome) {
    case Outcome::EmptyName: Dialogs::show(QStringLiteral("Cliente não encontrado.")); break;
    case Outcome::NameExists: Dialogs::show(QStringLiteral("Este nome já se encontra cadastrado.")); break;
    case Outcome::Inserted: Dialogs::show(QStringLiteral("Inclusão realizada com sucesso.")); break;
    case Outcome::Failed: break;
    }
    return result;
}
