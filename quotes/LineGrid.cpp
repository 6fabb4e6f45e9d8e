/*
 * Turns document lines into grid rows and back. For each line, append takes the amounts as they
 * will be shown, writes the cells laid out by texts and keeps the line itself as data of the row's
 * first cell, where line and lines find it again. Changing a cell's text therefore leaves the kept
 * line as it was, and setLine changes the kept line without touching the texts.
 */
#include "quotes/LineGrid.h"

#include "core/EntryBehaviour.h"
#include "core/Grids.h"
#include "data/Values.h"
#include "quotes/DocumentTotals.h"

#include <QTableWidget>

namespace LineGrid {

namespace {
// The columns that a bundle's component paints: all but the serial number.
constexpr int TintedColumns = 8;
// One above Qt::UserRole, so the kept line stays apart from the cell's text and from data stored
// under the plain user role.
constexpr int LineRole = Qt::UserRole + 1;
const QString bundleCode = QStringLiteral("KIT");
} // namespace

QStringList texts(const DocumentLine &line, Amounts amounts, const QString &quantity)
{
    const QString shownQuantity = quantity.isEmpty() ? Values::numberText(line.quantity) : quantity;
    const QString ipi = Values::numberText(line.ipi);
    const auto noLeadingZero = [](Money amount) { return amount.format(MoneyLayout::NoLeadingZero); };
    if (amounts == Amounts::Stored)
        return {shownQuantity, line.code, line.description, line.unit, noLeadingZero(line.price),
                noLeadingZero(line.total), noLeadingZero(line.commission), ipi, line.serial};
    if (amounts == Amounts::WebSale)
        return {shownQuantity, line.code, line.description, line.unit, line.price.format(), line.total.format(),
                Values::numberText(0), ipi, line.serial};
    if (line.isComponent())
        return {shownQuantity, line.code, line.description, line.unit, Money().format(), Money().format(),
                Values::numberText(0), ipi, line.serial};
    // With half a real of commission a bundle shows ",50" where another product shows "0,50".
    const QString commission = line.code == bundleCode ? noLeadingZero(line.commission) : line.commission.format();
    return {shownQuantity, line.code, line.description, line.unit, line.price.format(), noLeadingZero(line.total),
            commission, ipi, line.serial};
}

void append(QTableWidget *grid, const QList<DocumentLine> &lines, Amounts amounts, bool bundle,
            const QString &typedQuantity)
{
    for (int i = 0; i < lines.size(); ++i) {
        const DocumentLine line = DocumentTotals::asShown(lines[i]);
        const int row = grid->rowCount();
        grid->insertRow(row);
        const QStringList cells = texts(line, amounts, i == 0 ? typedQuantity : QString());
        // The grid decides how many of the nine texts are used: one with eight columns leaves out
        // the serial number.
        for (int c = 0; c < grid->columnCount(); ++c) {
            auto *item = new QTableWidgetItem(cells.value(c));
            if (bundle && i > 0 && c < TintedColumns) item->setBackground(Entry::focusColour());
            grid->setItem(row, c, item);
        }
        setLine(grid, row, line);
    }
}

void setLine(QTableWidget *grid, int row, const DocumentLine &line)
{
    // The line lives in the cell of column 0, so append creates the cells before it calls this.
    if (QTableWidgetItem *item = grid->item(row, 0)) item->setData(LineRole, QVariant::fromValue(line));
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

QList<QStringList> shown(const QTableWidget *grid)
{
    QList<QStringList> rows;
    for (int r = 0; r < grid->rowCount(); ++r) rows.append(Grids::row(grid, r));
    return rows;
}

} // namespace LineGrid
