// Test entry point: the program's application object (with its last-resort guard)
// on the offscreen platform, then every test.
#include "app/Application.h"
#include "platform/Spreadsheet.h"

#include <gmock/gmock.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tolvane-tests"));
    Spreadsheet::setReader(QStringLiteral(TOLVANE_SHEET_READER));
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
