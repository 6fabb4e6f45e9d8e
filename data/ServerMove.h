#pragma once
// Moving a shop from one computer to several: every row of the program folder's
// dados.db copied into the server's database, in one transaction, each row under
// its own rowid. A server database that holds only what the program's start wrote
// by itself (it was opened once before the move) is replaced; one that holds
// anything a user stored is refused. The dados.db keeps a mark of the move, so
// that a workstation that opens it again is told its data is on the server.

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
// database with the same schema and no rows a user stored), then takes the shop's
// shared settings over from this computer's config.ini where dados.db has none.
// Throws DbError (nothing copied).
Result copy(Db &from, Db &to);

// Where the data of this dados.db was moved ("servidor x:5432, base loja em
// 15/03/2025"); "" when it was not.
QString movedTo(Db &db);
// Drops that mark (the shop chose to work on this dados.db again).
void forgetMove(Db &db);

// The command-line option of the program that does the move.
inline constexpr const char *option = "--copiar-para-servidor";
// Copies the program folder's dados.db into the server of config.ini, telling on
// the console what was done; the program's exit code.
int runCommand();

} // namespace ServerMove
