#pragma once
// Program start: the database of the program folder, the screens, the first window.

namespace Startup {
// Registers every screen of the program under its name.
void registerScreens();
// Opens the program folder's database as the main connection, closed again by
// every way out of the program (App::quit). Its file is looked at every second
// (the timer "databaseFileWatch"): one deleted or replaced under the program is
// let go of and the user told (Db::watchFile).
void openDatabase();
// Closes the database (the program ends).
void finish();
// The system's end of the program (SIGTERM, SIGHUP, SIGINT, SIGQUIT, the desktop
// session's end) takes the way out of the exit menu; the session's request for
// the program's data empties the database's log into dados.db.
void endWithTheSystem();
// Opens the database, registers the screens and shows the first-run window (on an
// empty program folder) or the login; false (after a message) when the program
// cannot start.
bool start();
} // namespace Startup
