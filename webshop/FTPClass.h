#pragma once
// An FTP folder client that keeps one connection open and lists the current
// server folder as folders and files. Every result is a boolean or a text;
// nothing shows a message.

#include "platform/Ftp.h"

#include <QDateTime>
#include <QList>
#include <QString>

struct FTPFileClass {
    QString FileName;
    qint64 FileSize = 0;
    QDateTime ModifyDate;
    bool ReadOnly = false;
};

class FTPClass {
public:
    QList<FTPFileClass> Folders() const { return m_folders; }
    QList<FTPFileClass> Files() const { return m_files; }
    QString SITE() const { return m_site; }

    // `port` is 21 except in tests.
    bool OpenFTP(const QString &site, const QString &user, const QString &password, bool passive, int port = 21);
    void CloseFTP();
    bool isConnected() const { return m_ftp.isOpen(); }
    QString CurrentFolder() const;
    bool SetCurrentFolder(const QString &folder);
    bool CreatFolder(const QString &name);
    bool DeleteFolder(const QString &name);
    bool FolderExists(const QString &name);
    bool FileExists(const QString &name);
    // Downloads `name` to `localPath`; an existing local file is kept unless
    // `overwrite`. The local file takes the server file's time.
    bool GetFile(const QString &name, const QString &localPath, bool overwrite);
    bool PutFile(const QString &localPath, const QString &name, bool overwrite);
    bool DeleteFile(const QString &name);
    bool RenameFile(const QString &from, const QString &to);
    void Refresh();

private:
    Ftp m_ftp;
    QString m_site;
    QList<FTPFileClass> m_folders, m_files;
    Ftp::Entry m_found;
};
