/*
 * Moves a document between memory and its two tables. read() builds a Document from the first
 * header row and the line rows stored under a number; write() deletes what is stored there and
 * inserts it afresh. Item values travel through lineOf() and itemFields(), the repeated header
 * values through the column list of lineHeaderColumns(), and write() drops what the schema does
 * not declare, so the same code serves each pair of tables. The functions that change both tables
 * do it in one Transaction, and write() calls remove() inside its own, so transactions must nest.
 */
#include "data/OrderDocuments.h"

#include "data/Db.h"
#include "data/Keys.h"
#include "data/Values.h"

QString Document::field(const QString &column) const
{
    // value() looks in `fields`, not in `header`, so a column held just in the header row reads as
    // empty here.
    const QVariant v = value(column);
    if (!v.isValid() || v.isNull()) return {};
    if (v.userType() == qMetaTypeId<Money>()) return v.value<Money>().toText();
    if (v.typeId() == QMetaType::QDate) return Values::dateText(v.toDate());
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int) return Values::numberText(v.toDouble());
    return v.toString();
}

// Text goes through Money::parse, so "1.234,56" is read as 1234.56 and unreadable text as zero. A
// number too large for the count throws MoneyOverflow instead.
Money Document::amount(const QString &column) const
{
    const QVariant v = value(column);
    if (v.userType() == qMetaTypeId<Money>()) return v.value<Money>();
    if (v.typeId() == QMetaType::QString) return Money::parse(v.toString()).value_or(Money());
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int) return Money::fromDouble(v.toDouble());
    return {};
}

namespace OrderDocuments {

namespace {

const QString key = QStringLiteral("CODIGO");
const QString lineKey = QStringLiteral("Codigo");

// A table the schema does not know declares no columns, which leaves write() with the key alone.
bool declares(Db &db, const QString &table, const QString &column)
{
    const TableDef *def = db.schema().find(table);
    return def && def->column(column);
}

// A stored column as the value of its kind; an empty one as no value.
QVariant valueOf(const RecordSet &rs, const QString &column, Kind kind)
{
    if (rs.isNull(column)) return {};
    switch (kind) {
    case Kind::Amount:
        return QVariant::fromValue(rs.money(column));
    case Kind::Number:
        return rs.number(column);
    case Kind::Date:
        // Content that is no valid date leaves the switch and is returned as text, so what was
        // stored is not lost.
        if (const QDate date = rs.date(column); date.isValid()) return date;
        break;
    case Kind::Text:
        break;
    }
    return rs.text(column);
}

QString textOf(const RecordSet &rs, const char *column)
{
    return rs.hasColumn(QLatin1String(column)) ? rs.text(QLatin1String(column)) : QString();
}

// A column the table lacks leaves its member at the default.
DocumentLine lineOf(const RecordSet &rs)
{
    DocumentLine line;
    if (rs.hasColumn(QStringLiteral("P1"))) line.quantity = rs.number(QStringLiteral("P1"));
    line.code = textOf(rs, "P2");
    line.description = textOf(rs, "P3");
    line.unit = textOf(rs, "P4");
    if (rs.hasColumn(QStringLiteral("P6"))) line.price = rs.money(QStringLiteral("P6"));
    if (rs.hasColumn(QStringLiteral("P7"))) line.total = rs.money(QStringLiteral("P7"));
    if (rs.hasColumn(QStringLiteral("P8"))) line.commission = rs.money(QStringLiteral("P8"));
    if (rs.hasColumn(QStringLiteral("IPI"))) line.ipi = rs.number(QStringLiteral("IPI"));
    line.serial = textOf(rs, "SERI");
    return line;
}

// The reverse of lineOf(). An item column must appear in both: write() replaces the stored rows,
// so one that is just read would be lost at the next save.
Fields itemFields(const DocumentLine &line)
{
    return {{QStringLiteral("P1"), line.quantity},
            {QStringLiteral("P2"), line.code},
            {QStringLiteral("P3"), line.description},
            {QStringLiteral("P4"), line.unit},
            {QStringLiteral("P6"), QVariant::fromValue(line.price)},
            {QStringLiteral("P7"), QVariant::fromValue(line.total)},
            {QStringLiteral("P8"), QVariant::fromValue(line.commission)},
            {QStringLiteral("IPI"), line.ipi},
            {QStringLiteral("SERI"), line.serial}};
}

} // namespace

const DocumentTables &orders()
{
    static const DocumentTables t{QStringLiteral("TLPED_TLPED"), QStringLiteral("PEDIDO_PEDIDO")};
    return t;
}

const DocumentTables &quotes()
{
    static const DocumentTables t{QStringLiteral("TLORCA_TLPED"), QStringLiteral("ORCA_PEDIDO")};
    return t;
}

const DocumentTables &consignments()
{
    static const DocumentTables t{QStringLiteral("TLPEDc_TLPED"), QStringLiteral("PEDIDOC_PEDIDO")};
    return t;
}

const QStringList &lineHeaderColumns()
{
    // The literals join before the split, so the space ending the first one keeps A42 and A43
    // apart. A column missing from this list is neither read into `fields` nor written from it.
    static const QStringList columns = QStringLiteral(
        "A1 IP A2 A3 A4 A6 A7 A8 A9 A10 A11 A12 A13 A14 A18 A23 A24 A25 A22 A19 A15 A37 A38 A36 A39 A41 A42 "
        "A43 A44 A45 A46 A47 COMBO2").split(QLatin1Char(' '));
    return columns;
}

// Looks at the header table alone; lines stored without a header do not raise the number.
QString nextNumber(Db &db, const DocumentTables &tables)
{
    return Keys::next(db, tables.header, key, NumberWidth);
}

// Reserves nothing: two callers can get the same number until one of them saves.
QString proposeNumber(Db &db, const DocumentTables &tables)
{
    Transaction tx(db);  // read only: rolled back
    return nextNumber(db, tables);
}

bool headerExists(Db &db, const DocumentTables &tables, const QString &number)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE \"CODIGO\" = ? LIMIT 1").arg(Db::quote(tables.header)),
                     {number}).isValid();
}

