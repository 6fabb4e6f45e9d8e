#include "data/PgEngine.h"

#include "data/DbFailure.h"
#include "data/PgSupport.sql.h"
#include "platform/ErrorLog.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryFile>
#include <charconv>
#include <climits>
#include <cmath>
#include <libpq-fe.h>
#include <netdb.h>
#include <poll.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// The one lock every write transaction of a database takes ("tolvane" in ASCII).
constexpr const char *writerLock = "SELECT pg_advisory_xact_lock(499816460901)";
// Bounded retries of a write that the server undid for a deadlock or a serialization failure.
constexpr int writeAttempts = 4;

enum : Oid {
    BoolOid = 16, ByteaOid = 17, Int8Oid = 20, Int2Oid = 21, Int4Oid = 23, TextOid = 25, OidOid = 26,
    Float4Oid = 700, Float8Oid = 701, DateOid = 1082, NumericOid = 1700
};

struct ResultDeleter {
    void operator()(PGresult *r) const { PQclear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

QString sqlState(const PGresult *r)
{
    const char *state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    return state ? QString::fromLatin1(state) : QString();
}

QString primaryMessage(const PGresult *r, PGconn *conn)
{
    const char *m = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    if (m) return QString::fromUtf8(m);
    return QString::fromUtf8(PQerrorMessage(conn)).trimmed();
}

bool isConnectionState(const QString &state)
{
    return state.startsWith(QLatin1String("08")) || state == QLatin1String("57P01") || state == QLatin1String("57P02")
           || state == QLatin1String("57P03");
}

// A deadlock or serialization failure: the server undid the transaction; running it again is safe.
// Told as another workstation in the way, as SQLite's busy database.
class RetryableError : public DbError {
public:
    RetryableError() : DbError(QStringLiteral("Operação não realizada."), SQLITE_BUSY) {}
};

QByteArray numberText(double value)
{
    if (std::isnan(value)) return QByteArrayLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QByteArrayLiteral("Infinity") : QByteArrayLiteral("-Infinity");
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, int(r.ptr - buffer));
}

// A parameter as the server reads it (text); isNull for NULL.
QByteArray encode(const QVariant &v, bool &isNull)
{
    isNull = false;
    if (!v.isValid() || v.isNull()) {
        isNull = true;
        return {};
    }
    if (v.userType() == qMetaTypeId<Money>()) {
        const std::int64_t units = v.value<Money>().units();
        const std::uint64_t magnitude = units < 0 ? std::uint64_t(-(units + 1)) + 1 : std::uint64_t(units);
        return (units < 0 ? QByteArrayLiteral("-") : QByteArray()) + QByteArray::number(magnitude / 10000) + '.'
               + QByteArray::number(magnitude % 10000).rightJustified(4, '0');
    }
    switch (v.typeId()) {
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        if (!d.isValid()) {
            isNull = true;
            return {};
        }
        return d.toString(Qt::ISODate).toLatin1();
    }
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(v.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return QByteArray::number(v.toLongLong());
    case QMetaType::QByteArray:
        return v.toByteArray();
    default:
        return v.toString().toUtf8();
    }
}

// Every parameter of a statement as the server reads it; a null array for NULL.
QList<QByteArray> encodeAll(const Params &params)
{
    QList<QByteArray> values;
    values.reserve(params.size());
    for (const QVariant &v : params) {
        bool isNull = false;
        QByteArray text = encode(v, isNull);
        values << (isNull ? QByteArray() : (text.isNull() ? QByteArray("") : text));
    }
    return values;
}

Kind kindOfType(Oid type)
{
    switch (type) {
    case DateOid: return Kind::Date;
    case NumericOid: return Kind::Amount;
    case Float8Oid: return Kind::Number;
    default: return Kind::Text;
    }
}

QVariant readValue(const PGresult *r, int row, int col, const PgEngine::Column &c)
{
    if (PQgetisnull(r, row, col)) return {};
    const char *v = PQgetvalue(r, row, col);
    const int length = PQgetlength(r, row, col);
    switch (c.type) {
    case BoolOid:
        return qlonglong(v[0] == 't' ? 1 : 0);
    case Int8Oid:
    case Int2Oid:
    case Int4Oid:
    case OidOid: {
        long long n = 0;
        std::from_chars(v, v + length, n);
        return qlonglong(n);
    }
    case Float4Oid:
    case Float8Oid:
    case NumericOid: {
        double d = 0;
        const char *begin = v;
        if (length > 0 && *begin == '+') ++begin;
        if (std::from_chars(begin, v + length, d).ec != std::errc()) {
            const QByteArray text = QByteArray(v, length).toLower();
            d = text.contains("nan") ? std::nan("") : text.startsWith('-') ? -INFINITY : INFINITY;
        }
        return d;
    }
    case DateOid:
        // A DATE column reads as a date; a date worked out by an expression reads
        // as its ISO text, as SQLite gives it.
        if (c.kind == Kind::Date) return QDate::fromString(QLatin1String(v, length), Qt::ISODate);
        return QString::fromLatin1(v, length);
    case ByteaOid: {
        size_t n = 0;
        unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(v), &n);
        QByteArray out(reinterpret_cast<const char *>(bytes), qsizetype(n));
        PQfreemem(bytes);
        return out;
    }
    default:
        return QString::fromUtf8(v, length);
    }
}

QString firstWord(const QString &sql)
{
    static const QRegularExpression word(QStringLiteral("^\\s*([A-Za-z]+)"));
    return word.match(sql).captured(1).toUpper();
}

QString quoteLower(const QString &name) { return Db::quote(name.toLower()); }

// Index names are unique per database and at most 63 bytes on the server.
QString serverIndexName(const QString &name)
{
    const QString lower = name.toLower();
    if (lower.toUtf8().size() <= 63) return lower;
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(lower.toUtf8(), QCryptographicHash::Sha1).toHex().left(10));
    return lower.left(50) + QLatin1Char('_') + hash;
}

QString columnType(Kind kind)
{
    switch (kind) {
    case Kind::Date: return QStringLiteral("date");
    case Kind::Amount: return QStringLiteral("numeric(19,4)");
    case Kind::Number: return QStringLiteral("double precision");
    case Kind::Text: break;
    }
    return QStringLiteral("text COLLATE public.ptbr");
}

const QString lostMessage = QStringLiteral(
    "A conexão com o %1 foi perdida. Verifique a rede desta estação e se o servidor está ligado; "
    "o que estava sendo gravado não foi gravado.");
const QString notSaved = QStringLiteral(
    "Operação não realizada: um comando da operação foi recusado pelo servidor do banco de dados; nada foi gravado.");

} // namespace

// The rows of one statement, read in full (libpq keeps them); the hidden rowid of a "*" left out.
struct PgEngine::Result {
    ResultPtr result;
    QVector<Column> columns;  // every column of the result
    QVector<int> visible;     // indexes of the columns the caller sees
};

namespace {
class PgRows : public DbRows {
public:
    explicit PgRows(std::shared_ptr<PgEngine::Result> result) : m_result(std::move(result))
    {
        m_rows = m_result->result ? PQntuples(m_result->result.get()) : 0;
    }
    int columnCount() const override { return int(m_result->visible.size()); }
    QString columnName(int i) const override { return column(i).name; }
    Kind kind(int i) const override { return column(i).kind; }
    bool next() override { return ++m_row < m_rows; }
    QVariant value(int i) const override
    {
        const int c = m_result->visible[i];
        return readValue(m_result->result.get(), m_row, c, m_result->columns[c]);
    }

private:
    const PgEngine::Column &column(int i) const { return m_result->columns[m_result->visible[i]]; }
    std::shared_ptr<PgEngine::Result> m_result;
    int m_rows = 0;
    int m_row = -1;
};
} // namespace

