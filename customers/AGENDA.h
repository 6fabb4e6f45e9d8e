#pragma once
// "Agenda": the shop's appointment book. Shows the user's entries of today and of
// the next thirty days, adds, changes and deletes entries, browses any day or the
// whole book, keeps the three option lists, and opens the holidays, the automatic
// scheduling and the agenda search.

#include <QDate>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class ResultGrid;
struct AgendaEntry;
struct AgendaQuery;
enum class AgendaList;
namespace AgendaBook {
enum class Step;
}

class AGENDA : public QWidget {
    Q_OBJECT
public:
    AGENDA();

    // Clears the form for a new entry (also run after a save and a delete).
    void limpa();
    // Refills the three grids of the coming days.
    void tigri();

    // What the user does.
    void save();
    void remove();
    void dateLeft();      // the date box loses the focus
    void customerLeft();  // the customer box loses the focus
    void showToday();     // "> VER HOJE"
    void showAll();       // "> VER TODOS"
    void loadFromGrid(int row);
    void editOptions(AgendaList list);
    void fillCustomers();
    void pickDate();

    // The customer and telephone on screen (the automatic scheduling writes them).
    QString customerName() const;
    QString telephone() const;

    QComboBox *A4, *A6, *A2, *A3, *A5;
    QLineEdit *A1, *A7;
    QPlainTextEdit *ob;
    QPushButton *Command5, *Command8, *Command9, *Command4, *Command6;
    ResultGrid *Grid1;  // the entries of a day, or every entry: a screen of rows at a time
    QTableWidget *Grid2, *Grid3, *Grid4;
    QPushButton *Command10, *Command7;
    QPushButton *Command11, *Command13, *Command14, *Command12;
    QLabel *NR;
    QPushButton *Command19, *Command18, *Command23, *Command27, *Command31, *Command17, *Command15;
    // The key of the entry on screen (empty for a new one) and the opening day.
    QLabel *CODIGO, *data;
    // Writes the time into the hidden label HH every 500 ms.
    QTimer *Timer1;
    QLabel *HH;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Lists the entries of the query in Grid1, striped or not.
    void showEntries(const AgendaQuery &query, bool striped);
    void showEntry(const AgendaEntry &entry);
    // Shows the message and focuses the box when the event or the position is empty.
    bool hasEventAndPosition();
    void navigate(AgendaBook::Step step);
    QDate openingDay() const;
    QString user() const;
};
