#pragma once
// The lines grid of the order and consignment forms: one row per item line, the
// columns quantity, code, description, unit, unit price, line total, commission,
// IPI percentage (and the serial number on the order form). Each row keeps the
// line it shows, so the forms read the lines as values, never from the texts.

#include "data/OrderDocuments.h"

#include <QList>
#include <QStringList>

class QTableWidget;

namespace LineGrid {

// What a line shows: the quantity and the IPI with a decimal comma ("2", "1,5"),
// the unit price and the commission "#,##0.00", the line total "###,###.00" (no
// digit before the comma below one). A bundle's component shows its prices as
// "0,00" and its commission as "0".
QStringList texts(const DocumentLine &line);

// Appends the lines at the end; with `bundle`, the lines after the first are the
// bundle's components and are painted light yellow.
void append(QTableWidget *grid, const QList<DocumentLine> &lines, bool bundle = false);
// The line of a row (an empty line outside the grid).
DocumentLine line(const QTableWidget *grid, int row);
QList<DocumentLine> lines(const QTableWidget *grid);

} // namespace LineGrid
