#include "core/Backup.h"

#include "data/Db.h"
#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

} // namespace

QString folderName(const QDate &day) { return QStringLiteral("Backup ") + day.toString(QStringLiteral("dd.MM.yyyy")); }

BackupResult run(Db &db, const QString &programFolder, const QDate &day, const std::function<void()> &progress,
                 const CopyFile &copyFile, const Progress &databaseProgress)
{
    const QDir folder(programFolder);
    BackupResult result;
    result.folder = folder.filePath(folderName(day));
    const QString building = folder.filePath(QStringLiteral(".") + folderName(day) + QStringLiteral(".novo"));
    const QString replaced = folder.filePath(QStringLiteral(".") + folderName(day) + QStringLiteral(".antigo"));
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

    // Swap the new copy in; the earlier copy of the day goes only once the new one is in place.
    QDir(replaced).removeRecursively();
    const bool hadOld = QFileInfo::exists(result.folder);
    if (hadOld && !QDir().rename(result.folder, replaced)) return failed(result.folder);
    if (!QDir().rename(building, result.folder)) {
        if (hadOld) QDir().rename(replaced, result.folder);
        return failed(result.folder);
    }
    QDir(replaced).removeRecursively();
    result.ok = true;
    return result;
}

} // namespace Backup
