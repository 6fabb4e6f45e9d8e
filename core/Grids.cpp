#include "core/Grids.h"

#include "core/ResultGrid.h"

#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QToolTip>

namespace {
// Whether a cell's text is an amount, a date, a time, a number or a code of
// digits: a value that reads as another one when cut, so its column never gives way.
bool isFigure(const QString &text)
{
    static const QRegularExpression figure(QStringLiteral("^[-+(]?\\s*(R\\$\\s*)?[\\d.,/:%\\s-]*\\d[\\d.,/:%\\s-]*\\)?$"));
    return figure.match(text.trimmed()).hasMatch();
}

// Fits the columns of one grid once the events of a fill have settled: a fill
// changes many cells, and the widths are worked out once for all of them.
class ColumnFitter final : public QObject {
public:
    explicit ColumnFitter(QTableView *grid) : QObject(grid), m_grid(grid)
    {
        grid->installEventFilter(this);
        grid->horizontalHeader()->installEventFilter(this);
        grid->viewport()->installEventFilter(this);
        follow();
        later();
    }

    // Works the widths out now.
    void fit()
    {
        m_pending = false;
        follow();
        QHeaderView *header = m_grid->horizontalHeader();
        if (!m_grid->model()) return;
        const QList<Column> columns = measure();
        if (columns.isEmpty()) return;
        QList<int> widths;
        for (const Column &c : columns) widths << c.wanted;
        // The room a grid has is known once it is shown.
        const bool shown = m_grid->isVisible();
        if (shown) giveWay(columns, widths, m_grid->viewport()->width());
        m_fitting = true;
        for (int i = 0; i < columns.size(); ++i) {
            if (!columns.at(i).managed) continue;
            if (header->sectionSize(columns.at(i).index) != widths.at(i)) header->resizeSection(columns.at(i).index, widths.at(i));
            m_set[columns.at(i).index] = widths.at(i);
        }
        m_fitting = false;
        if (shown) askForRoom(columns);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::FontChange || type == QEvent::StyleChange ||
            (type == QEvent::Resize && watched == m_grid->viewport()))
            later();
        if (type == QEvent::ToolTip && watched == m_grid->viewport() && wholeValueTip(static_cast<QHelpEvent *>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    struct Column {
        int index = 0;
        bool managed = false;  // its width is ours to set
        int wanted = 0;        // the width it takes when there is room
        int whole = 0;         // header and values whole (a long text up to a name's width)
        int least = 0;         // the narrowest it may become: its header, and its figures whole
    };

    // The shown columns, in the order they are shown, with the widths they want.
    QList<Column> measure()
    {
        QHeaderView *header = m_grid->horizontalHeader();
        QAbstractItemModel *model = m_grid->model();
        const int longest = m_grid->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('N')));
        int lastShown = -1;
        for (int visual = header->count() - 1; visual >= 0 && lastShown < 0; --visual)
            if (!header->isSectionHidden(header->logicalIndex(visual))) lastShown = header->logicalIndex(visual);
        QList<Column> columns;
        for (int visual = 0; visual < header->count(); ++visual) {
            const int index = header->logicalIndex(visual);
            if (index >= model->columnCount() || header->isSectionHidden(index) || header->sectionSize(index) == 0)
                continue;
            Column c;
            c.index = index;
            const QHeaderView::ResizeMode mode = header->sectionResizeMode(index);
            const bool stretched = header->stretchLastSection() && index == lastShown;
            c.managed = (mode == QHeaderView::Interactive || mode == QHeaderView::Fixed) && !stretched;
            const int heading = header->isHidden() ? 0 : header->sectionSizeHint(index);
            const int values = static_cast<QAbstractItemView *>(m_grid)->sizeHintForColumn(index);
            const bool figures = holdsFigures(index);
            c.whole = qMax(heading, figures ? values : qMin(values, longest));
            c.least = qMax(heading, figures ? values : 0);
            // A width given by the form or the user is kept where there is room for it.
            const int current = header->sectionSize(index);
            if (!m_set.contains(index) || m_set.value(index) != current) m_given[index] = current;
            c.wanted = c.managed ? qMax(m_given.value(index), c.whole) : (stretched ? c.whole : current);
            columns << c;
        }
        return columns;
    }

