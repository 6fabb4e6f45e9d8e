#pragma once
// Files of the program folder that hold the shop's data (the database, the
// settings, the backups, the error log) are readable by the shop's own account
// only: files are created with mode 0600 and folders with 0700, whatever the
// account's umask. An existing file or folder keeps the mode it has.

#include <QString>

namespace PrivateFiles {
// Creates `path` empty with mode 0600 when nothing exists there; true when the file
// exists afterwards.
bool create(const QString &path);
// Creates the folder `path` and its missing parents with mode 0700; true when the
// folder exists afterwards.
bool makeFolder(const QString &path);
// Gives an existing file mode 0600 (a copy made by the program).
bool restrict(const QString &path);
} // namespace PrivateFiles
