#pragma once
// The cash search "Busca - Caixa": the lines of a period, optionally of one cost
// centre, with the period's credits, debits and their difference, re-sorted on
// demand; and the maintenance buttons that empty the cash book, the bank lines
// or the bills, and open the purge of old documents.

#include "core/MoneyEdit.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class ResultGrid;
struct Listing;
struct CashLine;

class BUSCAIXA final : public QDialog {
    Q_OBJECT
public:
    explicit BUSCAIXA(QWidget *parent = nullptr);

    QLineEdit *A2;
    QLineEdit *A3;
    QComboBox *Combo1;
    QComboBox *Combo2;
    ResultGrid *DBGrid1;
    MoneyEdit *A7;
    MoneyEdit *A8;
    MoneyEdit *A9;
    QPushButton *Command6;
    QPushButton *Command5;
    QPushButton *Command4;
    QPushButton *Command3;
    QPushButton *SSCommand1;

private:
    void startEntered();
    void periodSearch();
    void costCentreSearch();
    void sortChosen(const QString &entry);
    void zeroClicked();
    void wipeBankLinesClicked();
    void wipeBillsClicked();
    void list(const Listing &lines);
    void showTotals(const QString &costCentre);
    QDate from() const;
    QDate to() const;
};
