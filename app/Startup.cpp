#include "app/Startup.h"

#include "data/Db.h"
#include "platform/Dialogs.h"

#include <QMainWindow>

namespace Startup {
bool start()
{
    try {
        Db::openMain();
    } catch (const DbError &e) {
        Dialogs::error(e.message());
        return false;
    }
    auto *window = new QMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Gestão Tolvane"));
    window->resize(800, 600);
    window->show();
    return true;
}
} // namespace Startup
