/*
 * Stores cash lines in Caixa_CADA and keeps their running credits and debits in a single row of
 * Caixa_Totals. insert, remove and removeMatching change both tables in one transaction, so the
 * row stays equal to the sum of the lines. clear drops the row too, and bookTotals creates it
 * again from the lines when it is next asked for. Totals for a period are summed from the lines
 * and do not use the stored row.
 */
#include "data/CashBook.h"

#include "data/Db.h"
#include "data/Keys.h"

#include <cmath>

namespace {
const QString kTable = QString::fromLatin1(CashBook::Table);

// The code, type, cost centre and company stay empty: insert draws the code, and the caller sets
// the others before inserting.
CashLine lineOf(const QString &kind, const QDate &date, const QString &document, Money amount,
                const QString &history)
{
    CashLine line;
    line.kind = kind;
    line.date = date;
    line.document = document;
    line.amount = amount;
    line.history = history;
    return line;
}

// The sum of one operation, compared exactly ("CRÉDITO" is not a credit here).
Money sumOf(Db &db, const QString &kind, const QString &extra, QVariantList params)
{
    // The kind belongs to the first question mark, ahead of those in extra: {from, to} becomes
    // {kind, from, to}.
    params.prepend(kind);
    // TOTAL gives 0.0 when no line matches, where SUM would give NULL.
    const QVariant sum = db.scalar(
        QStringLiteral("SELECT TOTAL(\"A5\") FROM Caixa_CADA WHERE \"A2\" = ? COLLATE BINARY") + extra, params);
    return Money::fromDouble(sum.toDouble());
}
// Adds (or, with sign -1, takes off) lines to the stored totals. With no stored
// row yet the totals are summed from the lines when first read, these included.
void count(Db &db, const CashTotals &lines, int sign)
{
    // Lines that are neither credit nor debit, or have no amount, add up to zero and need no
    // update.
    if (lines.credits.isZero() && lines.debits.isZero()) return;
    // No WHERE is needed because the table holds at most one row; with none, the statement changes
    // nothing. Taking off a credit of 500 units adds -500 to Credits.
    db.execute(QStringLiteral("UPDATE Caixa_Totals SET \"Credits\" = \"Credits\" + ?, \"Debits\" = \"Debits\" + ?"),
               {double(sign * lines.credits.units()), double(sign * lines.debits.units())});
}

CashTotals totalsOf(const CashLine &line)
{
    CashTotals t;
    t.add(line);
    return t;
}

// No row is not the same as zero totals: nullopt tells bookTotals that the book still has to be
// summed.
std::optional<CashTotals> storedTotals(Db &db)
{
    RecordSet rs = db.query(QStringLiteral("SELECT \"Credits\", \"Debits\" FROM Caixa_Totals LIMIT 1"));
    if (rs.eof()) return std::nullopt;
    CashTotals t;
    // The columns hold whole Money units passed as doubles; rounding restores the exact integer.
    t.credits = Money::fromUnits(std::llround(rs.value(0).toDouble()));
    t.debits = Money::fromUnits(std::llround(rs.value(1).toDouble()));
    return t;
}
} // namespace

CashLine CashLine::credit(const QDate &date, const QString &document, Money amount, const QString &history)
{
    return lineOf(CashKind::Credit, date, document, amount, history);
}

CashLine CashLine::debit(const QDate &date, const QString &document, Money amount, const QString &history)
{
    return lineOf(CashKind::Debit, date, document, amount, history);
}

void CashTotals::add(const CashLine &line)
{
    if (line.isDebit()) debits += line.amountOrZero();
    else if (line.isCredit()) credits += line.amountOrZero();
}

