/*
 * Gathers helpers for the sale screens: bounds on amounts, ready-made grids and search boxes, and
 * small decisions about keys, focus and blocked customers. They keep no state of their own between
 * calls. The widgets they create belong to the parent passed in.
 */
#include "counter/CounterParts.h"

#include "core/Controls.h"
#include "core/ResultGrid.h"
#include "counter/CounterSale.h"
#include "customers/CustomerRecord.h"
#include "platform/Dialogs.h"
#include "data/Values.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QHeaderView>
#include <QTableWidget>

namespace CounterParts {

Money bounded(Money amount)
{
    // The amount passes through unchanged when it fits, so callers can wrap an expression in
    // place.
    if (!amount.withinBound()) throw MoneyOverflow();
    return amount;
}

QTableWidget *resultGrid(QWidget *parent, const QString &name, const QStringList &headers)
{
    auto *g = control<QTableWidget>(parent, name, 0, int(headers.size()));
    g->setHorizontalHeaderLabels(headers);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setDefaultSectionSize(33);
    return g;
}

ResultGrid *listGrid(QWidget *parent, const QString &name, const QStringList &headers)
{
    auto *g = new ResultGrid(parent, name, headers);
    g->verticalHeader()->setDefaultSectionSize(33);
    return g;
}

// Cells beyond the last column are dropped, and columns beyond the given cells keep what they had.
// The row must already exist; the grid takes ownership of the items and deletes those they
// replace.
void setRow(QTableWidget *grid, int row, const QStringList &cells)
{
    for (int c = 0; c < cells.size() && c < grid->columnCount(); ++c) grid->setItem(row, c, new QTableWidgetItem(cells[c]));
}

QComboBox *searchBox(QWidget *parent, const QString &name, const QStringList &items)
{
    auto *c = control<QComboBox>(parent, name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    // Adding items to an empty box selects the first one and shows its text, so the text is
    // cleared after the list is filled.
    c->setEditText({});
    return c;
}

bool enterOnGrid(QKeyEvent *event, const QTableView *grid)
{
    // Qt reports the main Enter key and the one on the keypad as different keys.
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && grid->hasFocus() &&
           grid->currentIndex().row() >= 0;
}

bool refuseBlockedCustomer(QComboBox *box, bool blocked)
{
    if (!blocked) return false;
    Dialogs::warn(CounterSales::BlockedMessage);
    box->setEditText(QString());
    box->setFocus();
    return true;
}

TypeAhead::Lookup customerNames()
{
    // The inner lookup is made once and kept in the closure. For the default customer it is called
    // with an empty text instead of the name.
    return [names = CustomerRecord::names()](Db &db, const QString &typed) {
        return names(db, typed == CounterSales::DefaultCustomer ? QString() : typed);
    };
}

bool leftByTheUser(QEvent *focusOut)
{
    // The cast is unchecked, so callers must pass a focus event and nothing else.
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(focusOut)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace CounterParts
