#pragma once
// Reading and filling the result grids every screen shows: the grids filled cell
// by cell (QTableWidget) and the grids over the rows of a query (ResultGrid) alike.

#include <QString>
#include <QStringList>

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
// Keeps every column of the grid at least as wide as its header and its widest
// value as laid out (a date, an amount), from now on: after each fill, when the
// grid is shown and when a header changes, a column narrower than that widens
// (none narrows, and a column of width 0 stays hidden). A long free text widens
// its column no further than a name of forty capitals, so that the columns beside
// it stay in sight. Installed once; the shared entry behaviour does it for every
// grid of a form.
void fitColumns(QTableView *grid);
// Adds a row at the end with one text per column (missing texts are empty).
void appendRow(QTableWidget *grid, const QStringList &texts);
void appendRow(ResultGrid *grid, const QStringList &texts);
} // namespace Grids