namespace CashBook {

QString insert(Db &db, CashLine &line)
{
    // The line and the totals are written together (a savepoint inside the caller's transaction).
    Transaction tx(db);
    // Drawn inside the transaction, so the new code, the line and the totals are committed
    // together.
    line.code = Keys::next(db, kTable, QStringLiteral("codigo"), CodeWidth);
    db.insert(kTable, {{QStringLiteral("codigo"), line.code},
                       {QStringLiteral("A1"), line.date.isValid() ? QVariant(line.date) : QVariant()},
                       {QStringLiteral("A2"), line.kind},
                       {QStringLiteral("A3"), line.document},
                       {QStringLiteral("A4"), line.type},
                       {QStringLiteral("A5"), line.amount ? QVariant::fromValue(*line.amount) : QVariant()},
                       {QStringLiteral("A6"), line.history},
                       {QStringLiteral("PLANO"), line.costCentre},
                       {QStringLiteral("NOME"), line.company}});
    count(db, totalsOf(line), +1);
    tx.commit();
    return line.code;
}

CashLine fromRow(const RecordSet &rs)
{
    CashLine line;
    line.code = rs.text(QStringLiteral("codigo"));
    line.date = rs.date(QStringLiteral("A1"));
    line.kind = rs.text(QStringLiteral("A2"));
    line.document = rs.text(QStringLiteral("A3"));
    line.type = rs.text(QStringLiteral("A4"));
    // A null A5 leaves the amount unset, so a line without an amount stays distinct from one of
    // zero.
    if (!rs.isNull(QStringLiteral("A5"))) line.amount = rs.money(QStringLiteral("A5"));
    line.history = rs.text(QStringLiteral("A6"));
    line.costCentre = rs.text(QStringLiteral("PLANO"));
    line.company = rs.text(QStringLiteral("NOME"));
    return line;
}

// where and orderBy become part of the SQL text, so values go in params. The deletions below also
// use it to fetch the lines they are about to remove.
QList<CashLine> select(Db &db, const QString &where, const QVariantList &params, const QString &orderBy)
{
    QString sql = QStringLiteral("SELECT * FROM ") + Db::quote(kTable);
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    if (!orderBy.isEmpty()) sql += QStringLiteral(" ORDER BY ") + orderBy;
    QList<CashLine> lines;
    for (RecordSet rs = db.query(sql, params); !rs.eof(); rs.moveNext()) lines << fromRow(rs);
    return lines;
}

std::optional<CashLine> find(Db &db, const QString &code)
{
    const QList<CashLine> found = select(db, QStringLiteral("\"codigo\" = ?"), {code}, {});
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

bool remove(Db &db, const QString &code)
{
    Transaction tx(db);
    // Read before the deletion, since the amounts are needed to correct the totals and are gone
    // afterwards. An unknown code gives no lines, leaves the totals alone and returns false.
    const CashTotals removed = totals(select(db, QStringLiteral("\"codigo\" = ?"), {code}, {}));
    const int deleted = db.execute(QStringLiteral("DELETE FROM Caixa_CADA WHERE \"codigo\" = ?"), {code});
    count(db, removed, -1);
    tx.commit();
    return deleted > 0;
}

int removeMatching(Db &db, const QString &document, const QString &type, Money amount)
{
    // One condition serves both the select and the delete, so the amounts taken off belong to
    // exactly the rows deleted. All lines that match go, not just the first.
    const QString where = QStringLiteral("\"A3\" = ? COLLATE BINARY AND \"A4\" = ? COLLATE BINARY AND \"A5\" = ?");
    const QVariantList params{document, type, amount.toDouble()};
    Transaction tx(db);
    const CashTotals removed = totals(select(db, where, params, {}));
    const int deleted = db.execute(QStringLiteral("DELETE FROM Caixa_CADA WHERE ") + where, params);
    count(db, removed, -1);
    tx.commit();
    return deleted;
}

void clear(Db &db)
{
    Transaction tx(db);
    db.execute(QStringLiteral("DELETE FROM Caixa_CADA"));
    // The row is deleted, not set to zero; the next bookTotals sums the empty book and stores
    // zeros.
    db.execute(QStringLiteral("DELETE FROM Caixa_Totals"));
    tx.commit();
}

QList<CashLine> onDate(Db &db, const QDate &date) { return select(db, QStringLiteral("\"A1\" = ?"), {date}); }

CashTotals totals(const QList<CashLine> &lines)
{
    CashTotals t;
    for (const CashLine &line : lines) t.add(line);
    return t;
}

CashTotals bookTotals(Db &db)
{
    if (const std::optional<CashTotals> stored = storedTotals(db)) return *stored;
    // First use on this book: sum the lines once and keep the totals from now on.
    Transaction tx(db);
    // Looked up again inside the transaction, because another connection may have stored the row
    // since the first look. Inserting a second one would break the single-row rule that count and
    // storedTotals rely on.
    if (const std::optional<CashTotals> stored = storedTotals(db)) return *stored;
    // Summing and storing share the transaction, so that no line is written between the two and
    // missed by the totals.
    const CashTotals t = summedTotals(db);
    db.execute(QStringLiteral("INSERT INTO Caixa_Totals (\"Credits\", \"Debits\") VALUES (?, ?)"),
               {double(t.credits.units()), double(t.debits.units())});
    tx.commit();
    return t;
}

CashTotals summedTotals(Db &db)
{
    // Line by line in cents, so that a long book adds up exactly.
    const auto summed = [&db](const QString &kind) {
        // Each amount becomes Money before it is added, so binary fractions cannot build up: as
        // doubles 0.1 and 0.2 give slightly more than 0.3, while 10 and 20 cents give 30. The
        // cursor reads one line at a time instead of loading the whole book.
        Cursor lines = db.stream(QStringLiteral("SELECT \"A5\" FROM Caixa_CADA WHERE \"A2\" = ? COLLATE BINARY "
                                                "AND \"A5\" IS NOT NULL"),
                                 {kind});
        Money sum;
        while (lines.next()) sum += Money::fromDouble(lines.value(0).toDouble());
        return sum;
    };
    CashTotals t;
    t.credits = summed(CashKind::Credit);
    t.debits = summed(CashKind::Debit);
    return t;
}

Money balance(Db &db) { return bookTotals(db).balance(); }

// Lines without a date fall outside any period, though bookTotals counts them. A from later than
// to matches nothing and gives zeros.
CashTotals totals(Db &db, const QDate &from, const QDate &to)
{
    const QString period = QStringLiteral(" AND \"A1\" BETWEEN ? AND ?");
    CashTotals t;
    t.credits = sumOf(db, CashKind::Credit, period, {from, to});
    t.debits = sumOf(db, CashKind::Debit, period, {from, to});
    return t;
}

Money balance(Db &db, const QDate &from, const QDate &to) { return totals(db, from, to).balance(); }
} // namespace CashBook
