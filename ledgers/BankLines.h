#pragma once
// Bank statement lines (Ban_BAN): one movement of one bank account, which it
// belongs to through E1, the account's code. The statement enters, changes and
// deletes lines; the bill entry and the settlement post lines for payments.

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Db;
class RecordSet;

namespace BankKind {
inline const QString Debit = QStringLiteral("Débito");
inline const QString Credit = QStringLiteral("Crédito");
inline const QString Cleared = QStringLiteral("OK");
} // namespace BankKind

struct BankLine {
    QString code;                 // Codigo, seven digits
    QString account;              // E1: the account's code
    QString accountNumber;        // E2
    QString bank;                 // E3
    QString holder;               // E4
    QDate operationDate;          // D1
    QString kind;                 // D2: BankKind
    QString history;              // D3
    QDate dueDate;                // D4
    std::optional<Money> amount;  // D5
    QString cleared;              // D6: "OK" or ""
    std::optional<Money> tax;     // D7: the tax of a debit
    QString document;             // D20

    bool isDebit() const { return kind == BankKind::Debit; }
    bool isCredit() const { return kind == BankKind::Credit; }
    Money amountOrZero() const { return amount.value_or(Money()); }
};

namespace BankLines {
constexpr const char *Table = "Ban_BAN";

// Inserts the line under the next code (written into line.code). Must run
// inside the caller's Transaction.
QString insert(Db &db, BankLine &line);
// Rewrites the stored line with this code; false when none.
bool rewrite(Db &db, const BankLine &line);
std::optional<BankLine> find(Db &db, const QString &code);
bool remove(Db &db, const QString &code);
void setCleared(Db &db, const QString &code, const QString &mark);
QList<BankLine> select(Db &db, const QString &where, const QVariantList &params, const QString &orderBy);
BankLine fromRow(const RecordSet &row);

// The line a bill posts for a payment through an account: a single blank as the
// bank and holder, today as the operation date, no tax.
BankLine billPosting(const QString &accountCode, const QString &accountNumber, const QString &kind,
                     const QString &history, const QDate &due, Money amount, const QString &document);
} // namespace BankLines
