#pragma once
// "Cadastro - Transportadoras": the carrier registry form, built like the
// supplier registry: one carrier at a time, an empty code box means a new one.

#include "products/PartyForm.h"

class TRANS : public PartyForm {
    Q_OBJECT
public:
    explicit TRANS(QWidget *parent = nullptr);

    QComboBox *&A2 = nameBox;
    QPushButton *&Command1 = phone1Find;
    QPushButton *&Command4 = phone2Find;
    QPushButton *&Command5 = documentFind;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
