#pragma once
// The program's error log: erros.log in the program folder. What a failure looked
// like to the machine (the database engine's text, the statement that failed, an
// unexpected error's description) is written here for whoever supports the shop;
// the user is shown a sentence in Portuguese that says what to do, never this text.

#include <QString>

namespace ErrorLog {
// The log's path in the program folder.
QString path();
// Appends one line (date and time, then `text`). Never fails: a log that cannot be
// written (a full disk, a read-only folder) is passed over.
void write(const QString &text);
} // namespace ErrorLog