std::optional<Document> read(Db &db, const DocumentTables &tables, const QString &number)
{
    Document doc;
    doc.number = number;
    // Should several headers share the number, the one stored first is taken.
    RecordSet head = db.query(QStringLiteral("SELECT * FROM %1 WHERE \"CODIGO\" = ? ORDER BY rowid LIMIT 1")
                                  .arg(Db::quote(tables.header)), {number});
    const Schema &schema = db.schema();
    if (!head.isEmpty())
        for (int i = 0; i < head.columnCount(); ++i) {
            const QString column = head.columnName(i);
            // The key stays out of `header` because write() adds it itself and would otherwise
            // name the column twice.
            if (column.compare(key, Qt::CaseInsensitive) != 0)
                doc.header.insert(column.toUpper(), valueOf(head, column, schema.kindOf(tables.header, column)));
        }

    RecordSet rows = db.query(QStringLiteral("SELECT * FROM %1 WHERE \"Codigo\" = ? ORDER BY rowid")
                                  .arg(Db::quote(tables.lines)), {number});
    if (head.isEmpty() && rows.isEmpty()) return std::nullopt;
    for (; !rows.eof(); rows.moveNext()) {
        // True for the first row alone, since each pass ends by appending a line; the repeated
        // values on later rows are not read.
        if (doc.lines.isEmpty())
            for (const QString &column : lineHeaderColumns())
                if (rows.hasColumn(column)) doc.setField(column, valueOf(rows, column, schema.kindOf(tables.lines, column)));
        doc.lines.append(lineOf(rows));
    }
    return doc;
}

// A document without lines stores none of its `fields`, because those columns go out on the line
// rows.
void write(Db &db, const DocumentTables &tables, const Document &document)
{
    Transaction tx(db);
    // Deleting inside the same transaction means that a failed insert below also brings the old
    // rows back. A new number simply has nothing to delete.
    remove(db, tables, document.number);

    Fields header{{key, document.number}};
    for (auto it = document.header.begin(); it != document.header.end(); ++it)
        if (declares(db, tables.header, it.key())) header.append({it.key(), it.value()});
    db.insert(tables.header, header);

    // Built once and copied for each line, so all rows carry the same header values.
    Fields common{{lineKey, document.number}};
    for (const QString &column : lineHeaderColumns())
        if (declares(db, tables.lines, column)) common.append({column, document.value(column)});
    for (const DocumentLine &line : document.lines) {
        Fields row = common;
        for (const auto &[column, value] : itemFields(line))
            if (declares(db, tables.lines, column)) row.append({column, value});
        db.insert(tables.lines, row);
    }
    tx.commit();
}

int removeLines(Db &db, const DocumentTables &tables, const QString &number)
{
    return db.execute(QStringLiteral("DELETE FROM %1 WHERE \"Codigo\" = ?").arg(Db::quote(tables.lines)), {number});
}

bool remove(Db &db, const DocumentTables &tables, const QString &number)
{
    Transaction tx(db);
    const int headers =
        db.execute(QStringLiteral("DELETE FROM %1 WHERE \"CODIGO\" = ?").arg(Db::quote(tables.header)), {number});
    const int lines = removeLines(db, tables, number);
    tx.commit();
    return headers + lines > 0;
}

bool setPosition(Db &db, const DocumentTables &tables, const QString &number, const QString &position)
{
    Transaction tx(db);
    // Returning here drops the transaction uncommitted, before either table is touched.
    if (!headerExists(db, tables, number)) return false;
    db.update(tables.header, {{QStringLiteral("TIPO"), position}}, QStringLiteral("\"CODIGO\" = ?"), {number});
    // The lines repeat the position, and read() takes A22 from them, so both tables must change
    // together.
    db.update(tables.lines, {{QStringLiteral("A22"), position}}, QStringLiteral("\"Codigo\" = ?"), {number});
    tx.commit();
    return true;
}

} // namespace OrderDocuments
