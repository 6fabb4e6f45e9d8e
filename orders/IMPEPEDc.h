#pragma once
// The consignment print dialog: stages the consignment shown on the consignment
// form, with its clause lines and the shop's header, and previews it.
#include "core/MoneyEdit.h"

#include <QDialog>

class CONSI;
class QLineEdit;
class QPushButton;
class QRadioButton;

class IMPEPEDc : public QDialog {
    Q_OBJECT
public:
    explicit IMPEPEDc(CONSI *opener = nullptr, QWidget *parent = nullptr);

    // Prints the opener's consignment when it is saved.
    void imprime();

    // The totals copied from the form, the title, and the shop's hidden header boxes.
    QLineEdit *A3, *TT;
    MoneyEdit *A39, *A42, *A44, *A45;
    QLineEdit *Text1, *A4, *A23, *A6, *A9, *A10, *A11, *A12, *A13, *A14, *A15, *IE;
    QRadioButton *A1, *a2;
    QPushButton *SSCommand2, *SSCommand3, *SSCommand4;

private:
    CONSI *m_opener;
};
