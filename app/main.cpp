// Gestão Tolvane: opens the program folder's database and starts at the login.
#include "app/Startup.h"
#include "platform/Locale.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gestão Tolvane"));
    QApplication::setOrganizationName(QStringLiteral("Tolvane"));
    Locale::installQtTranslations();
    if (!Startup::start()) return 1;
    return app.exec();
}
