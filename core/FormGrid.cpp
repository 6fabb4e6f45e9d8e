#include "core/FormGrid.h"

#include "core/EntryBehaviour.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {
// The height of one ordinary row: a one-line entry box.
int lineHeight()
{
    static const int height = QLineEdit().sizeHint().height();
    return height;
}

// The one-line box that holds the text of a row: the field, or the first box of a
// group of controls. (A text area wraps its lines: nothing of it is cut.)
QWidget *textField(QWidget *widget, QLayout *layout)
{
    const auto isBox = [](QWidget *w) { return qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w); };
    if (widget && isBox(widget)) return widget;
    if (widget) layout = widget->layout();  // a box in a row of its own with its buttons
    for (int i = 0; layout && i < layout->count(); ++i)
        if (QWidget *w = layout->itemAt(i)->widget(); w && isBox(w)) return w;
    return nullptr;
}

int hintHeight(const QWidget *caption, const QWidget *widget, const QLayout *layout)
{
    int height = caption ? caption->sizeHint().height() : 0;
    if (widget) height = qMax(height, widget->sizeHint().height());
    if (layout) height = qMax(height, layout->sizeHint().height());
    return qMax(height, lineHeight());
}
} // namespace

FormGrid::FormGrid(QWidget *parent, int columns) : QVBoxLayout(parent), m_columns(columns) {}

void FormGrid::setColumns(int columns)
{
    m_columns = qBound(0, columns, 3);
    arrange();
}

void FormGrid::addRow(const QString &caption, QWidget *field)
{
    QLabel *label = nullptr;
    if (!caption.isEmpty()) {
        label = new QLabel(caption);
        label->setBuddy(field);
    }
    append({Kind::Flow, label, field, nullptr, false, label != nullptr});
}

void FormGrid::addRow(const QString &caption, QLayout *fields)
{
    QLabel *label = nullptr;
    if (!caption.isEmpty()) {
        label = new QLabel(caption);
        // The caption leads to the first control of the group.
        for (int i = 0; i < fields->count() && !label->buddy(); ++i)
            if (QWidget *w = fields->itemAt(i)->widget()) label->setBuddy(w);
    }
    append({Kind::Flow, label, nullptr, fields, false, label != nullptr});
}

void FormGrid::addRow(QWidget *caption, QWidget *field) { append({Kind::Flow, caption, field, nullptr, false, false}); }

void FormGrid::addRow(QWidget *caption, QLayout *fields) { append({Kind::Flow, caption, nullptr, fields, false, false}); }

void FormGrid::addRow(QWidget *field) { append({Kind::Flow, nullptr, field, nullptr, true, false}); }

void FormGrid::addRow(QLayout *fields) { append({Kind::Flow, nullptr, nullptr, fields, true, false}); }

void FormGrid::addWide(QWidget *item) { append({Kind::Wide, nullptr, item, nullptr, true, false}); }

void FormGrid::addWide(QLayout *items) { append({Kind::Wide, nullptr, nullptr, items, true, false}); }

QHBoxLayout *FormGrid::beside(const QList<QWidget *> &controls)
{
    auto *row = new QHBoxLayout;
    for (QWidget *w : controls) {
        const bool small = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w);
        if (small) w->setSizePolicy(QSizePolicy::Fixed, w->sizePolicy().verticalPolicy());
        row->addWidget(w, small ? 0 : 1);
    }
    return row;
}

FormGrid *FormGrid::addSection(const QString &title, int columns)
{
    auto *box = new QGroupBox(title);
    auto *inner = new FormGrid(box, columns);
    inner->m_box = box;
    inner->m_outer = this;
    append({Kind::Flow, nullptr, box, nullptr, true, false});
    return inner;
}

void FormGrid::breakColumn() { append({Kind::Break, nullptr, nullptr, nullptr, false, false}); }

void FormGrid::newBand() { append({Kind::Band, nullptr, nullptr, nullptr, false, false}); }

QLabel *FormGrid::captionOf(const QWidget *field) const
{
    for (const Row &row : m_rows)
        if (row.ownCaption && (row.widget == field || (row.layout && row.layout->indexOf(const_cast<QWidget *>(field)) >= 0)))
            return static_cast<QLabel *>(row.caption);
    return nullptr;
}

void FormGrid::append(Row row)
{
    // A name, an address, a description: the field shows one whole, and the other
    // fields of its column take its width.
    if (const auto *label = qobject_cast<const QLabel *>(row.caption); label && HoldsLongText(label->text()))
        if (QWidget *field = textField(row.widget, row.layout)) WideForNames(field);
    m_rows.append(row);
    arrange();
}

