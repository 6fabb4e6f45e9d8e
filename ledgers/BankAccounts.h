#pragma once
// The bank-account register (Bancos_BANCOS). Each account has a password that
// opens it here and on its statement; B2 keeps a salted one-way hash of the
// password in capitals, so capitals and small letters count as equal. A bank
// line belongs to its account through the account's code.

#include "data/Money.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <optional>

class Db;

struct BankAccount {
    QString code;                 // CODIGO, four digits
    QMap<QString, QString> texts; // B3 .. B19 but B7: holder, number, branch, bank, ...
    Money limit;                  // B7
    double taxRate = 0;           // B21: percent charged on every debit
    QDate opened;                 // B20

    QString text(const char *column) const { return texts.value(QLatin1String(column)); }
    QString holder() const { return text("B3"); }
    QString number() const { return text("B4"); }
    QString bank() const { return text("B6"); }
};

namespace BankAccounts {
// The text columns kept in BankAccount::texts.
const QStringList &textColumns();

// The code a new account is proposed ("0001" for the first).
QString nextCode(Db &db);
// Accounts written before kept their password in the clear, and their lines
// carried that password as their link: links the lines to the account's code
// and replaces each plain password by its hash. One transaction.
void convertPlainPasswords(Db &db);
// The account the password opens (the lowest code when several share it).
std::optional<BankAccount> open(Db &db, const QString &password);
std::optional<BankAccount> find(Db &db, const QString &code);

struct Refusal {
    QString message;
    QString field;
};
// Checks the required fields, then replaces the account with this code or adds
// it; the password is stored hashed.
std::optional<Refusal> save(Db &db, const BankAccount &account, const QString &password);
// Deletes the account and every line that belongs to it, in one transaction;
// false when no account has this code.
bool remove(Db &db, const QString &code);
// The tax of a debit: amount × rate / 100, in whole cents.
Money taxOf(Money amount, double rate);
} // namespace BankAccounts
