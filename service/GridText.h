#pragma once
// The read-only result grids of the service screens: a heading row of texts and
// widths given in twips, and rows appended as texts.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QTableWidget;

namespace GridText {
// Sets the columns (heading, width in twips) and leaves the grid without data rows.
void setHeader(QTableWidget *grid, const QList<QPair<QString, int>> &columns);
void appendRow(QTableWidget *grid, const QStringList &texts);
// The text of a cell ("" when empty).
QString cell(const QTableWidget *grid, int row, int column);
} // namespace GridText
