/*
 * Turns a document's total into either a receivable or a cash credit, and finds such entries
 * again. Writing and finding depend on each other: post() stores the document text and amount in
 * the form that postedFor() later compares. The two tables differ in that form, so a change to one
 * function has to be matched in the other.
 */
#include "ledgers/Posting.h"

#include "data/Bills.h"
#include "data/CashBook.h"
#include "data/Db.h"
#include "platform/Clock.h"

namespace Posting {

namespace {
const QString BillsModule = QStringLiteral("C.Receber");
const QString CashModule = QStringLiteral("Caixa");
} // namespace

std::optional<PostedRow> post(Db &db, const Input &input)
{
    // An unknown operation returns before the commit, and at that point nothing has been written.
    Transaction tx(db);
    QString code;
    if (input.operation == ToBills) {
        Bill bill;
        bill.kind = BillKind::Receivable;
        bill.issued = Clock::today();
        bill.due = input.due;
        // The bill stores the converted document text, whereas the cash line below keeps the plain
        // number. postedFor() applies the same conversion to its search value.
        bill.document = Bills::postedDocument(input.document);
        bill.amount = input.amount;
        bill.history = input.history;
        bill.type = input.type;
        bill.costCentre = input.costCentre;
        bill.counterpart = input.customer;
        code = Bills::insert(db, bill);
    } else if (input.operation == ToCash) {
        CashLine line = CashLine::credit(input.due, input.document, input.amount, input.history);
        line.type = input.type;
        line.costCentre = input.costCentre;
        code = CashBook::insert(db, line);
    } else {
        return std::nullopt;
    }
    tx.commit();
    return PostedRow{code, input.due, input.operation == ToCash ? CashModule : BillsModule, input.amount};
}

QList<PostedRow> postedFor(Db &db, const QString &customer, const QString &document, Money amount)
{
    QList<PostedRow> rows;
    // Bills are matched by document and customer whatever their amount; binary collation makes
    // both comparisons case-sensitive.
    for (const Bill &b : Bills::select(db, QStringLiteral("\"D4\" = ? COLLATE BINARY AND \"D9\" = ? COLLATE BINARY AND \"BX\" = ?"),
                                       {Bills::postedDocument(document), customer, BillStatus::Open}))
        rows << PostedRow{b.code, b.due, BillsModule, b.amountOrZero()};
    // post() puts no customer on a cash line, so the amount serves as the second criterion: for a
    // total of 150,00, a line of 80,00 with the same document number is skipped.
    for (const CashLine &l : CashBook::select(db, QStringLiteral("\"A3\" = ? COLLATE BINARY"), {document}))
        if (l.amountOrZero() == amount)
            rows << PostedRow{l.code, l.date, CashModule, l.amountOrZero()};
    return rows;
}
} // namespace Posting
