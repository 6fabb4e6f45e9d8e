#pragma once
// The shared database server of the workstations: config.ini Database/Server holds
// the connection as libpq keyword=value text ("host=10.0.0.5 port=5432 dbname=loja
// user=tolvane"), and Database/Password the password sealed with SecretStore.
// Empty Database/Server: the embedded dados.db. A server that is not on this
// computer is reached encrypted (sslmode=require) unless the text says otherwise
// ("sslmode=verify-full sslrootcert=..." to check its certificate, "sslmode=disable"
// for a connection in clear, each chosen in the server window).

#include <QMap>
#include <QString>

struct DbServer {
    QString connection;  // never holds the password
    QString password;    // in the clear in memory only
    // Seconds after which the server ends this workstation's session when it stays
    // inside a transaction without a statement (a frozen program, a suspended
    // computer, a pulled cable), so that the writer lock it holds is freed
    // (config.ini Database/IdleTransactionTimeout).
    int idleTransactionTimeout = 30;

    bool isEmpty() const { return connection.trimmed().isEmpty(); }

    // The server of config.ini; empty when none is set. Throws DbError when the
    // stored password cannot be opened by this user (or its key file is damaged)
    // or the text is not valid.
    static DbServer fromSettings();
    // Writes the connection and the sealed password to config.ini (removes both when
    // empty). Throws SecretStore::Error, changing nothing, when the password cannot be sealed.
    void save() const;

    // Empty when `connection` is a valid connection text without a password;
    // otherwise what is wrong with it, in Portuguese.
    QString problem() const;
    // The parts of the text ("host", "port", "dbname", "user", ...), as given.
    QMap<QString, QString> parts() const;
    // The text for these parts, values quoted where libpq needs it; empty values are left out.
    static QString compose(const QMap<QString, QString> &parts);
    // "servidor 10.0.0.5:5432, base loja" for messages (never the password).
    QString describe() const;
    // True for a server on this computer: a Unix socket, localhost, a loopback address.
    bool onThisComputer() const;
    // The sslmode the connection uses: the text's, else "require" for a server
    // elsewhere (libpq's own default sends everything in clear to a server without
    // SSL), else "" (libpq's default).
    QString sslMode() const;
    // Empty when a connection can be made and the server is fit (version, collations);
    // otherwise the message to show, saying what to check.
    QString test() const;
};
