#pragma once
// "Fluxo de Caixa": the cash-flow projection of a period of at most 60 days,
// and the wipe of every cash line, bill and bank line after two confirmations.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class fluxo final : public QWidget {
    Q_OBJECT
public:
    explicit fluxo(QWidget *parent = nullptr);

    QLineEdit *A2, *A3;
    QTableWidget *Grid1;
    QLabel *T1, *T2, *T3, *RR, *PP, *CC, *BB;
    QPushButton *Command1, *Command17, *Command4, *Command3, *Command2, *Command5, *Command6;

private:
    void searchClicked();
    void wipeClicked();
};