    // Whether the column's values (those listed so far, up to a few hundred) are all figures.
    bool holdsFigures(int column) const
    {
        QAbstractItemModel *model = m_grid->model();
        const int rows = qMin(model->rowCount(), 300);
        bool any = false;
        for (int row = 0; row < rows; ++row) {
            const QString text = model->index(row, column).data(Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty()) continue;
            if (!isFigure(text)) return false;
            any = true;
        }
        return any;
    }

    // Narrows the columns to `room` when they want more: first each gives up what
    // it has beyond its whole header and values, then the widest text column gives
    // way (its values cut with "…"), then the next widest with it, never below its
    // header. Figures and headers are never cut: what does not fit then scrolls.
    static void giveWay(const QList<Column> &columns, QList<int> &widths, int room)
    {
        if (room <= 0) return;
        int total = 0;
        for (int w : std::as_const(widths)) total += w;
        int excess = total - room;
        if (excess <= 0) return;
        int spare = 0;
        for (int i = 0; i < columns.size(); ++i)
            if (columns.at(i).managed) spare += widths.at(i) - columns.at(i).whole;
        if (spare > 0) {
            // Each gives up its share of what is to go.
            const int given = qMin(spare, excess);
            int taken = 0;
            for (int i = 0; i < columns.size(); ++i) {
                if (!columns.at(i).managed) continue;
                const int own = widths.at(i) - columns.at(i).whole;
                const int share = int(qint64(own) * given / spare);
                widths[i] -= share;
                taken += share;
            }
            for (int i = 0; i < columns.size() && taken < given; ++i)
                if (columns.at(i).managed && widths.at(i) > columns.at(i).whole) --widths[i], ++taken;
            excess -= taken;
        }
        while (excess > 0) {
            int widest = -1;
            for (int i = 0; i < columns.size(); ++i)
                if (columns.at(i).managed && widths.at(i) > columns.at(i).least &&
                    (widest < 0 || widths.at(i) > widths.at(widest)))
                    widest = i;
            if (widest < 0) return;
            // Down to the next widest at once, or by what is left to go.
            int next = columns.at(widest).least;
            for (int i = 0; i < columns.size(); ++i)
                if (i != widest && columns.at(i).managed && widths.at(i) < widths.at(widest)) next = qMax(next, widths.at(i));
            const int step = qMax(1, qMin(excess, widths.at(widest) - next));
            widths[widest] -= step;
            excess -= step;
        }
    }

    // A grid whose columns cannot narrow to its width asks its window for the width
    // they need (a scroll bar where the window has room is no help to anyone), up
    // to what the screen holds.
    void askForRoom(const QList<Column> &columns)
    {
        int least = 0;
        for (const Column &c : columns) least += c.managed ? c.least : c.wanted;
        const int chrome = m_grid->width() - m_grid->viewport()->width();
        const QWidget *window = m_grid->window();
        const QScreen *screen = m_grid->screen();
        int most = least + chrome;
        if (screen) most = screen->availableGeometry().width() - (window->frameGeometry().width() - m_grid->width());
        const int needed = qMin(least + chrome, most);
        if (needed > m_grid->minimumWidth()) m_grid->setMinimumWidth(needed);
    }

    // A cut value shows whole as the tool tip of its cell.
    bool wholeValueTip(QHelpEvent *event)
    {
        const QModelIndex index = m_grid->indexAt(event->pos());
        if (!index.isValid() || index.data(Qt::ToolTipRole).isValid()) return false;
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect cell = m_grid->visualRect(index);
        const int margin = 2 * (m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 1);
        if (text.isEmpty() || m_grid->fontMetrics().horizontalAdvance(text) + margin <= cell.width()) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        QToolTip::showText(event->globalPos(), text, m_grid->viewport(), cell);
        return true;
    }

    void later()
    {
        if (m_pending || m_fitting) return;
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
        connect(model, &QAbstractItemModel::rowsRemoved, this, &ColumnFitter::later);
        connect(model, &QAbstractItemModel::columnsInserted, this, &ColumnFitter::later);
        connect(model, &QAbstractItemModel::dataChanged, this, &ColumnFitter::later);
        connect(model, &QAbstractItemModel::headerDataChanged, this, &ColumnFitter::later);
    }

    QTableView *m_grid;
    QPointer<QAbstractItemModel> m_model;
    QHash<int, int> m_given;  // the width each column was given by the form or the user
    QHash<int, int> m_set;    // the width this fitter last gave each column
    bool m_pending = false;
    bool m_fitting = false;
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
