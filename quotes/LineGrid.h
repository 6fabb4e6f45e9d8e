#pragma once
// The lines grid of the quote, order and consignment forms: one row per item
// line, the columns quantity, code, description, unit, unit price, line total,
// commission, IPI percentage (and the serial number on the order form). Each row
// keeps the line it shows, its amounts to the cent as they are shown, so the forms
// read the lines as values, never from the texts, and store what they show.

#include "data/OrderDocuments.h"

#include <QList>
#include <QStringList>

class QTableWidget;

namespace LineGrid {

// How the amounts of a line are laid out.
enum class Amounts {
    // A line just entered: the unit price and the commission "###,##0.00", the line
    // total "###,###.00" (no digit before the comma below one), a bundle's
    // commission "###,###.00"; a bundle's component shows "0,00" and commission "0".
    Entered,
    // A stored document shown again: unit price, total and commission "###,###.00".
    Stored,
    // A line brought in from a sale of the web shop: unit price and total
    // "###,##0.00", commission "0" (the site's lines carry none).
    WebSale,
};

// What a line shows: the quantity as typed (`quantity`, else with a decimal comma:
// "2", "1,5"), the IPI with a decimal comma, the amounts as `amounts` lays them out.
QStringList texts(const DocumentLine &line, Amounts amounts = Amounts::Entered, const QString &quantity = {});

// Appends the lines at the end, their amounts to the cent. With `bundle`, the
// lines after the first are the bundle's components and are painted light yellow.
// `typedQuantity` is the first line's quantity as the user typed it.
void append(QTableWidget *grid, const QList<DocumentLine> &lines, Amounts amounts, bool bundle = false,
            const QString &typedQuantity = {});
// Gives a row `line` to keep; its cells stay as the caller writes them.
void setLine(QTableWidget *grid, int row, const DocumentLine &line);
// The line of a row (an empty line outside the grid).
DocumentLine line(const QTableWidget *grid, int row);
QList<DocumentLine> lines(const QTableWidget *grid);
// The cells of every row as the grid shows them.
QList<QStringList> shown(const QTableWidget *grid);

} // namespace LineGrid
