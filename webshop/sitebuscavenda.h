#pragma once
// "Consulta vendas pelo site": fetches the web sales file, lists the sales of a
// period and turns the double-clicked sale into a draft order.

#include "webshop/WebSales.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class sitebuscavenda : public QDialog {
    Q_OBJECT
public:
    explicit sitebuscavenda(QWidget *parent = nullptr);
    QComboBox *Combo1;
    QLineEdit *site, *k1, *k2;
    QLabel *T1;
    QTableWidget *Grid1;
    QPushButton *Command6, *Command1, *Command2, *Command3;

    void Command6_Click();
    void Command1_Click();
    void Grid1_DblClick(int row);

private:
    QList<WebSales::Sale> m_sales;  // the sales listed, row by row
};
