#pragma once

#include "core/Grids.h"
// The list grids of the web-shop windows: a QTableWidget whose heading row is
// its header; rows are lists of texts, read-only.

#include <QList>
#include <QStringList>

class QTableWidget;
class QWidget;

namespace Grids {
QTableWidget *make(QWidget *parent, const QString &name, const QStringList &headers);
using Grids::appendRow;
// Replaces the rows (the heading stays) and stripes them.
void fill(QTableWidget *grid, const QList<QStringList> &rows);
QStringList row(const QTableWidget *grid, int row);
QList<QStringList> rows(const QTableWidget *grid);
} // namespace Grids
