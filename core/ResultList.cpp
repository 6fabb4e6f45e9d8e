/*
 * Shows a one-column QueryModel as a list and reports double clicks by row. Callers fill it
 * through rows() and read the choice back with selectedText().
 */
#include "core/ResultList.h"

#include <QItemSelectionModel>

ResultList::ResultList(QWidget *parent, const QString &name)
    : QListView(parent), m_rows(new QueryModel({QString()}, this))
{
    setObjectName(name);
    setModel(m_rows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // With one size for all rows the view need not measure each name.
    setUniformItemSizes(true);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) { Q_EMIT rowDoubleClicked(index.row()); });
}

std::optional<QString> ResultList::selectedText() const
{
    const QModelIndex current = currentIndex();
    // The current row can be unselected, so both are checked; nullopt then differs from a selected
    // empty name.
    if (!current.isValid() || !selectionModel()->isSelected(current)) return std::nullopt;
    return text(current.row());
}

void ResultList::setCurrentRow(int row) { setCurrentIndex(m_rows->index(row, 0)); }
