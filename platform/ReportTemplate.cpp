/*
 * Reads line-based template text into bands and items, and finds template files by name. Each line
 * is split into tokens: the first names the statement, the others become words and attributes that
 * its handler removes as it uses them, and leftovers are errors. Two things carry over between
 * lines: the font, which later items start from, and the last band, which items join. Checks that
 * need the whole template run after the last line, since a page line may follow the bands it
 * governs. A failed check throws ReportError, so no half-read template is returned.
 */
#include "platform/ReportTemplate.h"

#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <cmath>

namespace {

// The largest label sheets have a few dozen labels a line; 100 is none.
constexpr int maxLabelsPerLine = 100;
// Paper from a small label to a large plotter sheet, in mm.
constexpr double minPaper = 10;
constexpr double maxPaper = 2000;

// Keys are lower-cased, so X=5 and x=5 are the same attribute; values and words keep their case.
struct Token {
    QString key;    // empty for a positional word
    QString value;
};

// Splits one line into words, key=value pairs and "quoted texts" ("" inside
// quotes stands for one double quote).
QList<Token> tokenize(const QString &line, QString *error)
{
    // For example, field NAME x=5 title="a ""b""" gives the words field and NAME, then x with 5
    // and title with a "b".
    QList<Token> tokens;
    int i = 0;
    const int n = int(line.size());
    // Reads from i on: a quoted text up to its closing quote, otherwise everything to the next
    // space. An equals sign inside a value is kept, so a=b=c is key a with value b=c. A missing
    // closing quote sets *error, which also ends the loop below.
    auto readValue = [&](QString &out) {
        if (i < n && line[i] == QLatin1Char('"')) {
            ++i;
            while (true) {
                if (i >= n) {
                    *error = QStringLiteral("aspas sem fechamento");
                    return;
                }
                if (line[i] == QLatin1Char('"')) {
                    if (i + 1 < n && line[i + 1] == QLatin1Char('"')) {
                        out += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    return;
                }
                out += line[i++];
            }
        }
        while (i < n && !line[i].isSpace()) out += line[i++];
    };
    while (i < n && error->isEmpty()) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        Token t;
        if (line[i] == QLatin1Char('"')) {
            readValue(t.value);
        } else {
            // The character that stops the word decides what it is, so no space may stand before
            // the equals sign: in "x =5", x becomes a positional word and 5 a value with an empty
            // key, which counts as positional too.
            QString word;
            while (i < n && !line[i].isSpace() && line[i] != QLatin1Char('=')) word += line[i++];
            if (i < n && line[i] == QLatin1Char('=')) {
                ++i;
                t.key = word.toLower();
                readValue(t.value);
            } else {
                t.value = word;
            }
        }
        tokens << t;
    }
    return tokens;
}

// State of a single parse. run() refills m_attrs and m_words for each statement and the handlers
// move them into m_t. An instance serves one text, as m_t and m_font are not reset.
class Parser {
public:
    Parser(const QString &name) { m_t.name = name; }

    ReportTemplate run(const QString &text)
    {
        const QStringList lines = text.split(QLatin1Char('\n'));
        // The counter is a member so that fail() can quote it; blank and comment lines count too,
        // which keeps it equal to the line in the file.
        for (m_line = 1; m_line <= lines.size(); ++m_line) {
            const QString line = lines[m_line - 1].trimmed();
            // A # opens a comment at the start of a line; further on it is ordinary text.
            if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
            QString error;
            QList<Token> tokens = tokenize(line, &error);
            // Must precede takeFirst(), as the tokens may be incomplete after an error. A
            // non-blank line read without error has at least one token to take.
            if (!error.isEmpty()) fail(error);
            const QString keyword = tokens.takeFirst().value;
            m_attrs.clear();
            m_words.clear();
            // A key given twice on a line keeps its last value, while repeated words are all kept.
            for (const Token &t : tokens) {
                if (t.key.isEmpty()) m_words << t.value;
                else m_attrs.insert(t.key, t.value);
            }
            statement(keyword.toLower());
            // What the handler did not take is unknown to it: a misspelt heigth=5 on a detail line
            // stops here instead of quietly leaving the height at 0.
            if (!m_attrs.isEmpty()) fail(QStringLiteral("atributo desconhecido \"%1\"").arg(m_attrs.firstKey()));
        }
        // From here on no single line is to blame, so the messages leave the line number out.
        if (!m_t.band(ReportBand::Kind::Detail)) fail(QStringLiteral("falta a faixa detail"), false);
        checkSizes();
        // A footer may stand before its header in the text, so the pairs are checked at the end. A
        // group header without a footer is accepted.
        for (const ReportBand &b : m_t.bands)
            if (b.kind == ReportBand::Kind::GroupFooter && !m_t.band(ReportBand::Kind::GroupHeader, b.groupField))
                fail(QStringLiteral("groupFooter de %1 sem groupHeader").arg(b.groupField), false);
        return m_t;
    }

private:
    // The message travels as UTF-8, which ReportError::message() decodes again.
    [[noreturn]] void fail(const QString &what, bool withLine = true) const
    {
        const QString where = withLine ? QStringLiteral("%1, linha %2").arg(m_t.name).arg(m_line) : m_t.name;
        throw ReportError(QStringLiteral("Modelo de relatório %1: %2").arg(where, what).toStdString());
    }

