#pragma once

#include "core/Grids.h"
// The result grids of the product screens: a header, rows of texts appended one
// by one, read back by cell, and the one rule for removing a line.

#include <QString>
#include <QStringList>

class QTableWidget;

namespace GridRows {
// Gives the grid its header and no rows; cells are read-only, whole rows selected.
void setup(QTableWidget *grid, const QStringList &headers);
// Appends a row of texts.
void append(QTableWidget *grid, const QStringList &cells);
// The text of a cell ("" for a missing one).
using Grids::cell;
// Every text of one column, top to bottom.
using Grids::column;
// Removes a line as the product grids do: nothing without lines, the only line
// when there is one, otherwise the current line (none when no line is current).
// Returns the row removed, or -1.
int removeCurrent(QTableWidget *grid);
} // namespace GridRows
