#pragma once
// The cash book "Caixa": manual credits and debits, the day's movement with its
// totals and balances, every line or the lines of one date, picking and deleting
// a line, and the opening, closing, search and reports of the cash.

#include "core/MoneyEdit.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ResultGrid;
struct CashView;

class CAIXA final : public QDialog {
    Q_OBJECT
public:
    explicit CAIXA(QWidget *parent = nullptr);

    // Rebuilds the view of today with its totals and the general balance.
    void carrega();

    QLineEdit *A1;
    QComboBox *A2;
    QLineEdit *A3;
    QComboBox *A4;
    MoneyEdit *A5;
    QComboBox *A6;
    QComboBox *Combo1;
    QLabel *NOME;
    QLineEdit *NN;
    ResultGrid *Grid1;
    QLabel *A7;
    QLabel *A8;
    QLabel *A9;
    QLabel *AX;
    QLineEdit *DT;
    QPushButton *Command16;
    QPushButton *Command23;
    QPushButton *Command5;
    QPushButton *Command11;
    QPushButton *Command7;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command6;
    QPushButton *Command4;
    QPushButton *Command3;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void show(const CashView &view);
    void saveClicked();
    void deleteClicked();
    void byDateClicked();
    void allClicked();
    void gridDoubleClicked(int row);
    void openingClicked();
    void closingClicked();
    void dayPrintClicked();

    Money m_shownBalance;  // SALDO DO CAIXA (A9) of the lines listed
};
