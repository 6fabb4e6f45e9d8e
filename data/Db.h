#pragma once
// The one door to the database. On one computer: dados.db in the program folder,
// one SQLite connection, WAL, busy timeout, the PTBR collation and our LIKE. With
// several workstations: a PostgreSQL server (config.ini Database/Server), with the
// same tables, kinds, collation rule, transactions and key drawing. Callers write
// the same SQL for both; the engine behind the facade does the rest.
//
// Values: a QString bound to a statement is text; QDate binds as a date (ISO),
// double/int as numbers, Money as an amount, an invalid QVariant as NULL.
// Reading a column gives the edge text: "dd/mm/yyyy", "1250,5", "" for NULL.

#include "data/Money.h"
#include "data/Schema.h"
#include "data/Values.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <stdexcept>

class DbEngine;
struct DbServer;

// A statement the database refused, or a database that cannot be used. The
// message is the sentence the user is shown (data/DbFailure); the engine's text
// and the statement are in the error log. The code is SQLite's result code; the
// server engine gives the code of the same cause.
class DbError : public std::runtime_error {
public:
    DbError(const QString &message, int code = 0) : std::runtime_error(message.toStdString()), m_code(code) {}
    int code() const { return m_code; }
    bool busy() const;        // another user holds the lock
    bool constraint() const;  // the row itself was refused (a key, a rule of the table)
    QString message() const { return QString::fromUtf8(what()); }

private:
    int m_code;
};

using Params = QVariantList;

// What a write's answer will say once it is read (the server's engine sets it).
struct PendingRows {
    DbEngine *engine = nullptr;  // reads the answer; null once it is read
    int rows = 0;
};

// The number of rows a statement changed (Db::execute, Db::update). On the database
// server a write is sent at once but its answer is read with the next statement
// that needs one, or with the commit, so the writes of one user action travel
// together instead of waiting for the network one by one. Reading the number waits
// for it. A write the server refused is told, as the DbError it would have thrown,
// at whichever of these comes first: always before a commit reports anything stored.
class RowCount {
public:
    RowCount(int rows = 0) : m_rows(rows) {}
    explicit RowCount(std::shared_ptr<PendingRows> pending) : m_pending(std::move(pending)) {}
    operator int() const;

private:
    int m_rows = 0;
    std::shared_ptr<PendingRows> m_pending;
};

// Column name -> value, in order, for inserts and updates. A QString value for a
// DATE, AMOUNT or NUMBER column is the text of an entry box and is converted
// (ValueError when it does not fit); other values are stored as they are.
using Fields = QList<QPair<QString, QVariant>>;

class RecordSet;
class Cursor;
class DbRows;

class Db {
public:
    // Opens (creating when missing) the database file and applies the schema.
    explicit Db(const QString &path, const Schema &schema = Schema::instance());
    // Connects to a database of a PostgreSQL server and applies the schema.
    explicit Db(const DbServer &server, const Schema &schema = Schema::instance());
    ~Db();
    Db(const Db &) = delete;
    Db &operator=(const Db &) = delete;

    // The program's connection (dados.db of the program folder).
    static Db &main();
    static bool hasMain();
    // Opens the program's database as the main connection (closing any other): the
    // server of config.ini's Database/Server when set, otherwise the program folder's dados.db.
    static Db &openMain();
    // Closes the main connection, first moving everything written into dados.db
    // itself (every way out of the program goes through here).
    static void closeMain();
    // Opens an exchange file of the program folder ("site.MDB"), found ignoring
    // the case of its name. One the program writes is created with its tables
    // when missing. One fetched from outside (the web shop's compra.Mdb, osx.Mdb)
    // is only read: opened read-only and defensive, with no schema applied, no
    // trust in its schema and nothing created; a missing one throws DbError.
    enum class Exchange { Own, Fetched };
    static std::unique_ptr<Db> openExchange(const QString &fileName, Exchange kind = Exchange::Own);

