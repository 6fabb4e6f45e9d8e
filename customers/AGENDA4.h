#pragma once
// "Agendamento Automático": writes a series of agenda entries on a weekday or on a
// day of the month, a chosen number of times, from a base date on.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class AGENDA4 : public QDialog {
    Q_OBJECT
public:
    explicit AGENDA4(QWidget *parent = nullptr);

    void confirmWeekday();
    void confirmMonthDay();
    void baseDateLeft();

    QLineEdit *a1;
    QComboBox *C1;
    QLineEdit *C2;
    QComboBox *C3, *C4, *C5;
    QPushButton *SSCommand8;
    QComboBox *D1;
    QLineEdit *D2;
    QComboBox *D3, *D4, *D5;
    QPushButton *Command1;
    QLineEdit *CC;
    QPushButton *Command2;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
