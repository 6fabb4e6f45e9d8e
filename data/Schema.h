#pragma once
// The registry of every table of the program: names, column kinds, keys and
// indexes. At start it creates what is missing, in one transaction.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Db;

// How a column is stored and how its text looks at the edge.
enum class Kind {
    Text,    // codes, names, flags, zero-padded numbers; collation PTBR
    Date,    // ISO yyyy-mm-dd; "dd/mm/yyyy" at the edge
    Amount,  // money, REAL rounded to 4 decimals when written
    Number,  // rates, quantities, weights: REAL, never rounded
};

struct ColumnDef {
    QString name;
    Kind kind = Kind::Text;
};

struct IndexDef {
    QStringList columns;
    bool unique = false;
};

struct TableDef {
    QString name;                 // "<file>_<table>", e.g. "Cada_CADA"
    QList<ColumnDef> columns;
    QList<IndexDef> indexes;
    QString keyColumn;            // sequential text key drawn by nextKey
    int keyWidth = 0;
    bool scratch = false;         // report staging: TEMP table, all TEXT, per program run

    // Declaration helpers: "A1 A2 D5:date E22:amount E30:number".
    TableDef &cols(const QString &layout);
    TableDef &key(const QString &column, int width);
    TableDef &index(const QString &columns, bool unique = false);

    const ColumnDef *column(const QString &name) const;  // ignoring case
};

class Schema {
public:
    // The program's registry, filled once with every declared table.
    static Schema &instance();
    // The tables of an exchange file that outside programs read or write
    // ("site.MDB"): documented table names, every column plain TEXT.
    static Schema &exchange(const QString &fileName);
    bool isExchange() const { return m_exchange; }

    TableDef &table(const QString &name);                 // declares (or extends) a table
    TableDef &scratch(const QString &name);               // declares a staging table
    const TableDef *find(const QString &name) const;      // ignoring case
    const QList<TableDef> &tables() const { return m_tables; }
    // The kind of a column, Text when the table or column is not declared.
    Kind kindOf(const QString &table, const QString &column) const;

    // Creates missing tables, columns and indexes of the main database in one
    // IMMEDIATE transaction (skipped when the stored fingerprint is current), then
    // the TEMP staging tables of this connection. Throws DbError on a bad database:
    // a table under a bare old name, or a TEMP table that shadows a main one.
    void apply(Db &db) const;
    // A fingerprint of the declarations, stored in the database.
    QString fingerprint() const;

private:
    void applyExchange(Db &db) const;
    bool m_exchange = false;
    QList<TableDef> m_tables;
    QHash<QString, int> m_byName;  // lower-case name -> index
};

// Declarations, one function per subsystem (data/schema/).
void declareCoreTables(Schema &schema);
void declareCustomerTables(Schema &schema);
void declareProductTables(Schema &schema);
void declareLedgerTables(Schema &schema);
void declareServiceTables(Schema &schema);
void declareCounterTables(Schema &schema);
void declareQuoteTables(Schema &schema);
void declareOrderTables(Schema &schema);
void declareDocumentTables(Schema &schema);
void declareWebshopTables(Schema &schema);
void declareReportTables(Schema &schema);
// Exchange files: fills `schema` for the file `fileName` (documented spelling).
void declareExchangeFile(const QString &fileName, Schema &schema);
