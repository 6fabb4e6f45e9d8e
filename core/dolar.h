#pragma once
// "Cotação": the dollar rate. A confirmed rate ends the program, so that the next
// start works with it.

#include "core/MoneyEdit.h"

#include <QDialog>

class QPushButton;

class dolar final : public QDialog {
    Q_OBJECT
public:
    explicit dolar(QWidget *parent = nullptr);

    MoneyEdit *A1;
    QPushButton *Command1;
    QPushButton *Command2;

private:
    void confirmClicked();
};
