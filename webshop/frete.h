#pragma once
// "Cadastro de Frete": the web shop's freight bands per state and weight.

#include "core/MoneyEdit.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class frete : public QDialog {
    Q_OBJECT
public:
    explicit frete(QWidget *parent = nullptr);
    QComboBox *C1, *C2;
    MoneyEdit *C3, *C4;  // weights, three decimals
    MoneyEdit *C5, *C6;  // prices
    QLabel *cd;
    QTableWidget *Grid1;
    QPushButton *Command16, *Command4, *Command1, *Command3;

    // Lists the bands; `state` empty lists them all.
    void listBands(const QString &state = {});
    void C1_LostFocus();
    void Grid1_DblClick(int row);
    void Command16_Click();
    void Command4_Click();
    void Command1_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
