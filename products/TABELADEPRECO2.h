#pragma once
// "Tabela de preço - Serviços": the service picker of the quote and order forms.
// The caller sets TP ("1" order form, "2" quote form) and shows it modally; a
// double-click puts the service's description, quantity 1, code and price into
// the caller's item entry and moves the focus to its price.

#include "products/PickerWindow.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

class TABELADEPRECO2 : public PickerWindow {
    Q_OBJECT
public:
    explicit TABELADEPRECO2(QWidget *parent = nullptr);

    QLineEdit *TP;  // hidden: the form that receives the choice
    QLineEdit *Text1;
    QPushButton *Command1, *Command2, *Command3;
    QTableWidget *Grid1;

private:
    void list(const QString &text);
    void serviceChosen();
};
