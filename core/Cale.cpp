/*
 * Shows one month as a grid and returns the day the user picks. GetDate() runs the dialog modally
 * and writes the caller's date only if choose() was reached. Keys, clicks and the arrow labels all
 * arrive in eventFilter() and change PickerDate through selectDay(), which refreshes the title and
 * asks for a repaint. CalendarMonth holds the arithmetic between days and cells, and painting and
 * clicking share it, so the day drawn in a cell is the day a click there selects.
 */
#include "core/Cale.h"

#include "platform/Clock.h"
#include "platform/Modal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

CalendarMonth::CalendarMonth(const QDate &date)
{
    const QDate first(date.year(), date.month(), 1);
    // Qt counts Monday as 1 and Sunday as 7; the remainder turns Sunday into 0 and leaves the
    // other days as they are.
    firstColumn = first.dayOfWeek() % 7;
    days = first.daysInMonth();
}

int CalendarMonth::dayAt(int column, int row) const
{
    // Pixels past the last cell give column 7 or row 6. Without this check column 7 would count as
    // the first cell of the next row.
    if (column < 0 || column > 6 || row < 0 || row > 5) return 0;
    // If day 1 is a Saturday, firstColumn is 6: column 6 of row 0 gives 6 + 0 - 6 + 1 = 1, and
    // column 0 of row 1 gives 0 + 7 - 6 + 1 = 2. Column 0 of row 0 gives -5, which is an empty
    // cell.
    const int day = column + row * 7 - firstColumn + 1;
    return day >= 1 && day <= days ? day : 0;
}

bool Cale::GetDate(QDate &date, const QString &title, QWidget *anchor)
{
    // An invalid date opens the calendar on today, but the caller's date remains invalid unless a
    // day is chosen.
    Cale calendar(date.isValid() ? date : Clock::today(), anchor ? anchor->window() : nullptr);
    if (!title.isEmpty()) calendar.setWindowTitle(title);
    if (anchor) calendar.placeUnder(anchor);
    Modal::exec(calendar);
    if (!calendar.DayChosen) return false;
    date = calendar.PickerDate;
    return true;
}

Cale::Cale(const QDate &date, QWidget *parent) : QDialog(parent), PickerDate(date)
{
    setObjectName(QStringLiteral("Cale"));
    setWindowTitle(QStringLiteral("Calendário"));

    lblPrev = new QLabel(QStringLiteral("<<"), this);
    lblPrev->setObjectName(QStringLiteral("lblPrev"));
    lblMonth = new QLabel(this);
    lblMonth->setObjectName(QStringLiteral("lblMonth"));
    lblMonth->setAlignment(Qt::AlignCenter);
    lblNext = new QLabel(QStringLiteral(">>"), this);
    lblNext->setObjectName(QStringLiteral("lblNext"));
    for (QLabel *arrow : {lblPrev, lblNext}) {
        arrow->setCursor(Qt::PointingHandCursor);
        // Labels have no clicked signal, so eventFilter() handles their presses.
        arrow->installEventFilter(this);
    }

    picMonth = new QWidget(this);
    picMonth->setObjectName(QStringLiteral("picMonth"));
    picMonth->setFixedSize(197, 127);
    // A plain QWidget takes no focus by default, and without focus the calendar's keys would not
    // arrive.
    picMonth->setFocusPolicy(Qt::StrongFocus);
    // Qt fills the background before it delivers the paint event, which erases the previous month
    // and frame; paintMonth() draws only the numbers and the new frame.
    picMonth->setAutoFillBackground(true);
    picMonth->installEventFilter(this);
    // setFixedSize() has already resized the widget, so its width is known: (197 - 1) / 7 = 28 and
    // (127 - 1) / 6 = 21 pixels per cell.
    CellWidth = (picMonth->width() - 1) / 7;
    CellHeight = (picMonth->height() - 1) / 6;

    auto *title = new QHBoxLayout;
    title->addWidget(lblPrev);
    title->addWidget(lblMonth, 1);
    title->addWidget(lblNext);
    auto *weekdays = new QGridLayout;
    weekdays->setHorizontalSpacing(0);
    const char *initials[] = {"D", "S", "T", "Q", "Q", "S", "S"};
    const char *names[] = {"Label1", "Label2", "Label3", "Label2", "Label2", "Label2", "Label2"};
    for (int i = 0; i < 7; ++i) {
        auto *label = new QLabel(QLatin1String(initials[i]), this);
        label->setObjectName(QLatin1String(names[i]));
        label->setAlignment(Qt::AlignCenter);
        label->setFixedWidth(CellWidth);
        weekdays->addWidget(label, 0, i);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(title);
    layout->addLayout(weekdays);
    layout->addWidget(picMonth);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Comes after the widgets are built, because it writes to lblMonth and repaints picMonth.
    selectDay(PickerDate);
    picMonth->setFocus();
}

void Cale::selectDay(const QDate &date)
{
    // Date arithmetic that leaves the range of QDate gives an invalid date; ignoring it keeps the
    // current day, so PickerDate stays usable.
    if (!date.isValid()) return;
    PickerDate = date;
    lblMonth->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(PickerDate, QStringLiteral("MMMM yyyy")));
    picMonth->update();
}

