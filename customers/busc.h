#pragma once
// "Busca Contratos": the contracts one line each, narrowed to a customer or to the
// contract that covers a serial number; a double click hands the contract to the
// contract form, "&Gera" bills the listed contracts for the base month.

#include "core/MoneyEdit.h"
#include "customers/Contracts.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class busc : public QWidget {
    Q_OBJECT
public:
    explicit busc(QWidget *parent = nullptr);

    QComboBox *C1;
    QLineEdit *C9;
    QTableWidget *Grid1;
    QLineEdit *TL1;
    MoneyEdit *TL2;  // the sum of the listed monthly values
    QComboBox *MES;
    QPushButton *SSCommand6, *SSCommand8;
    QLineEdit *cd;

    // Lists every contract.
    void listAll();
    void billClicked();
    // Hands the contract of the grid line to the contract form and closes.
    void chooseLine(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showListing(const Contracts::Listing &listing);
    void left(QObject *box);

    Contracts::Listing m_listing;  // what the grid shows, the contracts "&Gera" bills
};
