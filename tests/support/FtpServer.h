#pragma once
// A loopback FTP server for tests: pyftpdlib on 127.0.0.1, one user with full
// rights over a temporary folder. Started by the test, stopped with the object.
// By default it speaks explicit TLS only, with a self-signed certificate for
// 127.0.0.1 (caFile()); it can also speak plain FTP, or misbehave on purpose.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class FtpServer {
public:
    enum class Stall {
        None,
        Reply,  // a download request is never answered
        Data,   // a download is announced but no byte ever flows
    };
    struct Options {
        bool tls = true;
        Stall stall = Stall::None;
        qint64 cutUploadsAfter = -1;  // bytes after which an upload's data connection is dropped
        bool endlessDownloads = false;  // every download sends bytes without end
        bool endlessListings = false;   // every folder listing sends entries without end
    };

    FtpServer() : FtpServer(Options()) {}
    explicit FtpServer(const Options &options);
    ~FtpServer();
    bool running() const { return m_port > 0; }
    int port() const { return m_port; }
    // The served folder (the login folder of the user).
    QString root() const { return m_root.path(); }
    // The certificate clients must trust for the TLS server.
    QString caFile() const { return m_certs.filePath(QStringLiteral("cert.pem")); }
    static QString user() { return QStringLiteral("loja"); }
    static QString password() { return QStringLiteral("s3nh@"); }

private:
    QTemporaryDir m_root;
    QTemporaryDir m_certs;
    QProcess m_process;
    int m_port = 0;
};
