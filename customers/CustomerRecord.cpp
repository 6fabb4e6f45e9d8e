/*
 * Reads and writes customer rows as column texts, with the stored form of each value decided in
 * one place. rowFrom turns a database row into a CustomerRow, and savedValue turns its texts back
 * into values for save. quickInsert writes fewer columns and borrows savedValue just for the CPF.
 * New codes come from Keys, and the methods that write do so inside a Transaction, which must
 * reach its commit for the change to last.
 */
#include "customers/CustomerRecord.h"

#include "core/EntryBehaviour.h"
#include "data/Db.h"
#include "data/Keys.h"
#include "data/Values.h"

#include <QRegularExpression>

namespace CustomerRecord {
namespace {

const QString codeColumn = QStringLiteral("CODIGO");
constexpr int codeWidth = 5;

QStringList splitColumns(const char *layout) { return QString::fromLatin1(layout).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// Goes by the columns the query returned, so a row read with SELECT * also holds columns that the
// form does not use.
CustomerRow rowFrom(const RecordSet &rs)
{
    CustomerRow row;
    for (int i = 0; i < rs.columnCount(); ++i) row.set(rs.columnName(i), rs.text(i));
    return row;
}

bool isBlank(const QString &text) { return text.trimmed().isEmpty(); }

// A masked CNPJ box with nothing typed still shows its "/" and "-".
bool isBlankDocument(const QString &text)
{
    // Looks for one letter or digit, so a box showing "        /    -  " counts as blank, although
    // trimming it would leave the "/" and "-".
    for (QChar c : text)
        if (c.isLetterOrNumber()) return false;
    return true;
}

// The stored value of one column of the registry form's save.
QVariant savedValue(const CustomerRow &row, const QString &column)
{
    const QString text = row.value(column);
    // The order of these tests matters: flags and optional dates are settled first, and whatever
    // no rule catches is stored as typed.
    if (flagColumns().contains(column)) return row.flag(column) ? QVariant(QStringLiteral("S")) : QVariant();
    if (optionalDateColumns().contains(column))
        return Values::parseDate(text) ? QVariant(text) : QVariant();
    if (column == QLatin1String("A26") && isBlank(text)) return QStringLiteral("CLIENTE");
    if (column == QLatin1String("D12") && isBlank(text)) return QStringLiteral("0,00");
    if (column == QLatin1String("A23")) return isBlankDocument(text) ? QVariant() : QVariant(text);
    // Keeps the digits alone: "123.456.789-09" is stored as "12345678909". With no digits the
    // result is an empty text, not NULL, unlike the CNPJ above.
    if (column == QLatin1String("A24") || column == QLatin1String("D10"))
        return QString(text).remove(QRegularExpression(QStringLiteral("\\D")));
    return text;
}

Fields fieldsOf(const CustomerRow &row, const QStringList &columns)
{
    Fields fields;
    // A column the row does not hold reads as an empty text and is still written, so save needs a
    // row with the form's columns filled in; a partial row would blank the rest.
    for (const QString &column : columns) fields.append({column, savedValue(row, column)});
    return fields;
}

} // namespace

const QStringList &formColumns()
{
    static const QStringList columns = splitColumns(
        "CODIGO A1 A2 A3 A4 A5 A6 A7 A8 A9 A10 A11 A12 A13 A14 A15 A16 A17 A18 A19 A20 A21 A22 A23 A24 A25 A26 "
        "A27 A28 A29 A30 A31 A32 NOME A34 DR A35 A38 A36 MEMO A39 A40 A41 A42 D1 D2 D3 D4 D5 D6 D7 D8 D9 D10 D11 "
        "D12 D13 D14 D15 D16 D17 D18");
    return columns;
}

const QStringList &flagColumns()
{
    static const QStringList columns = splitColumns("A39 A40 A41 A42");
    return columns;
}

const QStringList &optionalDateColumns()
{
    static const QStringList columns = splitColumns("A34 DR D9 D13");
    return columns;
}

std::optional<CustomerRow> byCode(Db &db, const QString &code) { return firstWhere(db, codeColumn, code); }

std::optional<CustomerRow> firstWhere(Db &db, const QString &column, const QString &value)
{
    const RecordSet rs = db.query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? LIMIT 1")
                                      .arg(Db::quote(table), Db::quote(column)),
                                  {value});
    if (rs.eof()) return std::nullopt;
    return rowFrom(rs);
}

bool nameExists(Db &db, const QString &name)
{
    // The query yields a 1 or no row at all, and no row comes back as an invalid QVariant.
    return db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE \"A1\" = ? LIMIT 1").arg(Db::quote(table)), {name}).isValid();
}