// Every row is placed again whenever one is added: how the rows split into columns
// depends on all of them.
void FormGrid::arrange()
{
    takeOutPlaced();
    QList<Row> band;
    bool wide = false;
    for (const Row &row : std::as_const(m_rows)) {
        if (row.kind == Kind::Flow || row.kind == Kind::Break) {
            band.append(row);
            continue;
        }
        placeBand(band);
        band.clear();
        if (row.kind == Kind::Band) continue;
        wide = true;
        if (row.widget) QVBoxLayout::addWidget(row.widget);
        else QVBoxLayout::addLayout(row.layout);
    }
    placeBand(band);
    // Without a grid or a text area to take the spare height, the rows keep together at the top.
    if (!wide) QVBoxLayout::addStretch(1);
    if (m_outer) m_outer->arrange();
}

void FormGrid::takeOutPlaced()
{
    while (QLayoutItem *item = takeAt(0)) {
        QLayout *inner = item->layout();
        if (inner && m_bands.contains(inner)) {
            // A band: its columns hold the rows; the rows outlive it.
            for (QGridLayout *column : inner->findChildren<QGridLayout *>(Qt::FindDirectChildrenOnly)) {
                while (QLayoutItem *cell = column->takeAt(0))
                    if (!cell->layout()) delete cell;
            }
            m_bands.removeOne(inner);
            delete inner;
        } else if (!inner) {
            delete item;  // a widget's place or a stretch; the widget stays
        }
    }
}

int FormGrid::columnsFor(const QList<Row> &band) const
{
    const auto breaks = std::count_if(band.begin(), band.end(), [](const Row &r) { return r.kind == Kind::Break; });
    if (breaks > 0) return int(qMin<qsizetype>(breaks + 1, 3));
    if (m_columns != Automatic) return m_columns;
    int lines = 0;
    for (const Row &row : band)
        lines += qMax(1, (hintHeight(row.caption, row.widget, row.layout) + lineHeight() / 2) / lineHeight());
    return lines <= 8 ? 1 : lines <= 24 ? 2 : 3;
}

void FormGrid::placeBand(const QList<Row> &band)
{
    if (band.isEmpty()) return;
    const int columns = columnsFor(band);
    const bool breaks = std::any_of(band.begin(), band.end(), [](const Row &r) { return r.kind == Kind::Break; });

    // Rows in order down the first column, then the next: a break starts the next
    // column; otherwise each column takes about an equal share of the height.
    QList<QList<Row>> split(columns);
    int total = 0;
    for (const Row &row : band)
        if (row.kind == Kind::Flow) total += hintHeight(row.caption, row.widget, row.layout);
    const int share = total / columns;
    int at = 0;
    int filled = 0;
    for (const Row &row : band) {
        if (row.kind == Kind::Break) {
            at = qMin(at + 1, columns - 1);
            filled = 0;
            continue;
        }
        const int height = hintHeight(row.caption, row.widget, row.layout);
        if (!breaks && filled > 0 && filled + height / 2 > share && at < columns - 1) {
            ++at;
            filled = 0;
        }
        split[at].append(row);
        filled += height;
    }

    // The columns stand apart by three times the usual gap between controls; the
    // rows inside them keep the usual spacing.
    auto *bandLayout = new QHBoxLayout;
    const QStyle *style = parentWidget() ? parentWidget()->style() : nullptr;
    const int gap = 3 * qMax(style ? style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) : 6, 4);
    for (const QList<Row> &rows : std::as_const(split)) {
        if (rows.isEmpty()) continue;
        if (bandLayout->count() > 0) bandLayout->addSpacing(gap);
        auto *column = new QGridLayout;
        for (int r = 0; r < rows.size(); ++r) {
            const Row &row = rows.at(r);
            if (row.ownCaption) {
                auto *label = static_cast<QLabel *>(row.caption);
                const bool tall = hintHeight(nullptr, row.widget, row.layout) > lineHeight() * 3 / 2;
                label->setAlignment(Qt::AlignLeft | (tall ? Qt::AlignTop : Qt::AlignVCenter));
            }
            const int firstCell = row.span ? 0 : 1;
            const int cells = row.span ? 2 : 1;
            if (row.caption) column->addWidget(row.caption, r, 0);
            if (row.widget) column->addWidget(row.widget, r, firstCell, 1, cells);
            if (row.layout) column->addLayout(row.layout, r, firstCell, 1, cells);
        }
        column->setColumnStretch(1, 1);
        column->setRowStretch(int(rows.size()), 1);
        bandLayout->addLayout(column, 1);
    }
    QVBoxLayout::addLayout(bandLayout);
    m_bands.append(bandLayout);
}
