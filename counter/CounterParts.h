#pragma once

#include "core/Grids.h"
#include "core/TypeAhead.h"
// Small pieces the counter-sale screens share: the bound of their amounts and
// their result grids.

#include "data/Money.h"

#include <QString>
#include <QStringList>
#include <optional>

class QComboBox;
class QEvent;
class QKeyEvent;
class QTableView;
class QTableWidget;
class QWidget;
class ResultGrid;

namespace CounterParts {
// The amount, or MoneyOverflow when it lies beyond Money::max(): a line or a total
// the program cannot show or store is refused, never carried on.
Money bounded(Money amount);
// A read-only grid of whole rows with these column titles, rows 500 twips high.
QTableWidget *resultGrid(QWidget *parent, const QString &name, const QStringList &headers);
// The same grid over a model, for lists that grow with the data.
ResultGrid *listGrid(QWidget *parent, const QString &name, const QStringList &headers);
using Grids::cell;
void setRow(QTableWidget *grid, int row, const QStringList &cells);
// An editable search box with this list and no text.
QComboBox *searchBox(QWidget *parent, const QString &name, const QStringList &items);
// True for Enter on a row of the grid while the grid has the focus.
bool enterOnGrid(QKeyEvent *event, const QTableView *grid);
// A customer blocked for new purchases chosen in `box`: the blocked message, the box
// emptied and given back the focus. True when it was refused.
bool refuseBlockedCustomer(QComboBox *box, bool blocked);
// The customers a sale's customer box offers: those whose name begins with the
// typed text. The default customer the screen puts in is no beginning the seller
// typed, so opening the list then shows the first customers.
TypeAhead::Lookup customerNames();
// True for a focus-out to another field; false when a message box or a list
// popped up or the user switched windows, so a field's leaving step runs once.
bool leftByTheUser(QEvent *focusOut);
} // namespace CounterParts
