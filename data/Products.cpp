/*
 * Finds, prices and adds products in one table, and changes their stock there. A look-up copies
 * the record it finds into a ProductRow, whose readers then turn a column into text, money or a
 * number without going back to the database. Where several rows share a value, the look-ups that
 * return a row take the one with the lowest rowid, and stock moves choose their row the same way,
 * so both act on the same product. Prices are kept in the product's own currency and converted
 * only when a sale price is asked for.
 */
#include "data/Products.h"

#include "data/Collation.h"
#include "data/Db.h"
#include "data/DollarRate.h"
#include "data/Keys.h"
#include "data/Values.h"

// The name is put in capitals before the look-up, so callers may write it in either case. Money,
// doubles and dates go through the program's own formatting; a column the row lacks reads as an
// empty string.
QString ProductRow::value(const QString &column) const
{
    const QVariant v = m_values.value(column.toUpper());
    if (v.userType() == qMetaTypeId<Money>()) return v.value<Money>().toText();
    if (v.typeId() == QMetaType::Double) return Values::numberText(v.toDouble());
    if (v.typeId() == QMetaType::QDate) return Values::dateText(v.toDate());
    return v.toString();
}

// Anything not already held as Money goes through value() and is parsed from that text. Empty or
// unreadable text gives Money(), so a caller cannot tell it from a column that holds that same
// amount.
Money ProductRow::amount(const QString &column) const
{
    const QVariant v = m_values.value(column.toUpper());
    if (v.userType() == qMetaTypeId<Money>()) return v.value<Money>();
    return Money::parse(value(column)).value_or(Money());
}

// Money and doubles are converted directly; the rest is parsed from the text value() gives. A
// missing or unreadable value counts as 0.
double ProductRow::number(const QString &column) const
{
    const QVariant v = m_values.value(column.toUpper());
    if (v.userType() == qMetaTypeId<Money>()) return v.value<Money>().toDouble();
    if (v.typeId() == QMetaType::Double) return v.toDouble();
    return Values::parseNumber(value(column)).value_or(0);
}

double ProductRow::stock() const { return number(QStringLiteral("E30")); }

// The price as stored, still in dollars for a dollar product; Products::salePrice does the
// conversion.
Money ProductRow::storedPrice(int priceTable) const { return amount(Products::priceColumn(priceTable)); }

// Spaces around the stored currency and its letter case do not count, which requires
// Products::Dollar itself to be in capitals.
bool ProductRow::inDollars() const { return currency().trimmed().toUpper() == Products::Dollar; }

namespace Products {
namespace {

// Copies the record rs stands on, each column as text, and does not move rs, so byCodes can call
// it in the middle of its loop.
ProductRow rowFrom(const RecordSet &rs)
{
    ProductRow row;
    for (int i = 0; i < rs.columnCount(); ++i) row.set(rs.columnName(i), rs.text(i));
    return row;
}

// The condition goes into the SQL as it stands, so it must hold only fixed text and quoted names;
// values travel in params. Ordering by rowid keeps the choice among duplicates the same on each
// call.
std::optional<ProductRow> first(Db &db, const QString &where, const Params &params)
{
    const RecordSet rs = db.query(
        QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY rowid LIMIT 1").arg(Db::quote(table), where), params);
    if (rs.eof()) return std::nullopt;
    return rowFrom(rs);
}

} // namespace

// Table 1 and any number not listed fall to E22, the column quickInsert fills.
QString priceColumn(int priceTable)
{
    switch (priceTable) {
    case 2: return QStringLiteral("E18");
    case 3: return QStringLiteral("E10");
    default: return QStringLiteral("E22");
    }
}

std::optional<ProductRow> byCode(Db &db, const QString &code) { return firstWhere(db, QStringLiteral("CODIGO"), code); }

// The answer has one entry per code, in the same order; blank and unknown codes stay empty. For
// A1, blank, A1 the query gets two parameters, and the one row found fills entries 0 and 2.
QList<std::optional<ProductRow>> byCodes(Db &db, const QStringList &codes)
{
    QList<std::optional<ProductRow>> found(codes.size());
    QStringList marks;
    Params params;
    for (const QString &code : codes) {
        if (code.trimmed().isEmpty()) continue;
        marks << QStringLiteral("?");
        params << code;
    }
    // With only blank codes the list would be IN (), which PostgreSQL rejects as a syntax error.
    if (params.isEmpty()) return found;
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM %1 WHERE \"CODIGO\" IN (%2) ORDER BY rowid")
                                .arg(Db::quote(table), marks.join(QLatin1Char(','))),
                            params);
    // Each code takes the first stored row the database calls equal to it.
    for (; !rs.eof(); rs.moveNext()) {
        // The query does not say which code a row matched, so the comparison is made again here,
        // on UTF-8 bytes with their lengths.
        const QByteArray stored = rs.text(QStringLiteral("CODIGO")).toUtf8();
        for (qsizetype i = 0; i < codes.size(); ++i) {
            // Rows arrive in rowid order, so skipping an entry already filled is what keeps the
            // first stored row.
            if (found[i] || codes[i].trimmed().isEmpty()) continue;
            const QByteArray code = codes[i].toUtf8();
            if (Collation::compare(stored.constData(), int(stored.size()), code.constData(), int(code.size())) == 0)
                found[i] = rowFrom(rs);
        }
    }
    return found;
}

