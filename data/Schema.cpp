/*
 * Holds the table declarations in memory and brings a database into line with them. The TableDef
 * helpers collect columns, indexes and a key, while Schema keeps the tables in a list with a
 * lower-case name map beside it. The program's registry and each exchange file's registry fill
 * themselves on first use. apply() then compares the declarations with the database, adds what is
 * lacking and creates the staging tables, or hands over to applyExchange() for an exchange file. A
 * faulty declaration stops the program through qFatal, while an unsuitable database raises
 * DbError.
 */
#include "data/Schema.h"

#include "data/Db.h"
#include "data/DbEngine.h"

#include <QCryptographicHash>
#include <QSet>

namespace {

// Letter case is ignored. An unknown word is a mistake in a declaration, and qFatal does not
// return, so no fallback kind is needed.
Kind kindFromName(const QString &name)
{
    const QString n = name.toLower();
    if (n == QLatin1String("date")) return Kind::Date;
    if (n == QLatin1String("amount")) return Kind::Amount;
    if (n == QLatin1String("number")) return Kind::Number;
    if (n == QLatin1String("text")) return Kind::Text;
    qFatal("unknown column kind %s", qPrintable(name));
}

// Columns A1 and A2 of Cada_CADA give "ix_Cada_CADA_A1_A2".
QString indexName(const TableDef &table, const IndexDef &index)
{
    QString name = QStringLiteral("ix_") + table.name;
    for (const QString &c : index.columns) name += QLatin1Char('_') + c;
    return name;
}

// The separate prefix keeps this name apart from the ordinary index that key() declares on the
// same column.
QString keyIndexName(const TableDef &table) { return QStringLiteral("key_") + table.name + QLatin1Char('_') + table.keyColumn; }
} // namespace

// "A1 D5:date" declares A1 as Text and D5 as Date. simplified() reduces line breaks and runs of
// blanks to one space, so a layout may span several lines.
TableDef &TableDef::cols(const QString &layout)
{
    for (const QString &item : layout.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char(':'));
        const Kind kind = parts.size() > 1 ? kindFromName(parts[1]) : Kind::Text;
        // Repeating a column with the same kind is harmless, which lets a table be extended from
        // several places. A repeat without a suffix counts as Text, so E22 after E22:amount stops
        // the program.
        if (const ColumnDef *existing = column(parts[0])) {
            if (existing->kind != kind)
                qFatal("column %s.%s declared with two kinds", qPrintable(name), qPrintable(parts[0]));
            continue;
        }
        columns.append({parts[0], kind});
    }
    return *this;
}

// A column not yet declared is added as Text; one already declared keeps its kind. The ordinary
// index added here is in addition to the key index that apply() requests.
TableDef &TableDef::key(const QString &columnName, int width)
{
    if (!column(columnName)) columns.append({columnName, Kind::Text});
    keyColumn = columnName;
    keyWidth = width;
    return index(columnName);
}

// Column order matters: "A1 A2" and "A2 A1" are two indexes. When the same list is declared again,
// the first declaration and its unique flag stand.
TableDef &TableDef::index(const QString &layout, bool unique)
{
    const QStringList list = layout.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const IndexDef &i : std::as_const(indexes))
        if (i.columns == list) return *this;
    indexes.append({list, unique});
    return *this;
}

