#include "data/SqliteEngine.h"

#include "data/Collation.h"
#include "data/DbFailure.h"
#include "platform/PrivateFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QUrl>
#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

namespace {

Kind kindFromDeclared(const char *declared)
{
    if (!declared) return Kind::Text;
    if (sqlite3_stricmp(declared, "DATE") == 0) return Kind::Date;
    if (sqlite3_stricmp(declared, "AMOUNT") == 0) return Kind::Amount;
    if (sqlite3_stricmp(declared, "NUMBER") == 0) return Kind::Number;
    return Kind::Text;
}

QVariant readColumn(sqlite3_stmt *stmt, int i, Kind kind)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        if (kind == Kind::Amount || kind == Kind::Number) return double(sqlite3_column_int64(stmt, i));
        return qlonglong(sqlite3_column_int64(stmt, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, i);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(stmt, i)), sqlite3_column_bytes(stmt, i));
    default: {
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, i)),
                                               sqlite3_column_bytes(stmt, i));
        if (kind == Kind::Date) {
            const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
            if (date.isValid()) return date;
        }
        return text;
    }
    }
}

QString columnType(Kind kind, bool scratch)
{
    if (scratch) return QStringLiteral("TEXT COLLATE PTBR");
    switch (kind) {
    case Kind::Date: return QStringLiteral("DATE");
    case Kind::Amount: return QStringLiteral("AMOUNT");
    case Kind::Number: return QStringLiteral("NUMBER");
    case Kind::Text: break;
    }
    return QStringLiteral("TEXT COLLATE PTBR");
}

// A prepared statement borrowed from the connection's cache; given back (reset)
// when the last user lets go, so a statement in use is never handed out twice.
class SqliteRows : public DbRows {
public:
    SqliteRows(SqliteEngine *engine, QString sql, sqlite3_stmt *stmt)
        : m_engine(engine), m_sql(std::move(sql)), m_stmt(stmt)
    {
        m_engine->rowsTaken();
        const int n = sqlite3_column_count(stmt);
        m_kinds.reserve(n);
        for (int i = 0; i < n; ++i) m_kinds << kindFromDeclared(sqlite3_column_decltype(stmt, i));
    }
    ~SqliteRows() override
    {
        m_engine->giveBack(m_sql, m_stmt);
        m_engine->rowsGivenBack();
    }

    int columnCount() const override { return int(m_kinds.size()); }
    QString columnName(int i) const override { return QString::fromUtf8(sqlite3_column_name(m_stmt, i)); }
    Kind kind(int i) const override { return m_kinds[i]; }
    bool next() override
    {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) m_engine->fail(QStringLiteral("Consulta falhou"), m_sql);
        return false;
    }
    QVariant value(int i) const override { return readColumn(m_stmt, i, m_kinds[i]); }

private:
    SqliteEngine *m_engine;
    QString m_sql;
    sqlite3_stmt *m_stmt;
    QVector<Kind> m_kinds;
};

// The connection's busy timeout set to `ms` for a while, then back to `usual`
// (the one the connection keeps; set once when it opens).
class BusyTimeout {
public:
    BusyTimeout(sqlite3 *db, int ms, int usual) : m_db(db), m_usual(usual) { sqlite3_busy_timeout(db, ms); }
    ~BusyTimeout() { sqlite3_busy_timeout(m_db, m_usual); }
    BusyTimeout(const BusyTimeout &) = delete;
    BusyTimeout &operator=(const BusyTimeout &) = delete;

private:
    sqlite3 *m_db;
    int m_usual;
};

} // namespace

