/*
 * Lays out report templates against rows made up in memory and checks where bands, labels, bars
 * and pictures land, in millimetres, and what text they print. A test gets a template from
 * ReportTemplate::parse or load and passes it with a ReportData to ReportEngine::layout, which
 * returns a PageModel of pages holding positioned items. The later tests take the same pages step
 * by step from ReportEngine::pager, directly or through a ReportPreview, and compare them with the
 * layout made at once. The grouped template is shared by several tests, so a change to its heights
 * moves their expected page breaks.
 */
#include "platform/Code39.h"
#include "platform/PagePainter.h"
#include "platform/ReportEngine.h"
#include "platform/ReportPreview.h"
#include "support/Fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Numbers the customers from 1, so the text of a label tells which row it came from: "Cliente 31"
// is the thirty-first. APELIDO is left empty.
ReportData customers(int count)
{
    ReportData data;
    data.columns = {QStringLiteral("NOME"), QStringLiteral("APELIDO"), QStringLiteral("RUA"), QStringLiteral("CIDADE"),
                    QStringLiteral("CEP")};
    for (int i = 1; i <= count; ++i)
        data.rows << QStringList{QStringLiteral("Cliente %1").arg(i), QString(), QStringLiteral("Rua %1").arg(i),
                                 QStringLiteral("Vitória  ES"), QStringLiteral("29000-000")};
    return data;
}

// Picks the items that came from one template field and keeps the order of the page, which the
// label tests rely on when they index cells. The pointers lead into page.items, so the page must
// outlive them and stay unchanged.
QList<const PageItem *> itemsOf(const Page &page, const QString &source, PageItem::Kind kind = PageItem::Kind::Text)
{
    QList<const PageItem *> found;
    for (const PageItem &item : page.items)
        if (item.kind == kind && item.source == source) found << &item;
    return found;
}

// A list grouped by TIPO with group and report totals and page numbers.
const char *kGroupedList = R"(
page size=A4 margin=10
pageHeader height=10
text "Página {page} de {pages}" x=0 y=0 w=60 h=5
detail height=20
field NOME x=0 y=0 w=80 h=5
field VALOR x=100 y=0 w=40 h=5 format=money align=right
groupHeader field=TIPO height=10
text "Tipo: {TIPO}" x=0 y=0 w=80 h=5
groupFooter field=TIPO height=10
count x=0 y=0 w=20 h=5
sum VALOR x=100 y=0 w=40 h=5
reportFooter height=10
sum VALOR x=100 y=0 w=40 h=5
pageFooter height=10
text "fim da página {page}" x=0 y=0 w=60 h=5
)";

// Rows of one TIPO stand together and give groups of 3, 2 and 1 rows. VALOR is text as typed: with
// and without thousands points and decimals, one empty and one negative. A adds up to 1.011,00, B
// to 2.000,00, C to -5,50 and the whole report to 3.005,50.
ReportData sales()
{
    ReportData data;
    data.columns = {QStringLiteral("TIPO"), QStringLiteral("NOME"), QStringLiteral("VALOR")};
    const char *rows[][3] = {
        {"A", "Ana", "1.000,50"}, {"A", "Bia", "10,25"}, {"A", "Caio", "0,25"},
        {"B", "Davi", "2000"},    {"B", "Eva", ""},      {"C", "Flor", "-5,5"},
    };
    for (auto &r : rows) data.rows << QStringList{QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), QString::fromUtf8(r[2])};
    return data;
}

} // namespace

class ReportEngineTest : public AppTest {};

