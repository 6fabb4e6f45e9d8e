/*
 * Prepares the heading row and column widths of the service screens' grids, either on an existing
 * table widget or on a new query result grid. Both functions take the same heading and width
 * pairs, so a screen describes its columns once, in twips.
 */
#include "service/GridText.h"

#include "core/ResultGrid.h"

#include <QHeaderView>
#include <QTableWidget>

namespace GridText {

void setHeader(QTableWidget *grid, const QList<QPair<QString, int>> &columns)
{
    grid->setRowCount(0);
    // The columns must exist before the headings, because Qt sets labels only on columns already
    // present.
    grid->setColumnCount(int(columns.size()));
    QStringList headings;
    for (const auto &[text, twips] : columns) headings << text;
    grid->setHorizontalHeaderLabels(headings);
    // At 96 dpi one pixel is 15 twips, so 1500 gives 100 pixels.
    for (int i = 0; i < columns.size(); ++i) grid->setColumnWidth(i, columns[i].second / 15);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
}

ResultGrid *resultGrid(QWidget *parent, const QString &name, const QList<QPair<QString, int>> &columns)
{
    QStringList headings;
    for (const auto &[text, twips] : columns) headings << text;
    auto *grid = new ResultGrid(parent, name, headings);
    for (int i = 0; i < columns.size(); ++i) grid->setColumnWidth(i, columns[i].second / 15);
    return grid;
}
} // namespace GridText
