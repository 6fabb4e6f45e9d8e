/*
 * Builds read-only tables and refills them from rows of ready-made text, with small helpers for
 * the total and the date cells around them. make() fixes the column count from its headers, and
 * show() relies on that count when it places cells.
 */
#include "orders/ResultGrids.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "data/Db.h"
#include "data/Values.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace ResultGrids {

QTableWidget *make(QWidget *parent, const QString &name, const QStringList &headers)
{
    auto *grid = control<QTableWidget>(parent, name, 0, int(headers.size()));
    grid->setHorizontalHeaderLabels(headers);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
    return grid;
}

void show(QTableWidget *grid, const QList<QStringList> &rows)
{
    // Going down to zero rows deletes the old items, so a short new row cannot show cells of the
    // previous search.
    grid->setRowCount(0);
    grid->setRowCount(int(rows.size()));
    // With 3 columns, a row of 5 texts loses its last two, and a row of 2 leaves the third cell
    // without an item.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size() && c < grid->columnCount(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    StripeGrid(grid);
}

QString badPeriodMessage()
{
    return QStringLiteral("Data inválida.");
}

QLabel *totalBox(QWidget *parent, const QString &name, const QString &text)
{
    auto *box = control<QLabel>(parent, name, text);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setFrameShape(QFrame::Panel);
    box->setMinimumWidth(110);
    return box;
}

QString dateCell(const RecordSet &rs, const QString &column)
{
    const QDate date = rs.date(column);
    return date.isValid() ? Values::dateText(date) : rs.text(column);
}

} // namespace ResultGrids
