/*
 * Builds the lists as read-only tables of text and moves whole rows in and out of them: make
 * creates an empty grid, fill loads it, and row and rows read it back as texts in column order.
 */
#include "webshop/Grids.h"

#include "core/EntryBehaviour.h"

#include <QHeaderView>
#include <QTableWidget>

namespace Grids {
QTableWidget *make(QWidget *parent, const QString &name, const QStringList &headers)
{
    auto *grid = new QTableWidget(0, int(headers.size()), parent);
    grid->setObjectName(name);
    grid->setHorizontalHeaderLabels(headers);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
    return grid;
}

void fill(QTableWidget *grid, const QList<QStringList> &rows)
{
    grid->setRowCount(0);
    for (const QStringList &r : rows) appendRow(grid, r);
    StripeGrid(grid);
}

QStringList row(const QTableWidget *grid, int r)
{
    QStringList texts;
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QTableWidgetItem *item = grid->item(r, c);
        // A cell without an item counts as empty text, so the result has one entry per column and
        // positions hold.
        texts.append(item ? item->text() : QString());
    }
    return texts;
}

QList<QStringList> rows(const QTableWidget *grid)
{
    QList<QStringList> all;
    for (int r = 0; r < grid->rowCount(); ++r) all.append(row(grid, r));
    return all;
}
} // namespace Grids
