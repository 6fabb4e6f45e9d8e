#pragma once
// A database on another server (the web shop's SQL Server), reached through an
// ODBC driver of Qt Sql. Screens talk to the interface, tests to a fake or to
// the SQLite ODBC driver.

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <stdexcept>

// A statement or connection that failed; `unusable` when the connection itself
// is closed or broken (the statement was never run).
class RemoteDbError : public std::runtime_error {
public:
    RemoteDbError(const QString &message, bool unusable)
        : std::runtime_error(message.toStdString()), m_unusable(unusable) {}
    bool unusable() const { return m_unusable; }

private:
    bool m_unusable;
};

class RemoteDatabase {
public:
    struct Login {
        QString driver;  // the ODBC driver's name
        QString server, user, password, database;
        // Keys that close the connection string ("Encrypt=yes;TrustServerCertificate=no").
        QString encryption;
        int timeoutSeconds = 120;
    };
    virtual ~RemoteDatabase() = default;
    // Opens (or opens again) the connection; throws RemoteDbError.
    virtual void open(const Login &login) = 0;
    // One server transaction around the statements of an action; throw RemoteDbError.
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    // Runs a statement with bound values; throws RemoteDbError.
    virtual void execute(const QString &sql, const QVariantList &params = {}) = 0;
    virtual QList<QVariantMap> query(const QString &sql, const QVariantList &params = {}) = 0;

    // The ODBC connection through Qt's QODBC driver (absent drivers fail at open).
    static std::unique_ptr<RemoteDatabase> odbc();
    // A connection-string value: as it is when plain (some drivers, SQLite's
    // among them, never take braces off), in braces with "}" doubled when it
    // holds ";", "{", "}" or "=" or begins or ends with a blank, so it cannot add
    // keys.
    static QString quoted(const QString &value);
    // "driver=..;server=..;uid=..;pwd=..;database=.." closed by the encryption
    // keys; nullopt when a value holds a control character. Never logged or shown.
    static std::optional<QString> connectionString(const Login &login);
};
