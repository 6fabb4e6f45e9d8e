// Gestão Tolvane: opens the program folder's database and starts at the login.
#include "app/Application.h"
#include "app/Startup.h"
#include "data/ServerMove.h"
#include "platform/Locale.h"

int main(int argc, char **argv)
{
    // "--copiar-para-servidor": the program folder's dados.db into the server of config.ini, on the console.
    if (argc == 2 && qstrcmp(argv[1], ServerMove::option) == 0) {
        QCoreApplication console(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Gestão Tolvane"));
        QCoreApplication::setOrganizationName(QStringLiteral("Tolvane"));
        return ServerMove::runCommand();
    }
    Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gestão Tolvane"));
    QApplication::setOrganizationName(QStringLiteral("Tolvane"));
    Locale::useBrazilianPortuguese();
    Locale::installQtTranslations();
    if (!Startup::start()) return 1;
    const int result = app.exec();
    Startup::finish();
    return result;
}
