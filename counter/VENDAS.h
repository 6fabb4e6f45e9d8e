#pragma once
// The counter-sale screen: one sale at a time, its items on the first tab, its
// closing on the second, the open pre-sales on the third. The arithmetic and the
// storing live in CounterSales; this window reads its fields into a CounterSale
// and shows the result.

#include "core/MoneyEdit.h"
#include "counter/CounterSale.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTimer;

class VENDAS : public QWidget {
    Q_OBJECT
public:
    explicit VENDAS(QWidget *parent = nullptr);

    // Reloads the stored sale whose number is in NN.
    void BUSCA();
    // Saves the sale on screen as a cash sale paid in full.
    void fecharapido();
    // Writes the ECF pre-sale file of the sale on screen.
    void cupomfiscal();
    void IMPRIME() {}
    void INCLUI() {}

    // The form-level keys (F1..F12, Esc); true when the key was one of them.
    bool handleKey(int key);

    // Hand-offs of the pickers: the product lookup writes the code (and, with
    // `moveOn`, leaves the code box at once); the service picker writes the whole
    // pending item, and `addNow` adds it at once.
    void pickProduct(const QString &code, bool moveOn);
    void pickService(const QString &code, const QString &description, Money price, const QString &quantity,
                     bool addNow);

    // The sale as the screen holds it (what the printing and the ECF export read).
    CounterSale saleOnScreen() const;
    // The company lines for the printing: name, phone, address, city and state.
    QString P1, P2, P3, P4;

    QTabWidget *SSTab1;
    // Item entry.
    QLineEdit *C1, *C2, *s1, *A1;
    MoneyEdit *A3, *t1;
    QTableWidget *Grid1;
    QLabel *IMG1, *EE, *E24, *DR;
    QPushButton *Command3, *Command15, *Command5;
    // Closing.
    QComboBox *R1, *K1, *K7, *k12, *Combo3;
    QLineEdit *R2, *D1, *K10, *K11, *NN;
    MoneyEdit *K2, *K3, *K4, *K5, *K6, *K8, *K9;
    QLabel *HH, *Label10;
    QRadioButton *Option1, *Option2;
    QTableWidget *Grid3;
    QPushButton *Command14, *Command17, *Command6, *Command9, *Command10, *Command11, *Command12, *Command13,
        *Command1, *SSCommand5, *SSCommand7, *Command8, *Command7, *Command2;
    // Pre-sales.
    QLineEdit *Text1;
    QPushButton *Command16, *Command4;
    QTableWidget *Grid10;
    QTimer *Timer1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void newSale();
    void showSale(const CounterSale &sale);
    void showItems(const QList<SaleItem> &items);
    void addLine(const SaleItem &item, const QString &typedQuantity);
    void showPlan(const QList<SaleInstalment> &plan);
    QList<SaleInstalment> planOnScreen() const;
    bool typedCellsReadable();
    void totalsChanged();
    void leaveCode();
    void leaveSerial();
    void leaveQuantity();
    void leavePrice();
    void removeLine(int row);
    void leaveCustomer();
    void leavePaymentForm();
    void leaveDiscount();
    void leaveSurcharge();
    void leavePaid();
    void leaveFirstDue();
    void leaveDate();
    void loadCustomers();
    void editTenders();
    void buildPlan();
    void save();
    void goTo(const QString &number);
    void first();
    void previous();
    void next();
    void last();
    void searchNumber();
    void reverse();
    void listPreSales();
    void loadPreSale();
    void showPhoto(const QString &file);

    // The item lines as values, in the order of Grid1's rows.
    QList<SaleItem> m_items;
    // The dollar rate DR shows, rounded to cents as it is shown.
    Money m_dollarRate;
    // The held values of the item found and of the payment form read.
    QString XX, XX1, XX2, T2;
    QString DD, DD1, DD2, PGDD2, x2;
    QString loadedPreSale;  // the pre-sale loaded into the sale on screen
};
