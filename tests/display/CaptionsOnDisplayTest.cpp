// Captions as the screen draws them: the word under each picture button of a
// form's row is drawn under that button, and the headings of the agenda's day
// panels show their day and date.
#include "display/DisplayScreensTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>

namespace {

class CaptionsOnDisplayTest : public DisplayScreensTest {
protected:
    QWidget *open(const QString &name)
    {
        return active(Screens::open(name));
    }
};

// Dark pixels: the strokes of a text on a light button or header.
bool ink(QRgb pixel) { return qGray(pixel) < 110; }

// The columns and rows of the dark strokes inside `area` of the picture.
QRect inkIn(const QImage &picture, const QRect &area)
{
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ink(picture.pixel(x, y))) found |= QRect(x, y, 1, 1);
    return found;
}

// The lowest band of rows with strokes, apart from the strokes above it by at
// least one clean row: under a picture button, its caption.
QRect lowestBand(const QImage &picture)
{
    const QRect inside = picture.rect().adjusted(3, 3, -3, -3);  // within the button's frame
    int bottom = -1, top = -1;
    for (int y = inside.bottom(); y >= inside.top(); --y) {
        const bool stroked = !inkIn(picture, QRect(inside.left(), y, inside.width(), 1)).isEmpty();
        if (stroked && bottom < 0) bottom = y;
        if (!stroked && bottom >= 0) {
            top = y + 1;
            break;
        }
    }
    if (bottom < 0 || top < 0) return {};
    return inkIn(picture, QRect(inside.left(), top, inside.width(), bottom - top + 1));
}

TEST_F(CaptionsOnDisplayTest, EachCaptionOfAButtonRowIsDrawnUnderItsOwnButton)
{
    const QList<QPair<const char *, QStringList>> rows{
        {"SALACAD", {"Command16", "Command8", "Command11", "Command7"}},
        {"uso", {"Command16", "Command8", "Command27", "Command11", "Command7"}},
        {"AGENDA", {"Command19", "Command18", "Command23", "Command27", "Command31", "Command17", "Command15"}},
        {"contr", {"Command16", "Command3", "Command2", "Command23", "Command7"}},
        {"LEMBRA", {"Command20", "Command19", "Command18", "Command16"}},
        {"cadaten", {"Command16", "Command8", "Command11", "Command7"}},
        {"CADEMPE", {"SSCommand1", "SSCommand8"}},
        {"ENTRADA", {"Command16", "Command14", "Command13", "Command37", "Command5", "Command2"}},
    };
    for (const auto &[name, buttons] : rows) {
        SCOPED_TRACE(name);
        QWidget *screen = open(QLatin1String(name));
        ASSERT_NE(screen, nullptr);
        for (const QString &button : buttons) {
            SCOPED_TRACE(button.toStdString());
            auto *b = screen->findChild<QAbstractButton *>(button);
            ASSERT_NE(b, nullptr);
            ASSERT_TRUE(b->isVisible());
            const QImage picture = RealDisplay::settled(b);
            const QRect caption = lowestBand(picture);
            ASSERT_FALSE(caption.isEmpty()) << "no caption drawn in the button";
            // Above the caption, the picture.
            EXPECT_FALSE(inkIn(picture, QRect(0, 0, picture.width(), caption.top() - 1)).isEmpty()) << "no picture";
            // The caption's strokes are as wide as its text and centred under the picture.
            const int wide = b->fontMetrics().horizontalAdvance(b->text());
            EXPECT_GE(caption.width(), wide * 6 / 10) << caption.width() << " of " << wide;
            EXPECT_LE(caption.width(), wide + 2) << caption.width() << " of " << wide;
            EXPECT_LE(qAbs(caption.center().x() - picture.width() / 2), 3) << "the caption stands aside";
        }
        screen->hide();
        QApplication::processEvents();
    }
}

TEST_F(CaptionsOnDisplayTest, TheAgendasDayPanelsShowTheirWholeDayAndDate)
{
    QWidget *screen = open(QStringLiteral("AGENDA"));
    ASSERT_NE(screen, nullptr);
    for (const char *name : {"Grid2", "Grid3", "Grid4"}) {
        SCOPED_TRACE(name);
        auto *grid = screen->findChild<QTableWidget *>(QLatin1String(name));
        ASSERT_NE(grid, nullptr);
        QHeaderView *header = grid->horizontalHeader();
        const QString heading = grid->horizontalHeaderItem(0)->text().trimmed();
        ASSERT_TRUE(heading.contains(QStringLiteral(" - Total - "))) << heading.toStdString();
        const QRect strokes = inkIn(RealDisplay::settled(header), QRect(QPoint(0, 0), header->size()).adjusted(1, 1, -1, -1));
        ASSERT_FALSE(strokes.isEmpty());
        // The weekday begins the heading near the left edge, and the strokes run
        // on for the whole heading: nothing of the day or the date is cut.
        EXPECT_LE(strokes.left(), 12);
        EXPECT_GE(strokes.width(), header->fontMetrics().horizontalAdvance(heading) * 9 / 10) << heading.toStdString();
    }
    screen->hide();
}

} // namespace