TEST_F(ReportEngineTest, labelSheetHoldsThirtyLabelsAndThePageAfterStartsAtLabelThirtyOne)
{
    const ReportTemplate r4 = ReportTemplate::load(QStringLiteral("R4"));
    // Thirty-one rows are one more than the 3 x 10 cells of a sheet, the smallest count that needs
    // a second page.
    const PageModel model = ReportEngine::layout(r4, customers(31));

    ASSERT_EQ(model.pages.size(), 2);
    EXPECT_EQ(model.paper, QSizeF(215.9, 279.4));
    const auto first = itemsOf(model.pages[0], QStringLiteral("NOME"));
    ASSERT_EQ(first.size(), 30);
    const auto second = itemsOf(model.pages[1], QStringLiteral("NOME"));
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second[0]->text, QStringLiteral("Cliente 31"));
    EXPECT_EQ(second[0]->rect, first[0]->rect);  // in the first cell

    // Rows of three from left to right; the columns spread between the side margins.
    EXPECT_EQ(first[0]->text, QStringLiteral("Cliente 1"));
    // A position is the page margin plus the field's own offset inside its label: 4.8 + 3 across,
    // and 12.7 + 2 down on the next line.
    EXPECT_NEAR(first[0]->rect.left(), 4.8 + 3, 1e-9);
    EXPECT_NEAR(first[0]->rect.top(), 12.7 + 2, 1e-9);
    // The step between columns is the width left by the side margins, less one label, shared by
    // the two steps among three columns: (215.9 - 2 x 4.8 - 66.7) / 2 = 69.8 mm. Labels 66.7 mm
    // wide so stand 3.1 mm apart.
    EXPECT_NEAR(first[1]->rect.left() - first[0]->rect.left(), 69.8, 1e-9);
    EXPECT_NEAR(first[2]->rect.left() - 3 + 66.7, 215.9 - 4.8, 1e-9);  // the last column ends on the right margin
    // The fourth label opens the second row. Rows touch, because ten labels of 25.4 mm and two
    // margins of 12.7 mm fill the 279.4 mm exactly.
    EXPECT_NEAR(first[3]->rect.top() - first[0]->rect.top(), 25.4, 1e-9);
    // Index 29 is row 29 / 3 = 9, so nine row steps lie above it.
    EXPECT_NEAR(first[29]->rect.top(), 12.7 + 9 * 25.4 + 2, 1e-9);
    // The last label ends on the bottom margin.
    EXPECT_NEAR(first[29]->rect.top() - 2 + 25.4, 279.4 - 12.7, 1e-9);
}

TEST_F(ReportEngineTest, runTimeMarginsMoveAndSpreadTheLabels)
{
    const ReportTemplate r4 = ReportTemplate::load(QStringLiteral("R4"));
    // The bottom is left unset and keeps the template's 12.7 mm. With the top at 20 that leaves
    // 246.7 mm for ten rows needing 254, and the missing 7.3 mm are shared by the nine steps
    // between rows. A step shrinks from 25.4 to about 24.59 mm, so neighbouring labels overlap
    // slightly instead of a row moving to another page.
    MarginOverride margins;
    margins.top = 20;
    margins.left = 10;
    margins.right = 2;
    const PageModel model = ReportEngine::layout(r4, customers(4), {}, margins);

    const auto labels = itemsOf(model.pages[0], QStringLiteral("NOME"));
    EXPECT_NEAR(labels[0]->rect.left(), 10 + 3, 1e-9);
    EXPECT_NEAR(labels[0]->rect.top(), 20 + 2, 1e-9);
    // Works out to 68.6 mm, against 69.8 with the template's own margins.
    const double pitch = (215.9 - 10 - 2 - 66.7) / 2;
    EXPECT_NEAR(labels[1]->rect.left(), 10 + 3 + pitch, 1e-9);
    EXPECT_NEAR(labels[2]->rect.left() - 3 + 66.7, 215.9 - 2, 1e-9);
    // The bottom margin was kept, so the rows close up.
    EXPECT_NEAR(labels[3]->rect.top() - 2, 20 + (279.4 - 20 - 12.7 - 10 * 25.4) / 9 + 25.4, 1e-9);
}

TEST_F(ReportEngineTest, noRowsStillGiveOneEmptyPage)
{
    const ReportTemplate r4 = ReportTemplate::load(QStringLiteral("R4"));
    const PageModel labels = ReportEngine::layout(r4, customers(0));
    ASSERT_EQ(labels.pages.size(), 1);
    EXPECT_TRUE(labels.pages[0].items.isEmpty());

    ReportData empty = sales();
    // Clears the rows but keeps the columns, since layout refuses a template whose field names no
    // column.
    empty.rows.clear();
    const PageModel list = ReportEngine::layout(ReportTemplate::parse(QString::fromUtf8(kGroupedList)), empty);
    ASSERT_EQ(list.pages.size(), 1);
    // Without rows no group opens, so neither group band prints. The report footer still does,
    // with a sum of 0,00, between the page header and the page footer.
    EXPECT_EQ(list.pages[0].texts(), (QStringList{"Página 1 de 1", "0,00", "fim da página 1"}));
}

