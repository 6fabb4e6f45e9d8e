/*
 * Builds the SQL for the supplier and carrier tables from a table name and a column list, which
 * with the contacts table are all that tells the two shared instances apart. Single-company
 * lookups end in one(), which turns the first matching row into a PartyRow; the lists take their
 * SQL from listing(). A save settles the code first, then normalises the columns, writes the row
 * and replaces the contacts, all before one commit. Objects hold no connection or cached rows, so
 * callers pass the Db each time.
 */
#include "products/PartyRegistry.h"

#include "data/Db.h"
#include "data/Keys.h"
#include "data/Values.h"
#include "platform/Clock.h"

namespace {
// Lower case matters: save() compares this with the entries of m_columns to find the key column.
const QString codeColumn = QStringLiteral("a1");
constexpr int codeWidth = 6;
// Codes in the order the lists show them: by length, then text.
const QString codeOrder = QStringLiteral("length(\"a1\"), \"a1\"");
} // namespace

// Column names must be given in lower case, since firstWhere() lowers a name before looking it up
// here and save() compares with "a4" and "a8".
PartyRegistry::PartyRegistry(const QString &table, const QString &columns, const QString &contactsTable)
    : m_table(table), m_columns(columns.split(QLatin1Char(' '), Qt::SkipEmptyParts)), m_contactsTable(contactsTable)
{
}

const PartyRegistry &PartyRegistry::suppliers()
{
    // Built at the first call and alive until the program ends, so a form may keep the reference.
    // Columns left out of the list, such as a12 and a13, are neither loaded nor written.
    static const PartyRegistry registry(
        QStringLiteral("FORNEx_CLI"),
        QStringLiteral("a1 a2 a3 a4 a5 a6 a7 a8 a9 a10 a11 a14 a15 a16 a17 a18 a19 a20 a21 a24 a34"),
        QStringLiteral("FORNE2_CLI"));
    return registry;
}

const PartyRegistry &PartyRegistry::carriers()
{
    static const PartyRegistry registry(QStringLiteral("TRAN_cli"),
                                        QStringLiteral("a1 a2 a3 a4 a5 a6 a7 a8 a9 a10 a11 a14 a15 a16 a34"), {});
    return registry;
}

QString PartyRegistry::digitsOf(const QString &text)
{
    QString digits;
    for (QChar c : text)
        if (c.isDigit()) digits += c;
    return digits;
}

std::optional<PartyRow> PartyRegistry::one(Db &db, const QString &where, const QVariantList &params,
                                           const QString &order) const
{
    // `where` and `order` go into the SQL as they are, so values belong in `params`. An empty
    // `where` means the whole table, but `order` must never be empty, because ORDER BY is always
    // added.
    QString sql = QStringLiteral("SELECT * FROM ") + Db::quote(m_table);
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    sql += QStringLiteral(" ORDER BY ") + order + QStringLiteral(" LIMIT 1");
    const RecordSet rs = db.query(sql, params);
    if (rs.eof()) return std::nullopt;
    PartyRow row;
    for (const QString &column : m_columns) row.set(column, rs.text(column));
    return row;
}

std::optional<PartyRow> PartyRegistry::byCode(Db &db, const QString &code) const
{
    return firstWhere(db, codeColumn, code);
}

std::optional<PartyRow> PartyRegistry::firstWhere(Db &db, const QString &column, const QString &value) const
{
    // The name becomes part of the SQL, so just the registry's own columns are accepted; another
    // name gives the same empty result as a value nobody has.
    if (!m_columns.contains(column.toLower())) return std::nullopt;
    return one(db, Db::quote(column) + QStringLiteral(" = ?"), {value}, QStringLiteral("rowid"));
}

std::optional<PartyRow> PartyRegistry::first(Db &db) const { return one(db, {}, {}, codeOrder); }

std::optional<PartyRow> PartyRegistry::last(Db &db) const
{
    return one(db, {}, {}, QStringLiteral("length(\"a1\") DESC, \"a1\" DESC"));
}

std::optional<PartyRow> PartyRegistry::after(Db &db, const QString &code) const
{
    // Comparing the length before the text gives numeric order for codes of different widths:
    // "100" follows "99" because 3 > 2, though as plain text it would come first. The code itself
    // need not exist, so navigation still works from a deleted company.
    return one(db, QStringLiteral("(length(\"a1\"), \"a1\") > (length(?), ?)"), {code, code}, codeOrder);
}

