#include "products/SupplierInstalments.h"

#include "data/Bills.h"
#include "data/CashBook.h"
#include "data/Db.h"
#include "data/Values.h"
#include "platform/Clock.h"

namespace SupplierInstalments {

QString proposedAmount(const QString &total, int count)
{
    const double value = Values::parseNumber(total).value_or(0);
    if (count == 0) return Values::numberText(value);
    // The old screens divided in floating point and kept fifteen significant digits.
    return Values::numberText(QString::number(value / count, 'g', 15).toDouble(), 13);
}

QString proposedDue(const QString &date, int days)
{
    const std::optional<QDate> base = Values::parseDate(date);
    if (!base) return {};
    return Values::dateText(base->addDays(days));
}

Posted post(Db &db, const InstalmentPosting &posting, const QList<InstalmentRow> &rows)
{
    const bool receipt = posting.side == InstalmentSide::Receipt;
    Posted posted;
    Transaction tx(db);
    const QDate today = Clock::today();
    for (const InstalmentRow &row : rows) {
        const std::optional<Money> amount = Money::parse(row.amount);
        if (!amount)
            throw ValueError(QStringLiteral("Valor de parcela inválido \"%1\".").arg(row.amount).toStdString());
        if (row.destination == ToCash) {
            CashLine line = receipt ? CashLine::credit(today, posting.document, *amount, ReceiptCashHistory + posting.supplier)
                                    : CashLine::debit(today, posting.document, *amount, CashHistory + posting.supplier);
            line.costCentre = posting.costCentre;
            CashBook::insert(db, line);
            db.insert(QStringLiteral("dt_Dt"), {{QStringLiteral("Dt"), today}});
            ++posted.cashLines;
        } else if (row.destination == ToBills) {
            const std::optional<QDate> due = Values::parseDate(row.due);
            if (!due) throw ValueError(dueDateMissing.toStdString());
            Bill bill;
            bill.kind = receipt ? BillKind::Receivable : BillKind::Payable;
            bill.issued = today;
            bill.due = *due;
            bill.document = posting.document;
            bill.amount = *amount;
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
