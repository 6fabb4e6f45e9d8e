#include "core/Grids.h"

#include "core/ResultGrid.h"

#include <QTableWidget>

namespace Grids {

QString cell(const QTableView *grid, int row, int column)
{
    const QAbstractItemModel *model = grid->model();
    if (!model || row < 0 || column < 0 || row >= model->rowCount() || column >= model->columnCount()) return {};
    return model->index(row, column).data(Qt::DisplayRole).toString();
}

int rowCount(const QTableView *grid) { return grid->model() ? grid->model()->rowCount() : 0; }

QStringList row(const QTableView *grid, int row)
{
    QStringList texts;
    const int columns = grid->model() ? grid->model()->columnCount() : 0;
    for (int c = 0; c < columns; ++c) texts << cell(grid, row, c);
    return texts;
}

QStringList column(const QTableView *grid, int column)
{
    QStringList texts;
    for (int r = 0; r < rowCount(grid); ++r) texts << cell(grid, r, column);
    return texts;
}

void appendRow(QTableWidget *grid, const QStringList &texts)
{
    const int row = grid->rowCount();
    grid->insertRow(row);
    for (int c = 0; c < grid->columnCount(); ++c) grid->setItem(row, c, new QTableWidgetItem(texts.value(c)));
}

void appendRow(ResultGrid *grid, const QStringList &texts) { grid->rows()->appendRow(texts); }

} // namespace Grids