    // Removes the attribute while reading it, which is what marks it as known for the check in
    // run(). A second take of the same key yields the fallback.
    QString take(const QString &key, const QString &fallback = {})
    {
        return m_attrs.contains(key) ? m_attrs.take(key) : fallback;
    }
    // On when given as a bare word or with a value other than 0, no or nao: bold, bold=1 and bold=
    // are on, bold=no is off. The bare word must be in lower case.
    bool flag(const QString &key)
    {
        if (m_words.removeAll(key) > 0) return true;
        if (!m_attrs.contains(key)) return false;
        const QString v = m_attrs.take(key).toLower();
        return v != QLatin1String("0") && v != QLatin1String("no") && v != QLatin1String("nao");
    }
    double number(const QString &key, double fallback)
    {
        if (!m_attrs.contains(key)) return fallback;
        QString text = m_attrs.take(key);
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = text.toDouble(&ok);
        if (!ok || !std::isfinite(v)) fail(QStringLiteral("%1=%2 não é um número").arg(key, text));
        return v;
    }
    // Keeps a missing attribute apart from an explicit 0, which for label gaps mean different
    // things.
    std::optional<double> optionalNumber(const QString &key)
    {
        if (!m_attrs.contains(key)) return std::nullopt;
        return number(key, 0);
    }
    // Takes the first word left, so it has to run before flag() searches the words; otherwise a
    // text reading "bold" would be swallowed as a style flag.
    QString positional(const char *what)
    {
        if (m_words.isEmpty()) fail(QStringLiteral("falta %1").arg(QLatin1String(what)));
        return m_words.takeFirst();
    }
    // Belongs after the handler's last positional() and flag() call, when whatever word remains is
    // one it does not know.
    void noMoreWords()
    {
        if (!m_words.isEmpty()) fail(QStringLiteral("palavra desconhecida \"%1\"").arg(m_words.first()));
    }

    void statement(const QString &keyword)
    {
        static const QHash<QString, ReportBand::Kind> bands = {
            {QStringLiteral("reportheader"), ReportBand::Kind::ReportHeader},
            {QStringLiteral("pageheader"), ReportBand::Kind::PageHeader},
            {QStringLiteral("groupheader"), ReportBand::Kind::GroupHeader},
            {QStringLiteral("detail"), ReportBand::Kind::Detail},
            {QStringLiteral("groupfooter"), ReportBand::Kind::GroupFooter},
            {QStringLiteral("pagefooter"), ReportBand::Kind::PageFooter},
            {QStringLiteral("reportfooter"), ReportBand::Kind::ReportFooter},
        };
        static const QHash<QString, ReportItem::Kind> items = {
            {QStringLiteral("text"), ReportItem::Kind::Text},
            {QStringLiteral("field"), ReportItem::Kind::Field},
            {QStringLiteral("value"), ReportItem::Kind::Value},
            {QStringLiteral("sum"), ReportItem::Kind::Sum},
            {QStringLiteral("count"), ReportItem::Kind::Count},
            {QStringLiteral("line"), ReportItem::Kind::Line},
            {QStringLiteral("box"), ReportItem::Kind::Box},
            {QStringLiteral("picture"), ReportItem::Kind::Picture},
            {QStringLiteral("barcode"), ReportItem::Kind::Barcode},
        };
        if (keyword == QLatin1String("page")) return page();
        if (keyword == QLatin1String("font")) {
            style(m_font);
            return noMoreWords();
        }
        if (keyword == QLatin1String("labels")) return labels();
        if (keyword == QLatin1String("caption")) {
            m_t.caption = positional("o título");
            m_t.numberField = take(QStringLiteral("number"));
            return noMoreWords();
        }
        if (bands.contains(keyword)) return band(bands[keyword]);
        if (items.contains(keyword)) return item(items[keyword]);
        fail(QStringLiteral("palavra-chave desconhecida \"%1\"").arg(keyword));
    }

