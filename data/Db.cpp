/*
 * Sends SQL and values to one engine, SQLite or PostgreSQL, picked when the Db is constructed, and
 * brings rows back as a snapshot (RecordSet) or a stream (Cursor). Values written by field pass
 * through storedValue() on the way in; text() on either reader passes through edgeText() on the
 * way out. Transaction objects nest by counting in m_transactions, and requireOpenTransaction()
 * compares that count with the engine's own state before a statement runs. A RecordSet from
 * table() keeps each row's rowid and saves its edits through the same Db.
 */
#include "data/Db.h"

#include "data/DbFailure.h"
#include "data/DbServer.h"
#include "data/PgEngine.h"
#include "data/SqliteEngine.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <cmath>
#include <sqlite3.h>

namespace {

// Returns a reference to the pointer, so that callers can assign it as well as read it.
Db *&mainDb()
{
    static Db *db = nullptr;
    return db;
}

// Rounds halves away from zero. The 1e-7 makes up for halves that binary holds slightly too low:
// 1250.50005 scales to about 12505000.5, the floor gives 12505001, and the result is 1250.5001.
double roundTo4(double v)
{
    const long double scaled = static_cast<long double>(v) * 10000.0L;
    const long double r = scaled < 0 ? std::ceil(scaled - 0.5L - 1e-7L) : std::floor(scaled + 0.5L + 1e-7L);
    return double(r / 10000.0L);
}

} // namespace

RowCount::operator int() const
{
    if (!m_pending) return m_rows;
    // Must come before `rows` is read, since reading the answer is what fills it in. This may
    // throw the DbError of a refused write, so even a plain conversion to int can fail.
    if (m_pending->engine) m_pending->engine->readAnswers();
    return m_pending->rows;
}

bool DbError::busy() const
{
    // Extended result codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xFF is 5, SQLITE_BUSY.
    const int primary = m_code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool DbError::constraint() const { return (m_code & 0xFF) == SQLITE_CONSTRAINT; }

namespace DbText {
QString edgeText(const QVariant &value, Kind kind)
{
    if (!value.isValid() || value.isNull()) return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return Values::dateText(value.toDate());
    case QMetaType::Double:
        // An amount gets 4 decimals, the precision roundTo4() leaves in storage.
        return Values::numberText(value.toDouble(), kind == Kind::Amount ? 4 : 10);
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    default:
        return value.toString();
    }
}
} // namespace DbText

// ---------------------------------------------------------------- Db

Db::Db(const QString &path, const Schema &schema) : m_path(path), m_schema(schema)
{
    // Db holds `schema` by reference, so the object passed in must outlive the connection.
    m_engine = std::make_unique<SqliteEngine>(path, schema.isExchange() ? SqliteEngine::Use::Exchange : SqliteEngine::Use::Main);
    open();
}

// A file that came from outside: read as it is, never written (no journal, no
// lock, no side file), its schema neither applied nor trusted, and the
// connection defensive, so the file cannot reach beyond its own rows.
Db::Db(const QString &path, const Schema &schema, FetchedFile) : m_path(path), m_schema(schema)
{
    m_engine = std::make_unique<SqliteEngine>(path, SqliteEngine::Use::Fetched);
}

// Keeps its own copy of the server settings, because openAnother() needs them later to connect
// again.
Db::Db(const DbServer &server, const Schema &schema)
    : m_path(server.describe()), m_schema(schema), m_server(std::make_unique<DbServer>(server))
{
    m_engine = std::make_unique<PgEngine>(server, schema);
    open();
}

void Db::open()
{
    try {
        // apply() runs its statements through this Db, so the engine must already be set. If it
        // throws, ~Db() will not run for the half-built object, and the engine is let go here
        // while the other members still exist.
        m_schema.apply(*this);
    } catch (...) {
        m_engine.reset();
        throw;
    }
}

Db::~Db()
{
    m_engine.reset();
    // Keeps hasMain() and main() from seeing a dead pointer when the main Db is deleted by another
    // way than closeMain().
    if (mainDb() == this) mainDb() = nullptr;
}

Db &Db::main()
{
    if (!mainDb()) throw DbError(QStringLiteral("O banco de dados do programa não está aberto."));
    return *mainDb();
}

bool Db::hasMain() { return mainDb() != nullptr; }

