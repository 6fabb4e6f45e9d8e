/*
 * Wraps one FTP connection and keeps a cached listing of the current server folder. Opening a
 * connection or changing folder reloads that listing through Refresh(); creating, deleting,
 * renaming or uploading does not, so callers refresh after those to see the change. Operations on
 * a closed connection return false or an empty text.
 */
#include "webshop/FTPClass.h"

#include <QFile>
#include <QFileInfo>

bool FTPClass::OpenFTP(const QString &site, const QString &user, const QString &password, bool passive, int port)
{
    CloseFTP();
    // Stored before the attempt, so SITE() names the last site tried even when opening fails.
    m_site = site;
    if (!m_ftp.open(site, port, user, password, passive)) return false;
    Refresh();
    return true;
}

void FTPClass::CloseFTP() { m_ftp.close(); }

QString FTPClass::CurrentFolder() const { return m_ftp.isOpen() ? m_ftp.currentFolder() : QString(); }

bool FTPClass::SetCurrentFolder(const QString &folder)
{
    if (!m_ftp.isOpen() || !m_ftp.changeFolder(folder)) return false;
    Refresh();
    return true;
}

bool FTPClass::CreatFolder(const QString &name) { return m_ftp.isOpen() && m_ftp.makeFolder(name); }
bool FTPClass::DeleteFolder(const QString &name) { return m_ftp.isOpen() && m_ftp.removeFolder(name); }

bool FTPClass::FolderExists(const QString &name)
{
    Ftp::Entry entry;
    return m_ftp.isOpen() && m_ftp.find(name, entry) && entry.folder;
}

bool FTPClass::FileExists(const QString &name)
{
    // The entry found stays in m_found, where GetFile reads the server's modification time.
    return m_ftp.isOpen() && m_ftp.find(name, m_found);
}

bool FTPClass::GetFile(const QString &name, const QString &localPath, bool overwrite)
{
    if (!m_ftp.isOpen()) return false;
    if (QFileInfo::exists(localPath) && !overwrite) return false;
    if (!FileExists(name)) return false;
    QByteArray data;
    // The old local file stays until the new one is whole.
    if (!m_ftp.get(name, data) || !Ftp::replaceLocalFile(localPath, data)) return false;
    QFile out(localPath);
    // Setting times needs an open file, and ReadWrite opens it without truncating the data just
    // written. A failure here leaves the result true, since the content is already in place.
    if (m_found.modified.isValid() && out.open(QIODevice::ReadWrite)) {
        out.setFileTime(m_found.modified, QFileDevice::FileBirthTime);
        out.setFileTime(m_found.modified, QFileDevice::FileModificationTime);
    }
    return true;
}

bool FTPClass::PutFile(const QString &localPath, const QString &name, bool overwrite)
{
    if (!m_ftp.isOpen()) return false;
    // An existing server file is replaced only by a whole new one.
    if (FileExists(name) && !overwrite) return false;
    QFile in(localPath);
    if (!in.open(QIODevice::ReadOnly)) return false;
    return m_ftp.put(in.readAll(), name);
}

bool FTPClass::DeleteFile(const QString &name) { return m_ftp.isOpen() && m_ftp.remove(name); }
bool FTPClass::RenameFile(const QString &from, const QString &to) { return m_ftp.isOpen() && m_ftp.rename(from, to); }

void FTPClass::Refresh()
{
    // Cleared before listing, so a closed connection or a failed listing leaves both lists empty
    // rather than showing the previous folder.
    m_folders.clear();
    m_files.clear();
    QList<Ftp::Entry> entries;
    if (!m_ftp.isOpen() || !m_ftp.list(entries)) return;
    for (const Ftp::Entry &e : entries) {
        FTPFileClass f{e.name, e.size, e.modified, e.readOnly};
        (e.folder ? m_folders : m_files).append(f);
    }
}
