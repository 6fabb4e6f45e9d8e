#pragma once
// Ending the program. Screens call App::quit(); code after it returns at once,
// and code after a modal exec() checks App::quitting(). Tests replace the handler.

#include <functional>

namespace App {
void quit();
bool quitting();
// Replaces what quit() does (tests record it); nullptr restores the real one.
void setQuitHandler(std::function<void()> handler);
// Forgets an earlier quit (tests, between cases).
void resetQuitting();
} // namespace App
