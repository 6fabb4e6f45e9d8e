#pragma once
// "Atualiza Ordem de Serviço": lists the service orders marked for the site and
// writes them into the exchange file.

#include <QDialog>

class QPushButton;
class QTableWidget;

class siteos : public QDialog {
    Q_OBJECT
public:
    explicit siteos(QWidget *parent = nullptr);
    QTableWidget *Grid1;
    QPushButton *Command1, *Command2, *Command3;
    void Command1_Click();
    void Command2_Click();
};
