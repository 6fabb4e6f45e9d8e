#pragma once
// "Avisos do dia": six counts of what falls due today or needs action, taken once
// when the window opens.

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;

class veraviso : public QWidget {
    Q_OBJECT
public:
    veraviso();

    QLineEdit *Text1;
    QTableWidget *Grid1;
    QPushButton *Command1;
};
