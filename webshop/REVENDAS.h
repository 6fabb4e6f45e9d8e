#pragma once
// "Cadastro -> Revendas": the shop's resellers with their contacts and their
// password for the web shop (kept sealed; the box shows it masked).

#include "webshop/Resellers.h"

#include <QDialog>
#include <QMap>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class REVENDAS : public QDialog {
    Q_OBJECT
public:
    explicit REVENDAS(QWidget *parent = nullptr);
    QLineEdit *A1;  // code
    QComboBox *a2;  // name
    QMap<QString, QLineEdit *> fields;  // a3 .. a24 by column
    QPlainTextEdit *A34;
    QLineEdit *A31, *A32, *A33;
    QTableWidget *Grid1, *Grid2;
    QTabWidget *tabs;
    QPushButton *Command16, *Command3, *Command2, *Command7, *Command1, *Command17;
    QPushButton *Command9, *Command10, *Command11, *Command12;

    void BUSCA();
    void loadByName();
    void A1_LostFocus();
    void A8_LostFocus();
    void Command16_Click();  // save
    void Command3_Click();   // new
    void Command2_Click();   // delete
    void Command1_Click();   // add a contact
    void Grid1_DblClick(int row);
    void Grid2_DblClick(int row);
    void navigate(int step);  // -2 first, -1 previous, +1 next, +2 last

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillList();
    void show(const Resellers::Record &r);
    void loadContacts();
};