    void page()
    {
        static const QHash<QString, QSizeF> sizes = {
            {QStringLiteral("a4"), {210, 297}},       {QStringLiteral("a5"), {148, 210}},
            {QStringLiteral("letter"), {215.9, 279.4}}, {QStringLiteral("legal"), {215.9, 355.6}},
        };
        const QString size = take(QStringLiteral("size")).toLower();
        if (!size.isEmpty()) {
            if (!sizes.contains(size)) fail(QStringLiteral("tamanho de página desconhecido \"%1\"").arg(size));
            m_t.paper = sizes[size];
        }
        // Width and height each override the named size: size=a4 width=100 gives 100 x 297. The
        // order in which the arguments are evaluated does not matter, since each call takes its
        // own key.
        m_t.paper = QSizeF(number(QStringLiteral("width"), m_t.paper.width()),
                           number(QStringLiteral("height"), m_t.paper.height()));
        const QString orientation = take(QStringLiteral("orientation"), QStringLiteral("portrait")).toLower();
        if (orientation == QLatin1String("landscape")) {
            // Turns the paper just when it is taller than wide: A4 becomes 297 x 210, while a
            // sheet given as 300 x 200 stays as it is.
            if (m_t.paper.width() < m_t.paper.height()) m_t.paper.transpose();
        } else if (orientation != QLatin1String("portrait")) {
            fail(QStringLiteral("orientação desconhecida \"%1\"").arg(orientation));
        }
        // A side's own attribute wins over margin: margin=5 left=20 gives 20 on the left and 5
        // elsewhere.
        const double all = number(QStringLiteral("margin"), 10);
        m_t.margins = QMarginsF(number(QStringLiteral("left"), all), number(QStringLiteral("top"), all),
                                number(QStringLiteral("right"), all), number(QStringLiteral("bottom"), all));
        noMoreWords();
    }

    void labels()
    {
        LabelLayout l;
        l.across = count(QStringLiteral("across"));
        l.down = count(QStringLiteral("down"));
        // A missing width or height becomes 0 and is refused below, whereas count() reads a
        // missing across or down as 1.
        l.width = number(QStringLiteral("width"), 0);
        l.height = number(QStringLiteral("height"), 0);
        l.hgap = optionalNumber(QStringLiteral("hgap"));
        l.vgap = optionalNumber(QStringLiteral("vgap"));
        if (l.across < 1 || l.down < 1 || l.width <= 0 || l.height <= 0)
            fail(QStringLiteral("labels precisa de across, down, width e height"));
        m_t.labels = l;
        noMoreWords();
    }

    // A count of labels: a whole number a real label sheet can have.
    int count(const QString &key)
    {
        const double v = number(key, 1);
        // Tested before the cast: 2.5 is refused rather than cut to 2, and a value too large for
        // int never reaches the conversion, which would be undefined.
        if (v < 1 || v > maxLabelsPerLine || v != std::floor(v))
            fail(QStringLiteral("%1=%2 não é um número de etiquetas de 1 a %3").arg(key).arg(v).arg(maxLabelsPerLine));
        return int(v);
    }

