#include "webshop/cFTPSession.h"

#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <algorithm>
#include <QDir>
#include <QFile>

void cFTPSession::setFTPPath(const QString &path)
{
    m_path = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString cFTPSession::serverPath(const QString &name) const { return m_path + name; }

QString cFTPSession::localPath(const QString &name) const
{
    if (LocalPath.isEmpty()) return name;
    const QString folder = QDir::fromNativeSeparators(LocalPath);
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool cFTPSession::plainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && Ftp::safeName(name);
}

bool cFTPSession::enterFolder()
{
    // The folder is taken from the login folder, whichever folder the last call left.
    return m_ftp.changeFolder(m_path.startsWith(QLatin1Char('/')) ? m_path : QLatin1Char('/') + m_path);
}

void cFTPSession::OpenFTP()
{
    QCoreApplication::processEvents();
    m_ftp.open(FTPServer, Port, login, Password, Passive);
    // The folder is entered on each operation; a missing one fails there.
    QCoreApplication::processEvents();
}

void cFTPSession::Download()
{
    if (!IsConnected()) return;
    if (LocalFile.isEmpty()) LocalFile = FTPFile;
    // The server's name becomes a local file only as a plain name in LocalPath.
    if (!plainFileName(LocalFile) || !enterFolder()) {
        Dialogs::error(QStringLiteral("Arquivo não foi encontrado no Servidor"));
        return;
    }
    // A folder whose listing cannot be read (cut off past its limit, broken off) is
    // not a missing file: the server could not be read.
    QList<Ftp::Entry> entries;
    if (!m_ftp.list(entries)) {
        Dialogs::warn(QStringLiteral("Não foi possível ler o arquivo no servidor"));
        return;
    }
    const auto entry = std::find_if(entries.cbegin(), entries.cend(), [&](const Ftp::Entry &e) { return e.name == FTPFile; });
    if (entry == entries.cend() || entry->folder) {
        Dialogs::error(QStringLiteral("Arquivo não foi encontrado no Servidor"));
        return;
    }
    m_status = 2;
    m_ftp.setProgress(Progress);
    QByteArray data;
    const bool read = m_ftp.get(FTPFile, data, TIPO == 2);
    m_ftp.setProgress({});
    m_status = 0;
    if (!read) {
        Dialogs::warn(QStringLiteral("Não foi possível ler o arquivo no servidor"));
        return;
    }
    // All bytes at once, replacing any older (longer) file only once they are whole.
    if (!Ftp::replaceLocalFile(localPath(LocalFile), data)) Dialogs::warn(QStringLiteral("Um Erro ocorreu!"));
}

void cFTPSession::Upload()
{
    if (!IsConnected()) return;
    QFile local(localPath(LocalFile));
    if (LocalFile.isEmpty() || !local.exists() || !local.open(QIODevice::ReadOnly)) {
        Dialogs::error(QStringLiteral("Arquivo não encontrado na máquina local"));
        return;
    }
    if (FTPFile.isEmpty()) FTPFile = QFileInfo(LocalFile).fileName();
    if (!enterFolder() || !Ftp::safeName(FTPFile)) {
        Dialogs::warn(QStringLiteral("Não foi possível criar o arquivo no servidor"));
        return;
    }
    m_status = 2;
    const QByteArray data = local.readAll();
    // Sent under a temporary name and put in place once whole: a broken upload
    // leaves the older server file as it was.
    const bool sent = m_ftp.put(data, FTPFile, TIPO == 2);
    m_status = 0;
    if (!sent) Dialogs::warn(QStringLiteral("Um Erro ocorreu!"));
}

bool cFTPSession::Delete()
{
    if (!IsConnected() || !enterFolder()) return false;
    return m_ftp.remove(FTPFile);
}

bool cFTPSession::Rename(const QString &newName)
{
    // Only the name changes; the folder stays.
    if (!IsConnected() || !enterFolder()) return false;
    if (!m_ftp.rename(FTPFile, newName)) return false;
    FTPFile = newName;
    return true;
}

bool cFTPSession::FileInfo(Info &info)
{
    Ftp::Entry entry;
    if (!IsConnected() || !enterFolder() || !m_ftp.find(FTPFile, entry)) return false;
    info.size = entry.size;
    info.modified = entry.modified;
    info.readOnly = entry.readOnly;
    return true;
}
