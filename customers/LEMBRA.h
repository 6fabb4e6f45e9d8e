#pragma once
// "Lembretes": dated notes shared by every user. After a save the date moves thirty
// days on, so the same note can be stored again a month later.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class LEMBRA : public QWidget {
    Q_OBJECT
public:
    LEMBRA();

    void save();
    void newReminder();
    void remove();
    void showDay();
    void loadRow(int row);
    void pickDate();

    QLineEdit *A4;
    QPushButton *Command1, *Command2;
    QPlainTextEdit *A13;
    QLabel *CD;
    QTableWidget *Grid1;
    QPushButton *Command20, *Command19, *Command18, *Command16;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showList(bool oneDay);
};
