#pragma once
// The busy pointer that the entries opening large screens set before the screen
// loads. It goes back to the normal pointer once the screen has loaded and the
// program is idle again, so a screen that forgets to reset it cannot leave the
// whole program showing the hourglass.

namespace Hourglass {
void set();
// True while the busy pointer is shown.
bool shown();
} // namespace Hourglass