// ---------------------------------------------------------------- connection

namespace {
// Keepalives of seconds: a server or a workstation that vanished from the network
// is noticed in about 25 s, not after the system's two hours.
constexpr const char *keepaliveIdle = "10";
constexpr const char *keepaliveInterval = "5";
constexpr const char *keepaliveCount = "3";

// The mark a workstation that runs an import puts before its name.
const QString importMark = QStringLiteral("importando: ");

// This workstation as the server shows it to the others (application_name): the
// computer's name, its user and the program's process (two programs of one user
// on one computer are two workstations), marked while it imports; in printable
// ASCII as the server keeps it.
QByteArray workstationName(bool importing = false)
{
    QString user = qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME"));
    if (user.isEmpty())
        if (const passwd *pw = ::getpwuid(::getuid())) user = QString::fromLocal8Bit(pw->pw_name);
    QByteArray name = QStringLiteral("%1%2 (%3, processo %4)")
                          .arg(importing ? importMark : QString(), QSysInfo::machineHostName(), user)
                          .arg(::getpid())
                          .toUtf8();
    for (char &c : name)
        if (c < 0x20 || c > 0x7e) c = '?';
    return name.left(63);
}

// How far a failed attempt got, for telling its cause without reading libpq's text.
struct Attempt {
    PGconn *conn = nullptr;
    bool reached = false;   // a connection to the server was made
    bool pastSsl = false;   // the server was past agreeing on encryption
    bool inSsl = false;     // it was agreeing on encryption
    bool timedOut = false;
};

// Connects as libpq's blocking call does, but with the server's errors carrying
// their SQLSTATE (the cause, whatever the language of the text) and with the
// stages the attempt went through; `importing` marks the workstation's name.
Attempt openConnection(const DbServer &server, bool importing = false)
{
    const QByteArray connection = server.connection.toUtf8();
    const QByteArray password = server.password.toUtf8();
    const QByteArray application = workstationName(importing);
    const QByteArray sslMode = server.sslMode().toUtf8();
    // Earlier keywords give way to the connection text; later ones are the program's own.
    QList<const char *> keys{"connect_timeout", "application_name", "keepalives", "keepalives_idle",
                             "keepalives_interval", "keepalives_count"};
    QList<const char *> values{"10", application.constData(), "1", keepaliveIdle, keepaliveInterval, keepaliveCount};
    if (!sslMode.isEmpty()) {
        keys << "sslmode";
        values << sslMode.constData();
    }
    keys << "dbname" << "client_encoding";
    values << connection.constData() << "UTF8";
    if (!password.isEmpty()) {
        keys << "password";
        values << password.constData();
    }
    keys << nullptr;
    values << nullptr;

    Attempt a;
    a.conn = PQconnectStartParams(keys.constData(), values.constData(), 1);
    if (!a.conn) return a;
    PQsetErrorVerbosity(a.conn, PQERRORS_VERBOSE);
    const int timeout = server.parts().value(QStringLiteral("connect_timeout"), QStringLiteral("10")).toInt();
    QDeadlineTimer deadline(std::chrono::seconds(timeout > 0 ? std::max(timeout, 2) : 10));
    int socket = -1;
    PostgresPollingStatusType polling = PGRES_POLLING_WRITING;
    while (PQstatus(a.conn) != CONNECTION_BAD && polling != PGRES_POLLING_OK && polling != PGRES_POLLING_FAILED) {
        // Each address tried has the whole time, as in libpq's own wait.
        if (PQsocket(a.conn) != socket) {
            socket = PQsocket(a.conn);
            deadline.setRemainingTime(std::chrono::seconds(timeout > 0 ? std::max(timeout, 2) : 10));
        }
        pollfd p{socket, short(polling == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        const int ready = ::poll(&p, 1, int(std::min<qint64>(deadline.remainingTime(), INT_MAX)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            a.timedOut = true;
            break;
        }
        polling = PQconnectPoll(a.conn);
        switch (PQstatus(a.conn)) {
        case CONNECTION_SSL_STARTUP:
            a.reached = a.inSsl = true;
            break;
        case CONNECTION_MADE:
        case CONNECTION_GSS_STARTUP:
            a.reached = true;
            break;
        case CONNECTION_AWAITING_RESPONSE:
        case CONNECTION_AUTH_OK:
        case CONNECTION_SETENV:
        case CONNECTION_CHECK_WRITABLE:
        case CONNECTION_CONSUME:
        case CONNECTION_CHECK_TARGET:
        case CONNECTION_CHECK_STANDBY:
        case CONNECTION_OK:
            a.reached = a.pastSsl = true;
            break;
        default:
            break;
        }
    }
    return a;
}

bool hostIsUnknown(const DbServer &server)
{
    const QMap<QString, QString> p = server.parts();
    if (!p.value(QStringLiteral("hostaddr")).isEmpty()) return false;
    for (const QString &h : p.value(QStringLiteral("host")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString host = h.trimmed();
        if (host.startsWith(QLatin1Char('/')) || host.startsWith(QLatin1Char('@')) || !QHostAddress(host).isNull()) continue;
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        addrinfo *found = nullptr;
        const int r = ::getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &found);
        if (found) ::freeaddrinfo(found);
        // Unknown, or no name server answers for it.
        if (r == EAI_NONAME || r == EAI_FAIL || r == EAI_AGAIN
#ifdef EAI_NODATA
            || r == EAI_NODATA
#endif
        )
            return true;
    }
    return false;
}

// The SQLSTATE a server error carries in a verbose message ("... failed: FATAL:  3D000: ..."):
// five digits and capitals, at least one a digit (not the severity word).
QString connectionState(const QString &message)
{
    static const QRegularExpression state(QStringLiteral(":\\s+(?=[A-Z]*[0-9])([0-9A-Z]{5}):\\s"));
    return state.match(message).captured(1);
}

struct Problem {
    QString sentence;  // what the user is told
    QString detail;    // libpq's text, for the error log
};

Problem connectProblem(const Attempt &a, const DbServer &server)
{
    if (!a.conn) return {QStringLiteral("Memória insuficiente para conectar ao %1.").arg(server.describe()), {}};
    if (PQstatus(a.conn) != CONNECTION_OK) {
        const QString text = QString::fromUtf8(PQerrorMessage(a.conn)).trimmed();
        PgEngine::ConnectFailure f;
        f.state = connectionState(text);
        f.reached = a.reached;
        f.inSsl = a.inSsl && !a.pastSsl;
        f.needsPassword = PQconnectionNeedsPassword(a.conn);
        f.unknownHost = !a.reached && f.state.isEmpty() && hostIsUnknown(server);
        return {PgEngine::connectSentence(f, server),
                server.describe() + QStringLiteral(": ") + (a.timedOut ? QStringLiteral("tempo esgotado ao conectar. ") : QString()) + text};
    }
    if (PQserverVersion(a.conn) < 120000) {
        const QString s = QStringLiteral("O %1 tem PostgreSQL %2; o programa precisa da versão 12 ou mais nova.")
                              .arg(server.describe(), QString::number(PQserverVersion(a.conn) / 10000));
        return {s, s};
    }
    return {};
}

void ignoreNotice(void *, const char *) {}
} // namespace

QString PgEngine::connectSentence(const ConnectFailure &f, const DbServer &server)
{
    const QString where = server.describe();
    const QString window = QStringLiteral("na janela do servidor do banco de dados");
    const QString state = f.state;
    if (state == QLatin1String("57P03") || state == QLatin1String("57P01") || state == QLatin1String("57P02"))
        return QStringLiteral("O %1 está sendo iniciado ou desligado. Aguarde um minuto e tente de novo.").arg(where);
    if (state == QLatin1String("28P01") || (state.isEmpty() && f.needsPassword))
        return QStringLiteral("O %1 recusou o usuário ou a senha. Informe o usuário e a senha certos %2 (se a senha "
                              "foi trocada no servidor, troque-a também aqui).").arg(where, window);
    if (state.startsWith(QLatin1String("28")))
        return QStringLiteral("O %1 não aceita este usuário a partir desta estação: o usuário não existe no servidor, "
                              "ou o servidor não permite conexões desta estação. Confira o usuário %2; quem cuida do "
                              "servidor deve permitir a rede da loja no arquivo pg_hba.conf.").arg(where, window);
    if (state == QLatin1String("3D000"))
        return QStringLiteral("A base de dados \"%1\" não existe no servidor. Confira o nome da base %2; quem cuida do "
                              "servidor a cria (createdb) com o usuário do programa como dono.")
            .arg(server.parts().value(QStringLiteral("dbname")), window);
    if (state == QLatin1String("53100")) return DbFailure::serverSentence(SQLITE_FULL);
    if (state == QLatin1String("53300"))
        return QStringLiteral("O %1 não aceita mais conexões agora (todas estão em uso). Feche o programa nas estações "
                              "que não estão sendo usadas e tente de novo.").arg(where);
    if (state.isEmpty() && f.unknownHost)
        return QStringLiteral("O endereço do servidor do banco de dados (%1) não foi encontrado na rede. Confira o "
                              "endereço %2 (pode ser o número IP do servidor) e a rede desta estação.")
            .arg(server.parts().value(QStringLiteral("host")), window);
    if (state.isEmpty() && !f.reached)
        return QStringLiteral("O %1 não respondeu: o computador do servidor está desligado ou fora da rede, ou o "
                              "PostgreSQL não está em execução nele. Verifique se o servidor está ligado e com o "
                              "PostgreSQL em execução, a rede desta estação, e o endereço e a porta %2.").arg(where, window);
    if (state.isEmpty() && f.inSsl) {
        if (server.sslMode().startsWith(QLatin1String("verify")))
            return QStringLiteral("A conexão criptografada com o %1 não foi confirmada: o certificado do servidor não "
                                  "é assinado pela autoridade certificadora (arquivo CA) informada, não é deste "
                                  "endereço, ou o servidor não aceita conexões criptografadas. Confira o arquivo CA e "
                                  "o endereço %2.").arg(where, window);
        return QStringLiteral("O %1 não aceita conexões criptografadas (SSL). Quem cuida do servidor deve ativar o "
                              "SSL nele (ssl = on); ou escolha, %2, a conexão sem criptografia.").arg(where, window);
    }
    return QStringLiteral("Não foi possível conectar ao %1. Os detalhes foram gravados no arquivo erros.log da pasta "
                          "do programa.").arg(where);
}

QString PgEngine::check(const DbServer &server)
{
    const Attempt attempt = openConnection(server);
    PGconn *conn = attempt.conn;
    const Problem problem = connectProblem(attempt, server);
    QString sentence = problem.sentence;
    if (!sentence.isEmpty()) {
        ErrorLog::write(QStringLiteral("Banco de dados: %1").arg(problem.detail));
    } else {
        // The tables' text columns need an ICU collation.
        ResultPtr r(PQexec(conn, "SELECT 1 FROM pg_collation WHERE collprovider = 'i' LIMIT 1"));
        if (PQresultStatus(r.get()) != PGRES_TUPLES_OK || PQntuples(r.get()) == 0)
            sentence = QStringLiteral("O %1 não tem o suporte a ICU (comparação de textos em português); "
                                      "use um PostgreSQL com ICU.").arg(server.describe());
    }
    PQfinish(conn);
    return sentence;
}

PgEngine::PgEngine(const DbServer &server, const Schema &schema) : m_server(server), m_schema(schema)
{
    m_catalog.columns = [this](const QString &table) { return catalogColumns(table); };
    m_catalog.uniqueColumns = [this](const QString &table) { return uniqueColumns(table); };
    connect();
}

PgEngine::~PgEngine()
{
    for (const Ahead &a : std::as_const(m_ahead))
        if (a.rows) a.rows->engine = nullptr;
    qDeleteAll(m_cache);
    if (m_conn) PQfinish(m_conn);
}

void PgEngine::connect()
{
    if (m_conn) PQfinish(m_conn);
    const Attempt attempt = openConnection(m_server, m_importing);
    m_conn = attempt.conn;
    const Problem problem = connectProblem(attempt, m_server);
    if (!problem.sentence.isEmpty()) {
        PQfinish(m_conn);
        m_conn = nullptr;
        DbFailure::raise(SQLITE_CANTOPEN, problem.detail, problem.sentence);
    }
    m_connectionLost = false;
    setUpSession();
}

void PgEngine::setUpSession()
{
    PQsetNoticeProcessor(m_conn, ignoreNotice, nullptr);
    // public first: our LIKE, replace and round take the place of the built-in ones.
    // A writer waits for another one as long as SQLite's busy timeout. A session
    // left inside a transaction with nothing to run (a frozen program, a suspended
    // computer) is ended by the server, and with it the writer lock it held; the
    // server's keepalives notice a workstation gone from the network.
    runNative(QStringLiteral("SET search_path = public, pg_catalog; SET lock_timeout = '10s'; "
                             "SET datestyle = 'ISO, YMD'; SET client_min_messages = warning; "
                             "SET idle_in_transaction_session_timeout = '%1s'; SET tcp_keepalives_idle = %2; "
                             "SET tcp_keepalives_interval = %3; SET tcp_keepalives_count = %4")
                  .arg(std::max(1, m_server.idleTransactionTimeout))
                  .arg(QLatin1String(keepaliveIdle), QLatin1String(keepaliveInterval), QLatin1String(keepaliveCount)));
}

void PgEngine::markImport(bool underWay)
{
    m_importing = underWay;
    PQclear(runNativeResult(QStringLiteral("SELECT set_config('application_name', $1, false)"), {workstationName(underWay)}));
}

void PgEngine::ensureConnection()
{
    if (m_conn && PQstatus(m_conn) == CONNECTION_OK && !m_connectionLost) return;
    if (m_lostInTransaction)
        DbFailure::raise(SQLITE_IOERR, m_server.describe() + QStringLiteral(": conexão perdida numa transação"),
                         lostMessage.arg(m_server.describe()));
    // Outside a transaction nothing is pending: connect again, with new prepared statements.
    qDeleteAll(m_cache);
    m_cache.clear();
    m_tables.clear();
    m_columnsOf.clear();
    connect();
    if (!m_scratch.isEmpty()) createScratch(m_scratch);
}

// ---------------------------------------------------------------- statements

void PgEngine::fail(PGresult *result, const QString &sql)
{
    const QString state = sqlState(result);
    QString detail = m_server.describe() + QStringLiteral(" (") + state + QStringLiteral("): ") + primaryMessage(result, m_conn);
    if (!sql.isEmpty()) detail += QStringLiteral(" [") + sql + QLatin1Char(']');
    if (state == QLatin1String("40001") || state == QLatin1String("40P01")) {
        m_lastFailure = SQLITE_BUSY;
        throw RetryableError();
    }
    // The server's causes, each told as the SQLite cause it matches.
    struct Cause { int code; QString sentence; };
    const Cause cause = [&]() -> Cause {
        if (PQstatus(m_conn) != CONNECTION_OK || isConnectionState(state)) {
            m_connectionLost = true;
            return {SQLITE_IOERR, lostMessage.arg(m_server.describe())};
        }
        if (state == QLatin1String("25P02")) return {SQLITE_ABORT, notSaved};
        int code = SQLITE_ERROR;
        if (state == QLatin1String("55P03")) code = SQLITE_BUSY;
        // A key, a rule or a trigger of the table refused the row itself.
        else if (state.startsWith(QLatin1String("23")) || state == QLatin1String("P0001")) code = SQLITE_CONSTRAINT;
        else if (state == QLatin1String("53100")) code = SQLITE_FULL;
        else if (state == QLatin1String("53200")) code = SQLITE_NOMEM;
        else if (state == QLatin1String("25006")) code = SQLITE_READONLY;
        else if (state == QLatin1String("42501")) code = SQLITE_PERM;
        return {code, DbFailure::serverSentence(code)};
    }();
    m_lastFailure = cause.code;
    DbFailure::raise(cause.code, detail, cause.sentence);
}

pg_result *PgEngine::runNativeResult(const QString &sql, const QList<QByteArray> &values)
{
    finishWrites();
    ensureConnection();
    QVector<const char *> pointers;
    for (const QByteArray &v : values) pointers << v.constData();
    const QByteArray utf8 = sql.toUtf8();
    PGresult *r = values.isEmpty() ? PQexec(m_conn, utf8.constData())
                                   : PQexecParams(m_conn, utf8.constData(), int(values.size()), nullptr,
                                                  pointers.constData(), nullptr, nullptr, 0);
    const ExecStatusType status = PQresultStatus(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        ResultPtr owned(r);
        fail(r, sql);
    }
    return r;
}

void PgEngine::runNative(const QString &sql) { PQclear(runNativeResult(sql)); }

bool PgEngine::isScratch(const QString &lowerName) const
{
    const TableDef *t = m_schema.find(lowerName);
    return t && t->scratch;
}

QStringList PgEngine::catalogColumns(const QString &table)
{
    if (auto it = m_columnsOf.constFind(table); it != m_columnsOf.constEnd()) return it.value();
    ResultPtr r(runNativeResult(QStringLiteral("SELECT attname FROM pg_attribute WHERE attrelid = to_regclass($1) "
                                               "AND attnum > 0 AND NOT attisdropped AND attname <> 'rowid' ORDER BY attnum"),
                                {quoteLower(table).toUtf8()}));
    QStringList columns;
    for (int i = 0; i < PQntuples(r.get()); ++i) columns << QString::fromUtf8(PQgetvalue(r.get(), i, 0));
    m_columnsOf.insert(table, columns);
    return columns;
}

QStringList PgEngine::uniqueColumns(const QString &table)
{
    const TableDef *t = m_schema.find(table);
    if (!t) return {};
    for (const IndexDef &i : t->indexes)
        if (i.unique) {
            QStringList out;
            for (const QString &c : i.columns) out << c.toLower();
            return out;
        }
    return {};
}

PgEngine::Prepared &PgEngine::prepared(const QString &sql)
{
    if (auto it = m_cache.constFind(sql); it != m_cache.constEnd()) return *it.value();
    auto p = std::make_unique<Prepared>();
    p->translation = PgDialect::translate(sql, m_catalog);
    p->sql = p->translation.sql;
    const QString head = firstWord(p->sql);
    p->head = head;
    const bool preparable = head == QLatin1String("SELECT") || head == QLatin1String("INSERT")
                            || head == QLatin1String("UPDATE") || head == QLatin1String("DELETE")
                            || head == QLatin1String("WITH") || head == QLatin1String("VALUES");
    p->inserts = head == QLatin1String("INSERT") && m_schema.find(p->translation.target);
    if (preparable) {
        if (m_cache.size() >= 2000) {
            runNative(QStringLiteral("DEALLOCATE ALL"));
            qDeleteAll(m_cache);
            m_cache.clear();
        }
        p->name = "t" + QByteArray::number(++m_nextName);
        const bool wasInTransaction = inTransaction();
        try {
            prepareOnServer(*p);
        } catch (const DbError &) {
            // Preparing runs nothing: outside a transaction, a connection found
            // broken is opened again and the statement prepared there.
            if (!m_connectionLost) throw;
            if (wasInTransaction) {
                m_lostInTransaction = true;
                throw;
            }
            ensureConnection();
            p->name = "t" + QByteArray::number(++m_nextName);
            prepareOnServer(*p);
        }
    }
    Prepared *raw = p.release();
    m_cache.insert(sql, raw);
    return *raw;
}

void PgEngine::prepareOnServer(Prepared &p)
{
    finishWrites();
    // Parameters go untyped, so the server infers each from where it stands; one
    // it cannot place ("? IS NULL") is taken as text, as SQLite would bind it.
    QVector<Oid> types(p.translation.parameterCount, 0);
    const QByteArray utf8 = p.sql.toUtf8();
    static const QRegularExpression undetermined(QStringLiteral("\\$(\\d+)"));
    for (int attempt = 0; attempt <= types.size(); ++attempt) {
        ResultPtr r(PQprepare(m_conn, p.name.constData(), utf8.constData(), int(types.size()), types.constData()));
        if (PQresultStatus(r.get()) == PGRES_COMMAND_OK) return;
        if (sqlState(r.get()) == QLatin1String("42P18")) {
            const int n = undetermined.match(primaryMessage(r.get(), m_conn)).captured(1).toInt();
            if (n >= 1 && n <= types.size() && types[n - 1] == 0) {
                types[n - 1] = TextOid;
                continue;
            }
        }
        p.name.clear();
        fail(r.get(), p.translation.sql);
    }
}

void PgEngine::describe(Prepared &p, PGresult *result)
{
    p.columns.clear();
    p.visible.clear();
    const int n = PQnfields(result);
    for (int i = 0; i < n; ++i) {
        Column c;
        c.type = PQftype(result, i);
        c.name = QString::fromUtf8(PQfname(result, i));
        const Oid table = PQftable(result, i);
        const int attribute = PQftablecol(result, i);
        if (table != InvalidOid && attribute > 0) {
            const TableInfo &info = tableInfo(table);
            const QString attname = info.attributes.value(attribute);
            if (attname == QLatin1String("rowid")) c.hidden = true;  // the "*" of a SELECT
            const ColumnDef *declared = info.def ? info.def->column(attname) : nullptr;
            c.kind = declared ? (info.def->scratch ? Kind::Text : declared->kind) : kindOfType(c.type);
            if (c.name == attname && declared) c.name = declared->name;
            else c.name = p.translation.aliases.value(c.name, c.name);
        } else {
            c.name = p.translation.aliases.value(c.name, c.name);
        }
        if (!c.hidden) p.visible << i;
        p.columns << c;
    }
    p.described = true;
}

const PgEngine::TableInfo &PgEngine::tableInfo(unsigned oid)
{
    if (auto it = m_tables.constFind(oid); it != m_tables.constEnd()) return it.value();
    ResultPtr r(runNativeResult(QStringLiteral("SELECT c.relname, a.attnum, a.attname FROM pg_class c "
                                               "JOIN pg_attribute a ON a.attrelid = c.oid "
                                               "WHERE c.oid = $1 AND a.attnum > 0 AND NOT a.attisdropped"),
                                {QByteArray::number(oid)}));
    TableInfo info;
    for (int i = 0; i < PQntuples(r.get()); ++i) {
        if (!info.def) info.def = m_schema.find(QString::fromUtf8(PQgetvalue(r.get(), i, 0)));
        info.attributes.insert(QByteArray(PQgetvalue(r.get(), i, 1)).toInt(), QString::fromUtf8(PQgetvalue(r.get(), i, 2)));
    }
    return *m_tables.insert(oid, info);
}

pg_result *PgEngine::send(Prepared &p, const QList<QByteArray> &values)
{
    // Behind writes sent ahead it goes down the same pipeline: one round trip for all.
    sendHeldRows();
    if (!m_ahead.isEmpty()) {
        const bool inside = m_aheadInTransaction;
        sendAhead(p.name, p.sql, values, nullptr);
        PGresult *r = finishPipeline(true);
        const ExecStatusType status = PQresultStatus(r);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return r;
        ResultPtr owned(r);
        noteLost(r, inside);
        fail(r, p.translation.sql);
    }
    QVector<const char *> pointers;
    pointers.reserve(values.size());
    for (const QByteArray &v : values) pointers << (v.isNull() ? nullptr : v.constData());
    const bool wasInTransaction = inTransaction();
    PGresult *r = nullptr;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (p.name.isEmpty()) {
            const QByteArray utf8 = p.sql.toUtf8();
            r = values.isEmpty() ? PQexec(m_conn, utf8.constData())
                                 : PQexecParams(m_conn, utf8.constData(), int(values.size()), nullptr,
                                                pointers.constData(), nullptr, nullptr, 0);
        } else {
            r = PQexecPrepared(m_conn, p.name.constData(), int(values.size()), pointers.constData(), nullptr, nullptr, 0);
        }
        const ExecStatusType status = PQresultStatus(r);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return r;
        // A table changed under a prepared statement (another workstation added a
        // column): prepare it again, once, when no transaction was spoilt by it.
        const QString state = sqlState(r);
        if (attempt == 0 && !p.name.isEmpty() && !wasInTransaction
            && (state == QLatin1String("0A000") || state == QLatin1String("26000"))) {
            PQclear(r);
            runNative(QStringLiteral("DEALLOCATE ") + QString::fromLatin1(p.name));
            prepareOnServer(p);
            p.described = false;
            continue;
        }
        break;
    }
    ResultPtr owned(r);
    if (wasInTransaction && (PQstatus(m_conn) != CONNECTION_OK || isConnectionState(sqlState(r)))) m_lostInTransaction = true;
    fail(r, p.translation.sql);
}

std::shared_ptr<PgEngine::Result> PgEngine::runPrepared(Prepared &p, const Params &params)
{
    ResultPtr r(send(p, encodeAll(params)));
    if (!p.described) describe(p, r.get());
    auto result = std::make_shared<Result>();
    result->columns = p.columns;
    result->visible = p.visible;
    if (p.inserts) m_lastInsertTable = p.translation.target;
    result->result = std::move(r);
    return result;
}

// ---------------------------------------------------------------- batches
//
// A write nobody waits to hear from (an INSERT, UPDATE or DELETE inside a
// transaction or on a staging table, run through execute, or a SAVEPOINT) is
// sent at once in libpq's pipeline mode and its answer read later, with the next
// statement that needs one or with the COMMIT: the statements of one user action
// cross the network together instead of one round trip each. Rows of Db::insert
// for one table are held; from copyThreshold rows in a row on they stream into one
// COPY ... FROM STDIN, which the server takes many times faster than row by row,
// and fewer go down the pipeline as INSERTs. A refused write spoils the
// transaction as it always did, and is told, as its own DbError, by the statement
// that reads the answers.

namespace {
constexpr int copyThreshold = 100;
constexpr qsizetype copyChunk = 256 * 1024;

// A value in COPY's text format: backslash escapes, \N for NULL.
void appendCopyValue(QByteArray &out, const QByteArray &value)
{
    if (value.isNull()) {
        out += "\\N";
        return;
    }
    for (const char c : value) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
}
} // namespace

void PgEngine::readAnswers() { finishWrites(); }

void PgEngine::finishWrites()
{
    sendHeldRows();
    finishPipeline();
}

// Rolling back: what was on its way is undone with the rest, its refusal no news.
void PgEngine::discardWrites()
{
    try {
        finishWrites();
    } catch (const DbError &) {
    }
}

// The writes ahead run inside a transaction or not, as the connection was when the first was sent.
void PgEngine::noteAhead()
{
    if (!writesAhead()) m_aheadInTransaction = inTransaction();
}

void PgEngine::noteLost(const PGresult *result, bool inTransaction)
{
    if (inTransaction && (PQstatus(m_conn) != CONNECTION_OK || isConnectionState(sqlState(result))))
        m_lostInTransaction = true;
}

std::optional<RowCount> PgEngine::writeAhead(const QString &sql, const Params &params)
{
    if (!m_conn || PQstatus(m_conn) != CONNECTION_OK || m_connectionLost || m_lostInTransaction) return std::nullopt;
    Prepared &p = prepared(sql);
    if (p.head == QLatin1String("ROLLBACK")) {
        discardWrites();
        return std::nullopt;
    }
    if (p.translation.parameterCount != params.size()) return std::nullopt;
    const bool inside = inTransaction();
    const bool ahead = p.head == QLatin1String("SAVEPOINT")
                           ? inside
                           : p.translation.writes && (inside || isScratch(p.translation.target));
    if (!ahead) return std::nullopt;
    const QList<QByteArray> values = encodeAll(params);
    sendHeldRows();  // rows held before this statement go before it
    auto rows = std::make_shared<PendingRows>();
    rows->engine = this;
    sendAhead(p.name, p.sql, values, rows);
    if (p.inserts) m_lastInsertTable = p.translation.target;
    return RowCount(rows);
}

void PgEngine::sendAhead(const QByteArray &name, const QString &sql, const QList<QByteArray> &values,
                         std::shared_ptr<PendingRows> rows)
{
    noteAhead();
    if (PQpipelineStatus(m_conn) == PQ_PIPELINE_OFF && !PQenterPipelineMode(m_conn)) fail(nullptr, sql);
    QVector<const char *> pointers;
    pointers.reserve(values.size());
    for (const QByteArray &v : values) pointers << (v.isNull() ? nullptr : v.constData());
    const int sent = name.isEmpty() ? PQsendQueryParams(m_conn, sql.toUtf8().constData(), int(values.size()), nullptr,
                                                        pointers.constData(), nullptr, nullptr, 0)
                                    : PQsendQueryPrepared(m_conn, name.constData(), int(values.size()),
                                                          pointers.constData(), nullptr, nullptr, 0);
    m_ahead.append({sql, std::move(rows)});
    if (sent) return;
    // Not even sent (the connection is gone): what was ahead tells why.
    finishPipeline();
    fail(nullptr, sql);
}

// Reads the answers of every write ahead; throws the DbError of the first one
// refused. With `keepLast` the statement sent last is the caller's: its result is
// given back as it is (null when the connection was lost before it), for the
// caller to tell as it tells a statement of its own (a COMMIT whose answer never
// came may have been stored).
pg_result *PgEngine::finishPipeline(bool keepLast)
{
    if (m_ahead.isEmpty()) return nullptr;
    const QList<Ahead> ahead = std::exchange(m_ahead, {});
    const bool inside = m_aheadInTransaction;
    std::vector<ResultPtr> results(size_t(ahead.size()));
    bool lost = PQpipelineSync(m_conn) != 1;
    // Each statement's results end with a null; the sync point ends them all.
    qsizetype index = 0;
    while (!lost) {
        PGresult *r = PQgetResult(m_conn);
        if (!r) {
            lost = PQstatus(m_conn) != CONNECTION_OK || ++index > ahead.size();
            continue;
        }
        const ExecStatusType status = PQresultStatus(r);
        if (status == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            break;
        }
        if (index < ahead.size() && !results[size_t(index)]) results[size_t(index)].reset(r);
        else PQclear(r);
        lost = status == PGRES_FATAL_ERROR && PQstatus(m_conn) != CONNECTION_OK;
    }
    if (PQexitPipelineMode(m_conn) != 1) {
        // Answers left unread: the connection cannot be trusted any more.
        lost = true;
        m_connectionLost = true;
        if (inside) m_lostInTransaction = true;
    }

    const qsizetype own = keepLast ? ahead.size() - 1 : ahead.size();
    for (qsizetype i = 0; i < ahead.size(); ++i) {
        const std::shared_ptr<PendingRows> &rows = ahead[i].rows;
        if (!rows) continue;
        PGresult *r = results[size_t(i)].get();
        rows->rows = r && PQresultStatus(r) == PGRES_COMMAND_OK ? QByteArray(PQcmdTuples(r)).toInt() : 0;
        rows->engine = nullptr;
    }
    for (qsizetype i = 0; i < own; ++i) {
        PGresult *r = results[size_t(i)].get();
        if (r && PQresultStatus(r) == PGRES_FATAL_ERROR) {
            noteLost(r, inside);
            fail(r, ahead[i].sql);
        }
    }
    if (keepLast) return results.back().release();
    if (lost) {
        noteLost(nullptr, inside);
        fail(nullptr, ahead.last().sql);
    }
    return nullptr;
}

void PgEngine::insert(const QString &sql, const QString &table, const QStringList &columns, const Params &values)
{
    const QString lower = table.toLower();
    const bool held = m_conn && PQstatus(m_conn) == CONNECTION_OK && !m_connectionLost && !m_lostInTransaction
                      && m_schema.find(lower) && (inTransaction() || isScratch(lower));
    if (!held) {
        execute(sql, values);
        return;
    }
    if (m_held.active() && m_held.sql != sql) sendHeldRows();
    if (!m_held.active()) {
        // Prepared now, so a wrong statement is told at once; few rows go as it.
        Prepared &p = prepared(sql);
        if (p.translation.parameterCount != values.size()) {
            execute(sql, values);
            return;
        }
        noteAhead();
        m_held.sql = sql;
        m_held.table = lower;
        m_held.columns.clear();
        for (const QString &c : columns) m_held.columns << c.toLower();
    }
    m_lastInsertTable = lower;
    if (m_held.copying) {
        copyRow(encodeAll(values));
        return;
    }
    m_held.rows << encodeAll(values);
    if (m_held.rows.size() >= copyThreshold) startCopy();
}

void PgEngine::sendHeldRows()
{
    if (m_held.copying) {
        endCopy();
        return;
    }
    if (m_held.rows.isEmpty()) return;
    const QList<QList<QByteArray>> rows = std::exchange(m_held.rows, {});
    const Prepared &p = prepared(m_held.sql);
    for (const QList<QByteArray> &row : rows) sendAhead(p.name, p.sql, row, nullptr);
}

void PgEngine::startCopy()
{
    finishPipeline();  // COPY cannot run inside a pipeline
    QStringList columns;
    for (const QString &c : std::as_const(m_held.columns)) columns << Db::quote(c);
    const QString sql = QStringLiteral("COPY %1 (%2) FROM STDIN").arg(Db::quote(m_held.table), columns.join(QStringLiteral(", ")));
    const bool inside = m_aheadInTransaction;
    ResultPtr r(PQexec(m_conn, sql.toUtf8().constData()));
    if (PQresultStatus(r.get()) != PGRES_COPY_IN) {
        m_held.rows.clear();
        noteLost(r.get(), inside);
        fail(r.get(), sql);
    }
    m_held.copying = true;
    for (const QList<QByteArray> &row : std::exchange(m_held.rows, {})) copyRow(row);
}

void PgEngine::copyRow(const QList<QByteArray> &row)
{
    for (qsizetype i = 0; i < row.size(); ++i) {
        if (i > 0) m_held.buffer += '\t';
        appendCopyValue(m_held.buffer, row[i]);
    }
    m_held.buffer += '\n';
    if (m_held.buffer.size() < copyChunk) return;
    // Handed on as it fills; a failure here shows when the COPY ends.
    PQputCopyData(m_conn, m_held.buffer.constData(), int(m_held.buffer.size()));
    m_held.buffer.clear();
}

void PgEngine::endCopy()
{
    m_held.copying = false;
    const bool inside = m_aheadInTransaction;
    const QString sql = QStringLiteral("COPY ") + m_held.table;
    bool sent = m_held.buffer.isEmpty() || PQputCopyData(m_conn, m_held.buffer.constData(), int(m_held.buffer.size())) == 1;
    m_held.buffer.clear();
    sent = PQputCopyEnd(m_conn, nullptr) == 1 && sent;
    ResultPtr refused;
    while (PGresult *r = PQgetResult(m_conn)) {
        const ExecStatusType status = PQresultStatus(r);
        if (status != PGRES_COMMAND_OK && !refused) refused.reset(r);
        else PQclear(r);
        if (status == PGRES_COPY_IN || status == PGRES_COPY_BOTH) break;  // never ended: the connection is gone
    }
    if (refused || !sent) {
        noteLost(refused.get(), inside);
        fail(refused.get(), sql);
    }
}

// The PRAGMAs the program and its tests use, as the server's settings.
std::shared_ptr<PgEngine::Result> PgEngine::pragma(const QString &sql)
{
    // SQLite's busy timeout is the server's lock timeout.
    static const QRegularExpression busyTimeout(QStringLiteral("^\\s*PRAGMA\\s+busy_timeout\\s*=\\s*(\\d+)\\s*;?\\s*$"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (const auto m = busyTimeout.match(sql); m.hasMatch()) {
        runNative(QStringLiteral("SET lock_timeout = '%1ms'").arg(std::max(1, m.captured(1).toInt())));
        return std::make_shared<Result>();
    }
    // SQLite's query_only is the server's read-only transactions.
    static const QRegularExpression queryOnly(QStringLiteral("^\\s*PRAGMA\\s+query_only\\s*=\\s*(ON|OFF|1|0|TRUE|FALSE)\\s*;?\\s*$"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (const auto m = queryOnly.match(sql); m.hasMatch()) {
        const QString on = m.captured(1).toUpper();
        const bool readOnly = on == QLatin1String("ON") || on == QLatin1String("1") || on == QLatin1String("TRUE");
        runNative(QStringLiteral("SET default_transaction_read_only = %1").arg(readOnly ? QStringLiteral("on") : QStringLiteral("off")));
        return std::make_shared<Result>();
    }
    DbFailure::raise(SQLITE_ERROR, QStringLiteral("PRAGMA sem equivalente no servidor: ") + sql);
}

std::shared_ptr<PgEngine::Result> PgEngine::run(const QString &sql, const Params &params)
{
    // Writes sent ahead on a connection found gone are told, never dropped unseen.
    if (writesAhead() && PQstatus(m_conn) != CONNECTION_OK) finishWrites();
    ensureConnection();
    qsizetype start = 0;
    while (start < sql.size() && sql[start].isSpace()) ++start;
    if (QStringView(sql).mid(start).startsWith(u"PRAGMA", Qt::CaseInsensitive)) return pragma(sql);
    const bool outside = !inTransaction();
    try {
        return runStatement(sql, params);
    } catch (const DbError &) {
        // A read outside a transaction that found the connection gone (the server
        // restarted, the network came back) runs again on a new one; anything else
        // is told.
        if (!outside || !m_connectionLost || PgDialect::translate(sql).writes) throw;
    }
    ensureConnection();
    return runStatement(sql, params);
}

std::shared_ptr<PgEngine::Result> PgEngine::runStatement(const QString &sql, const Params &params)
{
    Prepared &p = prepared(sql);
    if (p.translation.parameterCount != params.size())
        DbFailure::raise(SQLITE_MISUSE, QStringLiteral("O comando espera %1 parâmetros e recebeu %2: %3")
                                            .arg(p.translation.parameterCount).arg(params.size()).arg(sql));
    const bool ownTransaction = p.translation.writes && !inTransaction() && !isScratch(p.translation.target);
    if (!ownTransaction) return runPrepared(p, params);
    // A write outside a transaction takes its turn among the writers, as on SQLite.
    for (int attempt = 1;; ++attempt) {
        begin();
        try {
            // begin() may have connected again, with statements prepared anew.
            auto result = runPrepared(prepared(sql), params);
            commit();
            return result;
        } catch (const RetryableError &) {
            rollback();
            if (attempt == writeAttempts) throw;
        } catch (...) {
            rollback();
            throw;
        }
    }
}

std::shared_ptr<DbRows> PgEngine::query(const QString &sql, const Params &params)
{
    return std::make_shared<PgRows>(run(sql, params));
}

RowCount PgEngine::execute(const QString &sql, const Params &params)
{
    if (std::optional<RowCount> later = writeAhead(sql, params)) return *later;
    auto result = run(sql, params);
    if (!result->result) return 0;
    return QByteArray(PQcmdTuples(result->result.get())).toInt();
}

// The rowid the last insert of this connection drew: its table's sequence, which
// that insert has used (so asking cannot fail and spoil a transaction).
qint64 PgEngine::lastInsertRowId()
{
    if (m_lastInsertTable.isEmpty()) return 0;
    const QString sequence = isScratch(m_lastInsertTable) ? QStringLiteral("pg_temp.tolvane_scratch_rowid")
                                                          : QStringLiteral("pg_get_serial_sequence('%1', 'rowid')").arg(
                                                                Db::quote(m_lastInsertTable).replace(QLatin1Char('\''), QStringLiteral("''")));
    const QString sql = isScratch(m_lastInsertTable) ? QStringLiteral("SELECT currval('%1')").arg(sequence)
                                                     : QStringLiteral("SELECT currval(%1)").arg(sequence);
    ResultPtr r(runNativeResult(sql));
    return QByteArray(PQgetvalue(r.get(), 0, 0)).toLongLong();
}

bool PgEngine::inTransaction() const
{
    if (m_lostInTransaction) return true;
    if (writesAhead()) return m_aheadInTransaction;
    if (!m_conn) return false;
    const PGTransactionStatusType status = PQtransactionStatus(m_conn);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

void PgEngine::begin()
{
    finishWrites();
    ensureConnection();
    m_lastFailure = 0;
    const QByteArray sql = QByteArrayLiteral("BEGIN; ") + writerLock;
    ResultPtr r(PQexec(m_conn, sql.constData()));
    // Nothing is pending when a transaction begins: a connection the server or the
    // network dropped since the last statement (a restart, a router's idle limit)
    // is opened again and the transaction begun there.
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK
        && (PQstatus(m_conn) != CONNECTION_OK || isConnectionState(sqlState(r.get())))) {
        m_connectionLost = true;
        r.reset();
        ensureConnection();
        r.reset(PQexec(m_conn, sql.constData()));
    }
    if (PQresultStatus(r.get()) == PGRES_TUPLES_OK) return;
    if (PQtransactionStatus(m_conn) != PQTRANS_IDLE) ResultPtr(PQexec(m_conn, "ROLLBACK"));
    // Another workstation held the writer lock too long: told by its name.
    if (sqlState(r.get()) == QLatin1String("55P03")) {
        ResultPtr holder(PQexec(m_conn, "SELECT a.application_name FROM pg_catalog.pg_locks l "
                                        "JOIN pg_catalog.pg_stat_activity a ON a.pid = l.pid "
                                        "WHERE l.locktype = 'advisory' AND l.granted AND l.objsubid = 1 "
                                        "AND l.database = (SELECT oid FROM pg_catalog.pg_database WHERE datname = current_database()) "
                                        "AND l.classid::bigint * 4294967296 + l.objid::bigint = 499816460901 LIMIT 1"));
        if (PQresultStatus(holder.get()) == PGRES_TUPLES_OK && PQntuples(holder.get()) == 1) {
            QString name = QString::fromUtf8(PQgetvalue(holder.get(), 0, 0));
            const bool importing = name.startsWith(importMark);
            if (importing) name.remove(0, importMark.size());
            m_lastFailure = SQLITE_BUSY;
            DbFailure::raise(SQLITE_BUSY,
                             m_server.describe() + QStringLiteral(" (55P03): gravação de outra estação em curso: ") + name,
                             importing ? QStringLiteral("O banco de dados está em uso pela estação %1, que está importando "
                                                        "uma planilha. Aguarde o fim da importação e tente de novo.")
                                             .arg(name)
                                       : QStringLiteral("O banco de dados está em uso pela estação %1, que está gravando. "
                                                        "Aguarde um instante e tente de novo (uma estação que parou no "
                                                        "meio de uma gravação é desligada pelo servidor em menos de um "
                                                        "minuto).")
                                             .arg(name));
        }
    }
    fail(r.get(), {});
}

void PgEngine::commit()
{
    if (m_lostInTransaction)
        DbFailure::raise(SQLITE_IOERR, m_server.describe() + QStringLiteral(": conexão perdida antes do fim da transação"),
                         lostMessage.arg(m_server.describe()));
    sendHeldRows();
    // A statement the server refused spoilt the whole transaction: nothing is stored.
    if (m_ahead.isEmpty() && PQtransactionStatus(m_conn) == PQTRANS_INERROR) {
        ResultPtr(PQexec(m_conn, "ROLLBACK"));
        DbFailure::raise(m_lastFailure ? m_lastFailure : SQLITE_ABORT,
                         m_server.describe() + QStringLiteral(": transação desfeita após um comando recusado"), notSaved);
    }
    // The writes still on their way go with the COMMIT; the first one refused is told instead.
    if (!m_ahead.isEmpty()) sendAhead({}, QStringLiteral("COMMIT"), {}, nullptr);
    ResultPtr r(m_ahead.isEmpty() ? PQexec(m_conn, "COMMIT") : finishPipeline(true));
    if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) {
        if (PQstatus(m_conn) != CONNECTION_OK)
            DbFailure::raise(SQLITE_IOERR, m_server.describe() + QStringLiteral(": ") + primaryMessage(r.get(), m_conn),
                             QStringLiteral("A conexão com o %1 caiu durante a gravação. Verifique a rede e o "
                                            "servidor, e confira se a operação foi gravada.").arg(m_server.describe()));
        fail(r.get(), {});
    }
    if (qstrcmp(PQcmdStatus(r.get()), "ROLLBACK") == 0)
        DbFailure::raise(SQLITE_ABORT, m_server.describe() + QStringLiteral(": COMMIT desfeito"), notSaved);
}

void PgEngine::rollback()
{
    discardWrites();
    if (m_lostInTransaction) {
        m_lostInTransaction = false;
        return;
    }
    if (!m_conn || PQstatus(m_conn) != CONNECTION_OK) return;
    ResultPtr(PQexec(m_conn, "ROLLBACK"));
}

// ---------------------------------------------------------------- schema

QSet<QString> PgEngine::tableNames()
{
    ResultPtr r(runNativeResult(QStringLiteral("SELECT relname FROM pg_class WHERE relnamespace = 'public'::regnamespace "
                                               "AND relkind IN ('r', 'p')")));
    QSet<QString> names;
    for (int i = 0; i < PQntuples(r.get()); ++i) names.insert(QString::fromUtf8(PQgetvalue(r.get(), i, 0)));
    return names;
}

QSet<QString> PgEngine::columnNames(const QString &table)
{
    m_columnsOf.remove(table.toLower());
    const QStringList columns = catalogColumns(table.toLower());
    return QSet<QString>(columns.begin(), columns.end());
}

QString PgEngine::fingerprintSalt() const
{
    return QStringLiteral(":pg:") + QString::fromLatin1(QCryptographicHash::hash(PgSupport::sql, QCryptographicHash::Sha1).toHex().left(12));
}

void PgEngine::createSupport() { runNative(QString::fromUtf8(PgSupport::sql)); }

void PgEngine::createTable(const TableDef &table)
{
    // rowid: the row's number, as SQLite's, for code that addresses rows by it.
    QStringList defs{QStringLiteral("\"rowid\" bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")};
    for (const ColumnDef &c : table.columns) defs << quoteLower(c.name) + QLatin1Char(' ') + columnType(c.kind);
    runNative(QStringLiteral("CREATE TABLE public.%1 (%2)").arg(quoteLower(table.name), defs.join(QStringLiteral(", "))));
    m_columnsOf.remove(table.name.toLower());
}

void PgEngine::addColumn(const TableDef &table, const ColumnDef &column)
{
    runNative(QStringLiteral("ALTER TABLE public.%1 ADD COLUMN %2 %3")
                  .arg(quoteLower(table.name), quoteLower(column.name), columnType(column.kind)));
    m_columnsOf.remove(table.name.toLower());
}

void PgEngine::createIndex(const TableDef &table, const IndexDef &index, const QString &name)
{
    // NULLS FIRST, as SQLite orders them: "ORDER BY x" then walks the index.
    QStringList cols;
    for (const QString &c : index.columns) cols << quoteLower(c) + QStringLiteral(" NULLS FIRST");
    runNative(QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON public.%3 (%4)")
                  .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(), Db::quote(serverIndexName(name)),
                       quoteLower(table.name), cols.join(QLatin1Char(','))));
}

void PgEngine::createKeyIndex(const TableDef &table, const QString &name)
{
    // Serves Keys::next: the numeric highest key is the longest, then greatest text.
    const QString col = quoteLower(table.keyColumn);
    runNative(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON public.%2 (length(%3) NULLS FIRST, %3 COLLATE \"C\" NULLS FIRST)")
                  .arg(Db::quote(serverIndexName(name)), quoteLower(table.name), col));
}

void PgEngine::createScratch(const QList<const TableDef *> &tables)
{
    m_scratch = tables;
    if (tables.isEmpty()) return;
    // One round trip and one commit for all of them.
    QString sql = QStringLiteral("CREATE TEMP SEQUENCE IF NOT EXISTS tolvane_scratch_rowid;");
    for (const TableDef *t : tables) {
        QStringList defs{QStringLiteral("\"rowid\" bigint DEFAULT nextval('pg_temp.tolvane_scratch_rowid')")};
        for (const ColumnDef &c : t->columns) defs << quoteLower(c.name) + QLatin1Char(' ') + columnType(Kind::Text);
        sql += QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (%2);").arg(quoteLower(t->name), defs.join(QStringLiteral(", ")));
    }
    runNative(sql);
}

QString PgEngine::storedFingerprint()
{
    ResultPtr r(runNativeResult(QStringLiteral("SELECT to_regclass('public.schemainfo') IS NOT NULL")));
    if (QByteArray(PQgetvalue(r.get(), 0, 0)) != "t") return {};
    ResultPtr v(runNativeResult(QStringLiteral("SELECT value FROM public.schemainfo WHERE name = 'fingerprint'")));
    return PQntuples(v.get()) > 0 ? QString::fromUtf8(PQgetvalue(v.get(), 0, 0)) : QString();
}

void PgEngine::storeFingerprint(const QString &print)
{
    PQclear(runNativeResult(QStringLiteral("INSERT INTO public.schemainfo VALUES ('fingerprint', $1) "
                                           "ON CONFLICT (name) DO UPDATE SET value = EXCLUDED.value"),
                            {print.toUtf8()}));
}

// ---------------------------------------------------------------- copies

QString PgEngine::copyFileName() const
{
    QString name = m_server.parts().value(QStringLiteral("dbname"));
    name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("_"));
    return name + QStringLiteral(".dump");
}

// The server's own dump (custom format, read back with pg_restore), taken in one
// snapshot while the workstations go on working. pg_dump reads the password from a
// password file of its own (mode 0600, removed after the dump), never from its
// command line or its environment (which the computer's other programs of the
// same user can read).
void PgEngine::saveCopy(const QString &target, const std::function<void(int)> &)
{
    QMap<QString, QString> parts = m_server.parts();
    if (!parts.contains(QStringLiteral("sslmode")) && !m_server.sslMode().isEmpty())
        parts.insert(QStringLiteral("sslmode"), m_server.sslMode());
    QTemporaryFile passwords(QDir::temp().filePath(QStringLiteral("tolvane-pgpass-XXXXXX")));
    if (!m_server.password.isEmpty()) {
        QByteArray escaped = m_server.password.toUtf8();
        escaped.replace('\\', "\\\\").replace(':', "\\:");
        if (!passwords.open() || !passwords.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            || passwords.write("*:*:*:*:" + escaped + '\n') < 0 || !passwords.flush())
            throw DbError(QStringLiteral("Não foi possível preparar a cópia do banco do %1: a pasta temporária (%2) "
                                         "não permite gravar.").arg(m_server.describe(), QDir::tempPath()));
        passwords.close();
        parts.insert(QStringLiteral("passfile"), passwords.fileName());
    }
    QProcess dump;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("PGPASSWORD"));  // it would be read before the file
    dump.setProcessEnvironment(env);
    dump.setProcessChannelMode(QProcess::MergedChannels);
    dump.start(QStringLiteral("pg_dump"), {QStringLiteral("--format=custom"), QStringLiteral("--no-password"),
                                           QStringLiteral("--file=") + target,
                                           QStringLiteral("--dbname=") + DbServer::compose(parts)});
    if (!dump.waitForStarted())
        throw DbError(QStringLiteral("O programa pg_dump não foi encontrado; instale o pacote postgresql-client "
                                     "para copiar o banco do servidor."));
    dump.waitForFinished(-1);
    if (dump.exitStatus() != QProcess::NormalExit || dump.exitCode() != 0 || !QFile::exists(target)) {
        QFile::remove(target);
        ErrorLog::write(QStringLiteral("pg_dump (%1): %2").arg(m_server.describe(), QString::fromUtf8(dump.readAll()).trimmed()));
        throw DbError(QStringLiteral("Não foi possível copiar o banco do %1. Os detalhes foram gravados no arquivo "
                                     "erros.log da pasta do programa.").arg(m_server.describe()));
    }
}
