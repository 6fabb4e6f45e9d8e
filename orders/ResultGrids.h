#pragma once

#include "core/Grids.h"
// The result grids of the search screens: read-only, one header, rows appended by
// each search and striped after it.

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QTableWidget;
class QWidget;
class RecordSet;

namespace ResultGrids {
QTableWidget *make(QWidget *parent, const QString &name, const QStringList &headers);
// Replaces the rows of the grid and stripes them.
void show(QTableWidget *grid, const QList<QStringList> &rows);
using Grids::cell;
// The message of a search run with a period box that does not hold a date.
QString badPeriodMessage();
// A framed, right-aligned total under a list, showing `text` until a search fills it.
QLabel *totalBox(QWidget *parent, const QString &name, const QString &text = {});
// A stored date as the lists show it (dd/MM/yyyy); a value that is no date, as stored.
QString dateCell(const RecordSet &rs, const QString &column);
} // namespace ResultGrids
