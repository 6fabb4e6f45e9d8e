#pragma once
// "Impressão Etiqueta": queues price and bar-code labels of products and prints
// the queue on label sheets, or sends three code-and-price pairs of the current
// product straight to the matrix printer.

#include "core/MoneyEdit.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class ETIQUE : public QDialog {
    Q_OBJECT
public:
    explicit ETIQUE(QWidget *parent = nullptr);

    QComboBox *E1;
    QLineEdit *E3;
    MoneyEdit *E22;
    QLineEdit *nn, *tt, *nome, *M1, *M2, *M3;
    QTableWidget *Grid1;
    QPushButton *Command6, *Command1, *SSCommand1, *SSCommand5;
    QPushButton *Command3, *Command5, *Command4, *Command8, *Command2;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build();
    void load();
    void addClicked();
    void clearClicked();
    void rowDoubleClicked(int row);
    void print(const QString &templateName, bool withMargins, bool bottomZero);
    void rawClicked();
    void productLeft();
};