SqliteEngine::SqliteEngine(const QString &path, Use use) : m_path(path)
{
    int rc;
    if (use == Use::Fetched) {
        const QByteArray uri = "file:" + QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/") + "?mode=ro&immutable=1";
        rc = sqlite3_open_v2(uri.constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    } else {
        // A new database holds the shop's data: readable by the shop's account only.
        PrivateFiles::create(path);
        rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    }
    if (rc != SQLITE_OK) {
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        sqlite3_close(m_db);
        m_db = nullptr;
        DbFailure::raise(rc, QStringLiteral("Abrindo %1: %2").arg(path, message));
    }
    sqlite3_extended_result_codes(m_db, 1);
    if (use == Use::Fetched) {
        // A file that came from outside cannot reach beyond its own rows.
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
        return;
    }
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    Collation::registerOn(m_db);
    m_watchesFile = use == Use::Main;
    try {
        // Exchange files travel as single files: no write-ahead log beside them.
        setJournalMode(use == Use::Exchange ? "PRAGMA journal_mode=DELETE" : "PRAGMA journal_mode=WAL");
        run(QStringLiteral("PRAGMA synchronous=NORMAL"));
        if (m_watchesFile) {
            m_formatAtOpen = fileFormat();
            m_versionAtLook = m_versionAtWatch = dataVersion();
            // A log left by a program that ended without closing is emptied at the first idle look.
            m_logToEmpty = true;
        }
    } catch (...) {
        for (sqlite3_stmt *stmt : std::as_const(m_cache)) sqlite3_finalize(stmt);
        m_cache.clear();
        sqlite3_close(m_db);
        m_db = nullptr;
        throw;
    }
}

SqliteEngine::~SqliteEngine()
{
    for (sqlite3_stmt *stmt : std::as_const(m_cache)) sqlite3_finalize(stmt);
    m_cache.clear();
    if (m_db) sqlite3_close_v2(m_db);
}

void SqliteEngine::setJournalMode(const char *pragma)
{
    // Switching the journal needs the file to itself for a moment, and SQLite does
    // not wait for that: several first starts at once on an empty program folder
    // (every workstation switching the new file to WAL) take turns here, within
    // the busy timeout, instead of turning all but one away.
    QElapsedTimer waited;
    waited.start();
    int rc;
    while ((rc = sqlite3_exec(m_db, pragma, nullptr, nullptr, nullptr)) != SQLITE_OK) {
        const int primary = rc & 0xFF;
        if ((primary != SQLITE_BUSY && primary != SQLITE_LOCKED) || waited.elapsed() >= kBusyTimeoutMs)
            fail(QStringLiteral("Comando falhou"), QString::fromLatin1(pragma));
        sqlite3_sleep(5 + int(QRandomGenerator::global()->bounded(20)));
    }
}

qint64 SqliteEngine::dataVersion() const
{
    sqlite3_stmt *stmt = nullptr;
    qint64 version = -1;
    if (sqlite3_prepare_v2(m_db, "PRAGMA data_version", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        version = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return version;
}

sqlite3_file *SqliteEngine::ownFile() const
{
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return nullptr;
    return file;
}

QByteArray SqliteEngine::fileFormat() const
{
    sqlite3_file *file = ownFile();
    char header[100];
    // A short read (an empty file, one being copied) leaves no whole header.
    if (!file || file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK) return {};
    if (std::memcmp(header, "SQLite format 3", 16) != 0) return QByteArrayLiteral("?");
    return QByteArray(header + 18, 2);
}

bool SqliteEngine::fileReplaced()
{
    // The log's version is read before the file is looked at: a program that opens
    // a file put in place after this look writes after it, so its writes show as a
    // changed version at the look that finds the file replaced.
    const qint64 version = dataVersion();
    int moved = 0;
    const bool otherFile = sqlite3_file_control(m_db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
    // A database that connections keep open keeps the format of its header; a copy
    // written over the file in place (a backup, a single file) brings its own, and
    // a header that cannot be read whole is a file being written by someone else.
    m_movedInPlace = !otherFile && fileFormat() != m_formatAtOpen;
    m_moved = otherFile || m_movedInPlace;
    if (m_moved)
        m_othersWrote = version < 0 || version != m_versionAtLook;
    else
        m_versionAtLook = version;
    return m_moved;
}

void SqliteEngine::requireSameFile()
{
    if (!m_db || fileReplaced()) refuseMovedFile();
}

void SqliteEngine::raiseMoved() const
{
    m_lastFailure = SQLITE_READONLY_DBMOVED;
    DbFailure::raise(SQLITE_READONLY_DBMOVED,
                     m_path + QStringLiteral(": o arquivo foi apagado ou substituído por outro desde que foi aberto"));
}

void SqliteEngine::refuseMovedFile()
{
    letGo();
    raiseMoved();
}

void SqliteEngine::letGo()
{
    if (!m_db || m_rowsInUse > 0 || inTransaction()) return;
    // The log beside the folder's file is found by its name: a program that opens
    // the file now in the folder (a restored backup) takes the log as the new
    // file's own, and the next start reads it as such once this connection is
    // gone. What this connection left there (a save while another program was
    // reading) goes into its own file and the log is emptied; unless another
    // connection wrote into the log since the look before, as a program started
    // on the new file may have done: its saves stay its own. A file overwritten in
    // place is the new file itself: nothing goes into it.
    if (!m_movedInPlace && !m_othersWrote && QFileInfo(m_path + QStringLiteral("-wal")).size() > 0) {
        BusyTimeout wait(m_db, 1000, kBusyTimeoutMs);
        sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
    // Closing puts nothing more into any file, and releases the log and its index.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    for (sqlite3_stmt *stmt : std::as_const(m_cache)) sqlite3_finalize(stmt);
    m_cache.clear();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void SqliteEngine::requireSameFileForRead()
{
    // A read between writes is checked now and then (a screen that fills from the
    // file is refused before the user types into it); a file found moved stays
    // checked at every read until it is back.
    if (!m_moved && m_lastFileCheck.isValid() && m_lastFileCheck.elapsed() < kReadCheckMs) return;
    m_lastFileCheck.start();
    requireSameFile();
}

void SqliteEngine::watchFile()
{
    // A connection that let go of its file has told so already.
    if (!m_watchesFile || !m_db) return;
    // A save or a read under way looks at the file itself.
    if (inTransaction() || m_rowsInUse > 0) return;
    m_lastFileCheck.start();
    requireSameFile();
    // The file is in place: m_versionAtLook is the log's version now.
    const bool written = m_wroteSinceWatch || m_versionAtLook != m_versionAtWatch;
    m_wroteSinceWatch = false;
    m_versionAtWatch = m_versionAtLook;
    if (written)
        m_logToEmpty = true;
    else if (m_logToEmpty)
        emptyIdleLog();
}

void SqliteEngine::emptyIdleLog()
{
    // Once nothing was written for a whole look, by this program or another, the
    // log goes into the file and is emptied, without waiting for anyone: while the
    // program then idles the log holds nothing, so a program started on a backup
    // put in place of the file meanwhile finds none of this file's pages there.
    // Another program reading or saving just then keeps it for the next look.
    if (QFileInfo(m_path + QStringLiteral("-wal")).size() == 0) {
        m_logToEmpty = false;
        return;
    }
    BusyTimeout noWait(m_db, 0, kBusyTimeoutMs);
    m_logToEmpty = sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK;
}

void SqliteEngine::fail(const QString &what, const QString &sql) const
{
    if (!m_db) raiseMoved();
    int code = sqlite3_extended_errcode(m_db);
    // A file the disk has no room for (the -shm beside dados.db at start, a page of
    // the log) is a full disk, not a faulty one.
    const int os = sqlite3_system_errno(m_db);
    if ((code & 0xFF) == SQLITE_IOERR && (os == ENOSPC || os == EDQUOT)) code = SQLITE_FULL;
    m_lastFailure = code;
    QString detail = what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(m_db));
    if (!sql.isEmpty()) detail += QStringLiteral(" [") + sql + QLatin1Char(']');
    DbFailure::raise(code, m_path + QStringLiteral(": ") + detail);
}

void SqliteEngine::checkpoint()
{
    if (!m_db) return;
    // A file replaced meanwhile is let go of; its log stays as the next start must find it.
    if (m_watchesFile && !inTransaction() && fileReplaced()) return letGo();
    // Everything written goes from dados.db-wal into dados.db, and the log is emptied,
    // so that dados.db alone holds every change (a copy of that one file is whole).
    // Another workstation's long write may hold it up a little, never for long.
    BusyTimeout wait(m_db, 2000, kBusyTimeoutMs);
    sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void SqliteEngine::giveBack(const QString &sql, sqlite3_stmt *stmt)
{
    // A connection that let go of its file keeps no statement.
    if (!m_db) {
        sqlite3_finalize(stmt);
        return;
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (!m_cache.contains(sql) && m_cache.size() < 256)
        m_cache.insert(sql, stmt);
    else
        sqlite3_finalize(stmt);
}

void SqliteEngine::bindAll(sqlite3_stmt *stmt, const Params &params)
{
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (expected != params.size())
        DbFailure::raise(SQLITE_MISUSE, QStringLiteral("O comando espera %1 parâmetros e recebeu %2: %3")
                                            .arg(expected).arg(params.size()).arg(QString::fromUtf8(sqlite3_sql(stmt))));
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &v = params[i];
        const int n = i + 1;
        int rc;
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(stmt, n);
        } else if (v.userType() == qMetaTypeId<Money>()) {
            rc = sqlite3_bind_double(stmt, n, v.value<Money>().toDouble());
        } else {
            switch (v.typeId()) {
            case QMetaType::QDate: {
                const QDate d = v.toDate();
                rc = d.isValid() ? sqlite3_bind_text(stmt, n, d.toString(Qt::ISODate).toUtf8().constData(), -1,
                                                     SQLITE_TRANSIENT)
                                 : sqlite3_bind_null(stmt, n);
                break;
            }
            case QMetaType::QDateTime:
                rc = sqlite3_bind_text(stmt, n, v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8().constData(),
                                       -1, SQLITE_TRANSIENT);
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt, n, v.toDouble());
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Bool:
                rc = sqlite3_bind_int64(stmt, n, v.toLongLong());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob(stmt, n, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray utf8 = v.toString().toUtf8();
                rc = sqlite3_bind_text(stmt, n, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK) fail(QStringLiteral("Parâmetro inválido"));
    }
}

sqlite3_stmt *SqliteEngine::prepare(const QString &sql, const Params &params)
{
    if (!m_db) raiseMoved();
    sqlite3_stmt *stmt = nullptr;
    if (auto it = m_cache.find(sql); it != m_cache.end()) {
        stmt = it.value();
        m_cache.erase(it);
    } else {
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &stmt, nullptr) != SQLITE_OK)
            fail(QStringLiteral("Comando recusado"), sql);
    }
    try {
        bindAll(stmt, params);
    } catch (...) {
        giveBack(sql, stmt);
        throw;
    }
    return stmt;
}

std::shared_ptr<DbRows> SqliteEngine::query(const QString &sql, const Params &params)
{
    if (m_watchesFile && !inTransaction()) requireSameFileForRead();
    return std::make_shared<SqliteRows>(this, sql, prepare(sql, params));
}

RowCount SqliteEngine::execute(const QString &sql, const Params &params)
{
    sqlite3_stmt *stmt = prepare(sql, params);
    // A write of its own (outside a transaction) is a write transaction too.
    const bool ownWrite = m_watchesFile && !sqlite3_stmt_readonly(stmt) && !inTransaction();
    if (ownWrite) {
        try {
            requireSameFile();
        } catch (...) {
            giveBack(sql, stmt);
            throw;
        }
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    giveBack(sql, stmt);
    if (rc != SQLITE_DONE) fail(QStringLiteral("Comando falhou"), sql);
    if (ownWrite) m_wroteSinceWatch = true;
    return sqlite3_changes(m_db);
}

void SqliteEngine::run(const QString &sql) { execute(sql, {}); }

qint64 SqliteEngine::lastInsertRowId()
{
    if (!m_db) raiseMoved();
    return sqlite3_last_insert_rowid(m_db);
}

bool SqliteEngine::inTransaction() const { return m_db && sqlite3_get_autocommit(m_db) == 0; }

void SqliteEngine::begin()
{
    run(QStringLiteral("BEGIN IMMEDIATE"));
    m_lastFailure = 0;
    // With the write lock held: the file the connection writes into must still be
    // the one named dados.db in the folder. One deleted, or replaced by another
    // (a backup copied over it, a folder-sync tool, an antivirus quarantine), would
    // take every later save into a file nobody will open again.
    refuseWriteIntoMovedFile();
}

void SqliteEngine::commit()
{
    if (!m_db) raiseMoved();
    // Once more at the end: a file replaced while the save ran takes none of it.
    refuseWriteIntoMovedFile();
    run(QStringLiteral("COMMIT"));
    m_wroteSinceWatch = true;
}

void SqliteEngine::refuseWriteIntoMovedFile()
{
    if (!m_watchesFile || !fileReplaced()) return;
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    refuseMovedFile();
}

void SqliteEngine::rollback() { run(QStringLiteral("ROLLBACK")); }

// ---------------------------------------------------------------- schema

QSet<QString> SqliteEngine::tableNames()
{
    QSet<QString> names;
    auto rows = query(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"), {});
    while (rows->next()) names.insert(rows->value(0).toString().toLower());
    return names;
}

QSet<QString> SqliteEngine::columnNames(const QString &table)
{
    QSet<QString> names;
    auto rows = query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    while (rows->next()) names.insert(rows->value(0).toString().toLower());
    return names;
}

void SqliteEngine::createSupport()
{
    run(QStringLiteral("CREATE TABLE IF NOT EXISTS \"SchemaInfo\" (\"Name\" TEXT PRIMARY KEY, \"Value\" TEXT)"));
}

void SqliteEngine::createTable(const TableDef &table)
{
    QStringList defs;
    for (const ColumnDef &c : table.columns) defs << Db::quote(c.name) + QLatin1Char(' ') + columnType(c.kind, false);
    run(QStringLiteral("CREATE TABLE %1 (%2)").arg(Db::quote(table.name), defs.join(QStringLiteral(", "))));
}

void SqliteEngine::addColumn(const TableDef &table, const ColumnDef &column)
{
    run(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
            .arg(Db::quote(table.name), Db::quote(column.name), columnType(column.kind, false)));
}

void SqliteEngine::createIndex(const TableDef &table, const IndexDef &index, const QString &name)
{
    QStringList cols;
    for (const QString &c : index.columns) cols << Db::quote(c);
    run(QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
            .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), Db::quote(name), Db::quote(table.name),
                 cols.join(QLatin1Char(','))));
}

void SqliteEngine::createKeyIndex(const TableDef &table, const QString &name)
{
    // Serves Keys::next: the numeric highest key is the longest, then greatest text.
    const QString col = Db::quote(table.keyColumn);
    run(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (length(%3), %3 COLLATE BINARY)")
            .arg(Db::quote(name), Db::quote(table.name), col));
}

void SqliteEngine::createScratch(const QList<const TableDef *> &tables)
{
    for (const TableDef *table : tables) {
        QStringList defs;
        for (const ColumnDef &c : table->columns) defs << Db::quote(c.name) + QLatin1Char(' ') + columnType(c.kind, true);
        run(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (%2)").arg(Db::quote(table->name), defs.join(QStringLiteral(", "))));
    }
}

QString SqliteEngine::storedFingerprint()
{
    if (!tableNames().contains(QStringLiteral("schemainfo"))) return {};
    auto rows = query(QStringLiteral("SELECT \"Value\" FROM \"SchemaInfo\" WHERE \"Name\"='fingerprint'"), {});
    return rows->next() ? rows->value(0).toString() : QString();
}

void SqliteEngine::storeFingerprint(const QString &print)
{
    execute(QStringLiteral("INSERT OR REPLACE INTO \"SchemaInfo\" VALUES ('fingerprint', ?)"), {print});
}

// ---------------------------------------------------------------- copies

namespace {
// Bytes copied between two reports of progress (16 MB), and as 4 KB pages.
constexpr qint64 kBytesPerStep = 16 << 20;
constexpr int kPagesPerStep = int(kBytesPerStep / 4096);
// Bytes the engine's file handle reads at once.
constexpr int kBytesPerRead = 64 << 10;

// Copies the database of `db` into the new file `target` page by page, through
// SQLite's online backup. The copy reads one snapshot: a read transaction held
// for its whole length keeps other programs' saves (which go on meanwhile, into
// the log) out of it, where a backup that let go between its steps would start
// again after every one of them and never end while another program sells.
bool copyPages(sqlite3 *db, const QString &target, const std::function<void(int)> &progress)
{
    sqlite3 *out = nullptr;
    if (sqlite3_open(QFile::encodeName(target).constData(), &out) != SQLITE_OK) {
        sqlite3_close(out);
        return false;
    }
    const bool snapshot = sqlite3_get_autocommit(db) != 0;
    bool ok = sqlite3_exec(out, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr) == SQLITE_OK
              && (!snapshot || sqlite3_exec(db, "BEGIN; SELECT COUNT(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK);
    if (sqlite3_backup *backup = ok ? sqlite3_backup_init(out, "main", db, "main") : nullptr) {
        int rc;
        do {
            rc = sqlite3_backup_step(backup, kPagesPerStep);
            if (rc == SQLITE_BUSY) sqlite3_sleep(50);
            const int total = sqlite3_backup_pagecount(backup);
            if (progress && total > 0) progress(100 * (total - sqlite3_backup_remaining(backup)) / total);
        } while (rc == SQLITE_OK || rc == SQLITE_BUSY);
        ok = sqlite3_backup_finish(backup) == SQLITE_OK && rc == SQLITE_DONE;
    } else {
        ok = false;
    }
    if (snapshot && sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return sqlite3_close(out) == SQLITE_OK && ok;
}
} // namespace

bool SqliteEngine::copyWholeFile(const QString &target, const std::function<void(int)> &progress)
{
    sqlite3_file *file = ownFile();
    if (!file || inTransaction() || m_rowsInUse > 0) return false;
    {
        // Readers of another program hold it up only a moment.
        BusyTimeout wait(m_db, 250, kBusyTimeoutMs);
        if (sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) return false;
    }
    bool copied = false;
    try {
        begin();
        // With the write lock held and the log still empty, no one changes the file.
        sqlite3_int64 total = 0;
        QFile out(target);
        if (QFileInfo(m_path + QStringLiteral("-wal")).size() == 0 && file->pMethods->xFileSize(file, &total) == SQLITE_OK
            && PrivateFiles::create(target) && out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            QByteArray buffer(kBytesPerRead, Qt::Uninitialized);
            qint64 done = 0;
            copied = true;
            while (copied && done < total) {
                const int size = int(qMin<qint64>(kBytesPerRead, total - done));
                copied = file->pMethods->xRead(file, buffer.data(), size, done) == SQLITE_OK
                         && out.write(buffer.constData(), size) == size;
                done += size;
                if (progress && (done % kBytesPerStep == 0 || done == total)) progress(int(100 * done / total));
            }
            copied = copied && out.flush();
        }
        // Nothing was written under the lock: letting it go stores nothing.
        commit();
    } catch (const DbError &) {
        // Another writer kept the lock: the page-by-page copy waits for it.
        if (inTransaction()) rollback();
        copied = false;
    }
    return copied;
}

// Copies the live database into `target`, a new file that replaces nothing until
// it is complete, so it is written without a journal and reaches the disk once,
// at the end, keeping the access rights of the database (a private database
// stays private). The copy is consistent even while this program or another
// instance writes: the fastest copy is the whole file as it stands when its log
// is empty (copyWholeFile); when the log could not be emptied (another program
// is reading from it) or was written again meanwhile, the database is copied
// page by page from one snapshot. The live file is read through the
// connection's own handle only.
void SqliteEngine::saveCopy(const QString &target, const std::function<void(int)> &progress)
{
    // A file replaced under the program is not this program's database any more
    // (and its log must not be emptied into the new one).
    if (m_watchesFile && !inTransaction()) requireSameFile();
    const bool copied = copyWholeFile(target, progress);
    if (!copied) {
        // Nothing of a half-made copy stays under the pages.
        QFile::remove(target);
        PrivateFiles::create(target);
    }
    if (!m_db) raiseMoved();
    bool ok = copied || copyPages(m_db, target, progress);
    // A copy is a single file: no write-ahead log beside it.
    if (ok) {
        sqlite3 *out = nullptr;
        ok = sqlite3_open(QFile::encodeName(target).constData(), &out) == SQLITE_OK
             && sqlite3_exec(out, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK;
        ok = sqlite3_close(out) == SQLITE_OK && ok;
    }
    ok = ok && QFile::setPermissions(target, QFile::permissions(m_path));
    if (ok) {
        QFile file(target);
        ok = file.open(QIODevice::ReadWrite) && ::fsync(file.handle()) == 0;
    }
    if (!ok) throw DbError(QStringLiteral("Não foi possível copiar o banco de dados para %1.").arg(target));
}

QString SqliteEngine::copyFileName() const
{
    const int slash = m_path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? m_path : m_path.mid(slash + 1);
}
