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
// Adds a row at the end with one text per column (missing texts are empty).
void appendRow(QTableWidget *grid, const QStringList &texts);
void appendRow(ResultGrid *grid, const QStringList &texts);
} // namespace Grids
