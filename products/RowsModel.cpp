/*
 * Holds a grid's texts and serves them to a view as a read-only table. The owner fills it with
 * setRows and connects it with attach, in either order, and data reads each shown text through
 * cell.
 */
#include "products/RowsModel.h"

#include "core/EntryBehaviour.h"

#include <QHeaderView>
#include <QTableView>

RowsModel::RowsModel(const QStringList &headers, QObject *parent) : QAbstractTableModel(parent), m_headers(headers) {}

// The swap sits between the two reset calls so that attached views drop their old indexes,
// selection included, and read the new row count.
void RowsModel::setRows(QList<QStringList> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QVariant RowsModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    // cell uses value() at both levels, so a row shorter than the headers shows blanks instead of
    // failing.
    return cell(index.row(), index.column());
}

QVariant RowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return m_headers.value(section);
}

void RowsModel::attach(QTableView *view)
{
    view->setModel(this);
    view->verticalHeader()->hide();
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // The stripes of the result grids: every second row in the stripe colour.
    QPalette palette = view->palette();
    // AlternateBase has an effect only with setAlternatingRowColors, switched on below.
    palette.setColor(QPalette::AlternateBase, Entry::stripeColour());
    view->setPalette(palette);
    view->setAlternatingRowColors(true);
}
