/*
 * Moves receipts between rows of RECI_RECI and ReceiptRecord, and prepares the amount for its
 * wording. Reading by number and by period both go through fromRow, so a column is interpreted in
 * one place; insert is its counterpart and must name the same columns. Numbers come from Keys,
 * first as a proposal and then as a claim inside the saving transaction.
 */
#include "documents/Receipts.h"

#include "core/AmountInWords.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "documents/DocumentStore.h"

namespace Receipts {
namespace {
const QString kTable = QString::fromLatin1(Table);
// The order matches ReceiptRecord::issuer, index 0 being R15 and index 6 being R21. fromRow and
// insert both walk this list, so reordering it would shift issuer data between fields.
const char *const kIssuer[7] = {"R15", "R16", "R17", "R18", "R19", "R20", "R21"};

ReceiptRecord fromRow(const RecordSet &rs)
{
    ReceiptRecord r;
    r.number = rs.text(QStringLiteral("CODIGO"));
    r.payer = rs.text(QStringLiteral("R2"));
    r.document = rs.text(QStringLiteral("R3"));
    r.date = rs.date(QStringLiteral("R4"));
    r.address = rs.text(QStringLiteral("R5"));
    r.district = rs.text(QStringLiteral("R6"));
    r.city = rs.text(QStringLiteral("R7"));
    r.state = rs.text(QStringLiteral("R8"));
    // A null column leaves the amount unset, which keeps "no amount" distinct from a stored zero.
    if (!rs.isNull(QStringLiteral("R9"))) r.amount = rs.money(QStringLiteral("R9"));
    r.amountInWords = rs.text(QStringLiteral("R10"));
    r.reference = rs.text(QStringLiteral("R11"));
    r.cheque = rs.text(QStringLiteral("R12"));
    r.receivedBy = rs.text(QStringLiteral("R13"));
    for (int i = 0; i < 7; ++i) r.issuer[i] = rs.text(QLatin1String(kIssuer[i]));
    return r;
}
} // namespace

QString nextNumber(Db &db)
{
    return Keys::propose(db, kTable, QStringLiteral("CODIGO"), 5);  // a proposal until the save
}

std::optional<ReceiptRecord> find(Db &db, const QString &number)
{
    RecordSet rs = db.table(kTable, QStringLiteral("\"CODIGO\" = ?"), {number});
    if (rs.eof()) return std::nullopt;
    return fromRow(rs);
}

// The number is checked or claimed in the same transaction that writes the row. The refusal
// returns before anything has been inserted.
std::optional<QString> insert(Db &db, ReceiptRecord r, bool proposed)
{
    Transaction tx(db);
    if (proposed)
        r.number = Keys::claim(db, kTable, QStringLiteral("CODIGO"), 5, r.number);
    else if (db.scalar(QStringLiteral("SELECT count(*) FROM \"RECI_RECI\" WHERE \"CODIGO\" = ?"), {r.number}).toInt() > 0)
        return std::nullopt;
    // An invalid date and a missing amount are written as null, which for the amount is what
    // fromRow turns back into an unset value.
    Fields fields{{QStringLiteral("CODIGO"), r.number},
                  {QStringLiteral("R2"), r.payer},
                  {QStringLiteral("R3"), r.document},
                  {QStringLiteral("R4"), r.date.isValid() ? QVariant(r.date) : QVariant()},
                  {QStringLiteral("R5"), r.address},
                  {QStringLiteral("R6"), r.district},
                  {QStringLiteral("R7"), r.city},
                  {QStringLiteral("R8"), r.state},
                  {QStringLiteral("R9"), r.amount ? QVariant::fromValue(*r.amount) : QVariant()},
                  {QStringLiteral("R10"), r.amountInWords},
                  {QStringLiteral("R11"), r.reference},
                  {QStringLiteral("R12"), r.cheque},
                  {QStringLiteral("R13"), r.receivedBy}};
    for (int i = 0; i < 7; ++i) fields.append({QLatin1String(kIssuer[i]), r.issuer[i]});
    db.insert(kTable, fields);
    tx.commit();
    // Callers need this value because the claim may have replaced the number they passed in.
    return r.number;
}

bool remove(Db &db, const QString &number)
{
    return db.execute(QStringLiteral("DELETE FROM \"RECI_RECI\" WHERE \"CODIGO\" = ?"), {number}) > 0;
}

QList<ReceiptRecord> inPeriod(Db &db, const QDate &from, const QDate &to, const QString &payer)
{
    Params params;
    // periodFilter builds the condition and fills `params` together, so both must go to the same
    // query.
    const QString where = periodFilter(QStringLiteral("R4"), QStringLiteral("R2"), from, to, payer, params);
    QList<ReceiptRecord> list;
    // CODIGO settles the order of receipts that share a date.
    for (RecordSet rs = db.table(kTable, where, params, QStringLiteral("\"R4\", \"CODIGO\"")); !rs.eof(); rs.moveNext())
        list.append(fromRow(rs));
    return list;
}

QString wordsInput(Money amount)
{
    // "#########.00": the amount with two decimals and a point, no grouping.
    const qint64 cents = amount.roundedToCents().units() / 100;
    // The sign is taken off and written separately, since -5 cents divided by 100 gives 0 and
    // would lose its minus. So -0.05 has cents -5 and whole 5, and becomes "-0.05".
    const qint64 whole = cents < 0 ? -cents : cents;
    // The cents are padded to two digits: 123405 gives 1234 and 5, hence "1234.05".
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 100)
        .arg(whole % 100, 2, 10, QLatin1Char('0'));
}

QString receiptWords(Money amount)
{
    return QStringLiteral("( ") + AmountInWords(wordsInput(amount)) + QStringLiteral("'") + QStringLiteral(" ).");
}
} // namespace Receipts
