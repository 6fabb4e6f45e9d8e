/*
 * Lays out text with a cursor (m_x, m_y) in millimetres and stores each piece as an item on the
 * model's last page. Text moves the cursor right, a line end moves it down by the tallest font of
 * the line, and a page end starts again at the margins. Positions depend on the font measured by
 * the latest setFont().
 */
#include "platform/PrintedLines.h"

#include "platform/PagePainter.h"
#include "platform/ReportOutput.h"

#include <QFontMetricsF>

namespace {
double toMm(double units) { return units / PagePainter::kUnitsPerMm; }
} // namespace

QString PrintedLines::numberText(double value)
{
    // 12.5 becomes "12.5000000000", loses its zeros and ends as " 12,5 ".
    QString text = QString::number(value, 'f', 10);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    // A tiny negative value rounds to "-0" and is printed as a plain zero.
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    if (text.startsWith(QLatin1Char('-'))) return text + QLatin1Char(' ');
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

PrintedLines::PrintedLines(QSizeF paper, QMarginsF margins) : m_margins(margins)
{
    m_model.paper = paper;
    // One page exists from the start, so pages.last() is valid everywhere.
    m_model.pages << Page();
    m_x = margins.left();
    m_y = margins.top();
    setFont(QStringLiteral("Liberation Sans"), 9);
}

void PrintedLines::setFont(const QString &family, double size, bool bold)
{
    m_style.family = family.compare(QLatin1String("Draft"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Liberation Mono")
                                                                                      : family;
    m_style.size = size;
    m_style.bold = bold;
    // The font is sized in painting units, so its metrics come in those units too and toMm()
    // applies.
    const QFontMetricsF metrics(PagePainter::font(m_style));
    m_charWidth = toMm(metrics.averageCharWidth());
    m_lineSpacing = toMm(metrics.lineSpacing());
}

// Columns below 1 count as 1, which lies on the left margin.
double PrintedLines::columnX(int column) const { return m_margins.left() + (qMax(1, column) - 1) * m_charWidth; }

double PrintedLines::lineHeight() const { return qMax(m_tallest, m_lineSpacing); }

void PrintedLines::newLineIfNeeded(double height)
{
    // An empty page is never left, or a line taller than the page would put a blank page before
    // it.
    if (m_y + height > m_model.paper.height() - m_margins.bottom() + 1e-9 && !m_model.pages.last().items.isEmpty()) endPage();
}

PrintedLines &PrintedLines::text(const QString &text)
{
    if (text.isEmpty()) return *this;
    newLineIfNeeded(lineHeight());
    const QFontMetricsF metrics(PagePainter::font(m_style));
    const double width = toMm(metrics.horizontalAdvance(text));
    PageItem item;
    item.rect = QRectF(m_x, m_y, width, m_lineSpacing);
    item.text = text;
    item.style = m_style;
    m_model.pages.last().items << item;
    m_x += width;
    m_tallest = qMax(m_tallest, m_lineSpacing);
    return *this;
}

PrintedLines &PrintedLines::number(double value)
{
    return text(numberText(value));
}

PrintedLines &PrintedLines::tab(int column)
{
    const double x = columnX(column);
    // The tolerance absorbs the rounding of summed widths, so text ending exactly at the column
    // stays on its line.
    if (m_x > x + 1e-6) endLine();
    m_x = x;
    return *this;
}

PrintedLines &PrintedLines::endLine()
{
    m_y += lineHeight();
    m_x = m_margins.left();
    m_tallest = 0;
    return *this;
}

void PrintedLines::endPage()
{
    m_model.pages << Page();
    m_x = m_margins.left();
    m_y = m_margins.top();
    m_tallest = 0;
}

bool PrintedLines::print(const QString &title) const { return ReportPrinter::print(m_model, title); }
