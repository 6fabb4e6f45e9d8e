#pragma once
// A loopback FTP server for tests: pyftpdlib on 127.0.0.1, one user with full
// rights over a temporary folder. Started by the test, stopped with the object.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class FtpServer {
public:
    FtpServer();
    ~FtpServer();
    bool running() const { return m_port > 0; }
    int port() const { return m_port; }
    // The served folder (the login folder of the user).
    QString root() const { return m_root.path(); }
    static QString user() { return QStringLiteral("loja"); }
    static QString password() { return QStringLiteral("s3nh@"); }

private:
    QTemporaryDir m_root;
    QProcess m_process;
    int m_port = 0;
};
