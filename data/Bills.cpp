/*
 * Translates bills to and from rows of Contas_CADA and holds the queries and deletions on that
 * table. fieldsOf writes a bill's columns and fromRow reads them back, so a new column has to be
 * added to both. The lookups build a condition and go through select, while the deletions run
 * their own statements and report how many rows went or whether any did.
 */
#include "data/Bills.h"

#include "data/Db.h"
#include "data/Keys.h"

namespace Bills {
namespace {
const QString kTable = QString::fromLatin1(Table);

// These helpers keep "no value" apart from zero: an absent amount becomes an empty QVariant, while
// an amount of zero is stored as zero.
QVariant dateOrNull(const QDate &date) { return date.isValid() ? QVariant(date) : QVariant(); }
QVariant moneyOrNull(const std::optional<Money> &m) { return m ? QVariant::fromValue(*m) : QVariant(); }
QVariant numberOrNull(const std::optional<double> &n) { return n ? QVariant(*n) : QVariant(); }
QVariant textOrNull(const QString &text) { return text.isEmpty() ? QVariant() : QVariant(text); }

// The null test comes first so that an empty column returns as no amount, the counterpart of
// moneyOrNull.
std::optional<Money> moneyOf(const RecordSet &rs, const char *column)
{
    const QString name = QLatin1String(column);
    if (rs.isNull(name)) return std::nullopt;
    return rs.money(name);
}

std::optional<double> numberOf(const RecordSet &rs, const char *column)
{
    const QString name = QLatin1String(column);
    if (rs.isNull(name)) return std::nullopt;
    return rs.number(name);
}

// CODIGO is left out on purpose: insert adds it, and rewrite uses it as the key. Since all the
// other columns are written, a bill to be changed should first be loaded in full; fields left
// unset would overwrite stored values.
Fields fieldsOf(const Bill &b)
{
    return {{QStringLiteral("D1"), b.kind},
            {QStringLiteral("D2"), dateOrNull(b.issued)},
            {QStringLiteral("D3"), dateOrNull(b.due)},
            {QStringLiteral("D4"), b.document},
            {QStringLiteral("D5"), moneyOrNull(b.amount)},
            {QStringLiteral("D6"), b.history},
            {QStringLiteral("D7"), b.type},
            {QStringLiteral("D8"), b.costCentre},
            {QStringLiteral("D9"), b.counterpart},
            {QStringLiteral("D10"), b.phone},
            {QStringLiteral("OB"), b.notes},
            {QStringLiteral("NOME"), b.name},
            {QStringLiteral("GRUPO"), b.group},
            {QStringLiteral("BX"), b.status},
            {QStringLiteral("PG"), dateOrNull(b.settledOn)},
            {QStringLiteral("VP"), moneyOrNull(b.paid)},
            {QStringLiteral("DVP"), textOrNull(b.paymentDocument)},
            {QStringLiteral("G1"), numberOrNull(b.lateDays)},
            {QStringLiteral("G2"), numberOrNull(b.interestRate)},
            {QStringLiteral("G3"), moneyOrNull(b.interest)}};
}
} // namespace

QString postedDocument(const QString &number) { return QStringLiteral("OS ") + number; }

QString insert(Db &db, Bill &bill)
{
    // The code is set before the row is written, so after a DbError the caller's bill already
    // carries a number that has no row.
    bill.code = Keys::next(db, kTable, QStringLiteral("CODIGO"), CodeWidth);
    Fields fields = fieldsOf(bill);
    fields.prepend({QStringLiteral("CODIGO"), bill.code});
    db.insert(kTable, fields);
    return bill.code;
}

bool rewrite(Db &db, const Bill &bill)
{
    return db.update(kTable, fieldsOf(bill), QStringLiteral("\"CODIGO\" = ?"), {bill.code}) > 0;
}

// Columns are read by name, so their order in the table does not matter. The status comes from BX
// and replaces the Open default of a new Bill.
Bill fromRow(const RecordSet &rs)
{
    Bill b;
    b.code = rs.text(QStringLiteral("CODIGO"));
    b.kind = rs.text(QStringLiteral("D1"));
    b.issued = rs.date(QStringLiteral("D2"));
    b.due = rs.date(QStringLiteral("D3"));
    b.document = rs.text(QStringLiteral("D4"));
    b.amount = moneyOf(rs, "D5");
    b.history = rs.text(QStringLiteral("D6"));
    b.type = rs.text(QStringLiteral("D7"));
    b.costCentre = rs.text(QStringLiteral("D8"));
    b.counterpart = rs.text(QStringLiteral("D9"));
    b.phone = rs.text(QStringLiteral("D10"));
    b.notes = rs.text(QStringLiteral("OB"));
    b.name = rs.text(QStringLiteral("NOME"));
    b.group = rs.text(QStringLiteral("GRUPO"));
    b.status = rs.text(QStringLiteral("BX"));
    b.settledOn = rs.date(QStringLiteral("PG"));
    b.paid = moneyOf(rs, "VP");
    b.paymentDocument = rs.text(QStringLiteral("DVP"));
    b.lateDays = numberOf(rs, "G1");
    b.interestRate = numberOf(rs, "G2");
    b.interest = moneyOf(rs, "G3");
    return b;
}

// where and orderBy are pasted into the statement as SQL; values belong in params, in the order of
// their question marks. An empty orderBy leaves the order to the database.
QList<Bill> select(Db &db, const QString &where, const QVariantList &params, const QString &orderBy)
{
    QString sql = QStringLiteral("SELECT * FROM ") + Db::quote(kTable);
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    if (!orderBy.isEmpty()) sql += QStringLiteral(" ORDER BY ") + orderBy;
    QList<Bill> bills;
    for (RecordSet rs = db.query(sql, params); !rs.eof(); rs.moveNext()) bills << fromRow(rs);
    return bills;
}

std::optional<Bill> find(Db &db, const QString &code)
{
    // The last argument is an explicit empty order, which replaces the default sort by code; one
    // row needs none.
    const QList<Bill> found = select(db, QStringLiteral("\"CODIGO\" = ?"), {code}, {});
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

std::optional<Bill> latest(Db &db)
{
    // Codes are text, so length is compared first: by text alone "999999" would rank above
    // "1000000", but the longer code wins here. The LIMIT travels inside the order text, and blank
    // codes are left out.
    const QList<Bill> found = select(db, QStringLiteral("\"CODIGO\" <> ''"), {},
                                     QStringLiteral("length(\"CODIGO\") DESC, \"CODIGO\" COLLATE BINARY DESC LIMIT 1"));
    if (found.isEmpty()) return std::nullopt;
    return found.first();
}

bool remove(Db &db, const QString &code)
{
    return db.execute(QStringLiteral("DELETE FROM Contas_CADA WHERE \"CODIGO\" = ?"), {code}) > 0;
}

// Document numbers and histories are compared exactly: "OS 12" is not "os 12".
QList<Bill> byDocument(Db &db, const QString &document)
{
    return select(db, QStringLiteral("\"D4\" = ? COLLATE BINARY"), {document});
}

int removeByDocument(Db &db, const QString &document)
{
    // Without this test an empty number could delete every bill whose document is blank.
    if (document.isEmpty()) return 0;
    return db.execute(QStringLiteral("DELETE FROM Contas_CADA WHERE \"D4\" = ? COLLATE BINARY"), {document});
}

QList<Bill> byHistoryPrefix(Db &db, const QString &prefix)
{
    // Comparing the first characters, instead of using LIKE, keeps % and _ in the prefix literal
    // and respects case. For "00042" the first five characters of D6 must be exactly those.
    return select(db, QStringLiteral("substr(\"D6\", 1, ?) = ? COLLATE BINARY"), {prefix.size(), prefix});
}

int removeReceivablesWithHistory(Db &db, const QString &history)
{
    // An empty history could otherwise match every receivable stored without one.
    if (history.isEmpty()) return 0;
    return db.execute(QStringLiteral("DELETE FROM Contas_CADA WHERE \"D1\" = ? AND \"D6\" = ? COLLATE BINARY"),
                      {BillKind::Receivable, history});
}

QList<Bill> openReceivablesOf(Db &db, const QString &counterpart)
{
    // The name is compared under the column's own collation, unlike the exact matches above. Bills
    // due on the same day come in code order.
    return select(db, QStringLiteral("\"D9\" = ? AND \"BX\" = ? AND \"D1\" = ?"),
                  {counterpart, BillStatus::Open, BillKind::Receivable}, QStringLiteral("\"D3\", \"CODIGO\""));
}
} // namespace Bills