Db &Db::openMain()
{
    // The old connection goes first, so if a later step throws the program is left with no main
    // database, and main() throws until an opening succeeds.
    closeMain();
    const DbServer server = DbServer::fromSettings();
    if (!server.isEmpty()) {
        mainDb() = new Db(server);
        return *mainDb();
    }
    const QString folder = ProgramFolder::path();
    // SQLite's WAL mode needs its users on one computer, so a folder reported as a network file
    // system is refused before the file is opened or created.
    const QString problem = ProgramFolder::networkFileSystemProblem(folder);
    if (!problem.isEmpty()) throw DbError(problem);
    mainDb() = new Db(ProgramFolder::file(QStringLiteral("dados.db")));
    return *mainDb();
}

std::unique_ptr<Db> Db::openExchange(const QString &fileName, Exchange kind)
{
    if (kind == Exchange::Own) return std::make_unique<Db>(ProgramFolder::file(fileName), Schema::exchange(fileName));
    const QString path = ProgramFolder::find(fileName);
    if (path.isEmpty()) throw DbError(QStringLiteral("Arquivo %1 não encontrado.").arg(fileName));
    // Plain `new`, because make_unique cannot reach the private constructor.
    return std::unique_ptr<Db>(new Db(path, Schema::exchange(fileName), FetchedFile{}));
}

void Db::closeMain()
{
    Db *db = mainDb();
    // Cleared before the work below, so code that asks during the closing finds no main database.
    // The checkpoint needs the engine and so precedes the delete.
    mainDb() = nullptr;
    if (db) db->checkpoint();
    delete db;
}

void Db::checkpoint() { m_engine->checkpoint(); }

void Db::watchFile() { m_engine->watchFile(); }

// An open Transaction object while the engine reports none means the engine rolled back by itself.
// Without this check the next INSERT would run outside any transaction and be stored alone, with
// the earlier half of the work gone.
void Db::requireOpenTransaction() const
{
    if (m_transactions == 0 || m_engine->inTransaction()) return;
    // The cause is the failure that made the engine give the transaction up.
    DbFailure::raise(m_engine->lastFailure() ? m_engine->lastFailure() : SQLITE_ABORT,
                     m_path + QStringLiteral(": a transação foi desfeita pelo banco de dados após uma falha"));
}

std::unique_ptr<Db> Db::openAnother(const Schema &schema) const
{
    if (m_server) return std::make_unique<Db>(*m_server, schema);
    return std::make_unique<Db>(m_path, schema);
}

QString Db::file() const { return m_engine->file(); }

void Db::saveCopy(const QString &target, const CopyProgress &progress) { m_engine->saveCopy(target, progress); }

QString Db::copyFileName() const { return m_engine->copyFileName(); }

QString Db::quote(const QString &identifier)
{
    QString q = identifier;
    // A quote inside the name is doubled: a"b becomes "a""b".
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

RowCount Db::execute(const QString &sql, const Params &params)
{
    requireOpenTransaction();
    return m_engine->execute(sql, params);
}

RecordSet Db::query(const QString &sql, const Params &params)
{
    requireOpenTransaction();
    auto rows = m_engine->query(sql, params);
    RecordSet rs;
    const int n = rows->columnCount();
    auto &cols = *rs.m_columns;
    cols.names.reserve(n);
    cols.kinds.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QString name = rows->columnName(i);
        cols.names << name;
        cols.kinds << rows->kind(i);
        // The first of two equal names wins: in SELECT a.id, b.id a lookup of "id" gives column 0,
        // and the second is reached only by its index.
        if (!cols.byLowerName.contains(name.toLower())) cols.byLowerName.insert(name.toLower(), i);
    }
    while (rows->next()) {
        QVector<QVariant> row(n);
        for (int i = 0; i < n; ++i) row[i] = rows->value(i);
        rs.m_rows.append(std::move(row));
    }
    return rs;
}

Cursor Db::stream(const QString &sql, const Params &params)
{
    requireOpenTransaction();
    // The transaction check is made here once; stepping the cursor later does not repeat it.
    return Cursor(m_engine->query(sql, params));
}

QVariant Db::scalar(const QString &sql, const Params &params)
{
    requireOpenTransaction();
    auto rows = m_engine->query(sql, params);
    if (rows->next() && rows->columnCount() > 0) return rows->value(0);
    return {};
}

