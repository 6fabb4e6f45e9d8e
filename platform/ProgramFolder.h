#pragma once
// The program folder: dados.db, config.ini, the exchange files and the E-mail,
// ECF, fotos and Backup folders. TOLVANE_DIR when set, otherwise the user's data location.

#include <QString>

namespace ProgramFolder {
// The folder's path, created when missing.
QString path();
// Uses another folder from now on (tests); empty returns to the default.
void setPath(const QString &folder);
// The existing file or folder of the program folder whose name equals `name`
// ignoring case; empty when there is none. `name` may hold sub-folders ("fotos/a.jpg").
QString find(const QString &name);
// The path to use for `name`: the existing entry found ignoring case, otherwise
// the documented spelling inside the program folder.
QString file(const QString &name);
// Where the program's shipped files (report templates, pictures) lie.
QString sharedDataPath(const QString &subfolder);
// Empty when SQLite can lock files in `folder`; otherwise the reason it cannot
// (the folder lies on a network file system).
QString networkFileSystemProblem(const QString &folder);
} // namespace ProgramFolder
