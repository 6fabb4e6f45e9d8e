#pragma once
// The open-bill search "Busca - Contas": bills by due-date period and kind, by
// document number, by cost centre, or all of them, with their count and total;
// a bill is handed to the settlement form by a double click or its control number.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ResultGrid;
struct BillQuery;

class BUSCON final : public QDialog {
    Q_OBJECT
public:
    explicit BUSCON(QWidget *parent = nullptr);

    // Lists again the open bills of the period and kind shown (after a
    // settlement, change or deletion on the settlement form).
    void refreshOpenBillList();
    // The period search in the order chosen in Combo1.
    void BUS();
    // Empties the control-number box.
    void clearControlNumber();

    QComboBox *A26;
    QComboBox *Combo2;
    QLineEdit *A2;
    QPushButton *Command17;
    QLineEdit *A3;
    QPushButton *Command4;
    QPushButton *Command1;
    QLineEdit *TEXT1;
    QPushButton *Command2;
    QLineEdit *Text2;
    QPushButton *Command3;
    QComboBox *D8;
    QPushButton *Command5;
    ResultGrid *Grid1;
    QComboBox *Combo1;
    QPushButton *Command6;
    QLabel *NN;
    QLabel *D11;
    QPushButton *SSCommand1;
    QPushButton *SSCommand2;
    QPushButton *SSCommand3;
    QPushButton *SSCommand5;

private:
    void periodSearch();
    void nextDays(const QString &choice);
    void documentSearch();
    void costCentreSearch();
    void allClicked();
    void openTyped();
    void gridDoubleClicked(int row);
    void openSettlement(const QString &code);
    void calendar(QLineEdit *box);
    void backClicked();
    void list(const BillQuery &bills, bool count);
    QDate periodStart();
    QDate periodEnd();
};
