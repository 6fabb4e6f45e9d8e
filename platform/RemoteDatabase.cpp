/*
 * Reaches a database server through Qt's QODBC driver and reports failures as RemoteDbError.
 * connectionString() builds the text that open() hands to Qt, with quoted() guarding the single
 * values. open() must come first: transactions and statements fetch the connection through
 * openDatabase(), which throws while it is closed. Callers get the implementation from odbc() and
 * see just the interface.
 */
#include "platform/RemoteDatabase.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace {
bool hasControlCharacter(const QString &text)
{
    for (QChar c : text)
        if (c.category() == QChar::Other_Control) return true;
    return false;
}
} // namespace

QString RemoteDatabase::quoted(const QString &value)
{
    // "a;b" becomes "{a;b}" and "x}y" becomes "{x}}y}"; an undoubled brace would end the value
    // early and let the rest be read as keys.
    const bool plain = !value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('{')) &&
                       !value.contains(QLatin1Char('}')) && !value.contains(QLatin1Char('=')) &&
                       !value.startsWith(QLatin1Char(' ')) && !value.endsWith(QLatin1Char(' '));
    if (plain) return value;
    QString v = value;
    v.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + v + QLatin1Char('}');
}

std::optional<QString> RemoteDatabase::connectionString(const Login &l)
{
    for (const QString *value : {&l.driver, &l.server, &l.user, &l.password, &l.database, &l.encryption})
        if (hasControlCharacter(*value)) return std::nullopt;
    // The five-value arg() fills all places in one pass, so a password that holds "%1" stays as it
    // is.
    QString text = QStringLiteral("driver=%1;server=%2;uid=%3;pwd=%4;database=%5")
                       .arg(quoted(l.driver), quoted(l.server), quoted(l.user), quoted(l.password), quoted(l.database));
    // These are keys themselves and go in unquoted; leading semicolons are dropped because one is
    // added below.
    QString keys = l.encryption.trimmed();
    while (keys.startsWith(QLatin1Char(';'))) keys.remove(0, 1);
    if (!keys.isEmpty()) text += QLatin1Char(';') + keys;
    return text;
}

namespace {
class OdbcDatabase final : public RemoteDatabase {
public:
    // Qt keeps connections in a registry by name; the random part keeps two objects from sharing
    // one.
    OdbcDatabase() : m_name(QStringLiteral("site-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {}
    ~OdbcDatabase() override
    {
        { QSqlDatabase db = QSqlDatabase::database(m_name, false); if (db.isValid()) db.close(); }
        // The handle in the block above is gone by now: Qt expects no QSqlDatabase copy of a
        // connection to be alive when it is removed.
        if (QSqlDatabase::contains(m_name)) QSqlDatabase::removeDatabase(m_name);
    }

    void open(const Login &l) override
    {
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")))
            throw RemoteDbError(QStringLiteral("O acesso ODBC não está instalado."), true);
        const std::optional<QString> text = connectionString(l);
        if (!text) throw RemoteDbError(QStringLiteral("Operação não realizada."), true);
        // Opening again reuses the registered connection. `false` keeps database() from opening it
        // by itself.
        QSqlDatabase db = QSqlDatabase::contains(m_name) ? QSqlDatabase::database(m_name, false)
                                                        : QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_name);
        // A new name and new options take effect only at the next open, so an open connection is
        // closed first.
        db.close();
        db.setDatabaseName(*text);
        // One arg() fills both places: the login and the connection get the same limit in seconds.
        db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(l.timeoutSeconds));
        // The error text may quote the connection string: it is not passed on.
        if (!db.open()) throw RemoteDbError(QStringLiteral("Não foi possível conectar ao banco de dados do site."), true);
    }

    void begin() override
    {
        QSqlDatabase db = openDatabase();
        // The second argument tells the caller whether the connection is still open after the
        // failure.
        if (!db.transaction()) throw RemoteDbError(db.lastError().databaseText(), !db.isOpen());
    }
    void commit() override
    {
        QSqlDatabase db = openDatabase();
        if (!db.commit()) throw RemoteDbError(db.lastError().databaseText(), !db.isOpen());
    }
    void rollback() override
    {
        QSqlDatabase db = openDatabase();
        if (!db.rollback()) throw RemoteDbError(db.lastError().databaseText(), !db.isOpen());
    }

    void execute(const QString &sql, const QVariantList &params) override { run(sql, params); }

    QList<QVariantMap> query(const QString &sql, const QVariantList &params) override
    {
        QSqlQuery q = run(sql, params);
        QList<QVariantMap> rows;
        while (q.next()) {
            QVariantMap row;
            const QSqlRecord r = q.record();
            // Lower-case keys let callers read a column whatever the server's spelling. Columns
            // whose names differ only in case fall together, and the last one stays.
            for (int i = 0; i < r.count(); ++i) row.insert(r.fieldName(i).toLower(), r.value(i));
            rows.append(row);
        }
        // A read cut short by the server is a failure, not a shorter list.
        if (q.lastError().isValid()) throw RemoteDbError(q.lastError().databaseText(), !QSqlDatabase::database(m_name, false).isOpen());
        return rows;
    }

private:
    QSqlDatabase openDatabase() const
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (!db.isValid() || !db.isOpen()) throw RemoteDbError(QStringLiteral("Conexão fechada."), true);
        return db;
    }
    QSqlQuery run(const QString &sql, const QVariantList &params)
    {
        QSqlDatabase db = openDatabase();
        QSqlQuery q(db);
        // Set before the statement runs, as Qt requires; query() only steps forward, so rows need
        // not be cached.
        q.setForwardOnly(true);
        if (!q.prepare(sql)) {
            const QSqlError e = q.lastError();
            throw RemoteDbError(e.databaseText(), e.type() == QSqlError::ConnectionError || !db.isOpen());
        }
        // Values are bound by position, in the order of the statement's placeholders.
        for (const QVariant &p : params) q.addBindValue(p);
        if (!q.exec()) {
            const QSqlError e = q.lastError();
            throw RemoteDbError(e.databaseText(), e.type() == QSqlError::ConnectionError || !db.isOpen());
        }
        return q;
    }
    QString m_name;
};
} // namespace

std::unique_ptr<RemoteDatabase> RemoteDatabase::odbc() { return std::make_unique<OdbcDatabase>(); }
