/*
 * Lists one account's lines for a period, works out its balances, and enters, changes, deletes and
 * prints lines. Listing, balances and print share one query, which ties each line to the account
 * by its code. The taxes are summed from the listed lines and handed to the balances by the
 * caller, while the balances themselves read again from the first day. Changes and deletions first
 * load the stored line and check that it belongs to the account, inside the same transaction as
 * the write.
 */
#include "ledgers/BankStatement.h"

#include "data/Db.h"
#include "data/ReportRun.h"
#include "data/Values.h"

namespace BankStatement {
namespace {
// The text must match exactly, accents and capitals included; otherwise the result is empty and
// the caller has to deal with it before building a query.
QString pick(const QList<QPair<QString, QString>> &entries, const QString &text)
{
    for (const auto &[entry, column] : entries)
        if (entry == text) return column;
    return {};
}
} // namespace

QDate firstDay() { return QDate(1900, 1, 1); }

QString periodColumn(const QString &choice)
{
    return pick({{QStringLiteral("POR OPERAÇÃO"), QStringLiteral("D1")}, {QStringLiteral("POR VENCIMENTO"), QStringLiteral("D4")}},
                choice);
}

QString orderColumn(const QString &entry)
{
    return pick({{QStringLiteral("DT.VENC."), QStringLiteral("D4")},
                 {QStringLiteral("DT.EMISSÃO"), QStringLiteral("D1")},
                 {QStringLiteral("OPERAÇÃO"), QStringLiteral("D2")},
                 {QStringLiteral("HISTÓRICO"), QStringLiteral("D3")},
                 {QStringLiteral("NR.DOC."), QStringLiteral("D20")},
                 {QStringLiteral("VALOR"), QStringLiteral("D5")}},
                entry);
}

QList<BankLine> lines(Db &db, const QString &account, const QString &dateColumn, const QDate &from, const QDate &to,
                      const QString &orderBy)
{
    // Both end days are included, and a line with no date in the chosen column is left out, as
    // NULL never lies BETWEEN. The code as second sort key keeps lines with equal values in a
    // fixed order.
    return BankLines::select(db,
                             QStringLiteral("\"E1\" = ? COLLATE BINARY AND ") + Db::quote(dateColumn) +
                                 QStringLiteral(" BETWEEN ? AND ?"),
                             {account, from, to}, Db::quote(orderBy) + QStringLiteral(", \"Codigo\""));
}

Money taxes(const QList<BankLine> &lines)
{
    Money sum;
    // A line without a tax counts as zero.
    for (const BankLine &l : lines) sum += l.tax.value_or(Money());
    return sum;
}

StatementBalances balances(Db &db, const QString &account, const QString &dateColumn, const QDate &end,
                           Money listedTaxes, Money limit)
{
    Money credits, debits, cleared;
    // Example: credits of 1000, debits of 300 with 200 of them cleared, listed taxes of 3 and a
    // limit of 500 give debits 303, real 697, bank 797 and with limit 1197.
    for (const BankLine &l : lines(db, account, dateColumn, firstDay(), end)) {
        // Credits count in full whatever their mark; a line of neither kind is left out of all
        // sums.
        if (l.isCredit()) credits += l.amountOrZero();
        else if (l.isDebit()) {
            debits += l.amountOrZero();
            if (l.cleared == BankKind::Cleared) cleared += l.amountOrZero();
        }
    }
    StatementBalances b;
    b.credits = credits;
    // The listed taxes are added once, after the loop. Adding each line's own tax in the loop as
    // well would count them twice.
    b.debits = debits + listedTaxes;
    b.real = credits - b.debits;
    b.bank = credits - (cleared + listedTaxes);
    b.withLimit = b.real + limit;
    return b;
}

BankLine entered(const BankAccount &account, BankLine line)
{
    // The account's details are copied into the line, replacing whatever the caller had put there.
    line.account = account.code;
    line.accountNumber = account.number();
    line.bank = account.bank();
    line.holder = account.holder();
    // A credit's tax and a debit's mark are left as they came in, which change() relies on. A
    // debit without an amount gets the tax of zero.
    if (line.isCredit()) line.cleared = BankKind::Cleared;
    else if (line.isDebit()) line.tax = BankAccounts::taxOf(line.amountOrZero(), account.taxRate);
    return line;
}

QString post(Db &db, BankLine &line)
{
    // BankLines::insert needs a transaction around it. The line is stored as given, so entered()
    // has to be applied beforehand.
    Transaction tx(db);
    const QString code = BankLines::insert(db, line);
    tx.commit();
    return code;
}

bool change(Db &db, const BankAccount &account, BankLine typed)
{
    Transaction tx(db);
    std::optional<BankLine> stored = BankLines::find(db, typed.code);
    if (!stored || stored->account != account.code) return false;
    // Mark and tax are taken from the stored line before entered() runs, which then replaces one
    // of them: the mark for a credit, the tax for a debit. Copying them afterwards would undo
    // that, and a debit with a new amount would keep its old tax.
    typed.cleared = stored->cleared;
    typed.tax = stored->tax;
    BankLines::rewrite(db, entered(account, typed));
    tx.commit();
    return true;
}

bool remove(Db &db, const BankAccount &account, const QString &code)
{
    Transaction tx(db);
    std::optional<BankLine> stored = BankLines::find(db, code);
    if (!stored || stored->account != account.code) return false;
    BankLines::remove(db, code);
    tx.commit();
    return true;
}

std::optional<QString> toggledMark(const QString &mark)
{
    // Any other text gives nullopt instead of a new mark, so an unexpected mark isn't overwritten
    // unnoticed.
    if (mark.isEmpty()) return BankKind::Cleared;
    if (mark == BankKind::Cleared) return QString();
    return std::nullopt;
}

void stagePrint(Db &db, const QString &account, const QDate &from, const QDate &to, const PrintValues &values)
{
    ReportStagingTable staging(QStringLiteral("Rela5_Rela2"), db);
    // Rows of an earlier print must go first, or they would be printed along with these.
    staging.clear();
    // The print always picks its lines by due date, whatever date column the screen uses. The
    // amount goes into CC for a credit or DD for a debit with the other left blank, and the totals
    // are repeated on every row. With no lines in the period, the table stays empty.
    for (const BankLine &l : lines(db, account, QStringLiteral("D4"), from, to))
        staging.add({{QStringLiteral("CODIGO"), l.code},
                     {QStringLiteral("E2"), l.accountNumber},
                     {QStringLiteral("E3"), l.bank},
                     {QStringLiteral("E4"), l.holder},
                     {QStringLiteral("D1"), Values::dateText(l.operationDate)},
                     {QStringLiteral("D2"), l.kind},
                     {QStringLiteral("D3"), l.history},
                     {QStringLiteral("D4"), Values::dateText(l.dueDate)},
                     {QStringLiteral("DOC"), l.document},
                     {QStringLiteral("NOME"), values.company},
                     {QStringLiteral("D6"), l.cleared},
                     {QStringLiteral("D12"), values.taxes.format()},
                     {QStringLiteral("CC"), l.isCredit() ? l.amountOrZero().toText() : QString()},
                     {QStringLiteral("DD"), l.isDebit() ? l.amountOrZero().toText() : QString()},
                     {QStringLiteral("LIMI"), values.limit.format()},
                     {QStringLiteral("SL"), values.withLimit.format()},
                     {QStringLiteral("D10"), values.bank.format()},
                     {QStringLiteral("D11"), values.real.format()},
                     {QStringLiteral("DI"), Values::dateText(from)},
                     {QStringLiteral("DF"), Values::dateText(to)}});
}
} // namespace BankStatement
