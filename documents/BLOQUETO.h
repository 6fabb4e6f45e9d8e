#pragma once
// The boleto form "Boleto" (the variable fields of one boleto printed as raw text
// onto a pre-printed bank form) and its defaults form "Bloqueto".

#include "core/MoneyEdit.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
struct BoletoFields;

class BLOQUETO final : public QDialog {
    Q_OBJECT
public:
    explicit BLOQUETO(QWidget *parent = nullptr);

    // The boleto as typed on the form.
    BoletoFields fields() const;

    QLineEdit *A7, *A9, *Text1, *Text2, *A8, *A6, *Text4, *Text3;
    MoneyEdit *A10;
    QLineEdit *A11, *A12, *A13, *A14, *A15;
    QComboBox *A1;
    QLineEdit *A2, *A16, *A4, *A5, *A3, *Text5, *Text6;
    QPushButton *Command1, *Command3, *Command2, *Command4;

private:
    void fillPayer();
    void printClicked();
};

class Blo final : public QDialog {
    Q_OBJECT
public:
    explicit Blo(QWidget *parent = nullptr);

    QLineEdit *A11, *A12, *A13, *A14, *A15, *Text4, *Text5, *Text6;
    QPushButton *DHGFHGF, *DSF;

private:
    void saveClicked();
};
