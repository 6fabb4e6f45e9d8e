#pragma once
// "Etiquetas p/ mês de nascimento": address labels of the customers born in a month.

#include <QDialog>

class QLineEdit;
class QPushButton;

class NAS : public QDialog {
    Q_OBJECT
public:
    explicit NAS(QWidget *parent = nullptr);

    QLineEdit *MES;
    QPushButton *Imprime;
    QPushButton *Seleciona;
    QPushButton *Volta;

private:
    void printClicked();
};
