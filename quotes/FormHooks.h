#pragma once
// Hooks the quote screens hang on their boxes and grids: an action when the user
// leaves a box or enters it, and when a grid row is double-clicked.

#include <functional>

class QTableWidget;
class QWidget;

namespace FormHooks {
// Runs `action` when the user leaves `box` (a drop-down opening its list is no leaving).
void onLeave(QWidget *box, std::function<void()> action);
// Runs `action` when `box` gets the focus.
void onEnter(QWidget *box, std::function<void()> action);
// Runs `action` with the data row double-clicked (the header row is not a data row).
void onDoubleClick(QTableWidget *grid, std::function<void(int row)> action);
} // namespace FormHooks
