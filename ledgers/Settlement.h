#pragma once
// Settling one bill: days late, interest at a daily rate, a payment below the
// bill's amount (the rest becomes a new open bill), the optional bank and cash
// postings of the payment; changing and deleting the bill; and the reversal of
// a settlement.

#include "data/Bills.h"

#include <optional>

class Db;

struct SettlementInput {
    Bill bill;              // the form's fields: code, D1..D9, PG, VP, DVP, G1, G2, G3
    QString accountNumber;  // the bank account the payment goes through ("" for none)
    bool postToBank = false;
    bool postToCash = false;
};

namespace Settlement {
// Days from the due date to `today`: 0 on the due date, negative before it.
int lateDays(const QDate &due, const QDate &today);

struct Interest {
    Money interest;  // G3
    Money paid;      // VP with the interest added
};
// The interest of `lateDays` days at `ratePerDay` percent on `base` (the amount
// before interest), in whole cents, and the base with it. Computed again on the
// same base it gives the same values: interest is never charged on interest.
// Before the due date (negative days) it lowers the amount.
Interest applyInterest(Money base, double ratePerDay, double lateDays);
// What is paid above the bill's amount (the interest the user typed in by paying
// more), with cents as the interest box writes it.
std::optional<Money> excess(Money paid, Money amount);

struct Outcome {
    bool found = false;              // the bill was stored
    bool alreadySettled = false;     // it was settled before: nothing written
    std::optional<Bill> remainder;   // the new open bill for an unpaid rest
};
// Settles the stored open bill with the form's fields, all postings in one
// transaction. A bill is settled once: a settled one is left as it is.
Outcome settle(Db &db, const SettlementInput &input);
// Rewrites the bill's own fields (document, notes, kind, dates, amount, history,
// type, cost centre, counterpart, payment document); a settled bill stays settled.
bool change(Db &db, const Bill &typed);
bool remove(Db &db, const QString &code);
enum class Reversal { NotFound, NotSettled, Reversed };
// Opens the settled bill again for `amount` (the amount paid as shown): paid
// amount and payment document "0". Its postings stay where they are. Only a
// settled bill is reversed; an open one keeps its amount.
Reversal reverse(Db &db, const QString &code, Money amount);
// The interest of the reversal form: `rate` percent of the bill's amount, and
// that amount with the interest, both in whole cents.
Interest reversalInterest(Money amount, double rate);
} // namespace Settlement
