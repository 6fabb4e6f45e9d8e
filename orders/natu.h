#pragma once
// "Cadastro de Natureza da Operação": the natures of operation of the fiscal notes,
// each under its CFOP code with its text and ICMS rate.

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

class natu : public QWidget {
    Q_OBJECT
public:
    explicit natu(QWidget *parent = nullptr);

    void insertClicked();
    void changeClicked();
    void deleteClicked();

    QComboBox *A1, *NOME;
    QLineEdit *IC;
    QPushButton *SSCommand1, *SSCommand4, *SSCommand5, *SSCommand8;

private:
    // Leaving A1 with a stored code shows its nature and ICMS rate.
    void codeLeft();
    // Refills both lists and empties the fields, the focus on A1.
    void reload();
    void fillLists();
};
