#pragma once
// Backup of the program folder: a flat copy of its plain files into the folder
// "Backup dd.mm.yyyy" of the program folder, one per day.

#include <QDate>
#include <QString>
#include <functional>

class Db;

struct BackupResult {
    bool ok = false;
    QString folder;      // the day's backup folder (full path)
    QString failedFile;  // the file that could not be copied, on failure
    int copied = 0;
};

namespace Backup {
QString folderName(const QDate &day);  // "Backup 05.03.2025"
// Copies every plain, non-hidden file of `programFolder` into the day's folder.
// The copy is built in a temporary folder and replaces the day's folder only
// when every file was copied, in one step where the file system can swap two
// folders (a run ended at any moment leaves a whole copy of the day under its
// name, or hidden, where the next run puts it back before removing anything); the open database copies itself, consistent while
// the program writes (dados.db by SQLite's online backup, never its -wal, -shm and
// -journal files; a server database as its dump, "<base>.dump", beside the files). `progress` is
// called after each copied file.
// `copyFile` copies one plain file (QFile::copy unless a test replaces it).
// `databaseProgress` is told the share of the database copied so far, 0 to 100.
using CopyFile = std::function<bool(const QString &from, const QString &to)>;
using Progress = std::function<void(int percent)>;
BackupResult run(Db &db, const QString &programFolder, const QDate &day,
                 const std::function<void()> &progress = {}, const CopyFile &copyFile = {},
                 const Progress &databaseProgress = {});

// Tests: called at each step of the swap ("copied", "set aside", "swapped"), so a
// test can end the process there; nullptr for none.
using StepHook = std::function<void(const char *step)>;
void setStepHook(StepHook hook);
} // namespace Backup
