/*
 * Runs Qt's event delivery inside a try block and sorts what escapes by exception type. Every
 * branch except the one for ValueError writes a log line first; the user is told afterwards, with
 * the cause where the type carries one.
 */
#include "app/Application.h"

#include "core/Attempt.h"
#include "data/Db.h"
#include "data/Values.h"
#include "platform/Dialogs.h"
#include "platform/ErrorLog.h"
#include "platform/SecretStore.h"
#include "platform/Spreadsheet.h"

#include <QEvent>

namespace {
const QString notDone = QStringLiteral("Operação não realizada.");

void logEscaped(QObject *receiver, QEvent *event, const char *what)
{
    // A null receiver is logged as class "?" with an empty name, and a null event as number 0.
    ErrorLog::write(QStringLiteral("Erro não tratado em %1 \"%2\" (evento %3): %4")
                        .arg(QString::fromLatin1(receiver ? receiver->metaObject()->className() : "?"),
                             receiver ? receiver->objectName() : QString())
                        .arg(event ? int(event->type()) : 0)
                        .arg(QString::fromUtf8(what)));
}
} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // The order of the handlers matters: std::exception placed higher would also take any specific
    // type derived from it, and its cause would be lost to the user.
    try {
        return QApplication::notify(receiver, event);
    } catch (const DbError &e) {
        // The engine's text and the statement are already in the log; this says
        // which window's handler let the failure through.
        logEscaped(receiver, event, e.what());
        showDbFailure(e);
    } catch (const ValueError &e) {
        Dialogs::warn(e.message());
    } catch (const SecretStore::Error &e) {
        logEscaped(receiver, event, e.what());
        Dialogs::error(notDone + QLatin1Char('\n') + e.message());
    } catch (const SpreadsheetError &e) {
        logEscaped(receiver, event, e.what());
        Dialogs::error(notDone + QLatin1Char('\n') + e.message());
    } catch (const std::exception &e) {
        logEscaped(receiver, event, e.what());
        Dialogs::error(notDone);
    } catch (...) {
        logEscaped(receiver, event, "erro desconhecido");
        Dialogs::error(notDone);
    }
    // Reached only after a caught exception: the event counts as not handled.
    return false;
}
