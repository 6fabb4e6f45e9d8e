#pragma once
// The cash reports "Caixa - Relatórios": the cash book of a period in five
// variants, with the balance of the book at the period's end.

#include "core/MoneyEdit.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class Impecx final : public QDialog {
    Q_OBJECT
public:
    explicit Impecx(QWidget *parent = nullptr);

    QLineEdit *A2;
    QLineEdit *A3;
    QComboBox *Combo1;
    QLineEdit *TT;
    MoneyEdit *A9;
    QPushButton *SSCommand7;
    QPushButton *SSCommand1;
    QPushButton *SSCommand5;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void activated();
    void endLeft();
    void printClicked();
};