TEST_F(ReportEngineTest, groupsTotalsAndPageNumbers)
{
    const ReportTemplate tpl = ReportTemplate::parse(QString::fromUtf8(kGroupedList), QStringLiteral("lista"));
    const PageModel model = ReportEngine::layout(tpl, sales());

    // Body: 297 - 10 - 10 - 10 (footer) - 10 (header) = 257 mm.
    // Page 1: A header, 3 details (60), A footer, B header, 2 details (40), B footer,
    // C header = 10+60+10+10+40+10+10 = 150; Flor's detail... everything fits on one
    // page except what passes 257 mm.
    QStringList all;
    // The "|" after each page makes a misplaced page break show up in the comparison. The bands
    // take 80 mm for A, 60 for B, 40 for C and 10 for the report footer, 190 in all, so one page
    // is enough.
    for (const Page &p : model.pages) all << p.texts() << QStringLiteral("|");
    const QStringList expected = {
        "Página 1 de 1", "Tipo: A", "Ana", "1.000,50", "Bia", "10,25", "Caio", "0,25", "3", "1.011,00",
        "Tipo: B", "Davi", "2.000,00", "Eva", "", "2", "2.000,00",
        "Tipo: C", "Flor", "-5,50", "1", "-5,50",
        "3.005,50", "fim da página 1", "|"};
    // Eva's empty VALOR prints as an empty text and adds nothing to the sum, yet her row is
    // counted: group B shows 2 and 2.000,00.
    EXPECT_EQ(all, expected);
}

TEST_F(ReportEngineTest, bandsThatDoNotFitMoveToANewPageWithHeaderAndFooter)
{
    QString text = QString::fromUtf8(kGroupedList);
    // The replaced text must match the template letter for letter. Otherwise nothing is replaced
    // and the test lays out the low bands again.
    text.replace(QStringLiteral("detail height=20"), QStringLiteral("detail height=100"));
    const PageModel model = ReportEngine::layout(ReportTemplate::parse(text), sales());

    ASSERT_EQ(model.pages.size(), 3);
    for (int i = 0; i < model.pages.size(); ++i) {
        const QStringList texts = model.pages[i].texts();
        EXPECT_EQ(texts.first(), QStringLiteral("Página %1 de 3").arg(i + 1));
        EXPECT_EQ(texts.last(), QStringLiteral("fim da página %1").arg(i + 1));
        // The page footer sits on the bottom margin.
        EXPECT_NEAR(model.pages[i].items.last().rect.top(), 297 - 10 - 10, 1e-9);
    }
    // The body runs from 20 to 277 mm: page 1 holds the A header, Ana and Bia (230);
    // page 2 Caio, the A footer, the B header and Davi (240); page 3 the rest.
    EXPECT_EQ(model.pages[0].texts().mid(0, 3), (QStringList{"Página 1 de 3", "Tipo: A", "Ana"}));
    // Caio would have ended at 230 + 100 = 330 mm, past 277. Group A goes on here without its
    // header being printed again.
    EXPECT_EQ(model.pages[1].texts().mid(0, 2), (QStringList{"Página 2 de 3", "Caio"}));
    // Davi ends at 240 mm, so Eva would reach 340. From her row to the report footer the bands end
    // at 260 mm, which makes this the last page.
    EXPECT_EQ(model.pages[2].texts().mid(0, 2), (QStringList{"Página 3 de 3", "Eva"}));
}

TEST_F(ReportEngineTest, groupHeaderWithNewPageStartsEachGroupOnItsOwnPage)
{
    QString text = QString::fromUtf8(kGroupedList);
    text.replace(QStringLiteral("groupHeader field=TIPO height=10"), QStringLiteral("groupHeader field=TIPO height=10 newpage"));
    const PageModel model = ReportEngine::layout(ReportTemplate::parse(text), sales());
    // Three groups give three pages, not four: the header of the first group leaves no empty page
    // in front of it.
    ASSERT_EQ(model.pages.size(), 3);
    EXPECT_TRUE(model.pages[1].texts().contains(QStringLiteral("Tipo: B")));
    EXPECT_FALSE(model.pages[0].texts().contains(QStringLiteral("Tipo: B")));
}

