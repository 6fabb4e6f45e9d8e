/*
 * Checks the calendar dialog Cale and the month layout behind it, CalendarMonth. The layout is
 * tested alone with plain dates; the dialog is driven by keys and mouse from a handler that runs
 * while Cale::GetDate waits, so each handler is set before the call. GetDate takes the starting
 * date by reference and returns whether a day was chosen, so the tests look at both the result and
 * the variable. The last two tests build a Cale directly, without running it as a dialog.
 */
#include "core/Cale.h"

#include "support/Fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
// The centre of the cell of `day` in the month shown.
QPoint cellCentre(const Cale &cale, int day)
{
    // Cells count from 0, row by row, seven to a row. In March 2025 day 1 is in cell 6, so day 10
    // is in cell 15: column 15 % 7 = 1, row 15 / 7 = 2. Half a cell is added to hit the middle and
    // not a border.
    const int cell = CalendarMonth(cale.pickerDate()).cellOf(day);
    return {(cell % 7) * cale.CellWidth + cale.CellWidth / 2, (cell / 7) * cale.CellHeight + cale.CellHeight / 2};
}

// A double click as the window system delivers it: a press, then the double click.
void doubleClick(QWidget *widget, QPoint at = {})
{
    // A default QPoint is (0, 0) and counts as null, so leaving the position out means the centre
    // of the widget. The exact corner (0, 0) can therefore not be asked for.
    if (at.isNull()) at = widget->rect().center();
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
}

Cale &calendar(QDialog &dialog)
{
    // The handler receives a plain QDialog. If another dialog is open the cast gives null, and
    // throwing stops the handler before it uses that pointer.
    auto *cale = qobject_cast<Cale *>(&dialog);
    if (!cale) throw std::runtime_error("not the calendar");
    return *cale;
}
} // namespace

class CaleTest : public AppTest {};

TEST(CalendarMonth, LaysTheDaysOutSundayFirst)
{
    const struct {
        QDate date;
        // Columns run from 0 for Sunday to 6 for Saturday. The rows are the empty cells before day
        // 1 plus the days, divided by 7 and rounded up: 6 + 31 = 37 needs six, 0 + 28 exactly
        // four, 4 + 29 = 33 five.
        int firstColumn, days, rows;
    } cases[] = {
        {QDate(2025, 3, 15), 6, 31, 6},  // starts on a Saturday, 31 days: six rows
        {QDate(2026, 2, 10), 0, 28, 4},  // February starting on a Sunday: four rows
        {QDate(2024, 2, 29), 4, 29, 5},
    };
    for (const auto &c : cases) {
        const CalendarMonth month(c.date);
        EXPECT_EQ(month.firstColumn, c.firstColumn) << c.date.toString().toStdString();
        EXPECT_EQ(month.days, c.days);
        EXPECT_EQ(month.rowsUsed(), c.rows);
    }
    const CalendarMonth march(QDate(2025, 3, 1));
    // The arguments are column, then row. Cells before day 1 and after the last day give 0: column
    // 1 of row 5 is cell 36, day 31, and the cell after it is already empty.
    EXPECT_EQ(march.dayAt(6, 0), 1);
    EXPECT_EQ(march.dayAt(0, 1), 2);
    EXPECT_EQ(march.dayAt(0, 0), 0);
    EXPECT_EQ(march.dayAt(1, 5), 31);
    EXPECT_EQ(march.dayAt(2, 5), 0);
}

