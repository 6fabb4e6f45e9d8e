#pragma once
// "Tabela de preço - Produtos": the product picker of the quote and order forms.
// The caller sets TP ("1" order form, "2" quote form) and shows it modally; a
// double-click puts the product's description, quantity 1 and code into the
// caller's item entry and moves the focus to its code.

#include "products/PickerWindow.h"

class QLineEdit;
class QPushButton;
class ResultGrid;

class TABELADEPRECO1 : public PickerWindow {
    Q_OBJECT
public:
    explicit TABELADEPRECO1(QWidget *parent = nullptr);

    QLineEdit *TP;  // hidden: the form that receives the choice
    QLineEdit *Text1, *Text2;
    QPushButton *Command1, *Command4, *Command2, *Command3;
    ResultGrid *Grid1;

private:
    void list(const QString &column, const QString &text);
    void productChosen();
};