// The pointer leads into the column list, so it must not be kept while columns are being added.
const ColumnDef *TableDef::column(const QString &columnName) const
{
    for (const ColumnDef &c : columns)
        if (c.name.compare(columnName, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

Schema &Schema::instance()
{
    // Runs once, on first use. The order of these calls sets the order of the tables, which
    // fingerprint() hashes, so rearranging them makes apply() go through the whole schema again.
    static Schema schema = [] {
        Schema s;
        declareCoreTables(s);
        declareCustomerTables(s);
        declareProductTables(s);
        declareLedgerTables(s);
        declareServiceTables(s);
        declareCounterTables(s);
        declareQuoteTables(s);
        declareOrderTables(s);
        declareDocumentTables(s);
        declareWebshopTables(s);
        declareReportTables(s);
        return s;
    }();
    return schema;
}

// One registry per file name, ignoring case. The hash holds pointers, so a returned reference
// stays valid when other files are added.
Schema &Schema::exchange(const QString &fileName)
{
    static QHash<QString, Schema *> files;
    Schema *&schema = files[fileName.toLower()];
    if (!schema) {
        schema = new Schema;
        // Must be set before the declarations run, because table() otherwise rejects names without
        // an underscore.
        schema->m_exchange = true;
        declareExchangeFile(fileName, *schema);
    }
    return *schema;
}

// Use the returned reference at once: declaring another table can move the list and leave it
// dangling.
TableDef &Schema::table(const QString &name)
{
    if (!m_exchange && !name.contains(QLatin1Char('_')))
        qFatal("table %s must be named <file>_<table>", qPrintable(name));
    const QString lower = name.toLower();
    if (auto it = m_byName.constFind(lower); it != m_byName.constEnd()) return m_tables[it.value()];
    // The size before the append is the new table's index: with three tables stored, the fourth
    // gets 3.
    m_byName.insert(lower, int(m_tables.size()));
    m_tables.append(TableDef{name, {}, {}, {}, 0, false});
    return m_tables.last();
}

TableDef &Schema::scratch(const QString &name)
{
    TableDef &t = table(name);
    t.scratch = true;
    return t;
}

const TableDef *Schema::find(const QString &name) const
{
    auto it = m_byName.constFind(name.toLower());
    return it == m_byName.constEnd() ? nullptr : &m_tables[it.value()];
}

// Staging columns report Text whatever kind their declaration names, because those tables are
// stored as text.
Kind Schema::kindOf(const QString &tableName, const QString &columnName) const
{
    const TableDef *t = find(tableName);
    if (!t || t->scratch) return Kind::Text;
    const ColumnDef *c = t->column(columnName);
    return c ? c->kind : Kind::Text;
}

// Compares every table on each call, without a fingerprint. CREATE TABLE IF NOT EXISTS leaves an
// existing table as it is, so its missing columns are found and added one by one.
void Schema::applyExchange(Db &db) const
{
    Transaction tx(db);
    for (const TableDef &t : m_tables) {
        QStringList defs;
        // Outside programs open exchange files: plain TEXT, no collation of ours there.
        for (const ColumnDef &c : t.columns) defs << Db::quote(c.name) + QStringLiteral(" TEXT");
        db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(Db::quote(t.name), defs.join(QStringLiteral(", "))));
        QSet<QString> have;
        RecordSet info = db.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {t.name});
        for (; !info.eof(); info.moveNext()) have.insert(info.text(0).toLower());
        for (const ColumnDef &c : t.columns)
            if (!have.contains(c.name.toLower()))
                db.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT").arg(Db::quote(t.name), Db::quote(c.name)));
    }
    tx.commit();
}

// Names, kinds, indexes, keys and their order all count. Kind enters as its number, so an Amount
// column E22 adds "E222", and reordering the enum changes the result too.
QString Schema::fingerprint() const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const TableDef &t : m_tables) {
        hash.addData(t.name.toUtf8());
        hash.addData(t.scratch ? "S" : "M");
        for (const ColumnDef &c : t.columns) hash.addData((c.name + QString::number(int(c.kind))).toUtf8());
        for (const IndexDef &i : t.indexes) hash.addData((i.columns.join(QLatin1Char(',')) + (i.unique ? "!" : "")).toUtf8());
        hash.addData((t.keyColumn + QString::number(t.keyWidth)).toUtf8());
    }
    return QString::fromLatin1(hash.result().toHex());
}

void Schema::apply(Db &db) const
{
    if (m_exchange) {
        applyExchange(db);
        return;
    }
    DbEngine &engine = *db.m_engine;
    // A bare old table name ("CADA") must never exist: a statement naming it
    // would otherwise reach a table of the wrong file.
    QSet<QString> bareNames;
    // Takes what follows the first underscore: "Cada_CADA" gives "cada". The comparisons below
    // rely on tableNames() returning lower-case names.
    for (const TableDef &t : m_tables) bareNames.insert(t.name.mid(t.name.indexOf(QLatin1Char('_')) + 1).toLower());
    QSet<QString> mainTables = engine.tableNames();
    for (const QString &name : std::as_const(mainTables))
        if (bareNames.contains(name) && !find(name))
            throw DbError(QStringLiteral("O banco de dados tem a tabela \"%1\" com nome antigo sem o arquivo; "
                                         "corrija o banco antes de usar o programa.").arg(name));

    const QString print = fingerprint() + engine.fingerprintSalt();
    // Checked before the transaction opens, so a start with a current schema takes no write lock
    // here.
    if (engine.storedFingerprint() != print) {
        Transaction tx(db);
        // Another workstation may have brought the schema up to date while this one waited.
        mainTables = engine.tableNames();
        if (engine.storedFingerprint() != print) {
            engine.createSupport();
            for (const TableDef &t : m_tables) {
                if (t.scratch) continue;
                if (!mainTables.contains(t.name.toLower())) {
                    engine.createTable(t);
                } else {
                    const QSet<QString> have = engine.columnNames(t.name);
                    for (const ColumnDef &c : t.columns)
                        if (!have.contains(c.name.toLower())) engine.addColumn(t, c);
                }
                // Indexes follow the columns, since one may name a column that was just added.
                for (const IndexDef &i : t.indexes) engine.createIndex(t, i, indexName(t, i));
                if (!t.keyColumn.isEmpty()) engine.createKeyIndex(t, keyIndexName(t));
            }
            // Stored inside the same transaction, so the mark is committed together with the
            // changes it stands for.
            engine.storeFingerprint(print);
        }
        tx.commit();
    }

    // Staging tables belong to this connection.
    QList<const TableDef *> scratch;
    for (const TableDef &t : m_tables) {
        if (!t.scratch) continue;
        if (mainTables.contains(t.name.toLower()))
            throw DbError(QStringLiteral("A tabela de relatório \"%1\" existe no banco principal; "
                                         "a tabela temporária a esconderia.").arg(t.name));
        scratch << &t;
    }
    // Reached even when the fingerprint matched, because TEMP tables vanish with their connection.
    // The pointers lead into m_tables, which does not change during this call.
    engine.createScratch(scratch);
}