TEST_F(CaleTest, KeysMoveTheDayAndEnterChoosesIt)
{
    const struct {
        QDate start;
        QList<Qt::Key> keys;
        QDate chosen;
    } cases[] = {
        {QDate(2025, 3, 15), {}, QDate(2025, 3, 15)},
        {QDate(2025, 1, 31), {Qt::Key_PageDown}, QDate(2025, 2, 28)},
        {QDate(2025, 3, 31), {Qt::Key_Right}, QDate(2025, 4, 1)},
        {QDate(2025, 3, 1), {Qt::Key_Left}, QDate(2025, 2, 28)},
        {QDate(2025, 3, 15), {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, QDate(2025, 3, 22)},
        {QDate(2025, 3, 15), {Qt::Key_PageUp, Qt::Key_F5}, QDate(2025, 2, 15)},
    };
    // The cases cover the edges: a month later than 31 January is cut to 28 February, Right and
    // Left cross the month's end, Down and Up move seven days (15 + 7 + 7 - 7 = 22), and F5
    // changes nothing.
    for (const auto &c : cases) {
        onModal([&](QDialog &dialog) {
            Cale &cale = calendar(dialog);
            for (Qt::Key key : c.keys) QTest::keyClick(cale.picMonth, key);
            QTest::keyClick(cale.picMonth, Qt::Key_Return);
        });
        QDate date = c.start;
        EXPECT_TRUE(Cale::GetDate(date));
        EXPECT_EQ(date, c.chosen) << c.start.toString().toStdString();
    }
}

TEST_F(CaleTest, EscAndTheCloseBoxLeaveTheDateAlone)
{
    onModal([](QDialog &dialog) {
        Cale &cale = calendar(dialog);
        EXPECT_EQ(cale.windowTitle(), QStringLiteral("Data p/ Agendamento"));
        // The highlighted day is moved first, so a date wrongly handed back on Esc would show up
        // as 16 March.
        QTest::keyClick(cale.picMonth, Qt::Key_Right);
        QTest::keyClick(cale.picMonth, Qt::Key_Escape);
    });
    QDate date(2025, 3, 15);
    EXPECT_FALSE(Cale::GetDate(date, QStringLiteral("Data p/ Agendamento")));
    EXPECT_EQ(date, QDate(2025, 3, 15));

    onModal([](QDialog &dialog) {
        QTest::keyClick(calendar(dialog).picMonth, Qt::Key_PageDown);
        dialog.close();
    });
    EXPECT_FALSE(Cale::GetDate(date));
    EXPECT_EQ(date, QDate(2025, 3, 15));
}

TEST_F(CaleTest, MouseSelectsAndDoubleClickChooses)
{
    onModal([](QDialog &dialog) {
        Cale &cale = calendar(dialog);
        // This is the title when GetDate is called without one.
        EXPECT_EQ(cale.windowTitle(), QStringLiteral("Calendário"));
        EXPECT_EQ(cale.lblMonth->text(), QStringLiteral("março 2025"));
        // A click on an empty cell before day 1 does nothing.
        QTest::mouseClick(cale.picMonth, Qt::LeftButton, {}, QPoint(cale.CellWidth / 2, cale.CellHeight / 2));
        EXPECT_EQ(cale.pickerDate(), QDate(2025, 3, 15));
        QTest::mouseClick(cale.picMonth, Qt::LeftButton, {}, cellCentre(cale, 10));
        EXPECT_EQ(cale.pickerDate(), QDate(2025, 3, 10));
        // ">>" moves a month; each press of a double click counts.
        QTest::mouseClick(cale.lblNext, Qt::LeftButton);
        EXPECT_EQ(cale.pickerDate(), QDate(2025, 4, 10));
        EXPECT_EQ(cale.lblMonth->text(), QStringLiteral("abril 2025"));
        // Both presses count, so the month goes from April back to February and the day stays 10.
        doubleClick(cale.lblPrev);
        EXPECT_EQ(cale.pickerDate(), QDate(2025, 2, 10));
        // The first click selects day 20 and the double click accepts it, which closes the dialog
        // with 20 February.
        doubleClick(cale.picMonth, cellCentre(cale, 20));
    });
    QDate date(2025, 3, 15);
    EXPECT_TRUE(Cale::GetDate(date));
    EXPECT_EQ(date, QDate(2025, 2, 20));

    // A double click on an empty cell chooses the highlighted day.
    onModal([](QDialog &dialog) {
        Cale &cale = calendar(dialog);
        // The date is still 20 February 2025. That month starts on a Saturday, so the top left
        // cell is empty and the highlighted 20 is returned unchanged.
        doubleClick(cale.picMonth, QPoint(cale.CellWidth / 2, cale.CellHeight / 2));
    });
    EXPECT_TRUE(Cale::GetDate(date));
    EXPECT_EQ(date, QDate(2025, 2, 20));
}

TEST_F(CaleTest, TodayIsBoldOnlyInItsOwnMonth)
{
    Cale cale(QDate(2025, 3, 2));
    // The bold day is today, 15 March 2025 in this test, not the selected 2 March. The next checks
    // show that both year and month must match: March 2024 has no bold day, nor has April even
    // with day 15 selected.
    EXPECT_EQ(cale.boldDay(), 15);
    cale.selectDay(QDate(2024, 3, 2));
    EXPECT_EQ(cale.boldDay(), 0);
    cale.selectDay(QDate(2025, 4, 15));
    EXPECT_EQ(cale.boldDay(), 0);
}

TEST_F(CaleTest, OpensUnderItsFieldWithRightEdgesAligned)
{
    QWidget window;
    window.resize(400, 300);
    auto *field = new QLineEdit(&window);
    field->setGeometry(150, 40, 120, 24);
    window.show();
    Cale cale(QDate(2025, 3, 15));
    cale.placeUnder(field);
    // Width and height give the point just past the field's last pixel, (270, 64) inside the
    // window, so the calendar starts directly below the field without covering it.
    const QPoint fieldCorner = field->mapToGlobal(QPoint(field->width(), field->height()));
    EXPECT_EQ(cale.frameGeometry().top(), fieldCorner.y());
    // QRect::right() is left + width - 1, so the edge is computed as left + width to compare with
    // a corner that lies one past the end.
    EXPECT_EQ(cale.frameGeometry().left() + cale.frameGeometry().width(), fieldCorner.x());
}
