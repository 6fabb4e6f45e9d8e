#pragma once
// The duplicata form "Duplicata" (one trade bill drawn on a customer: stored by
// its number, loaded, deleted and printed) and its search "Busca Duplicatas".
// The order form hands it the order's total and customer through DuplicataFill.

#include "core/MoneyEdit.h"
#include "orders/DuplicataHandOff.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class DUPLI final : public QDialog, public DuplicataFill {
    Q_OBJECT
public:
    explicit DUPLI(QWidget *parent = nullptr);

    // A4 := the order total, A9 := the customer; the words and the drawee block
    // follow when the user passes through those boxes.
    void fillDuplicata(const DuplicataData &data) override;

    // Loads the stored duplicata whose number is in A1 (the small button beside it).
    void load();
    // Clears the form for a new duplicata under the next number.
    void novo();

    QLineEdit *A1;
    MoneyEdit *A2;
    QLineEdit *A3;
    MoneyEdit *A4;
    QLineEdit *A5, *A6, *A7, *A8;
    QComboBox *A9;
    QLineEdit *A10, *A11, *A12, *A13, *A14, *A15, *A16, *A17;
    QLineEdit *R15, *R16, *R17, *R18, *R19, *R20;
    QPushButton *Command16, *Command8, *Command23, *Command11, *Command2, *Command7, *Command1;

private:
    QList<QLineEdit *> columnBoxes() const;  // A2..A8, A10..A17, R15..R20 in column order
    void fillDrawee();
    void saveClicked();
    void deleteClicked();
    void printClicked();
    void suggestNumber();

    // The number the form suggested (a proposal while A1 shows it) and the number
    // of the duplicata this form loaded or saved (saved over without a question).
    QString m_proposed;
    QString m_owned;
};

class BUDP final : public QDialog {
    Q_OBJECT
public:
    explicit BUDP(QWidget *parent = nullptr);

    QLineEdit *A2, *A3;
    QComboBox *A9;
    QTableWidget *Grid1;
    QPushButton *Command1, *SSCommand1;

private:
    void search(const QString &drawee);
    void reportClicked();
};
