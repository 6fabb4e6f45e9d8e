/*
 * Stores resellers in REVENDA_CLI and their contact persons in REVENDA2_CLI, where CD holds the
 * reseller's a1. Lookups share one query and one row reader that blanks the password, so a record
 * loaded and handed back to save leaves the stored password alone. Saving and removing change both
 * tables in one transaction. The column list drives reading and writing alike: a column left out
 * of it is neither loaded nor stored.
 */
#include "webshop/Resellers.h"

#include "data/Db.h"
#include "platform/SecretStore.h"

namespace Resellers {
namespace {
Record read(RecordSet &rs)
{
    Record r;
    for (const QString &c : columns()) r.insert(c, rs.text(c));
    // The site password is opened only to be sent to the site, never to be shown.
    r[QStringLiteral("a24")] = QString();
    return r;
}
// The column name is put into the SQL text because a name cannot be bound, so callers must pass
// fixed names; the value is bound. When several rows match, the lowest rowid wins.
std::optional<Record> first(Db &db, const QString &where, const QString &value)
{
    RecordSet rs = db.query(QStringLiteral("SELECT * FROM REVENDA_CLI WHERE %1 = ? ORDER BY rowid LIMIT 1").arg(where), {value});
    if (rs.eof()) return std::nullopt;
    return read(rs);
}
} // namespace

QStringList columns()
{
    return QStringLiteral("a1 a2 a3 a4 a5 a6 a7 a8 a9 a10 a11 a14 a15 a16 a17 a20 a18 a19 a21 a24 a34").split(QLatin1Char(' '));
}

std::optional<Record> byCode(Db &db, const QString &code) { return first(db, QStringLiteral("a1"), code); }
std::optional<Record> byName(Db &db, const QString &name) { return first(db, QStringLiteral("a2"), name); }

QList<Contact> contacts(Db &db, const QString &code)
{
    QList<Contact> list;
    for (RecordSet rs = db.query(QStringLiteral("SELECT A1, A2, A3 FROM REVENDA2_CLI WHERE CD = ? ORDER BY rowid"), {code}); !rs.eof();
         rs.moveNext())
        list.append({rs.text(QStringLiteral("A1")), rs.text(QStringLiteral("A2")), rs.text(QStringLiteral("A3"))});
    return list;
}

QStringList codes(Db &db)
{
    QStringList list;
    for (RecordSet rs = db.query(QStringLiteral("SELECT a1 FROM REVENDA_CLI ORDER BY length(a1), a1")); !rs.eof(); rs.moveNext())
        list.append(rs.text(QStringLiteral("a1")));
    return list;
}

QString save(Db &db, Record record, const QList<Contact> &contacts)
{
    Transaction tx(db);
    QString code = record.value(QStringLiteral("a1"));
    if (code.isEmpty()) {
        // The cast makes MAX compare numbers, not text. With "000041" as the highest code the next
        // is 42, padded to "000042"; an empty table gives "000001".
        const int next = db.scalar(QStringLiteral("SELECT COALESCE(MAX(CAST(a1 AS INTEGER)), 0) + 1 FROM REVENDA_CLI")).toInt();
        code = QStringLiteral("%1").arg(next, 6, 10, QLatin1Char('0'));
        record[QStringLiteral("a1")] = code;
    }
    Fields fields;
    for (const QString &c : columns()) {
        QString value = record.value(c);
        if (c == QLatin1String("a24")) {
            // An empty box keeps the stored password; a typed one replaces it.
            if (value.isEmpty()) continue;
            value = SecretStore::seal(value);
        }
        fields.append({c, value});
    }
    // A code that matches no row is inserted, so a typed code that is new creates a reseller. A
    // skipped a24 is absent from the fields in both cases.
    if (db.update(QStringLiteral("REVENDA_CLI"), fields, QStringLiteral("a1 = ?"), {code}) == 0)
        db.insert(QStringLiteral("REVENDA_CLI"), fields);
    // Contacts are replaced as a whole, so an empty list removes them all. Parts missing from a
    // contact are stored as empty text.
    db.execute(QStringLiteral("DELETE FROM REVENDA2_CLI WHERE CD = ?"), {code});
    for (const Contact &c : contacts)
        db.insert(QStringLiteral("REVENDA2_CLI"), {{QStringLiteral("CD"), code}, {QStringLiteral("A1"), c.value(0)},
                                                   {QStringLiteral("A2"), c.value(1)}, {QStringLiteral("A3"), c.value(2)}});
    tx.commit();
    return code;
}

void remove(Db &db, const QString &code)
{
    Transaction tx(db);
    db.execute(QStringLiteral("DELETE FROM REVENDA_CLI WHERE a1 = ?"), {code});
    db.execute(QStringLiteral("DELETE FROM REVENDA2_CLI WHERE CD = ?"), {code});
    tx.commit();
}

QString phone(const QString &t)
{
    if (t.size() == 9) return QLatin1Char('(') + t.left(2) + QLatin1Char(')') + t.mid(2, 3) + QLatin1Char('-') + t.mid(5);
    if (t.size() == 10) return QLatin1Char('(') + t.left(2) + QLatin1Char(')') + t.mid(2, 4) + QLatin1Char('-') + t.mid(6);
    return t;
}
} // namespace Resellers
