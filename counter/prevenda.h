#pragma once
// The pre-sale form: a seller puts together a provisional sale on the shop floor
// (price table, seller, customer, payment form, priced items with discounts) and
// stores it under a pre-sale number for the counter to close later.

#include "core/MoneyEdit.h"
#include "counter/PreSales.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class prevenda : public QWidget {
    Q_OBJECT
public:
    explicit prevenda(QWidget *parent = nullptr);

    QComboBox *T1, *T2, *T3, *T4;
    QLineEdit *A1, *cd;
    MoneyEdit *A3, *A4;  // quantity, discount percentage
    QLabel *A2, *A5, *A6, *TT, *DM;
    QTableWidget *Grid1;
    QPushButton *Command1, *Command13, *Command14, *Grava, *Novo, *Apaga;

    bool handleKey(int key);
    void addItem();
    void save();
    void newPreSale();
    // The product picker's hand-back: the code goes into A1 and is looked up at
    // once, as if the seller had typed it and moved on.
    void pickProduct(const QString &code);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void leaveCode();
    void leaveQuantity();
    void leaveDiscount();
    bool refuseBlockedCustomer();
    void removeItem(int row);
    void remove();
    void clearEntry();
    void startOver();
    void showPrice(Money unitPrice, Money subtotal);
    void showTotal(Money total);

    // What the labels show, as values: the pending item's price and subtotal, the
    // pre-sale total, the maximum discount of the product last looked up, and
    // the item lines in the order of Grid1's rows.
    Money m_unitPrice, m_subtotal, m_total;
    std::optional<double> m_maxDiscount;
    QList<PreSaleItem> m_items;
};
