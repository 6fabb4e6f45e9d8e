#pragma once
// The connect text the old data files were opened with. SQLite has no file
// password, so nothing opens a file with it any more; only the rule is kept, for
// the exchange files whose callers still pass a password.

#include <QString>

// "" for an empty password; a password beginning with ";" is the connect text
// itself; any other password gives ";Pwd=" followed by it.
QString DatabaseConnectText(const QString &password);
