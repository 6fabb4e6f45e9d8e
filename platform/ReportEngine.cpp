/*
 * Turns a report template, rows of text and named values into pages. Layout does the work: its
 * constructor checks the columns and prepares the totals, then labels() or bands() walks the rows
 * and place() turns template items into page items. Amounts are summed as whole ten-thousandths.
 * The page count is unknown until the end, so a mark character stands in its place and finish()
 * swaps it. layout() runs to the end at once, while Pager drives the same class page by page.
 */
#include "platform/ReportEngine.h"

#include "platform/Clock.h"
#include "platform/Code39.h"

#include <QDir>
#include <QFileInfo>
#include <QTime>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

// The first match wins. Callers may pass the -1 on to QStringList::value(), which answers with an
// empty text.
int ReportData::column(const QString &name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

namespace ReportEngine {
namespace {

// Stands for the page count until every page is laid out.
const QChar kPagesMark(0xFDD0);

// A decimal-comma amount ("1.234,56", "1250,5", "-3") in ten-thousandths; nothing
// for a text that is no amount, or (with `tooLarge` set) for one beyond the count.
std::optional<std::int64_t> parseAmount(QString text, bool *tooLarge = nullptr)
{
    if (tooLarge) *tooLarge = false;
    text = text.trimmed();
    if (text.isEmpty()) return std::nullopt;
    bool negative = false;
    if (text.startsWith(QLatin1Char('-'))) {
        negative = true;
        text.remove(0, 1);
    }
    const int comma = int(text.indexOf(QLatin1Char(',')));
    QString whole = comma < 0 ? text : text.left(comma);
    QString fraction = comma < 0 ? QString() : text.mid(comma + 1);
    // Points are dropped wherever they stand, so "1.234" is 1234 and "12.50" is 1250; only a comma
    // starts the decimals.
    whole.remove(QLatin1Char('.'));
    if (whole.isEmpty()) whole = QStringLiteral("0");
    // A second comma ends up in the fraction and is refused here, as is any other sign.
    for (QChar c : QString(whole + fraction))
        if (!c.isDigit()) return std::nullopt;
    bool ok = false;
    const std::int64_t wholeUnits = whole.toLongLong(&ok);
    std::int64_t units = 0;
    // The fraction is padded or cut to four digits and the fifth one rounds: "5" gives 5000,
    // "12345" gives 1234 + 1. A carry, as in "0,99995", passes into the whole part with the
    // addition below.
    const QString first4 = QString(fraction + QStringLiteral("0000")).left(4);
    const std::int64_t rest = first4.toLongLong() + (fraction.size() > 4 && fraction[4] >= QLatin1Char('5') ? 1 : 0);
    // Only digits are left at this point, so a failed conversion means too many of them. The limit
    // lies near 922 trillion, the 64-bit range divided by 10000.
    if (!ok || __builtin_mul_overflow(wholeUnits, std::int64_t(10000), &units) ||
        __builtin_add_overflow(units, rest, &units)) {
        if (tooLarge) *tooLarge = true;
        return std::nullopt;
    }
    return negative ? -units : units;
}

QString grouped(std::int64_t scaled, int decimals)
{
    const bool negative = scaled < 0;
    // Negating the lowest 64-bit value directly would overflow; adding one before and after avoids
    // that.
    const std::uint64_t v = negative ? std::uint64_t(-(scaled + 1)) + 1 : std::uint64_t(scaled);
    std::uint64_t div = 1;
    for (int i = 0; i < decimals; ++i) div *= 10;
    QString whole = QString::number(v / div);
    // Works from the right so that earlier insertions do not shift later ones: "1234567" becomes
    // "1234.567", then "1.234.567".
    for (int i = int(whole.size()) - 3; i > 0; i -= 3) whole.insert(i, QLatin1Char('.'));
    QString out = negative ? QStringLiteral("-") + whole : whole;
    // The remainder keeps its leading zeros: 1205 with two decimals gives "12,05".
    if (decimals > 0) out += QLatin1Char(',') + QString::number(v % div).rightJustified(decimals, QLatin1Char('0'));
    return out;
}

// Rounds ten-thousandths half away from zero to `decimals` places, scaled; worked
// on the remainder, so no step passes the end of the count.
std::int64_t rounded(std::int64_t units, int decimals)
{
    // For two decimals the divisor is 100: 12345678 leaves 78, and since twice that passes 100 the
    // result goes up to 123457, printed as 1.234,57. The remainder has the sign of the amount, so
    // -50 becomes -1.
    std::int64_t div = 1;
    for (int i = decimals; i < 4; ++i) div *= 10;
    const std::int64_t rest = units % div;
    std::int64_t scaled = units / div;
    if (2 * rest >= div) ++scaled;
    else if (2 * rest <= -div) --scaled;
    return scaled;
}

QString formatAmount(std::int64_t units, ReportItem::Format format)
{
    // Every format other than Integer prints two decimals, also for a sum.
    if (format == ReportItem::Format::Integer) return grouped(rounded(units, 0), 0);
    return grouped(rounded(units, 2), 2);
}

[[noreturn]] void sumTooLarge(const QString &column)
{
    throw ReportError(QStringLiteral("O total do campo %1 é grande demais para o relatório.").arg(column).toStdString());
}

// prepareTotals() fixes the columns; add() fills only those, and reset() clears the values but
// keeps the columns.
struct Totals {
    QHash<QString, std::int64_t> sums;  // upper-case column -> ten-thousandths
    int count = 0;
    // Adds the row's amounts; an amount or a total beyond the count is refused
    // (ReportError naming the column), never wrapped into a wrong total.
    void add(const ReportData &data, const QStringList &row)
    {
        // Counts every row, whether or not its amounts can be read.
        ++count;
        for (auto it = sums.begin(); it != sums.end(); ++it) {
            const int col = data.column(it.key());
            if (col < 0) continue;
            bool tooLarge = false;
            const std::optional<std::int64_t> v = parseAmount(row.value(col), &tooLarge);
            // A text that is no amount adds nothing. On overflow the stored sum is already
            // wrapped, which is why the exception must follow at once.
            if (tooLarge || (v && __builtin_add_overflow(it.value(), *v, &it.value()))) sumTooLarge(it.key());
        }
    }
    void reset()
    {
        count = 0;
        for (auto &v : sums) v = 0;
    }
};

// Carries the whole state of a layout, so that work can stop after a page and go on later. m_row
// and m_previous point into the object's own copy of the rows and stay valid as long as it lives;
// a copied Layout would still point into the first one.
class Layout {
public:
    Layout(const ReportTemplate &tpl, const ReportData &data, const ReportValues &values, const MarginOverride &m)
        : m_tpl(tpl), m_data(data), m_values(values)
    {
        m_margins = tpl.margins;
        // An override replaces just the margins it gives; the others stay as the template has
        // them.
        if (m.left) m_margins.setLeft(*m.left);
        if (m.top) m_margins.setTop(*m.top);
        if (m.right) m_margins.setRight(*m.right);
        if (m.bottom) m_margins.setBottom(*m.bottom);
        m_model.paper = tpl.paper;
        m_groups = tpl.groups();
        m_groupTotals.resize(m_groups.size());
        m_groupValues.resize(m_groups.size());
        // A missing column stops the report before any page exists; later lookups would silently
        // print it as blank.
        checkColumns();
        prepareTotals();
    }

    PageModel run()
    {
        layOut(std::numeric_limits<int>::max());
        // The model is moved out, so a Layout can be run this way only once.
        return std::move(m_model);
    }

    // Lays rows out until `pagesWanted` pages are complete (a page is complete once
    // the next one is started) or every row is laid out.
    void layOut(int pagesWanted)
    {
        if (m_done) return;
        if (m_tpl.labels) labels(pagesWanted);
        else bands(pagesWanted);
    }
    bool done() const { return m_done; }
    const PageModel &model() const { return m_model; }
    // The page as laid out so far; the page count, while unknown, shows as "…".
    Page page(int index) const
    {
        // The replacement works on a copy: the marks in the model must survive until finish(). An
        // index out of range gives an empty page.
        Page page = m_model.pages.value(index);
        if (!m_done)
            for (PageItem &item : page.items)
                if (item.kind == PageItem::Kind::Text) item.text.replace(kPagesMark, QStringLiteral("…"));
        return page;
    }

private:
    using BK = ReportBand::Kind;

    void checkColumns() const
    {
        auto check = [&](const QString &column) {
            if (m_data.column(column) < 0)
                throw ReportError(QStringLiteral("Modelo de relatório %1: a coluna %2 não existe nos dados")
                                      .arg(m_tpl.name, column).toStdString());
        };
        // Column names inside a text's braces and in the `when` and `unless` lists are not
        // checked: expand() prints an unknown name as written, and printable() treats it as
        // holding no value.
        for (const QString &g : m_groups) check(g);
        for (const ReportBand &b : m_tpl.bands)
            for (const ReportItem &it : b.items)
                if (it.kind == ReportItem::Kind::Field || it.kind == ReportItem::Kind::Sum
                    || it.kind == ReportItem::Kind::Barcode)
                    check(it.name);
    }

    void prepareTotals()
    {
        // Upper case makes items that spell a column differently share one total; place() looks it
        // up the same way.
        QStringList sums;
        for (const ReportBand &b : m_tpl.bands)
            for (const ReportItem &it : b.items)
                if (it.kind == ReportItem::Kind::Sum) sums << it.name.toUpper();
        for (const QString &s : sums) {
            m_reportTotals.sums.insert(s, 0);
            m_pageTotals.sums.insert(s, 0);
            for (Totals &t : m_groupTotals) t.sums.insert(s, 0);
        }
    }

    // Every page is laid out: the page count is known.
    void finish()
    {
        // Data texts had the mark removed by clean(), so each mark found here comes from a {pages}
        // of the template.
        const QString pages = QString::number(m_model.pages.size());
        for (Page &page : m_model.pages)
            for (PageItem &item : page.items)
                if (item.kind == PageItem::Kind::Text && item.text.contains(kPagesMark))
                    item.text.replace(kPagesMark, pages);
        m_done = true;
    }

    // ---- label sheets: the detail band in a grid of cells ----
    void labels(int pagesWanted)
    {
        const LabelLayout &l = *m_tpl.labels;
        // Without a given gap the spare width is shared out between the cells: 210 mm of paper,
        // margins of 10 and three labels of 60 leave 10 mm, so 5 per gap and a pitch of 65. A
        // single column has no gap, which also avoids dividing by zero.
        const double hpitch = l.width + (l.hgap ? *l.hgap : l.across > 1
            ? (m_model.paper.width() - m_margins.left() - m_margins.right() - l.across * l.width) / (l.across - 1) : 0);
        const double vpitch = l.height + (l.vgap ? *l.vgap : l.down > 1
            ? (m_model.paper.height() - m_margins.top() - m_margins.bottom() - l.down * l.height) / (l.down - 1) : 0);
        const ReportBand *detail = m_tpl.band(BK::Detail);
        const int perPage = l.across * l.down;
        // Without rows the result is still one blank sheet.
        if (!m_started) {
            m_model.pages << Page();
            m_started = true;
        }
        // With 30 labels a sheet and one page wanted, rows 0 to 29 fill the first sheet and row 30
        // opens the second; that row is placed too before the loop stops, and the next call goes
        // on with row 31.
        for (; m_next < m_data.rows.size() && m_model.pages.size() <= pagesWanted; ++m_next) {
            const int i = m_next;
            if (i > 0 && i % perPage == 0) m_model.pages << Page();
            // Cells fill row by row: with three across, cell 7 lies in column 1 of row 2, both
            // counted from 0.
            const int cell = i % perPage;
            m_row = &m_data.rows[i];
            place(*detail, QPointF(m_margins.left() + (cell % l.across) * hpitch,
                                   m_margins.top() + (cell / l.across) * vpitch), nullptr);
        }
        if (m_next >= m_data.rows.size()) finish();
    }

    // ---- banded lists ----
    double bodyBottom() const
    {
        const ReportBand *footer = m_tpl.band(BK::PageFooter);
        // Room for the page footer is kept free on every page.
        return m_model.paper.height() - m_margins.bottom() - (footer ? footer->height : 0);
    }

    void startPage()
    {
        m_model.pages << Page();
        m_pageTotals.reset();
        m_y = m_margins.top();
        // The report header stands above the page header and only on the first page.
        if (m_model.pages.size() == 1)
            if (const ReportBand *b = m_tpl.band(BK::ReportHeader)) put(*b, nullptr);
        if (const ReportBand *b = m_tpl.band(BK::PageHeader)) put(*b, nullptr);
        // flow() compares against this height to tell whether the page holds more than its
        // headers.
        m_bodyStart = m_y;
    }

    void endPage()
    {
        if (const ReportBand *b = m_tpl.band(BK::PageFooter)) {
            // The footer has a fixed place at the bottom, however full the page is. This leaves
            // m_y below the body, so startPage() has to follow before more bands are placed.
            m_y = bodyBottom();
            put(*b, &m_pageTotals);
        }
    }

    // Places a band at the current height, moving to a new page when it does not fit.
    void flow(const ReportBand &band, const Totals *totals, bool breakBefore = false)
    {
        // On a page that has only its headers no break is made. A band taller than the page is
        // therefore printed anyway, and a group that asks for a new page does not leave a blank
        // one behind.
        const bool pageHasBody = m_y > m_bodyStart + 1e-9;
        if (pageHasBody && (breakBefore || m_y + band.height > bodyBottom() + 1e-9)) {
            endPage();
            startPage();
        }
        put(band, totals);
    }

    void put(const ReportBand &band, const Totals *totals)
    {
        place(band, QPointF(m_margins.left(), m_y), totals);
        m_y += band.height;
    }

    QString groupValue(int level, const QStringList &row) const { return row.value(m_data.column(m_groups[level])); }

    void bands(int pagesWanted)
    {
        if (!m_started) {
            // The first page's report and page headers show the first row, as every
            // later page header shows the row that starts its page.
            m_row = m_data.rows.isEmpty() ? nullptr : &m_data.rows.first();
            startPage();
            m_started = true;
        }
        const ReportBand *detail = m_tpl.band(BK::Detail);
        // An alias of the member, so the last printed row is remembered from one slice to the
        // next.
        const QStringList *&previous = m_previous;
        while (m_next < m_data.rows.size() && m_model.pages.size() <= pagesWanted) {
            const QStringList &row = m_data.rows[m_next++];
            // The outermost group whose value differs decides, and all groups inside it start
            // again with it. With groups by city and customer, a new city closes and opens both,
            // even if the customer is the same.
            int changed = int(m_groups.size());
            for (int g = 0; g < m_groups.size(); ++g)
                if (!previous || groupValue(g, row) != m_groupValues[g]) {
                    changed = g;
                    break;
                }
            // Must run before m_row moves on: the footers show the last row of the group they
            // close.
            if (previous) closeGroups(changed);
            m_row = &row;
            for (int g = changed; g < m_groups.size(); ++g) {
                m_groupValues[g] = groupValue(g, row);
                // Cleared only now, because closeGroups() has just printed the old totals.
                m_groupTotals[g].reset();
                const ReportBand *header = m_tpl.band(BK::GroupHeader, m_groups[g]);
                // `previous` is null at the first row, so the first group does not ask for a page
                // break.
                flow(*header, nullptr, header->newPage && previous);
            }
            // The band is placed before its row is added. If it moves to a new page, the old
            // page's footer prints without this row, startPage() clears the page totals, and the
            // row then counts on the page where it stands.
            flow(*detail, nullptr);
            for (Totals &t : m_groupTotals) t.add(m_data, row);
            m_pageTotals.add(m_data, row);
            m_reportTotals.add(m_data, row);
            previous = &row;
        }
        // The wanted pages are complete but rows remain; a later call resumes at m_next.
        if (m_next < m_data.rows.size()) return;
        // The end runs in this order: open groups, report footer, last page footer, then the page
        // count. Without rows there is no group to close, but the other two footers are still
        // printed.
        if (previous) closeGroups(0);
        if (const ReportBand *b = m_tpl.band(BK::ReportFooter)) flow(*b, &m_reportTotals);
        endPage();
        finish();
    }

    // Prints the footers of the groups from the innermost down to `level`.
    void closeGroups(int level)
    {
        // Inner groups end before those that contain them; a group without a footer band prints
        // nothing.
        for (int g = int(m_groups.size()) - 1; g >= level; --g)
            if (const ReportBand *footer = m_tpl.band(BK::GroupFooter, m_groups[g])) flow(*footer, &m_groupTotals[g]);
    }

    // ---- items ----
    QString column(const QString &name) const
    {
        // Without data rows the header and footer bands are still placed, with blank columns.
        if (!m_row) return {};
        return m_row->value(m_data.column(name));
    }

    // Replaces {page}, {pages}, {date}, {time}, {@VALUE} and {COLUMN} in one pass,
    // so a value that holds braces is printed as it is.
    QString expand(const QString &text) const
    {
        if (!text.contains(QLatin1Char('{'))) return text;
        QString out;
        int i = 0;
        while (i < text.size()) {
            const int open = int(text.indexOf(QLatin1Char('{'), i));
            const int close = open < 0 ? -1 : int(text.indexOf(QLatin1Char('}'), open));
            // An opening brace without a closing one is no placeholder: the rest is printed as it
            // stands.
            if (open < 0 || close < 0) {
                out += text.mid(i);
                break;
            }
            out += text.mid(i, open - i);
            const QString key = text.mid(open + 1, close - open - 1);
            // Items go onto the last page, so the number of pages so far is the current page
            // number.
            if (key == QLatin1String("page")) out += QString::number(m_model.pages.size());
            else if (key == QLatin1String("pages")) out += kPagesMark;
            else if (key == QLatin1String("date")) out += Clock::today().toString(QStringLiteral("dd/MM/yyyy"));
            else if (key == QLatin1String("time")) out += Clock::now().time().toString(QStringLiteral("HH:mm"));
            else if (key.startsWith(QLatin1Char('@'))) out += clean(m_values.get(key.mid(1)));
            else if (m_data.column(key) >= 0) out += clean(column(key));
            else out += text.mid(open, close - open + 1);
            i = close + 1;
        }
        return out;
    }

    // A mark that came in with the data would otherwise be replaced by the page count.
    static QString clean(QString text) { return text.remove(kPagesMark); }

    // An item printed only when some columns of the row hold a value and others do not.
    bool printable(const ReportItem &it) const
    {
        // One letter or digit is enough, so "0" counts as a value while an unfilled date such as "
        // /  /    " does not.
        auto holdsValue = [this](const QString &name) {
            const QString text = column(name);
            return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
        };
        // Empty lists set no condition: the item is printed.
        return std::all_of(it.when.begin(), it.when.end(), holdsValue) &&
               std::none_of(it.unless.begin(), it.unless.end(), holdsValue);
    }

    void place(const ReportBand &band, QPointF origin, const Totals *totals)
    {
        // The reference holds through the loop because nothing below adds a page.
        Page &page = m_model.pages.last();
        for (const ReportItem &it : band.items) {
            if (!printable(it)) continue;
            PageItem p;
            // Template positions are relative to the band; `origin` makes them positions on the
            // paper.
            p.rect = it.rect.translated(origin);
            p.style = it.style;
            p.pen = it.pen;
            p.fill = it.fill;
            p.source = it.name;
            switch (it.kind) {
            case ReportItem::Kind::Text: p.text = expand(it.name); break;
            case ReportItem::Kind::Field: p.text = clean(formatted(column(it.name), it.format)); break;
            case ReportItem::Kind::Value: p.text = clean(formatted(m_values.get(it.name), it.format)); break;
            case ReportItem::Kind::Sum:
                // Headers, details and labels are placed without totals, so a sum or count there
                // comes out blank.
                p.text = totals ? formatAmount(totals->sums.value(it.name.toUpper()), it.format) : QString();
                break;
            case ReportItem::Kind::Count:
                p.text = totals ? grouped(totals->count, 0) : QString();
                break;
            case ReportItem::Kind::Line: p.kind = PageItem::Kind::Line; break;
            case ReportItem::Kind::Box: p.kind = PageItem::Kind::Box; break;
            case ReportItem::Kind::Picture:
                p.kind = PageItem::Kind::Picture;
                p.text = picturePath(it.name);
                // A picture missing from the template folder leaves no item at all.
                if (p.text.isEmpty()) continue;
                break;
            // Adds its own items to the page, so the prepared one is dropped.
            case ReportItem::Kind::Barcode: barcode(page, it, p.rect); continue;
            }
            page.items << p;
        }
    }

    static QString picturePath(const QString &file)
    {
        const QString path = QDir(ReportTemplate::folder()).filePath(file);
        return QFileInfo::exists(path) ? path : QString();
    }

    void barcode(Page &page, const ReportItem &it, QRectF rect) const
    {
        const QString code = column(it.name);
        if (code.trimmed().isEmpty()) return;
        const QString elements = Code39::elements(code);
        int modules = 0;
        // Total width counted in narrow elements: two wide and three narrow ones give 2 * kWide +
        // 3. Dividing the rectangle by it makes the code fill the width exactly.
        for (QChar e : elements) modules += e == QLatin1Char('w') ? Code39::kWide : 1;
        const double narrow = rect.width() / modules;
        double barHeight = rect.height();
        if (it.showText) {
            // Points to millimetres with a fifth added for line spacing: 10 points take about 4.2
            // mm off the bars. When the text needs the whole height, the bars shrink to nothing.
            const double textHeight = it.style.size * 25.4 / 72.0 * 1.2;
            barHeight = qMax(0.0, rect.height() - textHeight);
            PageItem text;
            text.rect = QRectF(rect.left(), rect.top() + barHeight, rect.width(), rect.height() - barHeight);
            text.text = code;
            text.style = it.style;
            text.style.align = TextStyle::Align::Center;
            text.source = it.name;
            page.items << text;
        }
        double x = rect.left();
        for (int i = 0; i < elements.size(); ++i) {
            const double w = narrow * (elements[i] == QLatin1Char('w') ? Code39::kWide : 1);
            // Elements alternate between bar and gap, starting with a bar; a gap only moves x
            // along.
            if (i % 2 == 0) {
                PageItem bar;
                bar.kind = PageItem::Kind::Box;
                bar.rect = QRectF(x, rect.top(), w, barHeight);
                bar.fill = true;
                bar.pen = 0;
                bar.source = it.name;
                page.items << bar;
            }
            x += w;
        }
    }

    // Kept by value: a layout laid out a slice at a time outlives its caller's data.
    const ReportTemplate m_tpl;
    const ReportData m_data;
    const ReportValues m_values;
    QMarginsF m_margins;
    PageModel m_model;
    QStringList m_groups;
    QVector<QString> m_groupValues;
    QVector<Totals> m_groupTotals;
    Totals m_pageTotals;
    Totals m_reportTotals;
    const QStringList *m_row = nullptr;
    double m_y = 0;
    double m_bodyStart = 0;
    // Where a layout laid out in slices stands.
    bool m_started = false;
    bool m_done = false;
    int m_next = 0;
    const QStringList *m_previous = nullptr;
};

// The pages of a layout, laid out a page at a time as they are asked for.
class Pager final : public PageSource {
public:
    explicit Pager(std::unique_ptr<Layout> layout) : m_layout(std::move(layout)) {}
    bool layOutMore() override
    {
        // Asks for as many pages as exist now, which completes the last one. With rows waiting,
        // the first call asks for none and only starts page one; the second fills it until page
        // two begins.
        m_layout->layOut(int(m_layout->model().pages.size()));
        return !m_layout->done();
    }
    bool finished() const override { return m_layout->done(); }
    int count() const override { return int(m_layout->model().pages.size()); }
    QSizeF paper() const override { return m_layout->model().paper; }
    Page page(int index) const override { return m_layout->page(index); }
    PageModel all() override
    {
        // Lays out what is left and returns a copy, so the pager stays usable.
        m_layout->layOut(std::numeric_limits<int>::max());
        return m_layout->model();
    }

private:
    std::unique_ptr<Layout> m_layout;
};

} // namespace

QString formatted(const QString &text, ReportItem::Format format)
{
    switch (format) {
    case ReportItem::Format::Text: return text;
    case ReportItem::Format::Money:
    case ReportItem::Format::Integer:
        // A text that is no amount, or one too large to count, is printed unchanged.
        if (auto v = parseAmount(text)) return formatAmount(*v, format);
        return text;
    case ReportItem::Format::Date: {
        // The whole text must fit a pattern, tried in this order: "2024-02-01" and "01022024" both
        // print as 01/02/2024, and a text that fits none stays as it is.
        for (const char *pattern : {"dd/MM/yyyy", "yyyy-MM-dd", "ddMMyyyy"}) {
            const QDate d = QDate::fromString(text.trimmed(), QLatin1String(pattern));
            if (d.isValid()) return d.toString(QStringLiteral("dd/MM/yyyy"));
        }
        return text;
    }
    }
    return text;
}

PageModel layout(const ReportTemplate &tpl, const ReportData &data, const ReportValues &values,
                 const MarginOverride &margins)
{
    return Layout(tpl, data, values, margins).run();
}

std::shared_ptr<PageSource> pager(const ReportTemplate &tpl, const ReportData &data, const ReportValues &values,
                                  const MarginOverride &margins)
{
    // A missing column is reported here, by the Layout constructor; a total that grows too large
    // shows up only when its row is laid out, so the pager's layOutMore() and all() can throw as
    // well.
    return std::make_shared<Pager>(std::make_unique<Layout>(tpl, data, values, margins));
}
} // namespace ReportEngine
