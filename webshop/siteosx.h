#pragma once
// "Consulta Ordens de Serviços abertas pelo site": fetches the site's service
// requests, lists them and opens a service order filled from the one chosen.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class siteosx : public QDialog {
    Q_OBJECT
public:
    explicit siteosx(QWidget *parent = nullptr);
    QComboBox *Combo1;
    QLineEdit *site, *Text1;
    QTableWidget *Grid1;
    QPushButton *Command6, *Command1, *Command3;
    void Command6_Click();
    void Command1_Click();
    void Grid1_DblClick(int row);
};

// "Gerenciamento do Site E-commerce": the menu of the site windows.
class sitesx : public QDialog {
    Q_OBJECT
public:
    explicit sitesx(QWidget *parent = nullptr);
    QPushButton *Command3, *Command1, *Command6, *Command2, *Command11, *Command7, *Command4, *Command8, *Command5;
    QLineEdit *site, *ID;
    void Command2_Click();
    void Command5_Click();
};
