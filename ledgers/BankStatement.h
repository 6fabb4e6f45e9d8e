#pragma once
// The statement of one bank account: its lines of a period, the taxes of the
// listed lines, the balances from the first movement up to the period's end,
// the entry, change and deletion of lines, the cleared mark and the print.

#include "ledgers/BankAccounts.h"
#include "ledgers/BankLines.h"

#include <QList>

class Db;

struct StatementBalances {
    Money credits;    // CRÉDITOS
    Money debits;     // DÉBITOS: every debit plus the listed taxes
    Money real;       // SALDO REAL: credits − debits
    Money bank;       // SALDO NO BCO: credits − (cleared debits + listed taxes)
    Money withLimit;  // SALDO + LIMITE: real balance plus the account's limit
};

namespace BankStatement {
// The first day the balances count from.
QDate firstDay();  // 01/01/1900

// "POR OPERAÇÃO" -> D1, "POR VENCIMENTO" -> D4; "" for another text.
QString periodColumn(const QString &choice);
// "DT.VENC." D4, "DT.EMISSÃO" D1, "OPERAÇÃO" D2, "HISTÓRICO" D3, "NR.DOC." D20, "VALOR" D5; "" otherwise.
QString orderColumn(const QString &entry);

// The account's lines whose `dateColumn` lies in the period, ordered by `orderBy`.
QList<BankLine> lines(Db &db, const QString &account, const QString &dateColumn, const QDate &from, const QDate &to,
                      const QString &orderBy = QStringLiteral("D4"));
// The taxes of some lines.
Money taxes(const QList<BankLine> &lines);
// The balances over the account's lines whose `dateColumn` lies from firstDay() to `end`.
StatementBalances balances(Db &db, const QString &account, const QString &dateColumn, const QDate &end,
                           Money listedTaxes, Money limit);

// A line entered on the statement: a credit is born cleared, a debit pays the
// account's tax.
BankLine entered(const BankAccount &account, BankLine line);
QString post(Db &db, BankLine &line);
// Rewrites the stored line with the typed fields (a debit keeps its mark, a
// credit its tax); false when no line of this account has the code: a line of
// another account is never changed from here.
bool change(Db &db, const BankAccount &account, BankLine typed);
// Deletes the line when it belongs to the account; false otherwise.
bool remove(Db &db, const BankAccount &account, const QString &code);
// The next cleared mark: "" -> "OK", "OK" -> ""; nullopt for any other text.
std::optional<QString> toggledMark(const QString &mark);

// The figures the statement shows, printed beside its lines.
struct PrintValues {
    QString company;
    Money taxes, limit, withLimit, bank, real;
};
// Stages the account's lines due in the period into Rela5_Rela2 for the template "R8".
void stagePrint(Db &db, const QString &account, const QDate &from, const QDate &to, const PrintValues &values);
} // namespace BankStatement
