#pragma once
// The cartridge board "Cartuchos": the cartridge products with their open
// empties, the status of each cartridge from intake to test (an approved one adds
// a unit to stock), the period list and its report, and the payment of tested
// cartridges with its receipt.

#include "core/MoneyEdit.h"
#include "service/Cartridges.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

class cartu final : public QDialog {
    Q_OBJECT
public:
    explicit cartu(QWidget *parent = nullptr);

    QTabWidget *SSTab1;
    QTableWidget *Grid1;
    QLineEdit *C6;
    QPushButton *Command12, *Command14, *Command15;
    QComboBox *A3;
    MoneyEdit *A4;
    QPushButton *Command1, *Command8;

    QTableWidget *Grid2;
    QLabel *NNR;
    QComboBox *Combo1, *nr, *T1;
    QPushButton *Command13;
    QLineEdit *T2;
    QComboBox *T3;
    QPushButton *Command2, *Command11;
    QComboBox *T4;
    QLineEdit *D1, *D2;
    QPushButton *Command4, *Command3;
    QTableWidget *Grid3;
    QLabel *N, *T;
    QPushButton *Command5;

    QComboBox *B1, *B2;
    MoneyEdit *B3;
    QPushButton *Command6;
    QTableWidget *Grid5;
    QLabel *TTL;
    QComboBox *Combo2;
    QPushButton *Command7, *Command10;
    QLineEdit *Text1;

private:
    void loadProducts();
    void listIdentifications();
    void searchIdentification();
    void addManualClicked();
    void grid1DoubleClicked(int row);
    void sortChosen(const QString &order);
    void listOpen(Cartridges::Order order);
    void numberLeft();
    void saveStatusClicked();
    void deleteClicked();
    void refreshLists();
    void listPeriod(bool ofStatus);
    void reportClicked();
    void editStatusOptions();
    void fillStatusOptions();
    void paymentNumberLeft();
    void addPaymentClicked();
    void newPaymentClicked();
    void confirmPaymentClicked();

    // The lines of Grid5, row by row, and their total shown in TTL.
    QList<Cartridges::PaymentLine> m_payment;
    Money m_paymentTotal;
};
