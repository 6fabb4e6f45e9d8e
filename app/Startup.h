#pragma once
// Program start: the database of the program folder, the screens, the first window.

namespace Startup {
// Opens the database and shows the first window; false (after a message) when
// the program cannot start.
bool start();
} // namespace Startup
