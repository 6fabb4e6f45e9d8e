#pragma once
// The bill entry form "Contas": enters payables and receivables one at a time,
// optionally already settled, lists the open bills due today and re-posts the
// latest bill a month later.

#include "ledgers/LedgerWidgets.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
struct BillEntryInput;

class Contas final : public QDialog {
    Q_OBJECT
public:
    explicit Contas(QWidget *parent = nullptr);

    // Clears the entry fields (the kind, the tick and the listed rows stay).
    void limpa();
    // The counterpart chosen on the customer name search.
    void fillCounterpart(const QString &name, const QString &phone);

    QComboBox *D1;
    QLineEdit *D2;
    QLineEdit *D3;
    QLineEdit *D4;
    MoneyEdit *D5;
    QComboBox *D6;
    QComboBox *D7;
    QComboBox *D8;
    QLineEdit *Text1;
    QComboBox *D9;
    QLineEdit *D10;
    QLineEdit *OB;
    QLineEdit *nn;
    QCheckBox *CN;
    QComboBox *Combo1;
    QLineEdit *SENHA;
    QTableWidget *Grid1;
    QLabel *d11;
    QPushButton *Command16;
    QPushButton *Command8;
    QPushButton *Command37;
    QPushButton *Command23;
    QPushButton *Command1;
    QPushButton *Command7;
    QPushButton *Command17;
    QPushButton *Command10;
    QPushButton *Command5;
    QPushButton *Command6;
    QPushButton *Command2;

private:
    BillBoxes boxes() const { return {D1, D2, D3, D4, D5, D6, D7, D8}; }
    void fillLists();
    void display(const Bill &bill);
    void kindLeft();
    void costCentreLeft();
    void counterpartLeft();
    void accountLeft();
    void controlNumberLeft();
    void saveClicked();
    void newClicked();
    void relaunchClicked();
    void searchClicked();
    void reportsClicked();
    void calendarClicked();
    void dueTodayClicked();
    BillEntryInput typed() const;
    void showTotal(Money total);

    Money m_total;  // what d11 shows: the amounts listed in Grid1
};
