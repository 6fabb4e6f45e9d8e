#pragma once
// One FTP action of the photo window: set the server, login, folders, file names,
// transfer type and passive flag, OpenFTP, one operation, then release (which
// closes the connection). Messages go through Dialogs; nothing is logged.

#include "platform/Ftp.h"

#include <QDateTime>
#include <QString>
#include <functional>

class cFTPSession {
public:
    cFTPSession() = default;
    ~cFTPSession() = default;

    QString FTPServer, FTPFile, LocalFile, login, Password, LocalPath;
    int Port = 21;
    int ChunkSize = 4096;
    bool Passive = false;
    int TIPO = 1;  // 1 text, 2 binary
    // Receives the bytes downloaded so far.
    std::function<void(qint64)> Progress;

    QString FTPPath() const { return m_path; }
    // A folder always ends with "/" (an empty one becomes "/").
    void setFTPPath(const QString &path);
    bool IsConnected() const { return m_ftp.isOpen(); }
    int Status() const { return m_status; }

    void OpenFTP();
    void Download();
    void Upload();
    bool Delete();
    bool Rename(const QString &newName);
    struct Info {
        qint64 size = 0;
        QDateTime modified;
        bool readOnly = false;
    };
    bool FileInfo(Info &info);

    // The server path of a file name, and the local path of one.
    QString serverPath(const QString &name) const;
    QString localPath(const QString &name) const;
    // A local file name taken from outside (the server, a typed name) stays a
    // plain name inside the local folder.
    static bool plainFileName(const QString &name);

private:
    bool enterFolder();
    Ftp m_ftp;
    QString m_path = QStringLiteral("/");
    int m_status = 0;
};
