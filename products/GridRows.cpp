/*
 * Sets up, fills and trims the product grids on top of the shared RegisterParts helpers.
 */
#include "products/GridRows.h"

#include "customers/RegisterParts.h"

#include <QTableWidget>

namespace GridRows {

void setup(QTableWidget *grid, const QStringList &headers)
{
    RegisterParts::setUpGrid(grid, headers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
}

void append(QTableWidget *grid, const QStringList &cells) { RegisterParts::appendLine(grid, cells); }


int removeCurrent(QTableWidget *grid)
{
    if (grid->rowCount() == 0) return -1;
    // A single line is taken as row 0 even when it is not current; with three lines and none
    // current, currentRow gives -1 and nothing goes.
    const int row = grid->rowCount() == 1 ? 0 : grid->currentRow();
    if (row < 0) return -1;
    grid->removeRow(row);
    return row;
}

} // namespace GridRows
