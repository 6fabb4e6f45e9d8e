#pragma once
// The product lookup of the counter sale: finds a product by part of its
// description, group or brand, shows its three prices and stock, and hands its
// code back to the sale's code box.

#include "products/PriceLists.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QTableWidget;
class ResultGrid;

class VENDAPES : public QDialog {
    Q_OBJECT
public:
    explicit VENDAPES(QWidget *parent = nullptr);

    QComboBox *Combo1, *E26, *E7;
    ResultGrid *Grid1;
    QPushButton *Command2, *Command3, *Command4, *Command5, *Command1;

    // Hands the code of the row back; `moveOn` runs the sale's look-up at once.
    void choose(int row, bool moveOn);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void list(int by, const QString &text);
};

// The service picker of the counter sale: a service goes into the sale's item
// entry with the quantity typed here.
class VENDAPESERVICO : public QDialog {
    Q_OBJECT
public:
    explicit VENDAPESERVICO(QWidget *parent = nullptr);

    QComboBox *Combo1;
    QPushButton *Command3, *Command1;
    class QLineEdit *C2;
    QTableWidget *DBGrid2;

    // Hands the service of the row to the sale; `addNow` adds the line at once.
    void choose(int row, bool addNow);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void search();
    void listServices(const QList<PriceLists::Service> &services);

    QList<PriceLists::Service> m_services;  // the services listed, in the grid's order
};
