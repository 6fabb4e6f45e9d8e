#pragma once
// "Reajuste / Desconto de Estoque": raises or lowers the sale price or the cost
// of every product of one brand or one group by a percentage; also deletes every
// product (and then ends the program).

#include "core/MoneyEdit.h"

#include <QDialog>

class QComboBox;
class QPushButton;

class reajuste : public QDialog {
    Q_OBJECT
public:
    explicit reajuste(QWidget *parent = nullptr);

    QComboBox *E7, *E26;                  // brand, group
    MoneyEdit *E15, *E30, *E20, *E31;     // brand +%, brand -%, group +%, group -%
    QPushButton *Command1, *Command4;     // brand: sale price, cost
    QPushButton *Command3, *Command5;     // group: sale price, cost
    QPushButton *Command6, *Command2;     // delete every product, back

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void salePrice(const QString &scopeColumn, QComboBox *scope, MoneyEdit *increase, MoneyEdit *decrease);
    void cost(const QString &scopeColumn, QComboBox *scope, MoneyEdit *increase, MoneyEdit *decrease);
    void deleteAllClicked();
};
