#pragma once

#include "core/Grids.h"
// The read-only result grids of the service screens: a heading row of texts and
// widths given in twips, and rows appended as texts.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QTableWidget;
class QWidget;
class ResultGrid;

namespace GridText {
// Sets the columns (heading, width in twips) and leaves the grid without data rows.
void setHeader(QTableWidget *grid, const QList<QPair<QString, int>> &columns);
// A grid over the rows of a query with these columns (heading, width in twips).
ResultGrid *resultGrid(QWidget *parent, const QString &name, const QList<QPair<QString, int>> &columns);
using Grids::appendRow;
// The text of a cell ("" when empty).
using Grids::cell;
} // namespace GridText
