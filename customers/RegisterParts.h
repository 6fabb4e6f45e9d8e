#pragma once
// Pieces the customer-side registry forms share: the picture buttons of the
// button row, the drop-down boxes that take typing, the result grids, and the
// test for a box the user really left.

#include "core/ThemePictures.h"

#include <QStringList>

class QComboBox;
class QEvent;
class QPushButton;
class QTableView;
class QTableWidget;
class QWidget;

namespace RegisterParts {
// A picture button with its documented name and tool tip; Enter in the form does not press it.
QPushButton *pictureButton(const QString &name, ThemePictures::Button picture, QWidget *parent, const QString &toolTip,
                           int size = 44);
// An editable drop-down list with its documented name; typing adds no entry.
QComboBox *comboBox(const QString &name, QWidget *parent);
// Keeps a drop-down from completing what is typed: the typed letters go into its
// text as they are (Enter still moves on). Call after EntryBehaviour::apply.
void withoutCompletion(QComboBox *box);
// True for a focus-out that leaves the box: not a drop-down opening its list nor
// another window taking the focus.
bool leftBox(const QEvent *event);
// A read-only result grid of whole lines with these column headers and widths in
// twips (the header row only; no widths: the grid's own).
void setUpGrid(QTableWidget *grid, const QStringList &headers, const QList<int> &widthsInTwips = {});
// Gives the first columns of a grid these widths in twips.
void setWidthsInTwips(QTableView *grid, const QList<int> &widthsInTwips);
// Appends a grid line with these texts.
void appendLine(QTableWidget *grid, const QStringList &texts);
} // namespace RegisterParts