int Cale::boldDay() const
{
    const QDate today = Clock::today();
    // 0 matches no day in paintMonth(), whose loop starts at 1, so nothing is printed in bold.
    return today.year() == PickerDate.year() && today.month() == PickerDate.month() ? today.day() : 0;
}

void Cale::placeUnder(QWidget *anchor)
{
    // The size has to be settled before the dialog is shown, since the position below depends on
    // its width: a field ending at x = 500 and a width of 210 put the left edge at 290.
    adjustSize();
    const QPoint corner = anchor->mapToGlobal(QPoint(anchor->width(), anchor->height()));
    move(corner.x() - frameGeometry().width(), corner.y());
}

bool Cale::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == picMonth) {
        switch (event->type()) {
        case QEvent::Paint:
            paintMonth();
            return true;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            pictureKey(key);
            // Keys stop here, including those pictureKey() ignores, so QDialog does not handle
            // Enter or Esc a second time.
            return true;
        }
        case QEvent::MouseButtonPress:
            picturePressed(static_cast<QMouseEvent *>(event)->position().toPoint());
            return true;
        case QEvent::MouseButtonDblClick:
            // The day under the pointer (already highlighted by the first press), or on
            // an empty cell the day that was highlighted.
            picturePressed(static_cast<QMouseEvent *>(event)->position().toPoint());
            choose();
            return true;
        default:
            return false;
        }
    }
    if ((watched == lblPrev || watched == lblNext) &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // Each press of a quick double click counts.
        selectDay(PickerDate.addMonths(watched == lblNext ? 1 : -1));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Cale::pictureKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: choose(); break;
    case Qt::Key_Escape: reject(); break;
    // addMonths() shortens a day the target month lacks: from the 31st it may land on the 30th,
    // and paging back does not restore the 31st.
    case Qt::Key_PageUp: selectDay(PickerDate.addMonths(-1)); break;
    case Qt::Key_PageDown: selectDay(PickerDate.addMonths(1)); break;
    case Qt::Key_Left: selectDay(PickerDate.addDays(-1)); break;
    case Qt::Key_Up: selectDay(PickerDate.addDays(-7)); break;
    case Qt::Key_Right: selectDay(PickerDate.addDays(1)); break;
    case Qt::Key_Down: selectDay(PickerDate.addDays(7)); break;
    default: break;
    }
}

void Cale::picturePressed(const QPoint &at)
{
    const CalendarMonth month(PickerDate);
    // With 28 by 21 pixel cells, a press at (60, 25) falls in column 2, row 1. If the month starts
    // on a Saturday, that is day 4.
    const int day = month.dayAt(at.x() / CellWidth, at.y() / CellHeight);
    if (day > 0) selectDay(QDate(PickerDate.year(), PickerDate.month(), day));
}

void Cale::choose()
{
    // GetDate() looks at this flag, not at the dialog's result; Esc and closing the window leave
    // it false.
    DayChosen = true;
    accept();
}

// Runs only from the Paint case of eventFilter(), because a QPainter may draw on a widget only
// during its paint event. Other code asks for a redraw with update().
void Cale::paintMonth()
{
    QPainter painter(picMonth);
    const CalendarMonth month(PickerDate);
    const int bold = boldDay();
    const QFont normal = picMonth->font();
    QFont heavy = normal;
    heavy.setBold(true);
    for (int day = 1; day <= month.days; ++day) {
        const int cell = month.cellOf(day);
        const QRect box((cell % 7) * CellWidth, (cell / 7) * CellHeight, CellWidth, CellHeight);
        painter.setFont(day == bold ? heavy : normal);
        painter.setPen(cell % 7 == 0 ? QColor(Qt::red) : QColor(Qt::black));
        painter.drawText(box, Qt::AlignCenter, QString::number(day));
    }
    // A sunken frame around the highlighted day.
    const int cell = month.cellOf(PickerDate.day());
    // One pixel smaller than the cell in each direction, so the frames of neighbouring cells would
    // not touch.
    const QRect box((cell % 7) * CellWidth, (cell / 7) * CellHeight, CellWidth - 1, CellHeight - 1);
    painter.setPen(picMonth->palette().color(QPalette::Dark));
    painter.drawLine(box.bottomLeft(), box.topLeft());
    painter.drawLine(box.topLeft(), box.topRight());
    painter.setPen(picMonth->palette().color(QPalette::Light));
    painter.drawLine(box.topRight(), box.bottomRight());
    painter.drawLine(box.bottomRight(), box.bottomLeft());
}