TEST_F(ReportEngineTest, valuesAndColumnsArePrintedAsTheyAreNeverExpandedAgain)
{
    const ReportTemplate tpl = ReportTemplate::parse(QStringLiteral(
        "detail height=5\n"
        "text \"{@NOME} / {NOME} / {page} / {@FALTA} / {nada}\" x=0 y=0 w=100 h=5\n"
        "value NOME x=0 y=5 w=100 h=5\n"
        "field DATA x=0 y=10 w=20 h=5 format=date\n"));
    ReportData data;
    data.columns = {QStringLiteral("NOME"), QStringLiteral("DATA")};
    // The cell and the run value below both hold placeholders of their own. If replaced text were
    // expanded a second time, their {page} and {pages} would turn into numbers.
    data.rows << QStringList{QStringLiteral("{page} {@NOME}"), QStringLiteral("2025-03-15")};
    ReportValues values;
    // The name is set in small letters and asked for as NOME, so run values are found whatever the
    // case.
    values.set(QStringLiteral("nome"), QStringLiteral("Loja \"A\" {pages}"));
    const PageModel model = ReportEngine::layout(tpl, data, values);
    // {@FALTA}, a run value that was not set, prints as nothing, while {nada}, which is no column,
    // stays as written. The `value` item prints the run value and not the column of the same name.
    EXPECT_EQ(model.pages[0].texts(),
              (QStringList{"Loja \"A\" {pages} / {page} {@NOME} / 1 /  / {nada}", "Loja \"A\" {pages}", "15/03/2025"}));
}

TEST_F(ReportEngineTest, fieldFormats)
{
    // Amounts use a decimal comma, and halves round away from zero: -0,005 gives -0,01 and 2,5
    // gives 3. Text that is no number comes out unchanged, and an empty amount stays empty instead
    // of becoming 0,00. Dates are read in three shapes, 05012025 being day, month and year without
    // separators, and come out in one.
    struct Case {
        const char *text;
        ReportItem::Format format;
        const char *shown;
    } cases[] = {
        {"1234,5", ReportItem::Format::Money, "1.234,50"},
        {"1.234,567", ReportItem::Format::Money, "1.234,57"},
        {"-0,005", ReportItem::Format::Money, "-0,01"},
        {"1234567", ReportItem::Format::Money, "1.234.567,00"},
        {"", ReportItem::Format::Money, ""},
        {"abc", ReportItem::Format::Money, "abc"},
        {"2,5", ReportItem::Format::Integer, "3"},
        {"05/01/2025", ReportItem::Format::Date, "05/01/2025"},
        {"2025-01-05", ReportItem::Format::Date, "05/01/2025"},
        {"05012025", ReportItem::Format::Date, "05/01/2025"},
        {"", ReportItem::Format::Date, ""},
        {" texto ", ReportItem::Format::Text, " texto "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReportEngine::formatted(QString::fromUtf8(c.text), c.format), QString::fromUtf8(c.shown)) << c.text;
}

TEST_F(ReportEngineTest, sumsNearTheEndOfTheCountAreExactAndOnesPastItAreRefusedNamingTheField)
{
    const ReportTemplate tpl = ReportTemplate::parse(QString::fromUtf8(kGroupedList), QStringLiteral("lista"));
    // Puts all amounts into the single group A, so the group total and the report total are the
    // same number.
    auto listOf = [](const QStringList &amounts) {
        ReportData data;
        data.columns = {QStringLiteral("TIPO"), QStringLiteral("NOME"), QStringLiteral("VALOR")};
        for (const QString &amount : amounts) data.rows << QStringList{QStringLiteral("A"), QStringLiteral("x"), amount};
        return data;
    };
    // A thousand of the greatest amounts a shop can type add up exactly.
    const PageModel model = ReportEngine::layout(tpl, listOf(QStringList(1000, QStringLiteral("99.999.999.999,99"))));
    // In hundredths this total is 9,999,999,999,999,000, which is above 2^53. From there on a
    // double cannot hold every whole number, so a sum kept in doubles could lose cents.
    EXPECT_TRUE(model.pages.last().texts().contains(QStringLiteral("99.999.999.999.990,00")));
    // An amount or a total beyond what is counted is refused, never wrapped to a negative total.
    for (const QStringList &amounts : {QStringList{QStringLiteral("999999999999999999999")},
                                      QStringList{QStringLiteral("900000000000000"), QStringLiteral("900000000000000")}}) {
        try {
            // The first list holds one amount of 21 digits, the second two amounts that add up to
            // 1.800.000.000.000.000. Both must end in the exception, so reaching the next line is
            // a failure.
            ReportEngine::layout(tpl, listOf(amounts));
            ADD_FAILURE() << "no error for " << amounts.join(QLatin1Char(' ')).toStdString();
        } catch (const ReportError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("O total do campo VALOR é grande demais para o relatório."));
        }
    }
    // A field beyond the count is printed as its digits.
    EXPECT_EQ(ReportEngine::formatted(QStringLiteral("999999999999999999999"), ReportItem::Format::Money),
              QStringLiteral("999999999999999999999"));
}

