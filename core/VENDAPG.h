/*
 * Declares the payment-form dialog, whose private handlers move a PaymentForm between the public
 * boxes and the register.
 */
#pragma once
// The payment-form register, "Cadastro - Formas de pagamentos".

#include "core/MoneyEdit.h"
#include "core/PaymentForms.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class VENDAPG final : public QDialog {
    Q_OBJECT
public:
    explicit VENDAPG(QWidget *parent = nullptr);

    // The constructor creates these widgets and Qt's parent links own them, so none is deleted by
    // hand.
    QTabWidget *SSTab1;
    QComboBox *K1;
    QPushButton *Command17;
    MoneyEdit *K2;  // surcharge, percent
    MoneyEdit *K3;  // operator's discount, percent
    // Number of instalments, up to three digits, kept as text.
    QLineEdit *K4;
    // Days until the first instalment, with the same limit.
    QLineEdit *K5;
    QComboBox *K6;
    QComboBox *K7;
    QComboBox *K8;
    QTableWidget *Grid1;
    QPushButton *Command16;
    QPushButton *Command5;
    QPushButton *Command11;
    QPushButton *Command4;

private:
    void fillLists();
    void lookUp();
    void display(const PaymentForm &form);
    PaymentForm typed() const;
    void saveClicked();
    void newClicked();
    void deleteClicked();
    void gridDoubleClicked(int row);
};
