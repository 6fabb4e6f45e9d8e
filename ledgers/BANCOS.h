#pragma once
// The bank-account register "Bancos": creates, shows, changes and deletes
// accounts, each opened by its password, and opens the account statement.

#include "core/MoneyEdit.h"

#include <QDialog>
#include <QMap>

class QComboBox;
class QLineEdit;
class QPushButton;
struct BankAccount;

class BANCOS final : public QDialog {
    Q_OBJECT
public:
    explicit BANCOS(QWidget *parent = nullptr);

    // Clears the form for a new account under the next free code.
    void limpa();
    // Clears the fields of the account shown (the code stays).
    void limpa1();

    QLineEdit *B1;
    QLineEdit *B2;
    QComboBox *B4;
    QComboBox *B9;
    MoneyEdit *B7;
    QLineEdit *B20;
    MoneyEdit *B21;
    // The text boxes B3, B5, B6, B8, B10 .. B19 by their names.
    QMap<QString, QLineEdit *> texts;
    QPushButton *Command16;
    QPushButton *Command8;
    QPushButton *Command11;
    QPushButton *Command37;
    QPushButton *Command7;

private:
    void passwordLeft();
    void saveClicked();
    void deleteClicked();
    void statementClicked();
    void display(const BankAccount &account);
    QString textOf(const QString &column) const;
    void setTextOf(const QString &column, const QString &text);
    void proposeCode();
};