int count(Db &db) { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Db::quote(table))).toInt(); }

QString nextCode(Db &db) { return Keys::next(db, table, codeColumn, codeWidth); }

Keys::Run codeRun(Db &db) { return Keys::Run(db, table, codeColumn, codeWidth); }

QString cleanName(const QString &typed)
{
    return ReplaceText(ReplaceText(typed, QStringLiteral("'"), QString()), QStringLiteral("\""), QString());
}

QString save(Db &db, const CustomerRow &row)
{
    // Opened before the lookup, so the check for an existing row, the drawing of a code and the
    // write belong to one transaction.
    Transaction tx(db);
    QString code = row.code().trimmed();
    const bool stored = !code.isEmpty() && byCode(db, code).has_value();
    QStringList columns = formColumns();
    // The key stays out of the update, which therefore cannot renumber a customer; the insert
    // branch puts it back in front.
    columns.removeOne(codeColumn);
    if (stored) {
        db.update(table, fieldsOf(row, columns), QStringLiteral("\"CODIGO\" = ?"), {code});
    } else {
        // A new customer, or one that was deleted meanwhile: it keeps its code.
        if (code.isEmpty()) code = nextCode(db);
        Fields fields = fieldsOf(row, columns);
        fields.prepend({codeColumn, code});
        db.insert(table, fields);
    }
    tx.commit();
    return code;
}

bool remove(Db &db, const QString &code)
{
    // A blank code ends here, before a transaction is opened, so it cannot delete a row whose code
    // is empty.
    if (code.trimmed().isEmpty()) return false;
    Transaction tx(db);
    const int removed = db.execute(QStringLiteral("DELETE FROM %1 WHERE \"CODIGO\" = ?").arg(Db::quote(table)), {code});
    tx.commit();
    return removed > 0;
}

QStringList padCodes(Db &db)
{
    static const QRegularExpression digitsOnly(QStringLiteral("^\\d{1,4}$"));
    QStringList kept;
    Transaction tx(db);
    RecordSet rs = db.table(table, {}, {}, QStringLiteral("\"A1\""));
    for (; !rs.eof(); rs.moveNext()) {
        const QString code = rs.text(codeColumn);
        // Codes of five or more digits, and those with any other character, are passed over and
        // are not reported as kept.
        if (!digitsOnly.match(code).hasMatch()) continue;
        const QString padded = Keys::pad(code.toULongLong(), 5);
        // Asked anew for each row, inside the transaction, so earlier renames count. If "42" and
        // "0042" both exist, the first in name order becomes "00042" and the other stays as it is
        // and is returned.
        const bool taken = db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE \"CODIGO\" = ? LIMIT 1").arg(Db::quote(table)),
                                     {padded})
                               .isValid();
        if (taken) {
            kept << code;
            continue;
        }
        rs.edit();
        rs.set(codeColumn, padded);
        rs.update();
    }
    tx.commit();
    return kept;
}

TypeAhead::Lookup names() { return TypeAhead::column(table, QStringLiteral("A1")); }
TypeAhead::Lookup nicknames() { return TypeAhead::column(table, QStringLiteral("A2")); }

QuickInsert quickInsert(Db &db, const CustomerRow &row)
{
    const QString name = row.name();
    if (name.isEmpty()) return {QuickInsert::Outcome::EmptyName, {}};
    Transaction tx(db);
    // Leaves without a commit, which loses nothing because no write has happened yet.
    if (nameExists(db, name)) return {QuickInsert::Outcome::NameExists, {}};
    const QString code = nextCode(db);
    Fields fields{{codeColumn, code}};
    for (const QString &column : formColumns()) {
        // Unlike save, this leaves out columns the screen did not supply, so the table's own
        // defaults apply to them. A26 is skipped even when the row holds it, since the fixed
        // classification is appended below.
        if (column == codeColumn || column == QLatin1String("A26") || !row.has(column)) continue;
        const QString text = row.value(column);
        // Documents left blank are not written; a CPF is stored as its digits.
        const bool cnpj = column == QLatin1String("A23"), cpf = column == QLatin1String("A24");
        if ((cnpj || cpf) && isBlankDocument(text)) continue;
        // Apart from the CPF, texts go in as typed, without the rules savedValue has for flags,
        // dates and the margin.
        fields.append({column, cpf ? savedValue(row, column) : QVariant(text)});
    }
    fields.append({QStringLiteral("A26"), QStringLiteral("CLIENTE")});
    db.insert(table, fields);
    tx.commit();
    return {QuickInsert::Outcome::Inserted, code};
}

} // namespace CustomerRecord
