#pragma once
// "Busca por Plano de Contas": per cost centre of one main group, the total of the
// bills of one kind due in a period, and its print.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class PLA final : public QDialog {
    Q_OBJECT
public:
    explicit PLA(QWidget *parent = nullptr);

    // What leaving the main group does.
    void compute();

    QComboBox *D6, *A1;
    QLineEdit *A2, *A3, *NOME;
    QTableWidget *Grid1;
    QLabel *TL;
    QPushButton *Command1, *SSCommand2;

private:
    void printClicked();
};
