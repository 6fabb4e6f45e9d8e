#include "core/Grids.h"

#include "core/ResultGrid.h"

#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QTableWidget>

namespace {
// Widens the columns of one grid once the events of a fill have settled: a fill
// changes many cells, and the widths are worked out once for all of them.
class ColumnFitter final : public QObject {
public:
    explicit ColumnFitter(QTableView *grid) : QObject(grid), m_grid(grid)
    {
        grid->installEventFilter(this);
        grid->horizontalHeader()->installEventFilter(this);
        follow();
        later();
    }

    // Works the widths out now.
    void fit()
    {
        m_pending = false;
        follow();
        QHeaderView *header = m_grid->horizontalHeader();
        QAbstractItemModel *model = m_grid->model();
        if (!model) return;
        const int longest = m_grid->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('N')));
        const int columns = model->columnCount();
        int lastShown = -1;
        for (int visual = header->count() - 1; visual >= 0 && lastShown < 0; --visual)
            if (!header->isSectionHidden(header->logicalIndex(visual))) lastShown = header->logicalIndex(visual);
        for (int column = 0; column < columns; ++column) {
            if (header->isSectionHidden(column) || header->sectionSize(column) == 0) continue;
            const QHeaderView::ResizeMode mode = header->sectionResizeMode(column);
            if (mode != QHeaderView::Interactive && mode != QHeaderView::Fixed) continue;
            if (header->stretchLastSection() && column == lastShown) continue;
            const int values = qMin(static_cast<QAbstractItemView *>(m_grid)->sizeHintForColumn(column), longest);
            const int heading = header->isHidden() ? 0 : header->sectionSizeHint(column);
            const int needed = qMax(values, heading);
            if (header->sectionSize(column) < needed) header->resizeSection(column, needed);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::FontChange || type == QEvent::StyleChange) later();
        return QObject::eventFilter(watched, event);
    }

private:
    void later()
    {
        if (m_pending) return;
        m_pending = true;
        QMetaObject::invokeMethod(this, &ColumnFitter::fit, Qt::QueuedConnection);
    }

    // Listens to the grid's present model (a grid may be given its model late).
    void follow()
    {
        QAbstractItemModel *model = m_grid->model();
        if (model == m_model) return;
        if (m_model) disconnect(m_model, nullptr, this, nullptr);
        m_model = model;
        if (!model) return;
        connect(model, &QAbstractItemModel::modelReset, this, &ColumnFitter::later);
        connect(model, &QAbstractItemModel::layoutChanged, this, &ColumnFitter::later);
        connect(model, &QAbstractItemModel::rowsInserted, this, &ColumnFitter::later);
        connect(model, &QAbstractItemModel::columnsInserted, this, &ColumnFitter::later);
        connect(model, &QAbstractItemModel::dataChanged, this, &ColumnFitter::later);
        connect(model, &QAbstractItemModel::headerDataChanged, this, &ColumnFitter::later);
    }

    QTableView *m_grid;
    QPointer<QAbstractItemModel> m_model;
    bool m_pending = false;
};
} // namespace

namespace Grids {

void fitColumns(QTableView *grid)
{
    static const char *const fitted = "columnsFitted";
    if (grid->property(fitted).toBool()) return;
    grid->setProperty(fitted, true);
    new ColumnFitter(grid);
}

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
