#pragma once
// A small FTP client on libcurl. One object is one session: its own connection
// (never shared with another object) and a current folder. Every call waits for
// its answer while the window's events keep running, so the window stays
// responsive; a call that runs long shows a progress window with "Cancelar".
// Nothing here shows a message or writes the password anywhere.
//
// The session runs over explicit TLS with the server's certificate and name
// verified, its data connections passive: `Ftp/CaFile` in config.ini names an
// extra CA file to trust, and only `Ftp/Plain` = "true" allows plain FTP (where
// the caller's active or passive choice holds). A connection that failed once is
// dropped: the next call logs in anew instead of speaking to a server that may be
// out of step. Every wait has a limit (connect, server reply, active-mode accept,
// and a transfer that stops moving), after which the call fails, and a limit to
// what one transfer may bring (`Ftp/FileLimitMB`, 50 MB for a file, and
// `Ftp/ListingLimitMB`, 1 MB for a folder's listing), past which it fails and
// gives nothing: a server that sends without end never fills the memory. While a call
// runs, another call on the same session (started from the window's events) is
// refused before it touches the running one; close() then stops the running call.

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

    // Sends `data` to a temporary name in the same folder and puts it in place of
    // `name` only once it arrived whole: a failed or cancelled upload leaves an
    // older `name` as it was and removes the temporary file.
    bool put(const QByteArray &data, const QString &name, bool binary = true);
    bool get(const QString &name, QByteArray &data, bool binary = true);
    bool remove(const QString &name);
    bool rename(const QString &from, const QString &to);
    bool makeFolder(const QString &name);
    bool removeFolder(const QString &name);

    // Bytes moved so far by the running transfer.
    void setProgress(std::function<void(qint64)> progress) { m_progress = std::move(progress); }

    // Writes downloaded bytes to a local file: the old file stays until the new
    // one is whole.
    static bool replaceLocalFile(const QString &path, const QByteArray &data);

    // A name the client sends to the server: no line breaks or NULs, which would
    // end the command and start another, and short enough for the server's
    // command line (some servers cut longer lines and read the rest as a command).
    static bool safeName(const QString &name);
    static constexpr int maxNameBytes = 500;

    // Seconds of every wait limit (30 unless a test shortens it).
    static void setTimeLimit(int seconds);

private:
    QString pathOf(const QString &name) const;
    QByteArray urlOf(const QString &path) const;
    bool command(const QByteArray &verb, const QStringList &names);
    bool perform(const QByteArray &url, const QList<QByteArray> &commands, bool noBody);
    bool upload(const QByteArray &data, const QString &name, bool binary);
    void dropConnection();

    void *m_curl = nullptr;
    void *m_multi = nullptr;  // this session's connection, never shared
    bool m_open = false;
    bool m_running = false;        // a call is waiting for the server
    bool m_closeRequested = false; // close() came while it waited
    QString m_host;
    int m_port = 21;
    bool m_passive = false;
    QString m_folder = QStringLiteral("/");
    std::function<void(qint64)> m_progress;
};