    // The database file, or the server and database, as messages name it.
    const QString &path() const { return m_path; }
    // The database file in a folder; empty for a server database.
    QString file() const;
    bool onServer() const { return m_server != nullptr; }
    const Schema &schema() const { return m_schema; }
    // Another connection to the same database (as a second workstation has),
    // with this schema or another one.
    std::unique_ptr<Db> openAnother() const { return openAnother(m_schema); }
    std::unique_ptr<Db> openAnother(const Schema &schema) const;

    // Writes a consistent copy of the whole database to `target` (the program may
    // go on writing meanwhile): the database file, or the server's dump.
    // `progress` (when given) hears the percentage copied as the copy goes on.
    using CopyProgress = std::function<void(int percent)>;
    void saveCopy(const QString &target, const CopyProgress &progress = {});
    // The name of that copy in a backup folder: "dados.db", or "<database>.dump".
    QString copyFileName() const;

    // Runs a statement; returns the number of rows it changed.
    RowCount execute(const QString &sql, const Params &params = {});
    // Runs a query and keeps its rows (a snapshot).
    RecordSet query(const QString &sql, const Params &params = {});
    // A streaming cursor for read-only runs over many rows.
    Cursor stream(const QString &sql, const Params &params = {});
    // The first column of the first row (invalid QVariant when no row).
    QVariant scalar(const QString &sql, const Params &params = {});
    // All rows of a table that match `where` (SQL after WHERE, may be empty),
    // as an editable record set.
    RecordSet table(const QString &table, const QString &where = {}, const Params &params = {},
                    const QString &orderBy = {});

    // Adds a row. On the server the rows added one after another travel together
    // (many of them as one COPY); a refused one is told as a refused write (RowCount).
    void insert(const QString &table, const Fields &fields);
    // Updates the rows matching `where`; returns how many.
    RowCount update(const QString &table, const Fields &fields, const QString &where, const Params &params = {});

    qint64 lastInsertRowId() const;
    bool inTransaction() const;

    // Quotes an identifier: "END" -> "\"END\"".
    static QString quote(const QString &identifier);

    // Moves everything written into the database file itself, so that a copy of
    // dados.db alone holds every change (nothing on a server database).
    void checkpoint();
    // Looks whether the database file is still the one in the folder; the program
    // asks every second, also while it idles at a window and reads nothing. One
    // deleted, replaced by another (a backup renamed over it) or overwritten in
    // place by a copy is let go of at once: the connection closes, releasing the
    // log beside the file, and DbError tells the user; every later statement is
    // refused the same way. A look during a save or a read under way waits for the
    // next one. Nothing on a server database.
    void watchFile();

private:
    friend class RecordSet;
    friend class Cursor;
    friend class Transaction;
    friend class ImportUnderWay;
    friend class Schema;
    struct FetchedFile {};
    Db(const QString &path, const Schema &schema, FetchedFile);
    void open();
    // Refuses a statement while a Transaction is open but the engine has rolled the
    // whole transaction back by itself (a full disk, an I/O error, no memory).
    void requireOpenTransaction() const;
    QVariant storedValue(const QString &table, const QString &column, const QVariant &value) const;

    QString m_path;
    std::unique_ptr<DbEngine> m_engine;
    const Schema &m_schema;
    std::unique_ptr<DbServer> m_server;  // set for a server database
    int m_transactions = 0;  // Transaction objects open on this connection
};

// The rows of a query, read at open. Fields are found by name ignoring case.
// Opened with Db::table() it can also add, edit and delete rows of that table.
class RecordSet {
public:
    RecordSet() = default;

