/*
 * Stores and reads bank statement lines, turning each row of Ban_BAN into a BankLine and back.
 * Writing goes through one field list shared by insert and rewrite, and reading through one row
 * reader shared by the searches, so a new column has to be added on both sides. Empty dates and
 * amounts travel as NULL in both directions. No function here opens a transaction; a caller that
 * combines several steps has to hold one around them.
 */
#include "ledgers/BankLines.h"

#include "data/Db.h"
#include "data/Keys.h"
#include "platform/Clock.h"

namespace BankLines {
namespace {
const QString kTable = QString::fromLatin1(Table);

// An invalid QDate stands for "no date" and is stored as NULL.
QVariant dateOrNull(const QDate &date) { return date.isValid() ? QVariant(date) : QVariant(); }
// Keeps "no amount" apart from an amount of zero: the first is stored as NULL, the second as a
// value.
QVariant moneyOrNull(const std::optional<Money> &m) { return m ? QVariant::fromValue(*m) : QVariant(); }

// Codigo is left out on purpose: insert() puts the new code in front, and rewrite() uses the code
// as its condition, so a rewrite can't renumber a line.
Fields fieldsOf(const BankLine &l)
{
    return {{QStringLiteral("E1"), l.account},      {QStringLiteral("E2"), l.accountNumber},
            {QStringLiteral("E3"), l.bank},         {QStringLiteral("E4"), l.holder},
            {QStringLiteral("D1"), dateOrNull(l.operationDate)},
            {QStringLiteral("D2"), l.kind},         {QStringLiteral("D3"), l.history},
            {QStringLiteral("D4"), dateOrNull(l.dueDate)},
            {QStringLiteral("D5"), moneyOrNull(l.amount)},
            {QStringLiteral("D6"), l.cleared},      {QStringLiteral("D7"), moneyOrNull(l.tax)},
            {QStringLiteral("D20"), l.document}};
}
} // namespace

QString insert(Db &db, BankLine &line)
{
    // Any code already in the line is overwritten, so the caller sees the new one in its own
    // object afterwards.
    line.code = Keys::next(db, kTable, QStringLiteral("Codigo"), 7);
    Fields fields = fieldsOf(line);
    fields.prepend({QStringLiteral("Codigo"), line.code});
    db.insert(kTable, fields);
    return line.code;
}

bool rewrite(Db &db, const BankLine &line)
{
    // Every column in the list is overwritten, so the line passed must be complete: a field left
    // at its default blanks the stored value.
    return db.update(kTable, fieldsOf(line), QStringLiteral("\"Codigo\" = ?"), {line.code}) > 0;
}

BankLine fromRow(const RecordSet &rs)
{
    BankLine l;
    l.code = rs.text(QStringLiteral("Codigo"));
    l.account = rs.text(QStringLiteral("E1"));
    l.accountNumber = rs.text(QStringLiteral("E2"));
    l.bank = rs.text(QStringLiteral("E3"));
    l.holder = rs.text(QStringLiteral("E4"));
    l.operationDate = rs.date(QStringLiteral("D1"));
    l.kind = rs.text(QStringLiteral("D2"));
    l.history = rs.text(QStringLiteral("D3"));
    l.dueDate = rs.date(QStringLiteral("D4"));
    // The NULL test keeps a missing amount as nullopt; without it the line would come back with a
    // value, and rewriting it would store that value.
    if (!rs.isNull(QStringLiteral("D5"))) l.amount = rs.money(QStringLiteral("D5"));
    l.cleared = rs.text(QStringLiteral("D6"));
    if (!rs.isNull(QStringLiteral("D7"))) l.tax = rs.money(QStringLiteral("D7"));
    l.document = rs.text(QStringLiteral("D20"));
    return l;
}

QList<BankLine> select(Db &db, const QString &where, const QVariantList &params, const QString &orderBy)
{
    QString sql = QStringLiteral("SELECT * FROM Ban_BAN");
    // The condition and the order go into the SQL text as they stand, so column names must arrive
    // quoted and values belong in params, one for each question mark. An empty string leaves the
    // clause out.
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    if (!orderBy.isEmpty()) sql += QStringLiteral(" ORDER BY ") + orderBy;
    QList<BankLine> lines;
    for (RecordSet rs = db.query(sql, params); !rs.eof(); rs.moveNext()) lines << fromRow(rs);
    return lines;
}

std::optional<BankLine> find(Db &db, const QString &code)
{
    const QList<BankLine> found = select(db, QStringLiteral("\"Codigo\" = ?"), {code}, {});
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

bool remove(Db &db, const QString &code)
{
    // True means a row was deleted; an unknown code gives false.
    return db.execute(QStringLiteral("DELETE FROM Ban_BAN WHERE \"Codigo\" = ?"), {code}) > 0;
}

void setCleared(Db &db, const QString &code, const QString &mark)
{
    // Writes the mark as given and touches no other column. An unknown code changes nothing, and
    // the caller isn't told.
    db.execute(QStringLiteral("UPDATE Ban_BAN SET \"D6\" = ? WHERE \"Codigo\" = ?"), {mark, code});
}

BankLine billPosting(const QString &accountCode, const QString &accountNumber, const QString &kind,
                     const QString &history, const QDate &due, Money amount, const QString &document)
{
    // Only builds the line; the caller still has to insert it, which also gives it its code. The
    // tax and the cleared mark stay unset, so the tax is stored as NULL and the line counts as not
    // cleared.
    BankLine line;
    line.account = accountCode;
    line.accountNumber = accountNumber;
    line.bank = QStringLiteral(" ");
    line.holder = QStringLiteral(" ");
    line.operationDate = Clock::today();
    line.kind = kind;
    line.history = history;
    line.dueDate = due;
    line.amount = amount;
    line.document = document;
    return line;
}
} // namespace BankLines
