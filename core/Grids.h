#pragma once
// Reading and filling the result grids every screen shows: the grids filled cell
// by cell (QTableWidget) and the grids over the rows of a query (ResultGrid) alike.

#include <QString>
#include <QStringList>

class QHeaderView;
class QTableView;
class QTableWidget;
class ResultGrid;

namespace Grids {
// The text a cell shows; empty when the cell is empty or outside the grid.
QString cell(const QTableView *grid, int row, int column);
// The rows the grid shows (for a grid over a query: the rows read so far).
int rowCount(const QTableView *grid);
// The texts of one row, and of one column from the first row to the last.
QStringList row(const QTableView *grid, int row);
QStringList column(const QTableView *grid, int column);
// Keeps every column of the grid as wide as its header and its widest value as
// laid out (a date, an amount) among the rows it shows, from now on: after each
// fill or scroll, when the grid is shown or resized and when a header changes.
// A column keeps the widest width it had while its header and kind stay the
// same, and a wider width the form or the user gave it while the grid has room;
// a long free text widens its column no further than a name of forty capitals.
// When the columns want more than the grid's width, the extra widths go first,
// then the widest text column gives way (its values cut with "…" and shown whole
// as the cell's tool tip), then the next widest with it, never below its header;
// headers, dates and amounts are never cut, and a grid that still lacks room
// asks its window for it rather than scroll sideways. A column of width 0 stays
// hidden. Installed once; the shared entry behaviour does it for every grid of a form.
void fitColumns(QTableView *grid);
// The width a header section needs to show its heading whole: the blanks that
// pad a heading at its end are no part of it.
int headingWidth(const QHeaderView *header, int section);
// Adds a row at the end with one text per column (missing texts are empty).
void appendRow(QTableWidget *grid, const QStringList &texts);
void appendRow(ResultGrid *grid, const QStringList &texts);
} // namespace Grids