std::optional<PartyRow> PartyRegistry::before(Db &db, const QString &code) const
{
    return one(db, QStringLiteral("(length(\"a1\"), \"a1\") < (length(?), ?)"), {code, code},
               QStringLiteral("length(\"a1\") DESC, \"a1\" DESC"));
}

int PartyRegistry::count(Db &db) const
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + Db::quote(m_table)).toInt();
}

Listing PartyRegistry::listing(const QStringList &columns) const
{
    QStringList quoted;
    for (const QString &c : columns) quoted << Db::quote(c);
    // The code after the name keeps namesakes in one order from slice to slice.
    return {QStringLiteral("SELECT %1 FROM %2 ORDER BY \"a2\", \"a1\"").arg(quoted.join(QLatin1Char(',')), Db::quote(m_table)), {}};
}

TypeAhead::Lookup PartyRegistry::names() const { return TypeAhead::column(m_table, QStringLiteral("a2")); }

QList<QStringList> PartyRegistry::listByName(Db &db, const QStringList &columns) const
{
    const Listing rowsByName = listing(columns);
    Cursor cursor = db.stream(rowsByName.sql, rowsByName.params);
    QList<QStringList> rows;
    while (cursor.next()) {
        QStringList row;
        // Cursor positions match `columns` because listing() selects them in the same order.
        for (int i = 0; i < columns.size(); ++i) row << cursor.text(i);
        rows << row;
    }
    return rows;
}

QString PartyRegistry::save(Db &db, const PartyRow &row, const QList<SupplierContact> &contacts) const
{
    Transaction tx(db);
    QString code = row.code();
    // Drawn inside the transaction, so the new code and the row that uses it are committed
    // together.
    if (code.isEmpty()) code = Keys::next(db, m_table, codeColumn, codeWidth);

    Fields fields;
    for (const QString &column : m_columns) {
        // A column the row doesn't hold comes back without text and still replaces the stored one,
        // so callers must pass a complete row.
        QString text = row.value(column);
        if (column == codeColumn) {
            text = code;
        } else if (column == QLatin1String("a4")) {
            const std::optional<QDate> date = Values::parseDate(text);
            text = Values::dateText(date ? *date : Clock::today());
        } else if (column == QLatin1String("a8")) {
            // Punctuation is dropped, so "12.345-6" is stored as "123456".
            text = digitsOf(text);
        }
        fields.append({column, text});
    }
    const QString byCode = QStringLiteral("\"a1\" = ?");
    // A found row yields 1 and a missing one an invalid QVariant, which is what chooses between
    // update and insert.
    if (db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(Db::quote(m_table), byCode), {code}).isValid())
        db.update(m_table, fields, byCode, {code});
    else
        db.insert(m_table, fields);

    if (hasContacts()) {
        // Runs for an empty list too, so saving a supplier without passing contacts removes the
        // stored ones. Inserting in list order lets contacts() return that order by rowid.
        db.execute(QStringLiteral("DELETE FROM %1 WHERE \"CD\" = ?").arg(Db::quote(m_contactsTable)), {code});
        for (const SupplierContact &c : contacts)
            db.insert(m_contactsTable, {{QStringLiteral("CD"), code}, {QStringLiteral("A1"), c.name}, {QStringLiteral("A2"), c.email}});
    }
    tx.commit();
    return code;
}

void PartyRegistry::remove(Db &db, const QString &code) const
{
    Transaction tx(db);
    db.execute(QStringLiteral("DELETE FROM %1 WHERE \"a1\" = ?").arg(Db::quote(m_table)), {code});
    // Carriers have no contacts table to name in the SQL, hence the test.
    if (hasContacts())
        db.execute(QStringLiteral("DELETE FROM %1 WHERE \"CD\" = ?").arg(Db::quote(m_contactsTable)), {code});
    tx.commit();
}

QList<SupplierContact> PartyRegistry::contacts(Db &db, const QString &code) const
{
    QList<SupplierContact> list;
    if (!hasContacts()) return list;
    Cursor cursor = db.stream(
        QStringLiteral("SELECT \"A1\", \"A2\", \"A3\" FROM %1 WHERE \"CD\" = ? ORDER BY rowid").arg(Db::quote(m_contactsTable)),
        {code});
    while (cursor.next()) list.append({cursor.text(0), cursor.text(1), cursor.text(2)});
    return list;
}
