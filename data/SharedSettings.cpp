/*
 * Keeps the shop's settings as named rows of one table, filling a missing one from a caller's
 * function or config.ini, and tells whether a database holds more than the program's start wrote.
 * For the latter, each start table is reduced to a digest, and the digests are kept as a stamp in
 * the same settings table. A Writing compares tables and stamp before a start write and renews the
 * stamp after it; firstUserTable makes the same comparison later.
 */
#include "data/SharedSettings.h"

#include "data/Db.h"
#include "platform/Settings.h"

#include <QCryptographicHash>
#include <QMap>

namespace SharedSettings {
namespace {

QString stored(Db &db, const QString &name)
{
    return db.scalar(QStringLiteral("SELECT \"Value\" FROM \"Shop_Settings\" WHERE \"Name\" = ?"), {name}).toString();
}

void store(Db &db, const QString &name, const QString &value)
{
    // One transaction, so the old row is not lost if the insert fails. An empty value leaves just
    // the delete.
    Transaction tx(db);
    db.execute(QStringLiteral("DELETE FROM \"Shop_Settings\" WHERE \"Name\" = ?"), {name});
    if (!value.isEmpty()) db.insert(table, {{QStringLiteral("Name"), name}, {QStringLiteral("Value"), value}});
    tx.commit();
}

} // namespace

QString valueOr(Db &db, const Setting &setting, const std::function<QString()> &make)
{
    const QString name = QLatin1String(setting.name);
    QString value = stored(db, name);
    if (!value.isEmpty()) return value;
    const QString made = make();
    // An empty result is not stored, so the next call asks `make` again.
    if (made.isEmpty()) return {};
    Transaction tx(db);
    // Another workstation may have stored one while this one waited for its turn.
    value = stored(db, name);
    if (!value.isEmpty()) return value;
    // Constructed before the store: afterwards the new row would already differ from the stamp and
    // count as a user's change.
    StartRows::Writing writing(db);
    store(db, name, made);
    writing.done();
    tx.commit();
    return made;
}

QString value(Db &db, const Setting &setting)
{
    return valueOr(db, setting, [&] { return Settings::text(QLatin1String(setting.configKey)); });
}

// No Writing here: a new value makes the table differ from its stamp, so firstUserTable reports it
// as a user's.
void set(Db &db, const Setting &setting, const QString &value) { store(db, QLatin1String(setting.name), value); }

void takeOver(Db &db)
{
    // Called for what value() stores; the returned texts are dropped.
    for (const Setting &setting : {CompanyCipherKey, WipePassword, ZeroingCode}) value(db, setting);
}

QString local(Db &db, const QString &name) { return stored(db, name); }

void setLocal(Db &db, const QString &name, const QString &value) { store(db, name, value); }

bool isLocal(const QString &name)
{
    // digest() leaves out the same two names in its SQL; a further local name belongs in both
    // places.
    return name.compare(StartRowsName, Qt::CaseInsensitive) == 0 || name.compare(MovedToServerName, Qt::CaseInsensitive) == 0;
}

} // namespace SharedSettings

namespace StartRows {
namespace {

// The rows of a start table in a few hexadecimal digits ("" for no row): every
// value that is not NULL with its column's name, in rowid order, so that a column
// added later (NULL everywhere) changes nothing.
QString digest(Db &db, const QString &table)
{
    QString sql = QStringLiteral("SELECT * FROM %1").arg(Db::quote(table));
    Params params;
    // The stamp cannot be part of what it describes: storing it would change the digest just
    // taken.
    if (table == SharedSettings::table) {
        sql += QStringLiteral(" WHERE \"Name\" NOT IN (?, ?)");
        params << SharedSettings::StartRowsName << SharedSettings::MovedToServerName;
    }
    Cursor rows = db.stream(sql + QStringLiteral(" ORDER BY rowid"), params);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    bool any = false;
    while (rows.next()) {
        any = true;
        // The marks keep row and value limits in the hash: a=1 and b=2 in one row differ from the
        // same values in two rows.
        hash.addData("\x1e");
        for (int i = 0; i < rows.columnCount(); ++i) {
            const QVariant v = rows.value(i);
            if (!v.isValid() || v.isNull()) continue;
            hash.addData((rows.columnName(i).toLower() + QLatin1Char('=') + rows.text(i)).toUtf8());
            hash.addData("\x1f");
        }
    }
    // A table without rows gives "" and not the hash of nothing, so firstChanged passes over a
    // start table that is empty.
    return any ? QString::fromLatin1(hash.result().toHex().left(20)) : QString();
}

// "table:digest;..." of the start tables that have rows.
QMap<QString, QString> parse(const QString &stamp)
{
    QMap<QString, QString> out;
    for (const QString &item : stamp.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype colon = item.indexOf(QLatin1Char(':'));
        if (colon > 0) out.insert(item.left(colon), item.mid(colon + 1));
    }
    return out;
}

// The first start table whose rows are not the ones stamped; "" when all are.
QString firstChanged(Db &db)
{
    const QMap<QString, QString> stamp = parse(SharedSettings::local(db, SharedSettings::StartRowsName));
    for (const QString &t : tables()) {
        const QString d = digest(db, t);
        // A table missing from the stamp reads as "" there, so any row in it counts as a change.
        if (!d.isEmpty() && stamp.value(t) != d) return t;
    }
    return {};
}

} // namespace

const QStringList &tables()
{
    // ServerMove::copy empties these tables in the target, and firstUserTable judges them by
    // digest, not by whether they have rows.
    static const QStringList names{
        SharedSettings::table,      QStringLiteral("a5us_a1"),  QStringLiteral("SALA_SALA"),   QStringLiteral("SALA2_SALA"),
        QStringLiteral("c15_C15"),  QStringLiteral("contrainfo_A1"), QStringLiteral("DOLAR_A1"), QStringLiteral("lay_lay"),
        QStringLiteral("C17_C17"),  QStringLiteral("C18_A1"),   QStringLiteral("AGE1_AGE"),    QStringLiteral("venpg_venpg"),
        QStringLiteral("A2_A2"),    QStringLiteral("G5C_G5")};
    return names;
}

bool isStartTable(const QString &table) { return tables().contains(table, Qt::CaseInsensitive); }

Writing::Writing(Db &db) : m_db(db), m_untouched(firstChanged(db).isEmpty()) {}

void Writing::done()
{
    // The old stamp stays when a user's change was there before; a new one would pass that change
    // off as the start's own.
    if (!m_untouched) return;
    QStringList stamp;
    for (const QString &t : tables())
        if (const QString d = digest(m_db, t); !d.isEmpty()) stamp << t + QLatin1Char(':') + d;
    SharedSettings::setLocal(m_db, SharedSettings::StartRowsName, stamp.join(QLatin1Char(';')));
}

QString firstUserTable(Db &db)
{
    for (const TableDef &t : db.schema().tables()) {
        // In tables the start does not fill, a single row is proof of use; start tables are left
        // to the digests below.
        if (t.scratch || isStartTable(t.name)) continue;
        if (db.scalar(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(Db::quote(t.name))).isValid()) return t.name;
    }
    return firstChanged(db);
}

} // namespace StartRows
