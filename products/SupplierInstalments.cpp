/*
 * Proposes instalment amounts and due dates, then posts the rows the user settled on. The
 * proposals are plain arithmetic without database access, and post() does not recompute them. The
 * posting's side decides between debit and credit, payable and receivable, and the history text.
 */
#include "products/SupplierInstalments.h"

#include "data/Bills.h"
#include "data/CashBook.h"
#include "data/Db.h"
#include "data/Values.h"
#include "platform/Clock.h"

namespace SupplierInstalments {

Money proposedAmount(Money total, int count)
{
    if (count == 0) return total;
    // Three instalments of 100 propose 33,3333 each, which add up to 99,9999.
    return total / count;
}

QDate proposedDue(const QDate &date, int days)
{
    if (!date.isValid()) return {};
    return date.addDays(days);
}

Posted post(Db &db, const InstalmentPosting &posting, const QList<InstalmentRow> &rows)
{
    const bool receipt = posting.side == InstalmentSide::Receipt;
    Posted posted;
    Transaction tx(db);
    // Read once, so all rows carry the same posting day even if midnight passes during the loop.
    const QDate today = Clock::today();
    for (const InstalmentRow &row : rows) {
        const Money amount = row.amount;
        // A cash row's due date is ignored.
        if (row.destination == ToCash) {
            CashLine line = receipt ? CashLine::credit(today, posting.document, amount, ReceiptCashHistory + posting.supplier)
                                    : CashLine::debit(today, posting.document, amount, CashHistory + posting.supplier);
            line.costCentre = posting.costCentre;
            CashBook::insert(db, line);
            db.insert(QStringLiteral("dt_Dt"), {{QStringLiteral("Dt"), today}});
            ++posted.cashLines;
        } else if (row.destination == ToBills) {
            // Throwing here skips the commit, so rows handled earlier in the loop are not kept
            // either.
            if (!row.due.isValid()) throw ValueError(dueDateMissing.toStdString());
            Bill bill;
            bill.kind = receipt ? BillKind::Receivable : BillKind::Payable;
            bill.issued = today;
            bill.due = row.due;
            bill.document = posting.document;
            bill.amount = amount;
            bill.history = receipt ? ReceiptBillHistory : BillHistory;
            bill.costCentre = posting.costCentre;
            bill.counterpart = posting.supplier;
            bill.status = BillStatus::Open;
            Bills::insert(db, bill);
            ++posted.bills;
        }
    }
    tx.commit();
    return posted;
}

} // namespace SupplierInstalments
