/*
 * Finds the data folder, the entries in it whatever their letter case, and the files shipped with
 * the program. path() works the folder out anew on each call: the one given to setPath(), then
 * TOLVANE_DIR, then the user's data location, then a folder in the home directory. find() and
 * file() start from it, so a changed override takes effect at their next call.
 */
#include "platform/ProgramFolder.h"

#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/vfs.h>

namespace ProgramFolder {
namespace {
QString &overridden()
{
    static QString folder;
    return folder;
}

QString findIn(const QDir &dir, const QString &name)
{
    // The exact spelling wins when several entries differ only in case; otherwise the first match
    // of the listing is taken.
    if (dir.exists(name)) return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return {};
}
} // namespace

QString path()
{
    QString folder = overridden();
    if (folder.isEmpty()) folder = qEnvironmentVariable("TOLVANE_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isEmpty()) folder = QDir::home().filePath(QStringLiteral(".tolvane"));
    PrivateFiles::makeFolder(folder);
    return QDir(folder).absolutePath();
}

void setPath(const QString &folder) { overridden() = folder; }

QString find(const QString &name)
{
    QDir dir(path());
    // Each part is matched by itself, so "fotos/a.jpg" finds "Fotos/A.JPG". A name without parts
    // finds nothing.
    const QStringList parts = QDir::fromNativeSeparators(name).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString found;
    for (int i = 0; i < parts.size(); ++i) {
        found = findIn(dir, parts[i]);
        if (found.isEmpty()) return {};
        if (i + 1 < parts.size()) {
            // A part with more behind it must be a folder.
            if (!QFileInfo(found).isDir()) return {};
            dir = QDir(found);
        }
    }
    return found;
}

QString file(const QString &name)
{
    const QString found = find(name);
    return found.isEmpty() ? QDir(path()).filePath(QDir::fromNativeSeparators(name)) : found;
}

QString sharedDataPath(const QString &subfolder)
{
    // Only "reports" has a variable of its own, and it counts only when it names an existing
    // folder.
    const QString fromEnv = subfolder == QLatin1String("reports") ? qEnvironmentVariable("TOLVANE_REPORTS") : QString();
    if (!fromEnv.isEmpty() && QFileInfo(fromEnv).isDir()) return fromEnv;
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(subfolder);
    if (QFileInfo(beside).isDir()) return beside;
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .filePath(QStringLiteral("../share/tolvane/") + subfolder);
    if (QFileInfo(installed).isDir()) return QDir(installed).absolutePath();
    // With no folder found the path beside the executable is returned all the same, so the result
    // does not prove that the folder exists.
    return beside;
}

QString networkFileSystemProblem(const QString &folder)
{
    struct statfs info {};
    // When the file system cannot be asked, for example because the folder is missing, no problem
    // is reported.
    if (statfs(QFile::encodeName(folder).constData(), &info) != 0) return {};
    // Unsigned, so that values with the top bit set also match where f_type is a signed 32-bit
    // number.
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969UL:      // NFS
    case 0x517BUL:      // SMB
    case 0xFF534D42UL:  // CIFS
    case 0xFE534D42UL:  // SMB2
        return QStringLiteral("A pasta do programa (%1) está numa unidade de rede. "
                              "O banco de dados não pode ser usado numa pasta de rede; "
                              "escolha uma pasta local em TOLVANE_DIR.").arg(folder);
    default:
        return {};
    }
}
} // namespace ProgramFolder