TEST_F(ReportEngineTest, aTemplateNamingAMissingColumnIsRefused)
{
    // Parsing sees no data and accepts the unknown name; the column can be checked once layout has
    // both. This call stands outside the try block, so a refusal while parsing would fail the
    // test.
    const ReportTemplate tpl = ReportTemplate::parse(QStringLiteral("detail height=5\nfield XYZ x=0 y=0 w=10 h=5\n"),
                                                     QStringLiteral("T1"));
    try {
        ReportEngine::layout(tpl, customers(1));
        FAIL() << "no error";
    } catch (const ReportError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("XYZ")));
    }
}

TEST_F(ReportEngineTest, code39IsDrawnAsBarsOfTheKnownPattern)
{
    // "*12*" with asterisks as stored by the label queue: start, 1, 2, stop.
    // Elements alternate bar/space; n narrow, w wide (3 narrow), n between characters.
    const QString star = QStringLiteral("nwnnwnwnn");
    const QString one = QStringLiteral("wnnwnnnnw");
    const QString two = QStringLiteral("nnwwnnnnw");
    const QString expected = star + "n" + one + "n" + two + "n" + star;
    // Asterisks already in the value serve as the start and stop characters and are not added
    // twice, so both spellings give the same elements. A small letter is coded as its capital, as
    // the "a" below shows.
    EXPECT_EQ(Code39::elements(QStringLiteral("*12*")), expected);
    EXPECT_EQ(Code39::elements(QStringLiteral("12")), expected);
    EXPECT_EQ(Code39::elements(QStringLiteral("a")), star + "n" + "wnnnnwnnw" + "n" + star);

    // The item is made as wide as the pattern has narrow units: 27 narrow elements and 12 wide
    // ones of three units give 27 + 36 = 63 mm. One unit is then exactly 1 mm, which the loop
    // below counts on.
    const ReportTemplate tpl = ReportTemplate::parse(QStringLiteral(
        "detail height=20\nbarcode CODIGO x=10 y=2 w=%1 h=10 text\n").arg(expected.count('n') + 3 * expected.count('w')));
    ReportData data;
    data.columns = {QStringLiteral("CODIGO")};
    data.rows << QStringList{QStringLiteral("*12*")};
    const PageModel model = ReportEngine::layout(tpl, data);

    const auto bars = itemsOf(model.pages[0], QStringLiteral("CODIGO"), PageItem::Kind::Box);
    ASSERT_EQ(bars.size(), 4 * 5);  // five bars per character
    // With one mm per narrow element, each bar's width and place follow the pattern.
    double x = 10 + 10;  // margin + item
    int bar = 0;
    for (int i = 0; i < expected.size(); ++i) {
        const double w = expected[i] == 'w' ? 3 : 1;
        // A character has nine elements and a narrow gap follows it, ten in all, so each character
        // starts at an even index and even indexes are bars. Spaces produce no item and just move
        // x on.
        if (i % 2 == 0) {
            EXPECT_TRUE(bars[bar]->fill);
            EXPECT_NEAR(bars[bar]->rect.left(), x, 1e-9) << "bar " << bar;
            EXPECT_NEAR(bars[bar]->rect.width(), w, 1e-9) << "bar " << bar;
            ++bar;
        }
        x += w;
    }
    const auto text = itemsOf(model.pages[0], QStringLiteral("CODIGO"));
    ASSERT_EQ(text.size(), 1);
    EXPECT_EQ(text[0]->text, QStringLiteral("*12*"));
    // The readable text asked for by `text` starts where the bars end or lower; the small term
    // allows for rounding.
    EXPECT_LT(bars[0]->rect.bottom(), text[0]->rect.top() + 1e-9);
}