RecordSet Db::table(const QString &tableName, const QString &where, const Params &params, const QString &orderBy)
{
    // The rowid travels as column 0 and is then moved out into m_rowIds, so that update() and
    // remove() can find the row again. `where` and `orderBy` join the SQL as they are; values
    // belong in `params`.
    QString sql = QStringLiteral("SELECT rowid AS \"__rowid\", * FROM ") + quote(tableName);
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    if (!orderBy.isEmpty()) sql += QStringLiteral(" ORDER BY ") + orderBy;
    RecordSet all = query(sql, params);
    RecordSet rs;
    auto &cols = *rs.m_columns;
    for (int i = 1; i < all.columnCount(); ++i) {
        cols.names << all.m_columns->names[i];
        cols.kinds << all.m_columns->kinds[i];
        const QString lower = all.m_columns->names[i].toLower();
        // Indexes shift down by one because the rowid column is left out: the first real column is
        // 1 in `all` and 0 here.
        if (!cols.byLowerName.contains(lower)) cols.byLowerName.insert(lower, i - 1);
    }
    rs.m_rows.reserve(all.m_rows.size());
    rs.m_rowIds.reserve(all.m_rows.size());
    for (auto &row : all.m_rows) {
        rs.m_rowIds << row.first().toLongLong();
        row.removeFirst();
        rs.m_rows << std::move(row);
    }
    // Setting m_db is what makes the set editable; one from query() leaves it null and is refused
    // by addNew(), edit() and remove(). The Db must outlive the set.
    rs.m_db = this;
    rs.m_table = tableName;
    return rs;
}

QVariant Db::storedValue(const QString &tableName, const QString &column, const QVariant &value) const
{
    const Kind kind = m_schema.kindOf(tableName, column);
    if (!value.isValid() || value.isNull()) return {};
    const bool isText = value.typeId() == QMetaType::QString;
    switch (kind) {
    case Kind::Date:
        if (isText) return Values::dateFromText(value.toString(), column);
        return value;
    case Kind::Amount:
        if (isText) {
            const QVariant number = Values::numberFromText(value.toString(), column);
            // An invalid result is passed on and binds as NULL; rounding it would turn it into 0.
            return number.isValid() ? QVariant(roundTo4(number.toDouble())) : number;
        }
        if (value.userType() == qMetaTypeId<Money>()) return value.value<Money>().toDouble();
        return roundTo4(value.toDouble());
    case Kind::Number:
        if (isText) return Values::numberFromText(value.toString(), column);
        if (value.userType() == qMetaTypeId<Money>()) return value.value<Money>().toDouble();
        return value;
    case Kind::Text:
        // A text column receives numbers and dates in their written form, not in the form the
        // other kinds are bound in.
        if (value.userType() == qMetaTypeId<Money>()) return value.value<Money>().toText();
        if (value.typeId() == QMetaType::Double) return Values::numberText(value.toDouble());
        if (value.typeId() == QMetaType::QDate) return Values::dateText(value.toDate());
        return value;
    }
    return value;
}

