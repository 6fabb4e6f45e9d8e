/*
 * Stores and reads bills, payroll receipts and the employer lines printed on them. The three save
 * functions make their changes inside a transaction and commit as the last step, so a failure on
 * the way does not leave half a document. Bills take one row each, while a receipt is spread over
 * one row per line with its header and totals repeated. Receipt amounts are kept as laid out text,
 * where empty means no figure.
 */
#include "documents/DocumentStore.h"

#include "data/Keys.h"

QString periodFilter(const QString &dateColumn, const QString &nameColumn, const QDate &from, const QDate &to,
                     const QString &name, Params &params)
{
    QString where = Db::quote(dateColumn) + QStringLiteral(" BETWEEN ? AND ?");
    // Replaces whatever the caller had in params. The values must stand in the order of the
    // question marks: both dates first, then the name if there is one.
    params = {from, to};
    if (!name.isEmpty()) {
        where += QStringLiteral(" AND %1 = ? COLLATE BINARY").arg(Db::quote(nameColumn));
        params.append(name);
    }
    return where;
}

namespace Duplicatas {
namespace {
const QString kTable = QString::fromLatin1(Table);
} // namespace

QString nextNumber(Db &db)
{
    return Keys::propose(db, kTable, QStringLiteral("CODIGO"), 5);  // a suggestion
}

std::optional<Fields> find(Db &db, const QString &number)
{
    RecordSet rs = db.table(kTable, QStringLiteral("\"CODIGO\" = ?"), {number});
    if (rs.eof()) return std::nullopt;
    Fields fields;
    // Columns come in table order and include CODIGO, so a caller that fills boxes has to pass
    // over the key.
    for (int i = 0; i < rs.columnCount(); ++i) fields.append({rs.columnName(i), rs.text(i)});
    return fields;
}

QString save(Db &db, const QString &shown, const Fields &columns, bool proposed)
{
    Fields fields;
    for (const auto &[name, value] : columns) {
        // The blank test matters for A2 alone: leaving it out makes an update keep the amount
        // already stored. Other columns are written even when empty, so clearing a box clears its
        // column.
        const bool empty = value.isNull() || (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty());
        if (name == QStringLiteral("A2") && empty) continue;
        fields.append({name, value});
    }
    // The number is claimed in the same transaction that writes the row, so choosing it and using
    // it succeed or fail together.
    Transaction tx(db);
    const QString number = proposed ? Keys::claim(db, kTable, QStringLiteral("CODIGO"), 5, shown) : shown;
    // An update that touches no row means the number is new. The key is added only for the insert,
    // since the update already selects by it.
    if (db.update(kTable, fields, QStringLiteral("\"CODIGO\" = ?"), {number}) == 0) {
        fields.prepend({QStringLiteral("CODIGO"), number});
        db.insert(kTable, fields);
    }
    tx.commit();
    return number;
}

bool remove(Db &db, const QString &number)
{
    return db.execute(QStringLiteral("DELETE FROM \"DP_DP\" WHERE \"CODIGO\" = ?"), {number}) > 0;
}

QList<Listed> dueIn(Db &db, const QDate &from, const QDate &to, const QString &drawee)
{
    Params params;
    const QString where = periodFilter(QStringLiteral("A5"), QStringLiteral("A9"), from, to, drawee, params);
    QList<Listed> list;
    // An amount that is null in the table stays without a value, so the list can tell it from a
    // bill of zero.
    for (RecordSet rs = db.table(kTable, where, params, QStringLiteral("\"A5\", \"CODIGO\"")); !rs.eof(); rs.moveNext())
        list.append({rs.date(QStringLiteral("A5")), rs.text(QStringLiteral("A9")),
                     rs.isNull(QStringLiteral("A4")) ? std::nullopt : std::optional<Money>(rs.money(QStringLiteral("A4"))),
                     rs.text(QStringLiteral("CODIGO"))});
    return list;
}
} // namespace Duplicatas