TEST_F(ReportEngineTest, picturesComeFromTheTemplatesFolderAndAMissingOneIsLeftOut)
{
    const QByteArray previous = qgetenv("TOLVANE_REPORTS");
    // Picture names are resolved against this folder during layout, so the variable has to be set
    // before that call. It is put back right after it, before the assertions that can end the test
    // early.
    qputenv("TOLVANE_REPORTS", folder().toUtf8());
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(QDir(folder()).filePath(QStringLiteral("logo.png"))));
    const ReportTemplate tpl = ReportTemplate::parse(QStringLiteral(
        "pageHeader height=20\npicture logo.png x=0 y=0 w=40 h=20\npicture falta.png x=50 y=0 w=40 h=20\ndetail height=5\n"));
    const PageModel model = ReportEngine::layout(tpl, customers(1));
    qputenv("TOLVANE_REPORTS", previous);

    // The detail band has no items and the missing picture yields none, not even an empty frame,
    // so the logo is alone on the page.
    ASSERT_EQ(model.pages[0].items.size(), 1);
    const PageItem &picture = model.pages[0].items[0];
    EXPECT_EQ(picture.kind, PageItem::Kind::Picture);
    EXPECT_EQ(picture.rect, QRectF(10, 10, 40, 20));
    // The item carries the full path, so the painting below works although the variable has
    // already been put back.
    EXPECT_EQ(picture.text, QDir(folder()).filePath(QStringLiteral("logo.png")));

    // Painted where the model puts it.
    QImage page(210, 297, QImage::Format_RGB32);  // 1 dot per mm
    page.fill(Qt::white);
    QPainter painter(&page);
    // At 25.4 dots per inch one dot is one millimetre, so positions in the model can be read as
    // pixels.
    PagePainter::scaleFor(painter, 25.4);
    PagePainter::paint(painter, model.pages[0]);
    painter.end();
    // The logo covers 10 to 50 mm across and 10 to 30 down, with (30, 20) in its middle. The
    // missing picture would have covered 60 to 100 across, which includes the white pixel at 70.
    EXPECT_EQ(page.pixelColor(30, 20), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(70, 20), QColor(Qt::white));
}

namespace {
// Many rows of the grouped list: one detail per 20 mm, several pages.
ReportData manySales(int count)
{
    // TIPO takes the next letter every 25 rows: row 24 is still A, row 25 is B and row 399 is P.
    // Up to 650 rows stay within A to Z.
    ReportData data;
    data.columns = {QStringLiteral("TIPO"), QStringLiteral("NOME"), QStringLiteral("VALOR")};
    for (int i = 0; i < count; ++i)
        data.rows << QStringList{QString(QChar(u'A' + i / 25)), QStringLiteral("Nome %1").arg(i), QStringLiteral("%1,50").arg(i)};
    return data;
}
} // namespace

// Laid out a page at a time or at once, a report has the same pages.
TEST_F(ReportEngineTest, pagesLaidOutInSlicesAreThePagesLaidOutAtOnce)
{
    // The cases cover bands that break across pages, 95 labels that fill three sheets and leave
    // five for a fourth, and a report whose one page has no rows.
    const struct {
        const char *name;
        ReportTemplate tpl;
        ReportData data;
    } cases[] = {
        {"grouped list", ReportTemplate::parse(QString::fromUtf8(kGroupedList)), manySales(130)},
        {"labels", ReportTemplate::load(QStringLiteral("R4")), customers(95)},
        {"no rows", ReportTemplate::parse(QString::fromUtf8(kGroupedList)), manySales(0)},
    };
    for (const auto &c : cases) {
        const PageModel whole = ReportEngine::layout(c.tpl, c.data);
        const std::shared_ptr<PageSource> pages = ReportEngine::pager(c.tpl, c.data);
        int steps = 0;
        while (pages->layOutMore()) ++steps;
        EXPECT_TRUE(pages->finished()) << c.name;
        // steps counts the calls that answered true, so steps + 1 is the number of calls made. A
        // pager that laid out a long report in its first call would fail here.
        EXPECT_GE(steps + 1, int(whole.pages.size()) - 1) << c.name;
        EXPECT_EQ(pages->all(), whole) << c.name;
        for (int i = 0; i < pages->count(); ++i) EXPECT_EQ(pages->page(i), whole.pages[i]) << c.name << " page " << i;
    }
}

