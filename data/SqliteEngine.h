#pragma once
// The embedded engine: one SQLite file, WAL (DELETE for exchange files), busy
// timeout, the PTBR collation and our LIKE registered on the connection.

#include "data/DbEngine.h"

#include <QElapsedTimer>

struct sqlite3;
struct sqlite3_file;
struct sqlite3_stmt;

class SqliteEngine : public DbEngine {
public:
    // Main: dados.db and files of the program's own (WAL). Exchange: a file that
    // travels alone (no log beside it). Fetched: a file that came from outside,
    // read as it is, never written, its schema not trusted.
    enum class Use { Main, Exchange, Fetched };
    SqliteEngine(const QString &path, Use use);
    ~SqliteEngine() override;

    QString location() const override { return m_path; }
    bool onServer() const override { return false; }
    std::shared_ptr<DbRows> query(const QString &sql, const Params &params) override;
    RowCount execute(const QString &sql, const Params &params) override;
    qint64 lastInsertRowId() override;
    int lastFailure() const override { return m_lastFailure; }
    void checkpoint() override;
    void watchFile() override;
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
    QString fingerprintSalt() const override { return {}; }

    void saveCopy(const QString &target, const std::function<void(int)> &progress) override;
    QString copyFileName() const override;
    QString file() const override { return m_path; }

    // A statement's rows are being read (SqliteRows); the connection stays open meanwhile.
    void rowsTaken() { ++m_rowsInUse; }
    void rowsGivenBack() { --m_rowsInUse; }
    // The cached statement given back when its last user lets go.
    void giveBack(const QString &sql, sqlite3_stmt *stmt);
    [[noreturn]] void fail(const QString &what, const QString &sql = {}) const;

private:
    static constexpr int kBusyTimeoutMs = 10000;
    // How long a read trusts the last look at the file (a stat of its path, a read of
    // its header and of the log's version).
    static constexpr int kReadCheckMs = 250;

    void setJournalMode(const char *pragma);
    // One look at the file: true when the file its path names is no longer the one
    // this connection has open (deleted, or another file put in its place), or was
    // overwritten in place by a copy. Remembers what it found for letGo().
    bool fileReplaced();
    // The log's version as this connection sees it (PRAGMA data_version): it changes
    // when another connection commits; -1 when it cannot be read.
    qint64 dataVersion() const;
    // The database file as the connection holds it open. The program reads the file
    // only through it: closing any other descriptor of the file would drop every
    // lock this process holds on it (POSIX locks belong to the process and the
    // file), and another program ending would then take the log from under this one.
    sqlite3_file *ownFile() const;
    // The format the header of the open file gives: its bytes 18 and 19 ("\2\2" for
    // a database kept with a write-ahead log, "\1\1" for a single file, as the
    // backup's copies are); "?" for a file that does not begin with a database
    // header; empty when no whole header can be read (an empty file, a copy just
    // begun).
    QByteArray fileFormat() const;
    // The look of an idle program: the log emptied into the file.
    void emptyIdleLog();
    // The whole file copied as it stands into `target` through the connection's own
    // handle, with the log emptied and the write lock held; false when the log could
    // not be emptied or another program holds the lock.
    bool copyWholeFile(const QString &target, const std::function<void(int)> &progress);
    // Throws DbError (SQLITE_READONLY_DBMOVED) when the file was replaced; outside a transaction.
    void requireSameFile();
    // Lets go of the replaced file (when no statement is under way) and throws.
    [[noreturn]] void refuseMovedFile();
    [[noreturn]] void raiseMoved() const;
    // Closes the connection to a replaced file, leaving the log as the next start
    // must find it; later while a statement or a transaction is under way.
    void letGo();
    // Inside a write transaction: when the file was replaced, rolls it back and throws.
    void refuseWriteIntoMovedFile();
    void requireSameFileForRead();
    sqlite3_stmt *prepare(const QString &sql, const Params &params);
    void bindAll(sqlite3_stmt *stmt, const Params &params);
    void run(const QString &sql);

    QString m_path;
    sqlite3 *m_db = nullptr;
    mutable int m_lastFailure = 0;
    bool m_watchesFile = false;  // the program's own database: checked against its path
    bool m_moved = false;        // the last look found the file replaced
    bool m_movedInPlace = false; // ... overwritten in place (the same file, other bytes)
    bool m_othersWrote = false;  // ... and another connection had written since the look before
    qint64 m_versionAtLook = -1; // the log's version at the last look that found the file in place
    qint64 m_versionAtWatch = -1;   // ... at the last idle look (watchFile)
    bool m_wroteSinceWatch = false; // this connection committed a write since the last idle look
    bool m_logToEmpty = false;      // the log may hold writes not yet in the file
    QByteArray m_formatAtOpen;   // the format its header gave when the connection opened it
    int m_rowsInUse = 0;
    QElapsedTimer m_lastFileCheck;
    QHash<QString, sqlite3_stmt *> m_cache;
};
