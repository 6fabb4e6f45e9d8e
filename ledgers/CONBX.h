#pragma once
// The search of settled bills "Busca Contas Pagas ou Recebidas": paid payables
// and received receivables with the amounts due and paid; a double click opens
// the settled-bill view with its reversal. A second tab deletes bills of a
// period in bulk.

#include "core/MoneyEdit.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class ResultGrid;
struct BillQuery;

class CONBX final : public QDialog {
    Q_OBJECT
public:
    explicit CONBX(QWidget *parent = nullptr);

    // The settled bills of the period in the order chosen in Combo2.
    void BUS();

    QTabWidget *SSTab1;
    QComboBox *A26;
    QLineEdit *A2;
    QLineEdit *A3;
    QComboBox *OPE;
    QPushButton *Command1;
    QComboBox *D9;
    QPushButton *Command2;
    QComboBox *Combo2;
    QPushButton *Command6;
    ResultGrid *Grid1;
    MoneyEdit *D11;
    MoneyEdit *D12;
    QPushButton *SSCommand5;
    QComboBox *Combo1;
    QLineEdit *D1;
    QLineEdit *D2;
    QPushButton *SSCommand3;

private:
    void periodSearch();
    void nameSearch();
    void allClicked();
    void bulkDeleteClicked();
    void gridDoubleClicked(int row);
    void startLeft();
    void endLeft();
    void list(const BillQuery &bills);
};
