#include "core/Grids.h"

#include <QTableWidget>

namespace Grids {

QString cell(const QTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text() : QString();
}

void appendRow(QTableWidget *grid, const QStringList &texts)
{
    const int row = grid->rowCount();
    grid->insertRow(row);
    for (int c = 0; c < grid->columnCount(); ++c) grid->setItem(row, c, new QTableWidgetItem(texts.value(c)));
}

} // namespace Grids
