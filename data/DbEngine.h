#pragma once
// What the Db facade asks of a database engine: the embedded SQLite file or a
// PostgreSQL server. Internal to data/: code above it talks to Db only, in the
// SQLite-flavoured SQL the program is written in; an engine that speaks another
// dialect translates it.

#include "data/Db.h"

#include <functional>
#include <QSet>
#include <memory>

// A running statement, its rows read forward.
class DbRows {
public:
    virtual ~DbRows() = default;
    virtual int columnCount() const = 0;
    virtual QString columnName(int i) const = 0;
    // The column's kind when it is a declared table column; Text otherwise.
    virtual Kind kind(int i) const = 0;
    // Steps to the next row; false at the end. Throws DbError.
    virtual bool next() = 0;
    // The current row's value: QString, QDate (DATE columns), double, qlonglong, or invalid for NULL.
    virtual QVariant value(int i) const = 0;
};

class DbEngine {
public:
    virtual ~DbEngine() = default;

    // Where the data lives, for messages: the file, or the server and database.
    virtual QString location() const = 0;
    virtual bool onServer() const = 0;

    virtual std::shared_ptr<DbRows> query(const QString &sql, const Params &params) = 0;
    // Runs a statement; the number of rows it changed.
    virtual RowCount execute(const QString &sql, const Params &params) = 0;
    // Adds one row to `table` (Db::insert): `sql` is the INSERT of `columns`. An
    // engine may hold the row and send it with the rows that follow it; every other
    // call sends what is held first.
    virtual void insert(const QString &sql, const QString &table, const QStringList &columns, const Params &values)
    {
        Q_UNUSED(table);
        Q_UNUSED(columns);
        execute(sql, values);
    }
    // Reads the answers of the writes sent ahead (see RowCount); throws the DbError
    // of the first one refused.
    virtual void readAnswers() {}
    virtual qint64 lastInsertRowId() = 0;
    virtual bool inTransaction() const = 0;

    // The code of the last statement refused (DbError::code), 0 when none since begin().
    virtual int lastFailure() const = 0;
    // Makes the database whole on its own before the connection closes (SQLite's log).
    virtual void checkpoint() {}
    // The database file looked at while the program idles (Db::watchFile).
    virtual void watchFile() {}
    // An import begins or ends on this connection (ImportUnderWay).
    virtual void markImport(bool underWay) { Q_UNUSED(underWay); }

    // The write transaction: one writer at a time across every connection.
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;

    // The schema's DDL, in the engine's own SQL.
    virtual QSet<QString> tableNames() = 0;                         // lower-case
    virtual QSet<QString> columnNames(const QString &table) = 0;    // lower-case
    virtual void createSupport() = 0;                               // SchemaInfo, functions
    virtual void createTable(const TableDef &table) = 0;
    virtual void addColumn(const TableDef &table, const ColumnDef &column) = 0;
    virtual void createIndex(const TableDef &table, const IndexDef &index, const QString &name) = 0;
    virtual void createKeyIndex(const TableDef &table, const QString &name) = 0;
    // The TEMP staging tables of this connection.
    virtual void createScratch(const QList<const TableDef *> &tables) = 0;
    virtual QString storedFingerprint() = 0;
    virtual void storeFingerprint(const QString &print) = 0;
    // Engine-specific parts of the schema (functions, collation) count in its fingerprint.
    virtual QString fingerprintSalt() const = 0;

    // A consistent copy of the whole database in the file `target`.
    virtual void saveCopy(const QString &target, const std::function<void(int)> &progress) = 0;
    // The file name of such a copy ("dados.db", "loja.dump").
    virtual QString copyFileName() const = 0;
    // The database file, when the engine keeps one in a folder; empty on a server.
    virtual QString file() const = 0;
};
