#pragma once
// Reading and filling the result grids every screen shows.

#include <QString>
#include <QStringList>

class QTableWidget;

namespace Grids {
// The text of a cell; empty when the cell has no item.
QString cell(const QTableWidget *grid, int row, int column);
// Adds a row at the end with one text per column (missing texts are empty).
void appendRow(QTableWidget *grid, const QStringList &texts);
} // namespace Grids
