#include "orders/LineGrid.h"

#include "core/EntryBehaviour.h"
#include "core/Texts.h"
#include "data/Values.h"

#include <QTableWidget>

namespace LineGrid {

namespace {
// The columns that a bundle's component paints: all but the serial number.
constexpr int TintedColumns = 8;
constexpr int LineRole = Qt::UserRole + 1;
} // namespace

QStringList texts(const DocumentLine &line)
{
    const QString quantity = Values::numberText(line.quantity);
    const QString ipi = Values::numberText(line.ipi);
    if (line.isComponent())
        return {quantity, line.code, line.description, line.unit, Money().format(), Money().format(),
                Values::numberText(0), ipi, line.serial};
    return {quantity,
            line.code,
            line.description,
            line.unit,
            line.price.format(),
            FormatGridMoney(QVariant::fromValue(line.total)),
            line.commission.format(),
            ipi,
            line.serial};
}

void append(QTableWidget *grid, const QList<DocumentLine> &lines, bool bundle)
{
    for (int i = 0; i < lines.size(); ++i) {
        const int row = grid->rowCount();
        grid->insertRow(row);
        const QStringList cells = texts(lines[i]);
        for (int c = 0; c < grid->columnCount(); ++c) {
            auto *item = new QTableWidgetItem(cells.value(c));
            if (bundle && i > 0 && c < TintedColumns) item->setBackground(Entry::focusColour());
            grid->setItem(row, c, item);
        }
        grid->item(row, 0)->setData(LineRole, QVariant::fromValue(lines[i]));
    }
}

DocumentLine line(const QTableWidget *grid, int row)
{
    const QTableWidgetItem *item = grid->item(row, 0);
    return item ? item->data(LineRole).value<DocumentLine>() : DocumentLine();
}

QList<DocumentLine> lines(const QTableWidget *grid)
{
    QList<DocumentLine> all;
    for (int r = 0; r < grid->rowCount(); ++r) all.append(line(grid, r));
    return all;
}

} // namespace LineGrid
