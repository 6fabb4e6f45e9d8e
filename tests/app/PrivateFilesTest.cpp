/*
 * Creates a new program folder under an ordinary umask, fills it through the database, settings,
 * error log and backup code, and reads the permission bits of what appears on disk. Files must be
 * 0600 and folders 0700, in the program folder and in the backup alike. The main database is
 * closed before the folder changes and opened again at the end, because the fixture goes on using
 * it.
 */
#include "core/Backup.h"
#include "platform/ErrorLog.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

class PrivateFilesTest : public AppTest {
protected:
    static unsigned mode(const QString &path)
    {
        // A file that cannot be read gives 0xFFFF, which no real mode can equal since the mask
        // stops at 07777; a missing file therefore fails the comparison.
        struct stat info {};
        if (::stat(QFile::encodeName(path).constData(), &info) != 0) return 0xFFFF;
        return info.st_mode & 07777;
    }
};

TEST_F(PrivateFilesTest, ANewProgramFoldersDatabaseSettingsAndBackupsAreTheShopsAlone)
{
    // Under 022 a file asked for as 0666 comes out as 0644, so 0600 has to come from the program.
    const mode_t earlier = ::umask(022);  // the usual umask: new files readable by every account
    Db::closeMain();
    // Two levels deep, so that the parent folder's mode is checked as well.
    const QString fresh = QDir(folder()).filePath(QStringLiteral("loja/Gestão"));
    ProgramFolder::setPath(fresh);

    Db &db = Db::openMain();
    db.insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")}, {QStringLiteral("A1"), QStringLiteral("ANA")}});
    Settings::setValue(QStringLiteral("Company/CompanyCipherKey"), QStringLiteral("chave"));
    ErrorLog::write(QStringLiteral("teste"));
    const BackupResult backup = Backup::run(db, ProgramFolder::path(), QDate(2025, 3, 15));
    ASSERT_TRUE(backup.ok) << backup.failedFile.toStdString();

    QStringList files{QStringLiteral("dados.db"), QStringLiteral("dados.db-wal"), QStringLiteral("dados.db-shm"),
                      QStringLiteral("config.ini"), QStringLiteral("erros.log")};
    // Checked while the database is open: SQLite normally removes the -wal and -shm files when the
    // last connection closes.
    for (const QString &name : files) EXPECT_EQ(mode(QDir(fresh).filePath(name)), 0600u) << name.toStdString();
    for (const QString &folderName : {fresh, QFileInfo(fresh).path(), backup.folder})
        EXPECT_EQ(mode(folderName), 0700u) << folderName.toStdString();
    const QStringList copies = QDir(backup.folder).entryList(QDir::Files);
    EXPECT_TRUE(copies.contains(QStringLiteral("dados.db")));
    EXPECT_TRUE(copies.contains(QStringLiteral("config.ini")));
    for (const QString &name : copies) EXPECT_EQ(mode(QDir(backup.folder).filePath(name)), 0600u) << name.toStdString();

    // config.ini keeps its mode when it is written again.
    Settings::setValue(QStringLiteral("Company/CompanyCipherKey"), QStringLiteral("outra"));
    EXPECT_EQ(mode(QDir(fresh).filePath(QStringLiteral("config.ini"))), 0600u);

    // The new folder's database is closed before the path goes back to the fixture's folder, so
    // the reopening below finds the right file.
    Db::closeMain();
    ::umask(earlier);
    ProgramFolder::setPath(folder());
    Db::openMain();
}

} // namespace
