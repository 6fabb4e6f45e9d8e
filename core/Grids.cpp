#include "core/Grids.h"

#include "core/ResultGrid.h"

#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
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
// changes many cells, and the widths are worked out once for all of them. Only
// the rows the grid shows are read and measured (a refill of a long listing costs
// a screenful, not the listing), and a column keeps the widest width it has
// measured while its header and its kind (figures or text) stay the same, so a
// search refilled at every key or a scroll does not make the columns jump.
class ColumnFitter final : public QObject {
public:
    explicit ColumnFitter(QTableView *grid) : QObject(grid), m_grid(grid)
    {
        grid->installEventFilter(this);
        grid->horizontalHeader()->installEventFilter(this);
        grid->viewport()->installEventFilter(this);
        // Rows scrolled into sight are measured as they come.
        connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, &ColumnFitter::later);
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
        if (type == QEvent::FontChange || type == QEvent::StyleChange) {
            m_kept.clear();
            m_headings.clear();
        }
        // Shown, the grid knows its room: it fits at once, so that what it asks of
        // its window is in before the window is first drawn (and centred).
        if (type == QEvent::Show && watched == m_grid && !m_fitting) fit();
        else if (type == QEvent::Show || type == QEvent::FontChange || type == QEvent::StyleChange ||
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

    // What a column was last measured at, kept while its header and kind stay.
    struct Kept {
        QString heading;
        bool figures = false;
        int values = 0;  // the widest value shown so far
    };

    // The rows the grid shows (logical indexes, in the order shown): those in its
    // viewport, or the first screenful while it is not shown yet.
    QList<int> shownRows() const
    {
        QHeaderView *rows = m_grid->verticalHeader();
        const int count = m_grid->model()->rowCount();
        if (count == 0) return {};
        const int height = qMax(m_grid->viewport()->height(), 1);
        const int first = qMax(0, rows->visualIndexAt(0));
        int last = rows->visualIndexAt(height - 1);
        if (last < 0) last = count - 1;  // the rows end above the viewport's bottom
        // A screenful at most, however the rows are sized.
        last = qMin(last, first + qMax(1, height / qMax(rows->minimumSectionSize(), 1)) + 1);
        QList<int> shown;
        for (int visual = first; visual <= last && visual < count; ++visual) {
            const int row = rows->logicalIndex(visual);
            if (!rows->isSectionHidden(row)) shown << row;
        }
        return shown;
    }

    // The shown columns, in the order they are shown, with the widths they want.
    QList<Column> measure()
    {
        QHeaderView *header = m_grid->horizontalHeader();
        QAbstractItemModel *model = m_grid->model();
        const int longest = m_grid->fontMetrics().horizontalAdvance(QString(40, QLatin1Char('N')));
        const QList<int> rows = shownRows();
        // The view measures as many rows as the grid shows, starting with those in sight.
        header->setResizeContentsPrecision(qMax(1, int(rows.size())));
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
            const QString title = model->headerData(index, Qt::Horizontal).toString();
            const int heading = header->isHidden() ? 0 : headingWidth(index, title);
            int values = rows.isEmpty() ? 0 : static_cast<QAbstractItemView *>(m_grid)->sizeHintForColumn(index);
            bool figures = holdsFigures(index, rows);
            const auto kept = m_kept.constFind(index);
            if (kept != m_kept.cend() && kept->heading == title && (kept->figures == figures || rows.isEmpty())) {
                values = qMax(values, kept->values);
                figures = kept->figures;
            }
            if (!rows.isEmpty() || m_kept.contains(index)) m_kept[index] = {title, figures, values};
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

    // The width the column's heading needs, measured once for each heading.
    int headingWidth(int column, const QString &title)
    {
        const auto known = m_headings.constFind(column);
        if (known != m_headings.cend() && known->first == title) return known->second;
        const int width = Grids::headingWidth(m_grid->horizontalHeader(), column);
        m_headings.insert(column, {title, width});
        return width;
    }

    // Whether the column's values in the rows shown are all figures.
    bool holdsFigures(int column, const QList<int> &rows) const
    {
        QAbstractItemModel *model = m_grid->model();
        bool any = false;
        for (int row : rows) {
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
        const QWidget *window = m_grid->window();
        // A window that has not taken in the grid's present width yet (the grid
        // reaches past its edge) tells nothing of the room beside the grid: the
        // grid asks again once the window is laid out, as that resizes it.
        if (m_grid->mapTo(window, QPoint(m_grid->width(), 0)).x() > window->width()) return;
        int least = 0;
        for (const Column &c : columns) least += c.managed ? c.least : c.wanted;
        const int chrome = m_grid->width() - m_grid->viewport()->width();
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
        m_kept.clear();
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
    QHash<int, Kept> m_kept;  // what each column was measured at
    QHash<int, QPair<QString, int>> m_headings;  // each column's heading and the width it needs
    bool m_pending = false;
    bool m_fitting = false;
};
} // namespace

namespace Grids {

int headingWidth(const QHeaderView *header, int section)
{
    const QString heading = header->model() ? header->model()->headerData(section, header->orientation()).toString() : QString();
    qsizetype blanks = 0;
    while (blanks < heading.size() && heading.at(heading.size() - 1 - blanks) == QLatin1Char(' ')) ++blanks;
    const int hint = header->sectionSizeHint(section);
    if (blanks == 0 || blanks == heading.size()) return hint;
    // The header measures its texts in bold, as a sorted column shows them.
    QFont bold = header->font();
    bold.setBold(true);
    return hint - QFontMetrics(bold).horizontalAdvance(heading.right(blanks));
}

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
