#pragma once
// "Pesquisa - Produtos": the product search of the service-order closing form. A
// double-click puts the product's code, description and price of table 1 into
// the closing form's part fields and moves the focus to the quantity.

#include "products/PickerWindow.h"

class QComboBox;
class QPushButton;
class ResultGrid;

class ospes : public PickerWindow {
    Q_OBJECT
public:
    explicit ospes(QWidget *parent = nullptr);

    QComboBox *Combo1;
    QPushButton *Command3, *Command1;
    ResultGrid *Grid1;

private:
    void search();
    void productChosen();
};
