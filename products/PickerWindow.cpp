#include "products/PickerWindow.h"

#include "core/Controls.h"
#include "core/Attempt.h"
#include "core/EntryBehaviour.h"
#include "core/Grids.h"
#include "core/ResultGrid.h"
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
    grid->verticalHeader()->setMinimumSectionSize(minimumRowHeight);
    grid->verticalHeader()->setDefaultSectionSize(minimumRowHeight);
    return grid;
}

ResultGrid *PickerWindow::listGrid(const QString &name, const QStringList &headers)
{
    auto *grid = new ResultGrid(this, name, headers);
    grid->verticalHeader()->setMinimumSectionSize(minimumRowHeight);
    grid->verticalHeader()->setDefaultSectionSize(minimumRowHeight);
    return grid;
}

void PickerWindow::fill(ResultGrid *grid, const Listing &rows)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    grid->rows()->clear();
    attempt([&] { grid->rows()->setQuery(Db::main(), rows); });
    QApplication::restoreOverrideCursor();
}

void PickerWindow::fill(QTableWidget *grid, const QList<QStringList> &rows)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    grid->setUpdatesEnabled(false);
    grid->setRowCount(0);
    for (const QStringList &row : rows) GridRows::append(grid, row);
    grid->setUpdatesEnabled(true);
    StripeGrid(grid);
    QApplication::restoreOverrideCursor();
}

std::optional<QStringList> PickerWindow::currentRow(const QTableView *grid)
{
    const int row = grid->currentIndex().row();
    if (row < 0 || row >= Grids::rowCount(grid)) return std::nullopt;
    return Grids::row(grid, row);
}

void PickerWindow::closeAndDeliver(const QString &formName, const LineEntry &entry)
{
    close();
    LineEntryTargets::deliver(formName, entry);
}

void PickerWindow::sendChosenRow(const QString &tp, const QTableView *grid,
                                 const std::function<LineEntry(const QStringList &)> &entryOf)
{
    const QString form = lineEntryFormFor(tp);
    const std::optional<QStringList> row = currentRow(grid);
    if (form.isEmpty() || !row) return;
    closeAndDeliver(form, entryOf(*row));
}

QString lineEntryFormFor(const QString &tp)
{
    if (tp == QLatin1String("1")) return QStringLiteral("Pedido");
    if (tp == QLatin1String("2")) return QStringLiteral("ORCA");
    return {};
}
