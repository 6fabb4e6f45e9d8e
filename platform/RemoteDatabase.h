#pragma once
// A database on another server (the web shop's SQL Server), reached through an
// ODBC driver of Qt Sql. Screens talk to the interface, tests to a fake.

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>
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
        int timeoutSeconds = 120;
    };
    virtual ~RemoteDatabase() = default;
    // Opens (or opens again) the connection; throws RemoteDbError.
    virtual void open(const Login &login) = 0;
    // Runs a statement with bound values; throws RemoteDbError.
    virtual void execute(const QString &sql, const QVariantList &params = {}) = 0;
    virtual QList<QVariantMap> query(const QString &sql, const QVariantList &params = {}) = 0;

    // The ODBC connection through Qt's QODBC driver (absent drivers fail at open).
    static std::unique_ptr<RemoteDatabase> odbc();
    // A connection-string value in braces, so ";" or "}" in it cannot add keys.
    static QString quoted(const QString &value);
};
