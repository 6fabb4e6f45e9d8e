#pragma once
// Entering a bill on the bill form: one payable or receivable, optionally
// already settled with its cash line, and for a payable a debit on the chosen
// bank account. Also the re-posting of the latest bill and the bills due today.

#include "data/Bills.h"

#include <QList>
#include <optional>

class Db;

struct BillEntryInput {
    Bill bill;              // the form's fields; bill.code is the control number shown ("" for a new bill)
    bool settled = false;   // "INCLUIR A CONTA COMO PAGA OU RECEBIDA"
    QString accountNumber;  // the bank account to debit (payables only)
};

namespace BillEntry {
struct Refusal {
    QString message;
    QString field;  // the box to put the focus into ("" for none)
};
// The fields the save cannot do without.
std::optional<Refusal> check(const BillEntryInput &input);
// Stores the bill under the next control number (written into input.bill.code)
// together with its cash and bank lines, all or nothing. Refuses a control
// number that is already stored: a bill is entered once.
std::optional<Refusal> save(Db &db, BillEntryInput &input);
// The latest bill (highest control number), its due date moved 30 days on, as
// the proposal of a new bill; nullopt when there is none.
std::optional<Bill> relaunch(Db &db);
// The control number the next bill would get.
QString nextCode(Db &db);
// The open bills of one kind due on `day`, in control-number order.
QList<Bill> dueOn(Db &db, const QString &kind, const QDate &day);
} // namespace BillEntry
