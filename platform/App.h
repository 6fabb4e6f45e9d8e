#pragma once
// Ending the program. Screens call App::quit(); code after it returns at once,
// and code after a modal exec() checks App::quitting(). Tests replace the handler.

#include <functional>

namespace App {
// Ends the program: closes its windows, runs the closing steps (the database is
// closed there, so nothing written stays behind in its log) and stops the process.
void quit();
bool quitting();
// Adds a step that quit() runs after the windows are closed and before the process ends.
void onQuit(std::function<void()> step);
// Replaces what quit() does (tests record it); nullptr restores the real one.
void setQuitHandler(std::function<void()> handler);
// Forgets an earlier quit (tests, between cases).
void resetQuitting();
// When the system ends the program (SIGTERM or SIGHUP at logout, shutdown or a
// `kill`; SIGINT or SIGQUIT from the terminal that started it; the application's
// event loop ended by the desktop session), it ends through quit() as the exit
// menu does. Installed once, on the running application.
void quitWhenTheSystemEndsIt();
} // namespace App
