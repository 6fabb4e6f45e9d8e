#pragma once
// The shared database server of the workstations: config.ini Database/Server holds
// the connection as libpq keyword=value text ("host=10.0.0.5 port=5432 dbname=loja
// user=tolvane"; sslmode, when absent, is libpq's default), and Database/Password
// the password sealed with SecretStore. Empty Database/Server: the embedded dados.db.

#include <QMap>
#include <QString>

struct DbServer {
    QString connection;  // never holds the password
    QString password;    // in the clear in memory only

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
    // Empty when a connection can be made and the server is fit (version, collations);
    // otherwise the message to show, saying what to check.
    QString test() const;
};
