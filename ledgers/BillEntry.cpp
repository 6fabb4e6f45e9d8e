/*
 * Turns a filled bill form into stored records: the bill, a cash line if it is already settled,
 * and a bank debit if a payable names an account. The required fields are checked first, without
 * touching the database. Everything after that runs in one transaction, so a bill can't be kept
 * without the lines that go with it. The other functions only read, to propose a new bill or list
 * the open ones.
 */
#include "ledgers/BillEntry.h"

#include "data/CashBook.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "ledgers/BankLines.h"
#include "ledgers/LedgerLists.h"
#include "platform/Clock.h"

namespace BillEntry {

std::optional<Refusal> check(const BillEntryInput &input)
{
    // Only the first empty field is reported, so the user meets the refusals one at a time.
    if (input.bill.kind.isEmpty()) return Refusal{QStringLiteral("O campo [Operação], não pode ficar em branco."), QStringLiteral("D1")};
    if (input.bill.history.isEmpty())
        return Refusal{QStringLiteral("O campo [Histórico], não pode ficar em branco."), QStringLiteral("D6")};
    return std::nullopt;
}

std::optional<Refusal> save(Db &db, BillEntryInput &input)
{
    if (auto refused = check(input)) return refused;
    Bill &bill = input.bill;
    Transaction tx(db);
    // An empty code marks a new bill and skips the lookup.
    if (!bill.code.isEmpty() && Bills::find(db, bill.code))
        return Refusal{QStringLiteral("Este lançamento já foi incluido, [Verifique]."), QString()};

    const Money amount = bill.amountOrZero();
    // A missing amount becomes zero here, so the bill, the cash line and the bank line all carry
    // the same figure.
    bill.amount = amount;
    bill.name.clear();
    if (input.settled) {
        bill.status = BillStatus::Settled;
        // The bill counts as settled on its due date, while the cash line below is dated today.
        bill.settledOn = bill.due;
        bill.paid = amount;
    } else {
        bill.status = BillStatus::Open;
    }
    Bills::insert(db, bill);
    db.insert(QStringLiteral("dt_Dt"), {{QStringLiteral("Dt"), Clock::today()}});

    if (input.settled) {
        // Everything that isn't a payable is entered as a credit.
        CashLine line = bill.kind == BillKind::Payable
                            ? CashLine::debit(Clock::today(), bill.document, amount, bill.history)
                            : CashLine::credit(Clock::today(), bill.document, amount, bill.history);
        line.type = bill.type;
        line.costCentre = bill.costCentre;
        CashBook::insert(db, line);
    }
    // This doesn't depend on the settled flag: an open payable with an account posts its bank
    // debit too.
    if (bill.kind == BillKind::Payable && !input.accountNumber.isEmpty()) {
        BankLine line = BankLines::billPosting(LedgerLists::accountCodeOf(db, input.accountNumber).value_or(QString()),
                                               input.accountNumber, BankKind::Debit, bill.history, bill.due, amount,
                                               bill.document);
        BankLines::insert(db, line);
    }
    tx.commit();
    return std::nullopt;
}

std::optional<Bill> relaunch(Db &db)
{
    std::optional<Bill> latest = Bills::latest(db);
    // Counts 30 days, not a month: 31 January becomes 2 March in a common year. Only this copy
    // changes; a control number still in it must be cleared before save(), which refuses one
    // already stored.
    if (latest && latest->due.isValid()) latest->due = latest->due.addDays(30);
    return latest;
}

QString nextCode(Db &db)
{
    return Keys::propose(db, QString::fromLatin1(Bills::Table), QStringLiteral("CODIGO"), Bills::CodeWidth);
}

QList<Bill> dueOn(Db &db, const QString &kind, const QDate &day)
{
    return Bills::select(db, QStringLiteral("\"D3\" = ? AND \"D1\" = ? AND \"BX\" = ?"), {day, kind, BillStatus::Open});
}
} // namespace BillEntry
