#pragma once
// "Busca - Cadastro": lists customers by type or region, salesperson,
// classification, profession, all of them, or by return date, and shows the one
// double-clicked in the customer form.

#include "customers/CustomerSearch.h"

#include <QDialog>

class Cadastro;
class QComboBox;
class QLineEdit;
class QPushButton;
class ResultGrid;

class BUSCADA : public QDialog {
    Q_OBJECT
public:
    explicit BUSCADA(Cadastro *target, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void kindEntered();
    void kindLeft();
    void valueLeft();
    void returnDateClicked();
    void customerChosen(int row);
    void list(const Listing &customers);

    Cadastro *m_target;
    QComboBox *A26, *A18;
    QPushButton *Command17, *Command1, *Command2, *SSCommand8;
    QLineEdit *A3, *NN, *ws;
    ResultGrid *Grid1;
};