    // Sizes that do not fit the page are a damaged template: refused before
    // anything is laid out with them.
    void checkSizes() const
    {
        const QSizeF paper = m_t.paper;
        const double longest = qMax(paper.width(), paper.height());
        auto refuse = [&](const QString &what) { fail(QStringLiteral("%1 não cabe na página").arg(what), false); };
        auto within = [](double v, double low, double high) { return v >= low && v <= high; };
        if (!within(paper.width(), minPaper, maxPaper) || !within(paper.height(), minPaper, maxPaper))
            fail(QStringLiteral("tamanho de página %1 x %2 mm fora de %3 a %4 mm")
                     .arg(paper.width()).arg(paper.height()).arg(minPaper).arg(maxPaper), false);
        const QMarginsF &m = m_t.margins;
        // The sums must stay below the paper size, not equal it: side margins of 105 and 105 on a
        // 210 mm page leave no width to print on.
        if (qMin(qMin(m.left(), m.right()), qMin(m.top(), m.bottom())) < 0 || m.left() + m.right() >= paper.width()
            || m.top() + m.bottom() >= paper.height())
            refuse(QStringLiteral("a margem"));
        if (m_t.labels) {
            const LabelLayout &l = *m_t.labels;
            // Three labels of 63.5 mm with gaps of 2.5 mm need 190.5 + 5 = 195.5 mm. An unset gap
            // counts as 0, the least room the sheet can take. The 1e-6 below keeps rounding from
            // refusing labels that fill the paper exactly.
            const double across = l.across * l.width + (l.across - 1) * l.hgap.value_or(0);
            const double down = l.down * l.height + (l.down - 1) * l.vgap.value_or(0);
            if (l.hgap.value_or(0) < 0 || l.vgap.value_or(0) < 0 || across > paper.width() + 1e-6
                || down > paper.height() + 1e-6)
                refuse(QStringLiteral("a folha de etiquetas (%1 x %2)").arg(l.across).arg(l.down));
        }
        auto checkStyle = [&](const TextStyle &style) {
            // The page height is converted from millimetres to points, 72 to the inch of 25.4 mm:
            // 297 mm allows letters up to about 841.9 points.
            if (style.size <= 0 || style.size > paper.height() * 72.0 / 25.4) refuse(QStringLiteral("a letra de %1 pontos").arg(style.size));
        };
        // Covers the last font in force even if no item uses it; earlier fonts are checked through
        // the items that copied them.
        checkStyle(m_font);
        for (const ReportBand &b : m_t.bands) {
            if (!within(b.height, 0, paper.height())) refuse(QStringLiteral("a faixa de altura %1").arg(b.height));
            for (const ReportItem &it : b.items) {
                const QRectF &r = it.rect;
                // Positions may be negative but sizes may not. The limit is the longer side of the
                // paper, so an item is free to reach outside its band.
                if (!within(r.width(), 0, longest) || !within(r.height(), 0, longest) || !within(r.x(), -longest, longest)
                    || !within(r.y(), -longest, longest) || !within(it.pen, 0, longest))
                    refuse(QStringLiteral("o item \"%1\"").arg(it.name));
                checkStyle(it.style);
            }
        }
    }

    void band(ReportBand::Kind kind)
    {
        ReportBand b;
        b.kind = kind;
        b.height = number(QStringLiteral("height"), 0);
        if (kind == ReportBand::Kind::GroupHeader || kind == ReportBand::Kind::GroupFooter) {
            b.groupField = take(QStringLiteral("field"));
            if (b.groupField.isEmpty()) fail(QStringLiteral("faixa de grupo sem field="));
            if (m_t.band(kind, b.groupField)) fail(QStringLiteral("grupo %1 repetido").arg(b.groupField));
            b.newPage = flag(QStringLiteral("newpage"));
        } else if (m_t.band(kind)) {
            fail(QStringLiteral("faixa repetida"));
        }
        noMoreWords();
        m_t.bands << b;
    }

    // Changes just what the line names and keeps the rest of s, so font lines add up: font size=12
    // followed by font bold gives bold at 12 points.
    void style(TextStyle &s)
    {
        s.family = take(QStringLiteral("family"), s.family);
        s.size = number(QStringLiteral("size"), s.size);
        if (flag(QStringLiteral("bold"))) s.bold = true;
        if (flag(QStringLiteral("italic"))) s.italic = true;
        if (flag(QStringLiteral("wrap"))) s.wrap = true;
        const QString align = take(QStringLiteral("align")).toLower();
        if (align == QLatin1String("center")) s.align = TextStyle::Align::Center;
        else if (align == QLatin1String("right")) s.align = TextStyle::Align::Right;
        else if (align == QLatin1String("left")) s.align = TextStyle::Align::Left;
        else if (!align.isEmpty()) fail(QStringLiteral("align=%1 desconhecido").arg(align));
    }

