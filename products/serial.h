#pragma once
// "Controle de Serial": records the serial numbers delivered with the items of an
// order, and finds them again by serial number or customer.

#include "products/SoldSerials.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class ResultGrid;

class serial : public QWidget {
    Q_OBJECT
public:
    explicit serial(QWidget *parent = nullptr);

    // The save ("Grava"), new ("Novo") and close ("Volta") actions.
    void save();
    void clearOrder();

    QTabWidget *SSTab1;
    QLineEdit *A1, *A2, *K1;
    QComboBox *K2;
    QLabel *X1, *X2, *X3, *X4;
    QTableWidget *Grid1, *Grid2;
    ResultGrid *Grid3;
    QPushButton *Command5, *Command1, *Command2, *Command3, *Command4, *Command21, *Command20, *Command17;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadOrder();
    void chooseItem(int row);
    void addSerial();
    void showEntries(const Listing &entries);
    void deleteEntry(int row);
};