void Db::insert(const QString &tableName, const Fields &fields)
{
    QStringList columns, names, marks;
    Params params;
    for (const auto &[column, value] : fields) {
        columns << column;
        names << quote(column);
        marks << QStringLiteral("?");
        params << storedValue(tableName, column, value);
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(quote(tableName), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    // Checked here because the engine is called directly, not through execute().
    requireOpenTransaction();
    m_engine->insert(sql, tableName, columns, params);
}

RowCount Db::update(const QString &tableName, const Fields &fields, const QString &where, const Params &params)
{
    if (fields.isEmpty()) return 0;
    QStringList sets;
    Params all;
    for (const auto &[column, value] : fields) {
        sets << quote(column) + QStringLiteral("=?");
        all << storedValue(tableName, column, value);
    }
    // Parameters bind by position, so the SET values must come before those of `where`. An empty
    // `where` updates the whole table.
    all << params;
    QString sql = QStringLiteral("UPDATE %1 SET %2").arg(quote(tableName), sets.join(QLatin1Char(',')));
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    return execute(sql, all);
}

qint64 Db::lastInsertRowId() const { return m_engine->lastInsertRowId(); }

bool Db::inTransaction() const { return m_engine->inTransaction(); }

// ---------------------------------------------------------------- RecordSet

int RecordSet::columnIndex(const QString &name) const
{
    auto it = m_columns->byLowerName.constFind(name.toLower());
    return it == m_columns->byLowerName.constEnd() ? -1 : it.value();
}

int RecordSet::requireColumn(const QString &name) const
{
    const int i = columnIndex(name);
    if (i < 0) throw DbError(QStringLiteral("Campo desconhecido: %1").arg(name));
    return i;
}

const QVariant &RecordSet::cell(int column) const
{
    // Also catches an empty set, where m_pos is 0 and there are no rows. Only the row is checked;
    // the column index must already be valid.
    if (m_pos < 0 || m_pos >= m_rows.size())
        throw DbError(QStringLiteral("Não há registro atual."));
    return m_rows[m_pos][column];
}

QString RecordSet::text(const QString &name) const { return text(requireColumn(name)); }

QString RecordSet::text(int column) const { return DbText::edgeText(cell(column), m_columns->kinds[column]); }

QVariant RecordSet::value(const QString &name) const { return cell(requireColumn(name)); }

QVariant RecordSet::value(int column) const { return cell(column); }

bool RecordSet::isNull(const QString &name) const
{
    const QVariant &v = cell(requireColumn(name));
    return !v.isValid() || v.isNull();
}

QDate RecordSet::date(const QString &name) const
{
    const QVariant &v = cell(requireColumn(name));
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    return Values::parseDate(v.toString()).value_or(QDate());
}

Money RecordSet::money(const QString &name) const
{
    const QVariant &v = cell(requireColumn(name));
    // NULL and text that does not parse both give a default Money, so ask isNull() where the
    // difference matters.
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QString) return Money::parse(v.toString()).value_or(Money());
    return Money::fromDouble(v.toDouble());
}

double RecordSet::number(const QString &name) const
{
    const QVariant &v = cell(requireColumn(name));
    if (!v.isValid() || v.isNull()) return 0;
    if (v.typeId() == QMetaType::QString) return Values::parseNumber(v.toString()).value_or(0);
    return v.toDouble();
}

void RecordSet::addNew()
{
    if (!m_db) throw DbError(QStringLiteral("Registro somente leitura."));
    m_mode = EditMode::Adding;
    m_pending.clear();
}

void RecordSet::edit()
{
    if (!m_db) throw DbError(QStringLiteral("Registro somente leitura."));
    // Called only for its exception when there is no current row.
    cell(0);
    m_mode = EditMode::Editing;
    m_pending.clear();
}

void RecordSet::set(const QString &name, const QVariant &value)
{
    if (m_mode == EditMode::None) throw DbError(QStringLiteral("Use addNew ou edit antes de alterar um campo."));
    // Convert now, so a bad text is refused at the field that holds it.
    const QVariant stored = m_db->storedValue(m_table, name, value);
    // A field set twice keeps the last value, so that no column appears twice in the statement.
    // The row itself still shows its old value until update().
    for (auto &field : m_pending)
        if (field.first.compare(name, Qt::CaseInsensitive) == 0) {
            field.second = stored;
            return;
        }
    m_pending.append({name, stored});
}

void RecordSet::update()
{
    if (m_mode == EditMode::None) throw DbError(QStringLiteral("Nada a gravar."));
    const QString reread = QStringLiteral("rowid=?");
    qint64 rowId;
    if (m_mode == EditMode::Adding) {
        m_db->insert(m_table, m_pending);
        rowId = m_db->lastInsertRowId();
    } else {
        // The row is the one at m_pos now, so the position must not move between edit() and
        // update().
        rowId = m_rowIds[m_pos];
        m_db->update(m_table, m_pending, reread, {rowId});
    }
    // Reached only when the write did not throw; after a failure above, the mode and the pending
    // fields remain, and the caller can correct and retry or cancel.
    m_mode = EditMode::None;
    m_pending.clear();
    // Reads the row back to show what the database really holds, such as defaults of columns not
    // set. If it is no longer found, the snapshot stays as it was.
    RecordSet fresh = m_db->table(m_table, reread, {rowId});
    if (fresh.isEmpty()) return;
    if (m_rowIds.contains(rowId)) {
        m_rows[m_rowIds.indexOf(rowId)] = fresh.m_rows.first();
    } else {
        // The new row goes to the end and m_pos does not move; moveLast() reaches it.
        m_rows.append(fresh.m_rows.first());
        m_rowIds.append(rowId);
    }
}

void RecordSet::cancelUpdate()
{
    m_mode = EditMode::None;
    m_pending.clear();
}

void RecordSet::remove()
{
    if (!m_db) throw DbError(QStringLiteral("Registro somente leitura."));
    cell(0);
    m_db->execute(QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(Db::quote(m_table)), {m_rowIds[m_pos]});
    // Both lists shrink together to stay parallel. m_pos then stands on the row that followed, or
    // at eof(), so a loop that deletes must not also call moveNext().
    m_rows.removeAt(m_pos);
    m_rowIds.removeAt(m_pos);
}

// ---------------------------------------------------------------- Cursor

Cursor::Cursor(std::shared_ptr<DbRows> rows) : m_rows(std::move(rows))
{
    for (int i = 0; i < m_rows->columnCount(); ++i) {
        m_kinds << m_rows->kind(i);
        const QString lower = m_rows->columnName(i).toLower();
        if (!m_byLowerName.contains(lower)) m_byLowerName.insert(lower, i);
    }
}

Cursor::Cursor(Cursor &&) noexcept = default;
Cursor::~Cursor() = default;

bool Cursor::next() { return m_rows->next(); }

int Cursor::columnCount() const { return int(m_kinds.size()); }

QString Cursor::columnName(int i) const { return m_rows->columnName(i); }

int Cursor::columnIndex(const QString &name) const
{
    auto it = m_byLowerName.constFind(name.toLower());
    // Throws for an unknown name, where RecordSet::columnIndex() returns -1.
    if (it == m_byLowerName.constEnd()) throw DbError(QStringLiteral("Campo desconhecido: %1").arg(name));
    return it.value();
}

QVariant Cursor::value(int column) const { return m_rows->value(column); }

QVariant Cursor::value(const QString &name) const { return value(columnIndex(name)); }

QString Cursor::text(int column) const { return DbText::edgeText(value(column), m_kinds[column]); }

QString Cursor::text(const QString &name) const { return text(columnIndex(name)); }

// ---------------------------------------------------------------- Transaction

ImportUnderWay::ImportUnderWay(Db &db) : m_db(db) { m_db.m_engine->markImport(true); }

ImportUnderWay::~ImportUnderWay()
{
    // A destructor is noexcept by default, so an exception leaving it would end the program.
    try {
        m_db.m_engine->markImport(false);
    } catch (const DbError &) {
        // A connection lost meanwhile comes back without the mark.
    }
}

Transaction::Transaction(Db &db) : m_db(db)
{
    // The outermost object begins the real transaction and raises the count to 1, the next makes
    // savepoint sp1, and the one inside it sp2. An empty m_savepoint later marks the outermost.
    if (db.m_transactions > 0) {
        db.requireOpenTransaction();
        m_savepoint = QStringLiteral("sp%1").arg(db.m_transactions);
        db.execute(QStringLiteral("SAVEPOINT ") + m_savepoint);
    } else if (db.inTransaction()) {
        // The engine is in a transaction that no Transaction object began. Work joins it under a
        // savepoint, and commit() leaves that outer transaction open.
        m_savepoint = QStringLiteral("sp0");
        db.execute(QStringLiteral("SAVEPOINT ") + m_savepoint);
    } else {
        db.m_engine->begin();
    }
    // Comes last, so a failed BEGIN or SAVEPOINT leaves the count unchanged; no destructor would
    // run to lower it.
    ++db.m_transactions;
}

Transaction::~Transaction()
{
    if (m_done) return;
    // Lowered even when the engine has already rolled back. An outer Transaction still counts, so
    // its next statement is refused.
    --m_db.m_transactions;
    // Nothing to undo when the engine has already rolled the whole transaction back.
    if (!m_db.inTransaction()) return;
    try {
        if (m_savepoint.isEmpty()) {
            m_db.m_engine->rollback();
        } else {
            m_db.execute(QStringLiteral("ROLLBACK TO ") + m_savepoint);
            // ROLLBACK TO undoes the work but leaves the savepoint in place; RELEASE removes it.
            m_db.execute(QStringLiteral("RELEASE ") + m_savepoint);
        }
    } catch (...) {
        // A failed rollback leaves the engine to roll back itself; nothing more to do here.
    }
}

void Transaction::commit()
{
    if (m_done) return;
    // Keeps a transaction the engine has already dropped from being reported as saved.
    m_db.requireOpenTransaction();
    if (m_savepoint.isEmpty()) m_db.m_engine->commit();
    else m_db.execute(QStringLiteral("RELEASE ") + m_savepoint);
    // Count and flag change only after success, so if the commit throws, the destructor still
    // rolls back and lowers the count once. A released savepoint becomes permanent only with the
    // outermost commit.
    --m_db.m_transactions;
    m_done = true;
}
