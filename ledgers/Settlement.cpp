/*
 * Settles, changes, deletes and reverses a stored bill. Settling and changing read the bill by its
 * code inside a transaction, lay the typed fields over the stored copy and write the whole bill
 * back, while the reversal updates four columns directly. The remainder bill and the bank and cash
 * postings are made from that merged copy under the same transaction, so they stand or fall with
 * the settlement. The interest functions touch no data and only return amounts.
 */
#include "ledgers/Settlement.h"

#include "data/CashBook.h"
#include "data/Db.h"
#include "ledgers/BankLines.h"
#include "ledgers/LedgerLists.h"
#include "platform/Clock.h"

namespace Settlement {
namespace {
// The bill's own fields as typed on the form.
void takeTyped(Bill &target, const Bill &typed)
{
    target.kind = typed.kind;
    target.issued = typed.issued;
    target.due = typed.due;
    target.document = typed.document;
    // An amount left blank is stored as zero, not as a missing value.
    target.amount = typed.amountOrZero();
    target.history = typed.history;
    target.type = typed.type;
    target.costCentre = typed.costCentre;
    target.counterpart = typed.counterpart;
    target.paymentDocument = typed.paymentDocument;
}
} // namespace

// An invalid due date counts as not late. Due on the 10th with today the 15th gives 5.
int lateDays(const QDate &due, const QDate &today) { return due.isValid() ? int(due.daysTo(today)) : 0; }

Interest applyInterest(Money base, double ratePerDay, double lateDays)
{
    // Simple interest: rate and days are multiplied into one percentage. A base of 200.00 at 0.1 a
    // day for 10 days is 1 percent, so 2.00 and 202.00. Rounding comes before the addition, so the
    // sum agrees with the interest returned beside it.
    const Money interest = base.percent(ratePerDay * lateDays).roundedToCents();
    return {interest, base + interest};
}

std::optional<Money> excess(Money paid, Money amount)
{
    // Written into the interest box "###,##0.00" and stored as written.
    if (paid > amount) return (paid - amount).asShown(MoneyLayout::Grouped);
    return std::nullopt;
}

Outcome settle(Db &db, const SettlementInput &input)
{
    const Bill &typed = input.bill;
    Outcome outcome;
    Transaction tx(db);
    std::optional<Bill> stored = Bills::find(db, typed.code);
    // This return and the next one come before the first write.
    if (!stored) return outcome;
    outcome.found = true;
    if (stored->status == BillStatus::Settled) {
        outcome.alreadySettled = true;
        return outcome;
    }

    // The bill takes the form's fields; phone, notes, name and group stay as stored.
    Bill settled = *stored;
    takeTyped(settled, typed);
    settled.status = BillStatus::Settled;
    // Gives paid a value even when none was typed; the dereference further down relies on it.
    settled.paid = typed.paid.value_or(Money());
    settled.lateDays = typed.lateDays;
    settled.interestRate = typed.interestRate;
    settled.interest = typed.interest;
    settled.settledOn = typed.settledOn;
    Bills::rewrite(db, settled);

    const Money amount = settled.amountOrZero();
    const Money paid = *settled.paid;
    // A bill of 100.00 paid with 60.00 is settled keeping its amount of 100.00, and a new bill is
    // opened for 40.00. With nothing paid, the new bill carries the whole amount.
    if (paid < amount) {
        Bill rest;
        rest.kind = settled.kind;
        rest.issued = settled.issued;
        rest.due = settled.due;
        rest.document = settled.document;
        rest.amount = amount - paid;
        rest.history = settled.history;
        rest.type = settled.type;
        rest.costCentre = settled.costCentre;
        rest.counterpart = settled.counterpart;
        rest.phone = stored->phone;
        rest.name = stored->name;
        rest.group = stored->group;
        rest.status = BillStatus::Open;
        Bills::insert(db, rest);
        // Copied after the insert, because the form reads the new bill's code from this copy.
        outcome.remainder = rest;
    }

    const bool payable = settled.kind == BillKind::Payable;
    if (input.postToBank && !input.accountNumber.isEmpty()) {
        const QString account = LedgerLists::accountCodeOf(db, input.accountNumber).value_or(QString());
        // A payment leaves the account on the due date and waits for the bank;
        // a receipt enters today, already cleared.
        BankLine line = BankLines::billPosting(account, input.accountNumber,
                                               payable ? BankKind::Debit : BankKind::Credit, settled.history,
                                               payable ? settled.due : Clock::today(), paid, settled.paymentDocument);
        if (!payable) line.cleared = BankKind::Cleared;
        BankLines::insert(db, line);
    }
    if (input.postToCash) {
        const QString history = settled.history + QStringLiteral(" (*) ");
        CashLine line = payable ? CashLine::debit(Clock::today(), settled.document, paid, history)
                                : CashLine::credit(Clock::today(), settled.document, paid, history);
        line.type = settled.type;
        line.costCentre = settled.costCentre;
        CashBook::insert(db, line);
    }
    tx.commit();
    return outcome;
}

bool change(Db &db, const Bill &typed)
{
    Transaction tx(db);
    std::optional<Bill> stored = Bills::find(db, typed.code);
    if (!stored) return false;
    // Starting from the stored bill keeps its status, paid amount, interest and settlement date.
    Bill changed = *stored;
    takeTyped(changed, typed);
    changed.notes = typed.notes;
    Bills::rewrite(db, changed);
    tx.commit();
    return true;
}

bool remove(Db &db, const QString &code) { return Bills::remove(db, code); }

Reversal reverse(Db &db, const QString &code, Money amount)
{
    Transaction tx(db);
    // The status is checked by the write itself, so a bill opened meanwhile is not touched.
    const int reversed = db.update(QString::fromLatin1(Bills::Table),
                                   {{QStringLiteral("BX"), BillStatus::Open},
                                    {QStringLiteral("VP"), QVariant::fromValue(Money())},
                                    {QStringLiteral("D5"), QVariant::fromValue(amount)},
                                    {QStringLiteral("DVP"), QStringLiteral("0")}},
                                   QStringLiteral("\"CODIGO\" = ? AND \"BX\" = ? COLLATE BINARY"),
                                   {code, BillStatus::Settled});
    if (reversed > 0) {
        tx.commit();
        return Reversal::Reversed;
    }
    // No row was changed, so this lookup only tells an absent bill from one that is not settled.
    return Bills::find(db, code) ? Reversal::NotSettled : Reversal::NotFound;
}

Interest reversalInterest(Money amount, double rate)
{
    const Money interest = amount.percent(rate).roundedToCents();
    // The rate applies once, not per day: 200.00 at 2.5 gives 5.00 and 205.00. The sum is rounded
    // again because the amount itself may carry fractions of a cent.
    return {interest, (amount + interest).roundedToCents()};
}
} // namespace Settlement