namespace PayrollReceipts {
namespace {
const QString kTable = QString::fromLatin1(Table);

QString m(int i) { return QStringLiteral("m%1").arg(i); }

// Counterpart of amountOf(): no amount is written as empty text and read back as no amount, while
// zero is written as a figure and stays zero.
QString stored(const std::optional<Money> &amount) { return amount ? amount->format() : QString(); }
std::optional<Money> amountOf(const RecordSet &rs, int column)
{
    const QString text = rs.text(m(column));
    return text.trimmed().isEmpty() ? std::nullopt : Money::parse(text);
}

// Header, totals and employer are the same on each row of a receipt, so they are taken from the
// first one before the loop moves on. The rowid order returns the lines in the order they were
// saved.
std::optional<Receipt> findBy(Db &db, const QString &column, const QString &value)
{
    RecordSet rs = db.table(kTable, Db::quote(column) + QStringLiteral(" = ?"), {value}, QStringLiteral("rowid"));
    if (rs.eof()) return std::nullopt;
    Receipt r;
    for (int i = 1; i <= 9; ++i) r.header.append(rs.text(m(i)));
    for (int i = 15; i <= 23; ++i) r.totals.append(amountOf(rs, i));
    for (const char *a : {"a1", "a2", "a3"}) r.employer.append(rs.text(QLatin1String(a)));
    for (; !rs.eof(); rs.moveNext())
        r.lines.append({rs.text(m(10)), rs.text(m(11)), rs.text(m(12)), amountOf(rs, 13).value_or(Money()),
                        amountOf(rs, 14).value_or(Money())});
    return r;
}
} // namespace

Line written(Line line)
{
    line.earning = line.earning.asShown(Layout);
    line.deduction = line.deduction.asShown(Layout);
    return line;
}

// With earnings 1500.00 and deductions 200.00, adding a line that deducts 50.00 gives 1500.00,
// 250.00 and net 1250.00; the same line with sign -1 leads back to 200.00 and 1300.00.
Totals withLine(const Totals &totals, const Line &line, int sign)
{
    Totals t;
    t.earnings = totals.earnings.plusShown(line.earning * sign, Layout);
    t.deductions = totals.deductions.plusShown(line.deduction * sign, Layout);
    t.net = (t.earnings - t.deductions).asShown(Layout);
    return t;
}

void save(Db &db, const Receipt &r)
{
    Transaction tx(db);
    // The old rows go first, since the new receipt may have fewer lines. A receipt without lines
    // therefore ends up with no rows stored.
    db.execute(QStringLiteral("DELETE FROM \"sala4_sala\" WHERE \"m1\" = ?"), {r.header.value(0)});
    for (const Line &line : r.lines) {
        Fields row;
        // value() gives an empty text, or no amount for the totals below, when a list is shorter
        // than expected, so a partly filled receipt can be saved.
        for (int i = 1; i <= 9; ++i) row.append({m(i), r.header.value(i - 1)});
        row.append({m(10), line.code});
        row.append({m(11), line.description});
        row.append({m(12), line.reference});
        row.append({m(13), line.earning.format()});
        row.append({m(14), line.deduction.format()});
        for (int i = 15; i <= 23; ++i) row.append({m(i), stored(r.totals.value(i - 15))});
        row.append({QStringLiteral("a1"), r.employer.value(0)});
        row.append({QStringLiteral("a2"), r.employer.value(1)});
        row.append({QStringLiteral("a3"), r.employer.value(2)});
        db.insert(kTable, row);
    }
    tx.commit();
}

std::optional<Receipt> findByCode(Db &db, const QString &code) { return findBy(db, QStringLiteral("m1"), code); }
std::optional<Receipt> findByName(Db &db, const QString &name) { return findBy(db, QStringLiteral("m2"), name); }

int remove(Db &db, const QString &code)
{
    // Returns the number of rows removed, which is one per receipt line and not one per receipt.
    return db.execute(QStringLiteral("DELETE FROM \"sala4_sala\" WHERE \"m1\" = ?"), {code});
}
} // namespace PayrollReceipts

namespace PayrollHeader {
namespace {
const QString kTable = QString::fromLatin1(Table);
// Shared by read() and save(), so the row shown is the row rewritten; rowid decides between equal
// A1 values.
const QString kFirst = QStringLiteral("\"A1\", rowid");
} // namespace

QStringList read(Db &db)
{
    RecordSet rs = db.table(kTable, {}, {}, kFirst);
    if (rs.eof()) return {QString(), QString(), QString()};
    return {rs.text(QStringLiteral("A1")), rs.text(QStringLiteral("A2")), rs.text(QStringLiteral("A3"))};
}

void save(Db &db, const QStringList &lines)
{
    const Fields fields{{QStringLiteral("A1"), lines.value(0)},
                        {QStringLiteral("A2"), lines.value(1)},
                        {QStringLiteral("A3"), lines.value(2)}};
    Transaction tx(db);
    // On an empty table the inner select yields null, which equals no rowid, so nothing is updated
    // and the row is inserted.
    if (db.update(kTable, fields,
                  QStringLiteral("rowid = (SELECT rowid FROM \"SALA2_SALA\" ORDER BY ") + kFirst + QStringLiteral(" LIMIT 1)")) == 0)
        db.insert(kTable, fields);
    tx.commit();
}
} // namespace PayrollHeader
