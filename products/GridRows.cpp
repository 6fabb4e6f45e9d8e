#include "products/GridRows.h"

#include <QHeaderView>
#include <QTableWidget>

namespace GridRows {

void setup(QTableWidget *grid, const QStringList &headers)
{
    grid->setColumnCount(int(headers.size()));
    grid->setHorizontalHeaderLabels(headers);
    grid->setRowCount(0);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
}

void append(QTableWidget *grid, const QStringList &cells)
{
    const int row = grid->rowCount();
    grid->insertRow(row);
    for (int c = 0; c < cells.size() && c < grid->columnCount(); ++c) grid->setItem(row, c, new QTableWidgetItem(cells[c]));
}

QString cell(const QTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text() : QString();
}

QStringList column(const QTableWidget *grid, int columnIndex)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) out << cell(grid, r, columnIndex);
    return out;
}

int removeCurrent(QTableWidget *grid)
{
    if (grid->rowCount() == 0) return -1;
    const int row = grid->rowCount() == 1 ? 0 : grid->currentRow();
    if (row < 0) return -1;
    grid->removeRow(row);
    return row;
}

} // namespace GridRows
