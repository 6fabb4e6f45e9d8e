#pragma once
// The settled-bill view "Contas" (title "Baixa"): shows one settled bill and
// reverses its settlement, opening the bill again for the amount paid.

#include "ledgers/LedgerWidgets.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class BX final : public QDialog {
    Q_OBJECT
public:
    explicit BX(QWidget *parent = nullptr);

    void setControlNumber(const QString &code);
    void showBill();

    QLineEdit *nn;
    QComboBox *D1;
    QLineEdit *D2;
    QLineEdit *D4;
    QLineEdit *D3;
    QLineEdit *PG;
    QComboBox *D7;
    MoneyEdit *D5;
    QComboBox *D6;
    MoneyEdit *VP;
    QComboBox *D8;
    QLineEdit *DVP;
    QComboBox *D9;
    QLineEdit *OB;
    QLineEdit *G1;
    MoneyEdit *G2;
    MoneyEdit *G3;
    QPushButton *SSCommand4;
    QPushButton *SSCommand5;

protected:
    void showEvent(QShowEvent *event) override;

private:
    BillBoxes boxes() const { return {D1, D2, D3, D4, D5, D6, D7, D8}; }
    void paidLeft();
    void interestRateLeft();
    void reverseClicked();
    void backClicked();
};
