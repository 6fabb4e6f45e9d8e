#pragma once
// The shared engine: one connection to a PostgreSQL server database (libpq).
// The program's SQLite-flavoured statements are translated (PgDialect) and kept
// prepared; the schema's tables are created in lower case, TEXT with the ICU
// collation ptbr (equality ignores case and keeps accents, order accent-blind
// first), DATE as date, AMOUNT as numeric(19,4), NUMBER as double precision, and
// a hidden "rowid" identity column; the functions and operators SQLite has (our
// LIKE, GLOB, TOTAL, GROUP_CONCAT, strftime...) are created in the database.
//
// Writers take turns as on SQLite: every write transaction holds the database's
// one advisory lock until it ends, and a write outside a transaction runs in one
// of its own. Values read back have the kinds and QVariants the SQLite engine gives.

#include "data/DbEngine.h"
#include "data/DbServer.h"
#include "data/PgDialect.h"

#include <QHash>
#include <optional>

struct pg_conn;
struct pg_result;

class PgEngine : public DbEngine {
public:
    PgEngine(const DbServer &server, const Schema &schema);
    ~PgEngine() override;

    // Empty when `server` can be reached and is fit; otherwise the message to show
    // (libpq's own text goes to the error log).
    static QString check(const DbServer &server);

    // Why a connection could not be made, as far as the program can tell.
    struct ConnectFailure {
        QString state;              // the SQLSTATE of the server's refusal, when it answered
        bool reached = false;       // a connection to the server was made
        bool inSsl = false;         // it ended while agreeing on encryption
        bool needsPassword = false; // the server asked for a password and there was none
        bool unknownHost = false;   // the server's name is not known on the network
    };
    // The sentence the user is told for it: the cause and what to do about it.
    static QString connectSentence(const ConnectFailure &failure, const DbServer &server);

    QString location() const override { return m_server.describe(); }
    bool onServer() const override { return true; }
    std::shared_ptr<DbRows> query(const QString &sql, const Params &params) override;
    RowCount execute(const QString &sql, const Params &params) override;
    void insert(const QString &sql, const QString &table, const QStringList &columns, const Params &values) override;
    void readAnswers() override;
    qint64 lastInsertRowId() override;
    int lastFailure() const override { return m_lastFailure; }
    bool inTransaction() const override;
    void begin() override;
    void commit() override;
    void rollback() override;

    QSet<QString> tableNames() override;
    QSet<QString> columnNames(const QString &table) override;
    void createSupport() override;
    void createTable(const TableDef &table) override;
    void addColumn(const TableDef &table, const ColumnDef &column) override;
    void createIndex(const TableDef &table, const IndexDef &index, const QString &name) override;
    void createKeyIndex(const TableDef &table, const QString &name) override;
    void createScratch(const QList<const TableDef *> &tables) override;
    QString storedFingerprint() override;
    void storeFingerprint(const QString &print) override;
    QString fingerprintSalt() const override;

    void saveCopy(const QString &target, const std::function<void(int)> &progress) override;
    QString copyFileName() const override;
    QString file() const override { return {}; }
    void markImport(bool underWay) override;

    // How a result column reads: its name, kind, type and whether it is the hidden rowid.
    struct Column {
        QString name;
        Kind kind = Kind::Text;
        unsigned type = 0;
        bool hidden = false;
    };
    struct Result;

private:
    struct Prepared {
        QByteArray name;  // empty: not preparable (utility statements), run each time
        QString sql;      // as the server runs it
        PgDialect::Translation translation;
        QVector<Column> columns;
        QVector<int> visible;  // the columns the caller sees (not the hidden rowid)
        bool described = false;
        bool inserts = false;  // an INSERT into a table with a rowid
        QString head;          // the first word, in capitals
    };
    // A write sent ahead in the pipeline, its answer not read yet.
    struct Ahead {
        QString sql;                        // for the error log
        std::shared_ptr<PendingRows> rows;  // null when nobody asks
    };
    // Rows of Db::insert for one table, held to go together.
    struct HeldRows {
        QString sql;                      // the INSERT they came with
        QString table;                    // lower case
        QStringList columns;              // lower case
        QList<QList<QByteArray>> rows;    // parameters as sent (a null array: NULL)
        bool copying = false;             // a COPY is open: rows go straight into it
        QByteArray buffer;                // COPY data not yet handed to libpq
        bool active() const { return copying || !rows.isEmpty(); }
    };
    struct TableInfo {
        const TableDef *def = nullptr;
        QHash<int, QString> attributes;  // attnum -> name
    };

    void connect();
    void setUpSession();
    Prepared &prepared(const QString &sql);
    void prepareOnServer(Prepared &p);
    std::shared_ptr<Result> run(const QString &sql, const Params &params);
    std::shared_ptr<Result> runStatement(const QString &sql, const Params &params);
    std::shared_ptr<Result> pragma(const QString &sql);
    std::shared_ptr<Result> runPrepared(Prepared &p, const Params &params);
    pg_result *send(Prepared &p, const QList<QByteArray> &values);
    void describe(Prepared &p, pg_result *result);
    const TableInfo &tableInfo(unsigned oid);
    // Runs SQL written for the server (no translation, no parameters); throws on failure.
    void runNative(const QString &sql);
    pg_result *runNativeResult(const QString &sql, const QList<QByteArray> &values = {});
    [[noreturn]] void fail(pg_result *result, const QString &sql);
    void ensureConnection();
    bool isScratch(const QString &lowerName) const;
    // Batches: writes sent ahead (libpq's pipeline) and rows held for one table (COPY).
    std::optional<RowCount> writeAhead(const QString &sql, const Params &params);
    void sendAhead(const QByteArray &name, const QString &sql, const QList<QByteArray> &values,
                   std::shared_ptr<PendingRows> rows);
    pg_result *finishPipeline(bool keepLast = false);
    void sendHeldRows();
    void startCopy();
    void copyRow(const QList<QByteArray> &row);
    void endCopy();
    void finishWrites();
    void discardWrites();
    bool writesAhead() const { return !m_ahead.isEmpty() || m_held.active(); }
    void noteAhead();
    void noteLost(const pg_result *result, bool inTransaction);
    QStringList catalogColumns(const QString &table);
    QStringList uniqueColumns(const QString &table);

    DbServer m_server;
    const Schema &m_schema;
    pg_conn *m_conn = nullptr;
    QHash<QString, Prepared *> m_cache;
    int m_nextName = 0;
    QHash<unsigned, TableInfo> m_tables;
    QHash<QString, QStringList> m_columnsOf;
    PgDialect::Catalog m_catalog;
    QList<const TableDef *> m_scratch;
    QString m_lastInsertTable;  // lower case; the rowid sequence lastInsertRowId reads
    bool m_lostInTransaction = false;
    bool m_connectionLost = false;  // the server or the network dropped the connection
    bool m_importing = false;       // an import runs: the other workstations are told so
    int m_lastFailure = 0;
    QList<Ahead> m_ahead;
    HeldRows m_held;
    bool m_aheadInTransaction = false;  // whether the writes ahead run inside a transaction
};
