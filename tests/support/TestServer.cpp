/*
 * Creates and drops the databases of a server run through one administrative connection. The
 * program's tables are built once into a template database named after the schema fingerprint, and
 * a test's database is then a copy of it. Names carry the process id, so test programs can run
 * side by side; the lock and the rename keep them from copying a half-built template.
 */
#include "support/TestServer.h"

#include "data/Db.h"
#include "data/DbServer.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <libpq-fe.h>
#include <stdexcept>

namespace TestServer {
namespace {

QString base() { return qEnvironmentVariable("TOLVANE_TEST_SERVER"); }

QString withDatabase(const QString &name) { return base() + QStringLiteral(" dbname=") + name; }

// The connection to the server's maintenance database, kept for the run of this test program.
PGconn *admin()
{
    static PGconn *conn = [] {
        PGconn *c = PQconnectdb(withDatabase(QStringLiteral("postgres")).toUtf8().constData());
        if (PQstatus(c) != CONNECTION_OK)
            throw std::runtime_error("test server: " + std::string(PQerrorMessage(c)));
        return c;
    }();
    return conn;
}

void run(const QString &sql)
{
    PGresult *r = PQexec(admin(), sql.toUtf8().constData());
    const ExecStatusType status = PQresultStatus(r);
    // Copied before PQclear, which frees the message along with the result.
    const std::string error = PQresultErrorMessage(r);
    PQclear(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error("test server: " + error + " [" + sql.toStdString() + "]");
}

bool exists(const QString &database)
{
    const QByteArray name = database.toUtf8();
    const char *values[] = {name.constData()};
    PGresult *r = PQexecParams(admin(), "SELECT 1 FROM pg_database WHERE datname = $1", 1, nullptr, values, nullptr,
                               nullptr, 0);
    const bool found = PQntuples(r) > 0;
    PQclear(r);
    return found;
}

QString freshName()
{
    static int counter = 0;
    // Process 4120 gets t4120_1, then t4120_2: plain lower-case words that need no quoting and
    // match the \w+ in drop().
    return QStringLiteral("t%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}

} // namespace

bool active() { return !base().isEmpty(); }

QString newProgramDatabase()
{
    // One template per schema, built by the first test program that needs it.
    const QString tpl = QStringLiteral("tpl_") + Schema::instance().fingerprint().left(16);
    if (!exists(tpl)) {
        run(QStringLiteral("SELECT pg_advisory_lock(7)"));
        try {
            // Looked up again under the lock, as another program may have built it while this one
            // waited.
            if (!exists(tpl)) {
                const QString building = tpl + QStringLiteral("_b%1").arg(QCoreApplication::applicationPid());
                run(QStringLiteral("CREATE DATABASE %1").arg(building));
                try {
                    // Opened in a block of its own so that it is closed before the rename, which
                    // PostgreSQL refuses while anyone is connected to the database.
                    Db schemaOnly(DbServer{withDatabase(building), {}});
                } catch (...) {
                    run(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(building));
                    throw;
                }
                run(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(building, tpl));
            }
        } catch (...) {
            // The admin connection stays open, so a lock left behind would keep other programs
            // waiting.
            run(QStringLiteral("SELECT pg_advisory_unlock(7)"));
            throw;
        }
        run(QStringLiteral("SELECT pg_advisory_unlock(7)"));
    }
    const QString name = freshName();
    run(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name, tpl));
    return withDatabase(name);
}

QString newEmptyDatabase()
{
    const QString name = freshName();
    run(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0").arg(name));
    return withDatabase(name);
}

void drop(const QString &connection)
{
    // "host=/tmp/x dbname=t4120_1" gives t4120_1; text without dbname= gives an empty name, and
    // nothing is dropped.
    static const QRegularExpression dbname(QStringLiteral("dbname=(\\w+)"));
    const QString name = dbname.match(connection).captured(1);
    if (!name.isEmpty()) run(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
}

} // namespace TestServer
