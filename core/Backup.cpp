#include "core/Backup.h"

#include "data/Db.h"
#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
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

// Bytes copied between two reports of progress (16 MB), and as 4 KB pages.
constexpr qint64 kBytesPerStep = 16 << 20;
constexpr int kPagesPerStep = int(kBytesPerStep / 4096);

// Writes the file's data to the disk.
bool syncFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && ::fsync(file.handle()) == 0;
}

// Copies the plain file `source` into the new file `target`, telling the share
// copied so far. The kernel copies the bytes itself where it can.
bool copyBytes(const QString &source, const QString &target, const Backup::Progress &progress)
{
    QFile in(source);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const qint64 total = in.size();
    qint64 done = 0;
    bool kernel = true;
    QByteArray buffer;
    while (done < total) {
        const qint64 step = qMin(kBytesPerStep, total - done);
        qint64 copied = -1;
        if (kernel) {
            loff_t from = done;
            loff_t to = done;
            copied = ::copy_file_range(in.handle(), &from, out.handle(), &to, size_t(step), 0);
            if (copied < 0 && errno == EINTR) continue;
            // A file system that cannot copy by itself: read and write.
            if (copied < 0 && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL)) kernel = false;
        }
        if (!kernel) {
            if (!in.seek(done) || !out.seek(done)) return false;
            buffer = in.read(step);
            copied = buffer.size() > 0 && out.write(buffer) == buffer.size() && out.flush() ? buffer.size() : -1;
        }
        if (copied <= 0) return false;
        done += copied;
        if (progress) progress(int(100 * done / total));
    }
    if (progress && total == 0) progress(100);
    return true;
}

// Copies the live database into `target`, a new file that replaces nothing until
// it is complete, so it is written without a journal and reaches the disk once,
// at the end. The copy is consistent even while this program or another instance
// writes to the database:
// - first the write-ahead log is emptied into dados.db; then, holding the write
//   lock (no writer can change dados.db then), dados.db is copied as a plain file
//   when the log is still empty: the fastest copy there is;
// - when the log could not be emptied (another instance is reading from it) or
//   was written again meanwhile, the database is copied page by page through
//   SQLite's online backup, which stays consistent while others read and write.
bool copyDatabase(Db &db, const QString &source, const QString &target, const Backup::Progress &progress)
{
    const QString log = source + QStringLiteral("-wal");
    bool copied = false;
    bool quiet = false;
    if (!db.inTransaction()) {
        // The log is emptied through a connection of its own that waits only a
        // moment for readers, so a long report elsewhere sends the copy the other way.
        sqlite3 *checkpoint = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(source).constData(), &checkpoint, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(checkpoint, 250);
            // A first read makes the new connection find the log.
            sqlite3_exec(checkpoint, "PRAGMA schema_version", nullptr, nullptr, nullptr);
            quiet = sqlite3_wal_checkpoint_v2(checkpoint, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
        }
        sqlite3_close(checkpoint);
    }
    if (quiet) {
        try {
            Transaction writeLock(db);
            if (QFileInfo(log).size() == 0) {
                PrivateFiles::create(target);
                copied = copyBytes(source, target, progress);
            }
            // Anything this program wrote meanwhile (a timer while the progress was drawn) stays.
            writeLock.commit();
        } catch (const DbError &) {
            // Another writer kept the lock: the page-by-page copy below waits for it.
            copied = false;
        }
        if (!copied) QFile::remove(target);
    }
    bool ok = copied;
    if (copied) {
        // A backup is a single file: no write-ahead log beside it.
        sqlite3 *out = nullptr;
        ok = sqlite3_open(QFile::encodeName(target).constData(), &out) == SQLITE_OK
             && sqlite3_exec(out, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK;
        ok = sqlite3_close(out) == SQLITE_OK && ok;
    } else {
        sqlite3 *out = nullptr;
        PrivateFiles::create(target);
        if (sqlite3_open(QFile::encodeName(target).constData(), &out) != SQLITE_OK) {
            sqlite3_close(out);
            return false;
        }
        ok = sqlite3_exec(out, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr) == SQLITE_OK;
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
    }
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
