#pragma once
// "Cadastro de Categorias": the web shop's categories and sub-categories, each
// row with its publish flag.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class catego : public QDialog {
    Q_OBJECT
public:
    explicit catego(QWidget *parent = nullptr);
    QLineEdit *A1, *A2;
    QPushButton *Command10, *Command1, *Command2, *Command3;
    QComboBox *S1;
    QTableWidget *Grid1, *Grid2;
    QLabel *nome;

    void listCategories();
    void listSubcategories();
    void Command10_Click();
    void Grid1_DblClick(int row);
    void Command1_Click();
    void Grid2_DblClick(int row);
    void Command2_Click();
    void A1_GotFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
