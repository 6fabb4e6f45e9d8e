/*
 * Draws a page model through QPainter. print() and writePdf() set up a paged device and pass it to
 * paintAll(), which scales the painter once and calls paint() page by page; paint() and scaleFor()
 * also serve a painter the caller brings. Item rectangles arrive in millimetres and units() turns
 * them into painting units, the same units font() sizes its fonts in, so the painter's scale alone
 * ties the drawing to the device.
 */
#include "platform/PagePainter.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRectF>
#include <QHash>

namespace PagePainter {
namespace {
QRectF units(const QRectF &mm)
{
    return QRectF(mm.x() * kUnitsPerMm, mm.y() * kUnitsPerMm, mm.width() * kUnitsPerMm, mm.height() * kUnitsPerMm);
}

int flags(const TextStyle &style)
{
    int f = Qt::AlignTop;
    switch (style.align) {
    case TextStyle::Align::Left: f |= Qt::AlignLeft; break;
    case TextStyle::Align::Center: f |= Qt::AlignHCenter; break;
    case TextStyle::Align::Right: f |= Qt::AlignRight; break;
    }
    f |= style.wrap ? Qt::TextWordWrap : Qt::TextSingleLine;
    return f;
}

QPageLayout layoutFor(const PageModel &model)
{
    // The size is given upright, short side first, because the orientation passed beside it does
    // the turning: 297 x 210 becomes 210 x 297 plus a landscape flag. Margins are zero since item
    // positions count from the paper's edge.
    const QSizeF portrait(qMin(model.paper.width(), model.paper.height()), qMax(model.paper.width(), model.paper.height()));
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       model.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

// Paints every page on a paged device that is already set up.
bool paintAll(const PageModel &model, QPagedPaintDevice &device, double dpi)
{
    QPainter painter;
    if (!painter.begin(&device)) return false;
    scaleFor(painter, dpi);
    for (int i = 0; i < model.pages.size(); ++i) {
        // begin() has already opened the first page, so a new one is asked for only between pages.
        if (i > 0 && !device.newPage()) return false;
        paint(painter, model.pages[i]);
    }
    return painter.end();
}
} // namespace

QFont font(const TextStyle &style)
{
    QFont f(style.family);
    // 9 points give 90 pixels. Qt refuses a pixel size of zero, hence the lower bound.
    f.setPixelSize(qMax(1, qRound(style.size * 10)));
    f.setBold(style.bold);
    f.setItalic(style.italic);
    return f;
}

void scaleFor(QPainter &painter, double dpi)
{
    painter.scale(dpi / kUnitsPerInch, dpi / kUnitsPerInch);
}

void paint(QPainter &painter, const Page &page)
{
    painter.save();
    QHash<QString, QFont> fonts;
    // Dereferenced only right after it is set: a later insert into `fonts` may move the stored
    // fonts, and from then on the pointer serves just as a "font chosen" flag.
    const QFont *current = nullptr;
    TextStyle currentStyle;
    for (const PageItem &item : page.items) {
        switch (item.kind) {
        case PageItem::Kind::Text: {
            if (item.text.isEmpty()) break;
            if (!current || !(currentStyle == item.style)) {
                // The key holds just what font() reads; alignment and wrapping do not change the
                // font.
                const QString key = item.style.family + QString::number(item.style.size)
                                    + QLatin1Char(item.style.bold ? 'b' : '-') + QLatin1Char(item.style.italic ? 'i' : '-');
                auto it = fonts.find(key);
                if (it == fonts.end()) it = fonts.insert(key, font(item.style));
                current = &it.value();
                currentStyle = item.style;
                painter.setFont(*current);
            }
            painter.setPen(Qt::black);
            QRectF r = units(item.rect);
            // A rectangle without width or height sets no limit of its own: the text gets a very
            // wide line and one and a half times the font size in height, 135 units for 9 points.
            if (r.width() <= 0) r.setWidth(1e6);
            if (r.height() <= 0) r.setHeight(item.style.size * 10 * 1.5);
            painter.drawText(r, flags(item.style), item.text);
            break;
        }
        case PageItem::Kind::Line:
            painter.setPen(QPen(Qt::black, item.pen * kUnitsPerMm));
            painter.drawLine(units(item.rect).topLeft(), units(item.rect).bottomRight());
            break;
        case PageItem::Kind::Box:
            if (item.fill) {
                painter.fillRect(units(item.rect), Qt::black);
            } else {
                painter.setPen(QPen(Qt::black, item.pen * kUnitsPerMm));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(units(item.rect));
            }
            break;
        case PageItem::Kind::Picture: {
            const QImage image(item.text);
            // The picture is stretched to the rectangle; a file that cannot be read leaves its
            // place blank.
            if (!image.isNull()) painter.drawImage(units(item.rect), image);
            break;
        }
        }
    }
    painter.restore();
}

bool print(const PageModel &model, QPrinter &printer, const QString &title)
{
    printer.setFullPage(true);
    printer.setPageLayout(layoutFor(model));
    if (!title.isEmpty()) printer.setDocName(title);
    return paintAll(model, printer, printer.resolution());
}

bool writePdf(const PageModel &model, const QString &path, const QString &title)
{
    QPdfWriter writer(path);
    // The painter's scale is taken from this value, so another resolution changes the precision,
    // not the printed sizes.
    writer.setResolution(600);
    writer.setPageLayout(layoutFor(model));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Gestão Tolvane"));
    return paintAll(model, writer, writer.resolution());
}
} // namespace PagePainter