std::optional<ProductRow> byBarcode(Db &db, const QString &barcode) { return firstWhere(db, QStringLiteral("E3"), barcode); }

std::optional<ProductRow> byDescription(Db &db, const QString &description)
{
    if (description.trimmed().isEmpty()) return std::nullopt;
    // The first comparison narrows on the index; the second keeps letter case.
    return first(db, QStringLiteral("\"E5\" = ?1 AND \"E5\" = ?1 COLLATE BINARY"), {description});
}

// Blank means empty once trimmed, yet the value is compared untrimmed: spaces around it take part
// in the match.
std::optional<ProductRow> firstWhere(Db &db, const QString &column, const QString &value)
{
    if (value.trimmed().isEmpty()) return std::nullopt;
    return first(db, Db::quote(column) + QStringLiteral(" = ?"), {value});
}

// The query selects the constant 1, so a valid result means a row was found, whatever its columns
// hold. A blank code is looked up like any other here, unlike in byCode.
bool exists(Db &db, const QString &code)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE \"CODIGO\" = ? LIMIT 1").arg(Db::quote(table)), {code})
        .isValid();
}

// Answers in the order of the codes, one entry each, repeats and blanks included. 450 codes make
// three queries, of 200, 200 and 50.
QList<bool> existAll(Db &db, const QStringList &codes)
{
    constexpr qsizetype perQuery = 200;
    const QString one = QStringLiteral("(SELECT 1 FROM %1 WHERE \"CODIGO\" = ? LIMIT 1)").arg(Db::quote(table));
    QList<bool> found;
    found.reserve(codes.size());
    for (qsizetype first = 0; first < codes.size(); first += perQuery) {
        const QStringList some = codes.mid(first, perQuery);
        Params params;
        for (const QString &code : some) params << code;
        // The outer SELECT has no FROM, so it gives exactly one row, with a column per code. A
        // subquery that finds nothing yields NULL in its column, which reads as not existing.
        const RecordSet rs = db.query(QStringLiteral("SELECT ") + QStringList(some.size(), one).join(QLatin1Char(',')), params);
        for (int i = 0; i < some.size(); ++i) found << rs.value(i).isValid();
    }
    return found;
}

QString proposeCode(Db &db)
{
    return Keys::propose(db, table, QStringLiteral("CODIGO"), CodeWidth);
}

// Empty only when the product is priced in dollars and the chosen rate is not available; other
// products never need a rate. A stored 10.00 at a rate of 5.20 gives 52.00.
std::optional<Money> salePrice(Db &db, const ProductRow &product, int priceTable, DollarRateAs rateAs)
{
    const Money price = product.storedPrice(priceTable);
    if (!product.inDollars()) return price;
    const std::optional<double> rate =
        rateAs == DollarRateAs::Shown ? DollarRate::shown(db) : DollarRate::stored(db);
    if (!rate) return std::nullopt;
    return price * *rate;
}

// Only the code is trimmed; the other fields are stored as given. E30 is not set, and Stock::move
// counts a NULL there as 0.
QuickInsertOutcome quickInsert(Db &db, const QuickProduct &product)
{
    const QString code = product.code.trimmed();
    if (code.isEmpty()) return QuickInsertOutcome::EmptyCode;
    // Opened before the existence test so that the test and the insert belong to one transaction.
    // The CodeExists return leaves it without a commit, having written nothing.
    Transaction tx(db);
    if (exists(db, code)) return QuickInsertOutcome::CodeExists;
    db.insert(table, {{QStringLiteral("CODIGO"), code},
                      {QStringLiteral("E5"), product.description},
                      {QStringLiteral("E6"), product.unit},
                      {QStringLiteral("E22"), QVariant::fromValue(product.price)},
                      {QStringLiteral("E23"), Real},
                      {QStringLiteral("E26"), product.group}});
    tx.commit();
    return QuickInsertOutcome::Inserted;
}

} // namespace Products

namespace Stock {
// The database does the addition, so no stock figure read earlier is written back. A negative
// delta takes stock out, with no floor at zero: NULL moved by -2 becomes -2. An unknown code makes
// the inner SELECT yield NULL, which equals no rowid, so no row changes.
RowCount move(Db &db, const QString &code, double quantityDelta)
{
    // A repeated code moves the stock of the product the look-ups find: the first stored.
    return db.execute(
        QStringLiteral("UPDATE %1 SET \"E30\" = COALESCE(\"E30\", 0) + ? WHERE rowid = "
                       "(SELECT rowid FROM %1 WHERE \"CODIGO\" = ? ORDER BY rowid LIMIT 1)")
            .arg(Db::quote(Products::table)),
        {quantityDelta, code});
}

// Rows whose stock was NULL also become 0.
void zeroAll(Db &db)
{
    // Every row, also rows that share a code, which a move would not reach.
    db.execute(QStringLiteral("UPDATE %1 SET \"E30\" = 0").arg(Db::quote(Products::table)));
}
} // namespace Stock
