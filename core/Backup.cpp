#include "core/Backup.h"

#include "data/Db.h"
#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>
#include <unistd.h>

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

// Pages copied between two reports of progress (16 MB of 4 KB pages).
constexpr int kPagesPerStep = 4096;

// Writes the file's data to the disk.
bool syncFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && ::fsync(file.handle()) == 0;
}

// Copies the live database page by page, so the copy is consistent even while
// the program (or another instance) writes to it. The copy is a new file that
// replaces nothing until it is complete, so it is written without a journal and
// without waiting for the disk at every page; it reaches the disk once, at the end.
bool copyDatabase(Db &db, const QString &source, const QString &target, const Backup::Progress &progress)
{
    sqlite3 *out = nullptr;
    PrivateFiles::create(target);
    if (sqlite3_open(QFile::encodeName(target).constData(), &out) != SQLITE_OK) {
        sqlite3_close(out);
        return false;
    }
    bool ok = sqlite3_exec(out, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (sqlite3_backup *backup = ok ? sqlite3_backup_init(out, "main", db.handle(), "main") : nullptr) {
        int rc;
        do {
            rc = sqlite3_backup_step(backup, kPagesPerStep);
            if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) sqlite3_sleep(50);
            const int total = sqlite3_backup_pagecount(backup);
            if (progress && total > 0) progress(100 * (total - sqlite3_backup_remaining(backup)) / total);
        } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
        ok = sqlite3_backup_finish(backup) == SQLITE_OK && rc == SQLITE_DONE;
    } else {
        ok = false;
    }
    // A backup is a single file: no write-ahead log beside it.
    ok = ok && sqlite3_exec(out, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = sqlite3_close(out) == SQLITE_OK && ok;
    // The copy keeps the access rights of the database (a private database stays private).
    ok = ok && QFile::setPermissions(target, QFile::permissions(source)) && syncFile(target);
    return ok;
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

    const QString databasePath = QFileInfo(db.path()).canonicalFilePath();
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &file : files) {
        if (isJournalOf(file, folder)) continue;
        const QString target = QDir(building).filePath(file.fileName());
        const bool ok = file.canonicalFilePath() == databasePath ? copyDatabase(db, databasePath, target, databaseProgress)
                                                                : copyFile ? copyFile(file.absoluteFilePath(), target)
                                                                           : QFile::copy(file.absoluteFilePath(), target);
        if (!ok || !PrivateFiles::restrict(target)) {
            QDir(building).removeRecursively();
            result.failedFile = file.fileName();
            return result;
        }
        ++result.copied;
        if (progress) progress();
    }

    // Swap the new copy in; the earlier copy of the day goes only once the new one is in place.
    QDir(replaced).removeRecursively();
    const bool hadOld = QFileInfo::exists(result.folder);
    if (hadOld && !QDir().rename(result.folder, replaced)) {
        QDir(building).removeRecursively();
        result.failedFile = result.folder;
        return result;
    }
    if (!QDir().rename(building, result.folder)) {
        if (hadOld) QDir().rename(replaced, result.folder);
        QDir(building).removeRecursively();
        result.failedFile = result.folder;
        return result;
    }
    QDir(replaced).removeRecursively();
    result.ok = true;
    return result;
}

} // namespace Backup
