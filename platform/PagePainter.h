#pragma once
// Paints a page model: on the preview, the printer or a PDF file.

#include "platform/PageModel.h"

#include <QFont>
#include <QString>

class QPainter;
class QPrinter;

namespace PagePainter {
// Painting units: 1/720 inch, so font sizes keep a tenth of a point.
constexpr double kUnitsPerInch = 720.0;
constexpr double kUnitsPerMm = kUnitsPerInch / 25.4;
// The font of a style, sized in painting units (pixel size = tenths of a point).
QFont font(const TextStyle &style);
// Draws one page; the painter's transform must map painting units to the device
// (see scaleFor).
void paint(QPainter &painter, const Page &page);
// Scales the painter so that painting units map onto a device of `dpi` dots per inch.
void scaleFor(QPainter &painter, double dpi);
// Prints every page on `printer` (paper set from the model). False when the printer cannot start.
bool print(const PageModel &model, QPrinter &printer, const QString &title = {});
// Writes the pages to a PDF file. False when the file cannot be written.
bool writePdf(const PageModel &model, const QString &path, const QString &title = {});
} // namespace PagePainter
