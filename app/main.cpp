// Gestão Tolvane: opens the program folder's database and starts at the login.
#include "app/Application.h"
#include "app/Startup.h"

int main(int argc, char **argv)
{
    Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gestão Tolvane"));
    QApplication::setOrganizationName(QStringLiteral("Tolvane"));
    if (!Startup::start()) return 1;
    const int result = app.exec();
    Startup::finish();
    return result;
}
