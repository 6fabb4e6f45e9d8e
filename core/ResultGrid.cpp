/*
 * Joins a table view to its own QueryModel, which is a child of the view and goes with it. The
 * constructor sets the look and turns the view's index signals into row and column signals.
 * Filling is left to the caller, through rows().
 */
#include "core/ResultGrid.h"

#include "core/EntryBehaviour.h"
#include "core/Grids.h"

#include <QHeaderView>

ResultGrid::ResultGrid(QWidget *parent, const QString &name, const QStringList &headers)
    : QTableView(parent), m_rows(new QueryModel(headers, this))
{
    setObjectName(name);
    setModel(m_rows);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The stripes of the result grids: the second, fourth, ... rows in the stripe colour.
    QPalette stripes = palette();
    // The view draws alternate rows with the AlternateBase colour, so the stripe is set there on a
    // copy of the palette.
    stripes.setColor(QPalette::AlternateBase, Entry::stripeColour());
    setPalette(stripes);
    setAlternatingRowColors(true);
    Grids::fitColumns(this);

    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { Q_EMIT cellClicked(index.row(), index.column()); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { Q_EMIT cellDoubleClicked(index.row(), index.column()); });
}

// A row not read yet has no index, so asking for it leaves no current cell.
void ResultGrid::setCurrentCell(int row, int column) { setCurrentIndex(m_rows->index(row, column)); }
