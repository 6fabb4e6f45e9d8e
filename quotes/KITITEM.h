#pragma once
// "Kit - Grupo": the product picker of the computer quote. Opened from a slot it
// lists the products of the slot's category at cost; opened without a slot it lists
// by sub-group or every product at its sale price. A double-click appends the
// product as a line of the quote and closes the picker.

#include "quotes/ComputerQuoteSettings.h"

#include <QDialog>

class KITORCA;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class KITITEM final : public QDialog {
    Q_OBJECT
public:
    explicit KITITEM(KITORCA *quote, QWidget *parent = nullptr);

    // Fills the list with the products of the slot's category.
    void showSlot(const QString &slot, const QString &category);
    void listBySubGroup();
    void listAtSalePrices();
    void pick(int row);

    QLabel *A1, *A2, *nnr;
    QComboBox *E29;
    QCheckBox *Check1;
    QLineEdit *Text1, *Text2;
    QTableWidget *Grid2;
    QPushButton *Command1, *Command2, *Close;

private:
    void show(const QList<ComponentSlots::Offer> &offers, bool withStock, bool salePrices);
    KITORCA *m_quote;
};
