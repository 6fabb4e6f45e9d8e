/*
 * Gives picker dialogs their grid, its filling and the hand-over of a chosen row. A row travels
 * from the grid as texts, is made into a LineEntry by the caller's function and reaches the form
 * selected by the TP text after the dialog has closed.
 */
#include "products/PickerWindow.h"

#include "core/Controls.h"
#include "core/EntryBehaviour.h"
#include "customers/RegisterParts.h"
#include "products/GridRows.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>

namespace {
// 500 twips at 96 dots per inch.
constexpr int minimumRowHeight = 33;
} // namespace

PickerWindow::PickerWindow(const QString &formName, const QString &caption, QWidget *parent) : QDialog(parent)
{
    setObjectName(formName);
    setWindowTitle(caption);
    CenterForm(this);
}

QTableWidget *PickerWindow::resultGrid(const QString &name, const QStringList &headers)
{
    auto *grid = control<QTableWidget>(this, name);
    GridRows::setup(grid, headers);
    // A twip is 1/1440 inch, so 500 / 1440 × 96 gives 33.3, kept as 33 pixels. The default size
    // applies to rows added later, and the minimum stops them from being dragged lower.
    grid->verticalHeader()->setMinimumSectionSize(minimumRowHeight);
    grid->verticalHeader()->setDefaultSectionSize(minimumRowHeight);
    return grid;
}

void PickerWindow::fill(QTableWidget *grid, const QList<QStringList> &rows)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Repainting is held back while rows are appended one by one. Striping comes last because it
    // needs the finished set of rows.
    grid->setUpdatesEnabled(false);
    grid->setRowCount(0);
    for (const QStringList &row : rows) GridRows::append(grid, row);
    grid->setUpdatesEnabled(true);
    StripeGrid(grid);
    QApplication::restoreOverrideCursor();
}

std::optional<QStringList> PickerWindow::currentRow(const QTableWidget *grid)
{
    const int row = grid->currentRow();
    // Qt reports -1 when no cell is current, for instance in an empty grid.
    if (row < 0 || row >= grid->rowCount()) return std::nullopt;
    return RegisterParts::lineTexts(grid, row);
}

void PickerWindow::closeAndDeliver(const QString &formName, const LineEntry &entry)
{
    close();
    LineEntryTargets::deliver(formName, entry);
}

void PickerWindow::sendChosenRow(const QString &tp, const QTableWidget *grid,
                                 const std::function<LineEntry(const QStringList &)> &entryOf)
{
    const QString form = lineEntryFormFor(tp);
    const std::optional<QStringList> row = currentRow(grid);
    // Both checks come before closing, so `entryOf` is called with an existing row and a failed
    // choice leaves the window open.
    if (form.isEmpty() || !row) return;
    closeAndDeliver(form, entryOf(*row));
}

QString lineEntryFormFor(const QString &tp)
{
    // The match is exact: "01" or "1 " selects no form.
    if (tp == QLatin1String("1")) return QStringLiteral("Pedido");
    if (tp == QLatin1String("2")) return QStringLiteral("ORCA");
    return {};
}
