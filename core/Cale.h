#pragma once
// The calendar picker "Calendário": a small modal month calendar that opens under
// a date field. Keys: Enter chooses, Esc closes, arrows move by a day or a week,
// Page Up/Down by a month; a click selects a day, a double click chooses it;
// "<<" and ">>" move a month.

#include <QDate>
#include <QDialog>
#include <QList>

class QLabel;

// The days of one month in 7 columns (Sunday first) and 6 rows.
struct CalendarMonth {
    explicit CalendarMonth(const QDate &date);
    int firstColumn = 0;  // the column of day 1; 0 is Sunday
    int days = 0;
    // The cell of a day, counted from the top left.
    int cellOf(int day) const { return firstColumn + day - 1; }
    // The day in the cell; 0 for an empty cell.
    int dayAt(int column, int row) const;
    int rowsUsed() const { return (cellOf(days) / 7) + 1; }
};

class Cale final : public QDialog {
    Q_OBJECT
public:
    // Shows the calendar at `date`; true when the user chose a day, which is then
    // written into `date`. A false answer leaves `date` as it was. `anchor`, when
    // given, is the field the calendar opens under (right edges aligned).
    static bool GetDate(QDate &date, const QString &title = {}, QWidget *anchor = nullptr);

    explicit Cale(const QDate &date, QWidget *parent = nullptr);

    QDate pickerDate() const { return PickerDate; }
    bool dayChosen() const { return DayChosen; }
    // Moves the highlight (and the month on display) to `date`.
    void selectDay(const QDate &date);
    // The day printed in bold (today) in the month on display; 0 when today is elsewhere.
    int boldDay() const;
    // Opens under the field.
    void placeUnder(QWidget *anchor);

    QLabel *lblPrev;
    QLabel *lblMonth;
    QLabel *lblNext;
    QWidget *picMonth;
    int CellWidth = 0;
    int CellHeight = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paintMonth();
    void pictureKey(int key);
    void picturePressed(const QPoint &at);
    void choose();

    QDate PickerDate;
    bool DayChosen = false;
};