    bool eof() const { return m_pos >= m_rows.size(); }
    bool bof() const { return m_pos < 0; }
    void moveNext() { if (m_pos < m_rows.size()) ++m_pos; }
    void movePrevious() { if (m_pos >= 0) --m_pos; }
    void moveFirst() { m_pos = 0; }
    void moveLast() { m_pos = m_rows.size() - 1; }
    void move(int row) { m_pos = row; }
    int position() const { return m_pos; }
    int count() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }

    int columnCount() const { return int(m_columns->names.size()); }
    QString columnName(int i) const { return m_columns->names.value(i); }
    bool hasColumn(const QString &name) const { return columnIndex(name) >= 0; }

    // The edge text of a field of the current row.
    QString text(const QString &name) const;
    QString text(int column) const;
    // The stored value: QString, QDate (DATE columns), double, or invalid for NULL.
    QVariant value(const QString &name) const;
    QVariant value(int column) const;
    bool isNull(const QString &name) const;
    QDate date(const QString &name) const;
    Money money(const QString &name) const;
    double number(const QString &name) const;

    // Editing (record sets from Db::table): addNew/edit, set fields, update.
    void addNew();
    void edit();
    // Sets a field from an entry box text (converted by the column's kind) or a value.
    void set(const QString &name, const QVariant &value);
    void update();
    void cancelUpdate();
    // Deletes the current row.
    void remove();

private:
    friend class Db;
    struct Columns {
        QStringList names;
        QVector<Kind> kinds;
        QHash<QString, int> byLowerName;
    };
    int columnIndex(const QString &name) const;
    int requireColumn(const QString &name) const;
    const QVariant &cell(int column) const;

    std::shared_ptr<Columns> m_columns = std::make_shared<Columns>();
    QVector<QVector<QVariant>> m_rows;
    QVector<qint64> m_rowIds;  // table record sets only
    int m_pos = 0;

    Db *m_db = nullptr;
    QString m_table;
    enum class EditMode { None, Adding, Editing } m_mode = EditMode::None;
    Fields m_pending;
};

// A forward-only cursor over a query, for report runs over many rows.
class Cursor {
public:
    Cursor(Cursor &&) noexcept;
    ~Cursor();
    // Steps to the next row; false at the end.
    bool next();
    int columnCount() const;
    QString columnName(int i) const;
    QString text(int column) const;
    QString text(const QString &name) const;
    QVariant value(int column) const;
    QVariant value(const QString &name) const;

private:
    friend class Db;
    Cursor(std::shared_ptr<DbRows> rows);
    int columnIndex(const QString &name) const;
    std::shared_ptr<DbRows> m_rows;
    QVector<Kind> m_kinds;
    QHash<QString, int> m_byLowerName;
};

// The write transaction, begun on construction (SQLite: BEGIN IMMEDIATE; server:
// the database's one writer lock), rolled back on destruction unless committed:
// writers on every workstation take turns, so a read-modify-write inside it and a
// key drawn inside it are safe. Nested inside another transaction it becomes a
// savepoint; it then first checks that the outer transaction is still open (SQLite
// rolls a whole transaction back by itself after some failures) and throws DbError
// when it is gone, so that no part of the outer work is ever stored on its own.
class Transaction {
public:
    explicit Transaction(Db &db = Db::main());
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();

private:
    Db &m_db;
    QString m_savepoint;
    bool m_done = false;
};

// An import under way on `db`, for as long as it lives: a workstation kept waiting
// for the database meanwhile is told that this one is importing, and to wait for
// the import to end (on a database server, whose other workstations would
// otherwise take a long import for a workstation stopped in the middle of a save).
// Nothing on the embedded database. Made before the import's transaction begins.
class ImportUnderWay {
public:
    explicit ImportUnderWay(Db &db);
    ~ImportUnderWay();
    ImportUnderWay(const ImportUnderWay &) = delete;
    ImportUnderWay &operator=(const ImportUnderWay &) = delete;

private:
    Db &m_db;
};

// Conversions shared by the record set and the cursor.
namespace DbText {
QString edgeText(const QVariant &value, Kind kind);
}
