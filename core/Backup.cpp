#include "core/Backup.h"

#include "data/Db.h"
#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <fcntl.h>

namespace Backup {
namespace {

bool isJournalOf(const QFileInfo &file, const QDir &folder)
{
    for (const char *suffix : {"-wal", "-shm", "-journal"}) {
        const QString s = QString::fromLatin1(suffix);
        if (file.fileName().endsWith(s, Qt::CaseInsensitive)
            && QFileInfo::exists(folder.filePath(file.fileName().chopped(s.size()))))
            return true;
    }
    return false;
}

// Empty when the copy was written; otherwise why not.
QString copyDatabase(Db &db, const QString &target, const Backup::Progress &progress)
{
    try {
        db.saveCopy(target, progress);
        return {};
    } catch (const DbError &e) {
        return e.message();
    }
}

StepHook &stepHook()
{
    static StepHook hook;
    return hook;
}

void reached(const char *step)
{
    if (stepHook()) stepHook()(step);
}

// rename(2) that swaps two existing folders in one step: at no moment is either
// name missing. False (errno EINVAL, ENOSYS...) where the file system cannot.
bool exchange(const QString &a, const QString &b)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(a).constData(), AT_FDCWD, QFile::encodeName(b).constData(),
                       RENAME_EXCHANGE) == 0;
}

bool rename(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

void setStepHook(StepHook hook) { stepHook() = std::move(hook); }

QString folderName(const QDate &day) { return QStringLiteral("Backup ") + day.toString(QStringLiteral("dd.MM.yyyy")); }

BackupResult run(Db &db, const QString &programFolder, const QDate &day, const std::function<void()> &progress,
                 const CopyFile &copyFile, const Progress &databaseProgress)
{
    const QDir folder(programFolder);
    BackupResult result;
    result.folder = folder.filePath(folderName(day));
    const QString building = folder.filePath(QStringLiteral(".") + folderName(day) + QStringLiteral(".novo"));
    const QString replaced = folder.filePath(QStringLiteral(".") + folderName(day) + QStringLiteral(".antigo"));
    // A run ended between the two renames of the swap below left the day's copy
    // only under its hidden name: it becomes the day's folder again before
    // anything is removed. The folder being built is never the only whole copy.
    if (!QFileInfo::exists(result.folder) && QFileInfo::exists(replaced)) rename(replaced, result.folder);
    if (QFileInfo::exists(result.folder)) QDir(replaced).removeRecursively();
    QDir(building).removeRecursively();
    // The copies hold the shop's data: readable by the shop's account only.
    if (!PrivateFiles::makeFolder(building)) {
        result.failedFile = building;
        return result;
    }
    // A copy that fails leaves nothing half-built behind; the day's earlier copy stays.
    const auto failed = [&](const QString &what) {
        QDir(building).removeRecursively();
        result.failedFile = what;
        return result;
    };

    // The database file of the folder is copied by the database itself, consistent while
    // the program writes; a server database's copy (its dump) goes in beside the files.
    const QString databasePath = db.file().isEmpty() ? QString() : QFileInfo(db.file()).canonicalFilePath();
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &file : files) {
        if (isJournalOf(file, folder)) continue;
        const QString target = QDir(building).filePath(file.fileName());
        const bool ok = file.canonicalFilePath() == databasePath ? copyDatabase(db, target, databaseProgress).isEmpty()
                                                                : copyFile ? copyFile(file.absoluteFilePath(), target)
                                                                           : QFile::copy(file.absoluteFilePath(), target);
        if (!ok || !PrivateFiles::restrict(target)) return failed(file.fileName());
        ++result.copied;
        if (progress) progress();
    }

    if (databasePath.isEmpty()) {
        const QString target = QDir(building).filePath(db.copyFileName());
        QString problem = copyDatabase(db, target, databaseProgress);
        if (problem.isEmpty() && !PrivateFiles::restrict(target)) problem = target;
        if (!problem.isEmpty()) return failed(db.copyFileName() + QLatin1Char('\n') + problem);
        ++result.copied;
        if (progress) progress();
    }

    // The new copy takes the day's name in one step; the earlier copy of the day
    // goes only once the new one is in place.
    reached("copied");
    if (!QFileInfo::exists(result.folder)) {
        if (!rename(building, result.folder)) return failed(result.folder);
    } else if (exchange(building, result.folder)) {
        reached("swapped");
        QDir(building).removeRecursively();  // now the earlier copy
    } else {
        // A file system that cannot swap: the earlier copy steps aside under a
        // hidden name, which the next run puts back when this one ends halfway.
        if (!rename(result.folder, replaced)) return failed(result.folder);
        reached("set aside");
        if (!rename(building, result.folder)) {
            rename(replaced, result.folder);
            return failed(result.folder);
        }
        reached("swapped");
        QDir(replaced).removeRecursively();
    }
    result.ok = true;
    return result;
}

} // namespace Backup
