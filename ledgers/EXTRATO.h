#pragma once
// The bank statement "Extrato Bancos": the movements of the account the typed
// password opens, for a period, with its taxes and balances; entering,
// selecting, changing, deleting and clearing movements; and the printed statement.

#include "core/MoneyEdit.h"
#include "ledgers/BankAccounts.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
struct BankLine;

class EXTRATO final : public QDialog {
    Q_OBJECT
public:
    explicit EXTRATO(QWidget *parent = nullptr);

    // Re-lists the period's lines in the order chosen in Combo1.
    void ORDEM();

    QLineEdit *E1;
    QLineEdit *E2;
    QLineEdit *E3;
    QLineEdit *E4;
    QComboBox *Combo1;
    QLineEdit *D1;
    QComboBox *D2;
    QLineEdit *D3;
    QLineEdit *D20;
    QLineEdit *D4;
    MoneyEdit *D5;
    QPushButton *Command1;
    QLineEdit *D6;
    QLineEdit *D7;
    QPushButton *Command17;
    QPushButton *Command4;
    QComboBox *Combo2;
    QPushButton *Command3;
    QTableWidget *Grid1;
    MoneyEdit *D12;
    MoneyEdit *D8;
    MoneyEdit *D9;
    MoneyEdit *D10;
    MoneyEdit *D11;
    MoneyEdit *SL;
    QLineEdit *DT;
    MoneyEdit *LIMI;
    MoneyEdit *B21;
    QLineEdit *NN;
    QLineEdit *Text11;
    QLabel *nome;
    QPushButton *Command8;
    QPushButton *Command27;
    QPushButton *Command11;
    QPushButton *Command2;
    QPushButton *Command7;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void resetTotals();
    void passwordEntered();
    void passwordLeft();
    void clearSelection();
    bool lookUpAccount();
    void postClicked();
    void periodClicked();
    void refresh();
    void changeClicked();
    void deleteClicked();
    void printClicked();
    void gridDoubleClicked(int row);
    void selectRow(int row);
    void appendLine(const BankLine &line);
    void listLines(const QList<BankLine> &lines);
    void showBalances(const QString &dateColumn);
    void periodEntered(bool end);
    void calendar(QLineEdit *box);
    BankLine typedLine() const;
    QDate periodStart() const;
    QDate periodEnd() const;

    std::optional<BankAccount> m_account;
};
