// Entry point of the tests that look at a real X display: the program's
// application object on the xcb platform of the display ./test starts
// (TOLVANE_TEST_DISPLAY). Without one, every test here is skipped.
#include "app/Application.h"
#include "display/RealDisplay.h"
#include "platform/Spreadsheet.h"

#include <gmock/gmock.h>

int main(int argc, char **argv)
{
    const QByteArray display = qgetenv("TOLVANE_TEST_DISPLAY");
    if (display.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        qputenv("DISPLAY", display);
        qputenv("QT_QPA_PLATFORM", "xcb");
        RealDisplay::setAvailable(true);
    }
    Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tolvane-tests"));
    Spreadsheet::setReader(QStringLiteral(TOLVANE_SHEET_READER));
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
