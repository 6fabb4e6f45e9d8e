#pragma once
// A small FTP client on libcurl. One object keeps one control connection (curl
// reuses it between calls) and a current folder. Every call waits for its answer
// while the window's events keep running, so the window stays responsive.
// Nothing here shows a message or writes the password anywhere.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class Ftp {
public:
    struct Entry {
        QString name;
        qint64 size = 0;
        QDateTime modified;  // as the server reports it (UTC)
        bool folder = false;
        bool readOnly = false;
    };

    Ftp();
    ~Ftp();
    Ftp(const Ftp &) = delete;
    Ftp &operator=(const Ftp &) = delete;

    // Logs in; the current folder becomes the login folder ("/").
    bool open(const QString &host, int port, const QString &user, const QString &password, bool passive);
    void close();
    bool isOpen() const { return m_open; }

    // The current folder, always beginning and ending with "/".
    QString currentFolder() const { return m_folder; }
    // Changes to `folder` (relative to the current one, or absolute); false when
    // the server refuses it.
    bool changeFolder(const QString &folder);
    // The entries of the current folder (MLSD); false on failure.
    bool list(QList<Entry> &entries);
    // The entry of `name` in the current folder, when it exists.
    bool find(const QString &name, Entry &entry);

    bool put(const QByteArray &data, const QString &name, bool binary = true);
    bool get(const QString &name, QByteArray &data, bool binary = true);
    bool remove(const QString &name);
    bool rename(const QString &from, const QString &to);
    bool makeFolder(const QString &name);
    bool removeFolder(const QString &name);

    // Bytes moved so far by the running transfer.
    void setProgress(std::function<void(qint64)> progress) { m_progress = std::move(progress); }

    // A name the client sends to the server: no line breaks or NULs, which would
    // end the command and start another.
    static bool safeName(const QString &name);

private:
    QString pathOf(const QString &name) const;
    QByteArray urlOf(const QString &path) const;
    bool command(const QByteArray &verb, const QStringList &names);
    bool perform(const QByteArray &url, const QList<QByteArray> &commands, bool noBody);

    void *m_curl = nullptr;
    bool m_open = false;
    QString m_host;
    int m_port = 21;
    bool m_passive = false;
    QString m_folder = QStringLiteral("/");
    std::function<void(qint64)> m_progress;
};
