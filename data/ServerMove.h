#pragma once
// Moving a shop from one computer to several: every row of the program folder's
// dados.db copied into an empty database of the server, in one transaction, each
// row under its own rowid. A server database that already holds data is refused.

#include <QString>
#include <QStringList>

class Db;

namespace ServerMove {

struct Result {
    int tables = 0;     // tables that had rows
    qint64 rows = 0;
    // Values the server's column kind cannot hold (a date column holding "abc"),
    // stored empty: "Contas_CADA.D3, rowid 12: \"abc\"".
    QStringList unfit;
};

// Copies every declared table of `from` (an embedded database) into `to` (a server
// database with the same schema and no rows). Throws DbError (nothing copied).
Result copy(Db &from, Db &to);

// The command-line option of the program that does the move.
inline constexpr const char *option = "--copiar-para-servidor";
// Copies the program folder's dados.db into the server of config.ini, telling on
// the console what was done; the program's exit code.
int runCommand();

} // namespace ServerMove