    void item(ReportItem::Kind kind)
    {
        if (m_t.bands.isEmpty()) fail(QStringLiteral("item antes da primeira faixa"));
        // The reference stays valid through this method because nothing here appends to the list
        // of bands.
        ReportBand &b = m_t.bands.last();
        ReportItem it;
        it.kind = kind;
        using K = ReportItem::Kind;
        // The content word is taken before the flags are looked up: in barcode CODE text, CODE is
        // the column and text the flag read further down. Counts, lines and boxes have no content
        // word, so a stray one is refused by noMoreWords().
        switch (kind) {
        case K::Text: it.name = positional("o texto"); break;
        case K::Field: case K::Sum: case K::Barcode: it.name = positional("a coluna"); break;
        case K::Value: it.name = positional("o nome do valor"); break;
        case K::Picture: it.name = positional("o arquivo da figura"); break;
        case K::Count: case K::Line: case K::Box: break;
        }
        if ((kind == K::Sum || kind == K::Count)
            && (b.kind == ReportBand::Kind::Detail || b.kind == ReportBand::Kind::GroupHeader
                || b.kind == ReportBand::Kind::PageHeader || b.kind == ReportBand::Kind::ReportHeader))
            fail(QStringLiteral("totais só em faixas de rodapé"));
        it.rect = QRectF(number(QStringLiteral("x"), 0), number(QStringLiteral("y"), 0),
                         number(QStringLiteral("w"), 0), number(QStringLiteral("h"), 0));
        // A copy of the font in force now; later font lines leave this item unchanged.
        it.style = m_font;
        style(it.style);
        // Without a title the item's name stands in, so a field's spreadsheet column is headed by
        // its data column name.
        it.title = take(QStringLiteral("title"), it.name);
        // With no format, or with format=text, a sum becomes Money and a count Integer; other
        // kinds become Text.
        const QString format = take(QStringLiteral("format")).toLower();
        if (format == QLatin1String("money")) it.format = ReportItem::Format::Money;
        else if (format == QLatin1String("date")) it.format = ReportItem::Format::Date;
        else if (format == QLatin1String("integer")) it.format = ReportItem::Format::Integer;
        else if (format.isEmpty() || format == QLatin1String("text"))
            it.format = kind == K::Sum ? ReportItem::Format::Money
                        : kind == K::Count ? ReportItem::Format::Integer : ReportItem::Format::Text;
        else fail(QStringLiteral("format=%1 desconhecido").arg(format));
        it.pen = number(QStringLiteral("pen"), it.pen);
        it.fill = flag(QStringLiteral("fill"));
        it.showText = flag(QStringLiteral("text"));
        // Columns are separated by spaces, so several need quotes: when="A B" gives A and B.
        // Skipping empty parts makes a missing attribute an empty list rather than a list with one
        // empty name.
        it.when = take(QStringLiteral("when")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        it.unless = take(QStringLiteral("unless")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        noMoreWords();
        b.items << it;
    }

    ReportTemplate m_t;
    // Style that each new item starts from, changed by font lines.
    TextStyle m_font;
    QMap<QString, QString> m_attrs;
    QStringList m_words;
    int m_line = 0;
};

} // namespace

// An empty groupField matches whatever field a band has, so asking for GroupHeader alone gives the
// first group header. Field names are compared ignoring case.
const ReportBand *ReportTemplate::band(ReportBand::Kind kind, const QString &groupField) const
{
    for (const ReportBand &b : bands)
        if (b.kind == kind && (groupField.isEmpty() || b.groupField.compare(groupField, Qt::CaseInsensitive) == 0))
            return &b;
    return nullptr;
}

// The order is that of the groupHeader lines in the template, so moving those lines changes the
// nesting.
QStringList ReportTemplate::groups() const
{
    QStringList fields;
    for (const ReportBand &b : bands)
        if (b.kind == ReportBand::Kind::GroupHeader) fields << b.groupField;
    return fields;
}

// Each call gets its own Parser, so no font or band carries over from one template to the next.
ReportTemplate ReportTemplate::parse(const QString &text, const QString &name)
{
    return Parser(name).run(text);
}

QString ReportTemplate::folder() { return ProgramFolder::sharedDataPath(QStringLiteral("reports")); }

ReportTemplate ReportTemplate::load(const QString &name)
{
    const QDir dir(folder());
    const QString wanted = name + QStringLiteral(".tpl");
    QString path;
    // Names are compared one by one so that case is ignored even where the file system tells it
    // apart; if several files match, the last one listed is used. Entries are bare file names, so
    // a name containing a slash matches none.
    for (const QString &entry : dir.entryList(QDir::Files))
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0) path = dir.filePath(entry);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Modelo de relatório %1 não encontrado em %2").arg(wanted, dir.path()).toStdString());
    // Parse errors quote the name as the caller wrote it, which may differ in case from the
    // file's.
    return parse(QString::fromUtf8(file.readAll()), name);
}
