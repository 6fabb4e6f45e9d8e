#pragma once
// "Cadastro de Contrato": the shop's service contracts. One contract at a time:
// its header (customer, number, period, monthly value and due day) and the
// covered items, kept in the grid until "Grava" rewrites every row of the number.

#include "core/MoneyEdit.h"
#include "customers/Contracts.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class contr : public QWidget {
    Q_OBJECT
public:
    explicit contr(QWidget *parent = nullptr);

    // The contract search hands back the chosen number: it goes into C2 with the
    // focus, and the contract loads when the focus leaves C2.
    void showContractNumber(const QString &number);

    QPushButton *Command16, *Command3, *Command2, *Command23, *Command7;
    QLineEdit *NR;
    QComboBox *C2, *C1;
    QLineEdit *C3, *C4, *C5, *C7;
    MoneyEdit *C6;  // the monthly value
    QList<QLabel *> L;        // L1..L18, the item captions
    QList<QLineEdit *> items; // the item boxes G1..G15, C9, G16, G17 in that order
    QLineEdit *G1, *G2, *G3, *G4, *G5, *G6, *G7, *G8, *G9, *G10, *G11, *G12, *G13, *G14, *G15, *C9, *G16, *G17;
    QPushButton *Command1;
    QTableWidget *Grid1;
    QPushButton *Command4;

    void saveClicked();
    void newClicked();
    void deleteClicked();
    void searchClicked();
    void addLineClicked();
    void configureClicked();
    // Takes the grid line back into the item boxes.
    void takeLineBack(int row);
    // Loads the contract whose number C2 holds.
    void loadContract();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void clearGrid();
    void stepCounter(int by);
    void showItems(const QList<Contracts::Item> &lines);
    // The header the boxes hold; ValueError for a date that is no date.
    Contracts::Header header() const;
    QList<Contracts::Item> gridItems() const;
    void left(QObject *box);
};
