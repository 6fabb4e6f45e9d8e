// Test entry point: the program's application object (with its last-resort guard)
// on the offscreen platform, then every test.
#include "app/Application.h"
#include "platform/Spreadsheet.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

int main(int argc, char **argv)
{
    // The offscreen screen is a 1366x768 laptop screen, the smallest the windows are made for.
    QTemporaryDir settings;
    QFile screens(settings.filePath(QStringLiteral("screens.json")));
    if (!screens.open(QIODevice::WriteOnly) ||
        screens.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                      R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})") < 0)
        return 1;
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tolvane-tests"));
    Spreadsheet::setReader(QStringLiteral(TOLVANE_SHEET_READER));
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
