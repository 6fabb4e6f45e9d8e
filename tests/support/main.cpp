// Test entry point: a QApplication on the offscreen platform, then every test.
#include "platform/Spreadsheet.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tolvane-tests"));
    Spreadsheet::setReader(QStringLiteral(TOLVANE_SHEET_READER));
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