TEST_F(ReportEngineTest, thePreviewShowsTheFirstPageAtOnceAndThePageCountFollows)
{
    const ReportTemplate tpl = ReportTemplate::parse(QString::fromUtf8(kGroupedList));
    const ReportData data = manySales(400);
    const PageModel whole = ReportEngine::layout(tpl, data);
    // At 20 mm a row, no more than 12 fit in the 257 mm body, so 400 rows need at least 34 pages,
    // far more than the preview may have ready at first.
    ASSERT_GT(whole.pages.size(), 20);

    ReportDocument document;
    document.source = ReportEngine::pager(tpl, data);
    ReportPreview preview(document);
    // Only the first pages are laid out; the count is not known yet.
    EXPECT_FALSE(preview.allPagesLaidOut());
    EXPECT_LE(preview.pageCount(), 3);
    // Until the last page is laid out, {pages} prints as "…", while the label shows the pages
    // known so far followed by the same mark.
    EXPECT_EQ(preview.shownPage().texts().first(), QStringLiteral("Página 1 de …"));
    EXPECT_EQ(preview.findChild<QLabel *>(QStringLiteral("pageLabel"))->text(),
              QStringLiteral("Página 1 de %1…").arg(preview.pageCount()));
    // Paging on lays out what it needs.
    preview.showPage(5);
    // Pages are numbered from 0 here and from 1 in the label, which reads "Página 6" for this one.
    EXPECT_EQ(preview.currentPage(), 5);
    // Compares just the number of items, because the texts can still show "…" for the page count.
    // The pages themselves are compared once the count is known.
    EXPECT_EQ(preview.shownPage().items.size(), whole.pages[5].items.size());

    // While the window is idle the rest is laid out, and the count appears.
    for (int i = 0; i < 1000 && !preview.allPagesLaidOut(); ++i) QCoreApplication::processEvents();
    // The loop above gives up after 1000 rounds, so a preview that does not finish fails here
    // instead of hanging the test.
    ASSERT_TRUE(preview.allPagesLaidOut());
    EXPECT_EQ(preview.pageCount(), whole.pages.size());
    EXPECT_EQ(preview.shownPage(), whole.pages[5]);
    EXPECT_EQ(preview.findChild<QLabel *>(QStringLiteral("pageLabel"))->text(),
              QStringLiteral("Página 6 de %1").arg(whole.pages.size()));
    EXPECT_EQ(preview.document().pages, whole);
}

TEST_F(ReportEngineTest, aPreviewAskedForItsDocumentLaysOutEveryPageFirst)
{
    const ReportTemplate tpl = ReportTemplate::parse(QString::fromUtf8(kGroupedList));
    ReportDocument document;
    document.source = ReportEngine::pager(tpl, manySales(200));
    ReportPreview preview(document);
    // No events have been processed since the preview was made, so document() has to lay out the
    // remaining pages itself.
    EXPECT_EQ(preview.document().pages, ReportEngine::layout(tpl, manySales(200)));
    EXPECT_TRUE(preview.allPagesLaidOut());
    // Printing from the preview prints every page.
    document.source = ReportEngine::pager(tpl, manySales(200));
    // The document has just been given a fresh pager, so delivery cannot reuse pages laid out for
    // the preview.
    ASSERT_TRUE(ReportOutput::deliver(document, ReportDestination::Printer));
    ASSERT_EQ(printer->jobs.size(), 1);
    EXPECT_EQ(printer->jobs[0], ReportEngine::layout(tpl, manySales(200)));
}
