// Printed lines, raw printer text, PDF, spreadsheet and the preview window.
#include "platform/PagePainter.h"
#include "platform/ProgramFolder.h"
#include "platform/PrintedLines.h"
#include "platform/RawPrinterText.h"
#include "platform/ReportEngine.h"
#include "platform/ReportPreview.h"
#include "platform/ReportSpreadsheet.h"
#include "platform/Settings.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {
// Gives the program's standard output, waiting at most 30 seconds. The exit code is not looked at,
// so a missing tool shows up as an empty text and as failed checks in the caller.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// VALOR is declared before NOME but stands to its right (x=60 against x=22), which lets the
// spreadsheet test tell order by position from order of declaration. Only CODIGO has a title of
// its own. The last text repeats NOME as plain text, not as a field.
const char *kList = R"(
page size=A4 margin=10
pageHeader height=8
text "Clientes - página {page}" x=0 y=0 w=100 h=5
detail height=6
field CODIGO x=0 y=0 w=20 h=5 title="Código"
field VALOR x=60 y=0 w=30 h=5 format=money
field NOME x=22 y=0 w=35 h=5
text "{NOME}" x=100 y=0 w=30 h=5
reportFooter height=6
sum VALOR x=60 y=0 w=30 h=5
)";

// Values are texts with a decimal comma and no thousands separator: row 3 is "00003", "Cliente 3",
// "3000,5".
ReportData rows(int count)
{
    ReportData data;
    data.columns = {QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("VALOR")};
    for (int i = 1; i <= count; ++i)
        data.rows << QStringList{QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Cliente %1").arg(i),
                                 QStringLiteral("%1,5").arg(i * 1000)};
    return data;
}
} // namespace

class PrintedOutputTest : public AppTest {};

TEST_F(PrintedOutputTest, printedLinesPlaceTabColumnsInCharacterWidths)
{
    PrintedLines lines;
    lines.setFont(QStringLiteral("Draft"), 9, true);
    lines.text(QStringLiteral(" 000123")).tab(12).text(QStringLiteral("PARAFUSO")).endLine();
    lines.text(QStringLiteral("UM TEXTO BEM MAIS LONGO")).tab(8).text(QStringLiteral("x")).endLine();
    lines.line(QStringLiteral("fim"));

    const Page &page = lines.pages().pages[0];
    // One item per text call, five in all; tabs and line ends add none.
    ASSERT_EQ(page.items.size(), 5);
    // The column width is taken from the object itself, so the expected positions do not depend on
    // the metrics of the installed font.
    const double column = lines.columnX(2) - lines.columnX(1);
    EXPECT_GT(column, 1.0);
    EXPECT_TRUE(page.items[0].style.bold);
    EXPECT_EQ(page.items[0].style.family, QStringLiteral("Liberation Mono"));
    EXPECT_NEAR(page.items[0].rect.left(), 10, 1e-9);
    // Columns count from 1, so column 12 starts 11 widths to the right of the margin at 10.
    EXPECT_NEAR(page.items[1].rect.left(), 10 + 11 * column, 1e-6);
    EXPECT_EQ(page.items[1].rect.top(), page.items[0].rect.top());
    // Past column 8 already: "x" goes to column 8 of the next line.
    const double lineHeight = page.items[2].rect.top() - page.items[0].rect.top();
    EXPECT_GT(lineHeight, 0);
    // The text before it has 23 characters, so column 8 is behind it and the tab moves down one
    // line.
    EXPECT_NEAR(page.items[3].rect.left(), 10 + 7 * column, 1e-6);
    EXPECT_NEAR(page.items[3].rect.top(), page.items[2].rect.top() + lineHeight, 1e-6);
    EXPECT_NEAR(page.items[4].rect.top(), page.items[3].rect.top() + lineHeight, 1e-6);
    EXPECT_NEAR(page.items[4].rect.left(), 10, 1e-9);
}

TEST_F(PrintedOutputTest, printedLinesBreakPagesAndPrintThroughThePrinter)
{
    PrintedLines lines(QSizeF(80, 40), QMarginsF(2, 2, 2, 2));
    // Starts at -1 so that a negative number and zero are both printed. Each line adds two items,
    // the number and the word, which is why item 2 below is the second line's number.
    for (int i = 0; i < 20; ++i) lines.number(i - 1).text(QStringLiteral("linha")).endLine();
    EXPECT_GT(lines.pages().pages.size(), 1);
    // The page is 40 high with a margin of 2, so nothing may reach below 38; the small allowance
    // is for rounding.
    for (const Page &page : lines.pages().pages)
        for (const PageItem &item : page.items) EXPECT_LE(item.rect.bottom(), 38 + 1e-6);
    // A number is followed by a space, and one that is not negative also has a space in front,
    // where the minus sign would be.
    EXPECT_EQ(lines.pages().pages[0].items[0].text, QStringLiteral("-1 "));
    EXPECT_EQ(lines.pages().pages[0].items[2].text, QStringLiteral(" 0 "));
    ASSERT_TRUE(lines.print(QStringLiteral("cupom")));
    ASSERT_EQ(printer->jobs.size(), 1);
    // The printer must receive the same pages that pages() gives, including when it is asked again
    // after printing.
    EXPECT_EQ(printer->jobs[0], lines.pages());
}

TEST_F(PrintedOutputTest, rawPrinterTextCountsEveryByteOfTheLine)
{
    RawPrinterText raw;
    raw.condensed().tab(7).text(QStringLiteral("123")).tab(38).text(QStringLiteral("12,50")).endLine();
    raw.condensed().text(QStringLiteral(" ")).endLine();
    // The two control bytes count as columns 1 and 2. Four spaces then lead to column 7, "123"
    // fills 7 to 9, and 28 spaces lead to column 38.
    EXPECT_EQ(raw.bytes(), QByteArray("\x1b\x0f    123") + QByteArray(28, ' ') + "12,50\r\n\x1b\x0f \r\n");

    // A code of 32 characters pushes the price to column 38 of a new line; 31 puts it right after.
    RawPrinterText past;
    past.condensed().tab(7).text(QString(32, QLatin1Char('9'))).tab(38).text(QStringLiteral("1,00"));
    // 2 + 4 + 32 = 38 bytes are already on the line, so the next free column is 39 and column 38
    // is reached only after a line end and 37 spaces. With 31 digits the line holds 37 bytes and
    // needs no padding.
    EXPECT_EQ(past.bytes(), QByteArray("\x1b\x0f    ") + QByteArray(32, '9') + "\r\n" + QByteArray(37, ' ') + "1,00");
    RawPrinterText fits;
    fits.condensed().tab(7).text(QString(31, QLatin1Char('9'))).tab(38).text(QStringLiteral("1,00"));
    EXPECT_EQ(fits.bytes(), QByteArray("\x1b\x0f    ") + QByteArray(31, '9') + "1,00");

    RawPrinterText accents;
    accents.normalWidth().text(QStringLiteral("AÇÃO €5 ✓")).number(12.5).number(-3).normalWidth();
    // The literals are split where a hex digit follows an escape: "A" after \x12 and "5" after
    // \x80. The euro sign has a Cp1252 byte, while the check mark becomes "?".
    EXPECT_EQ(accents.bytes(), QByteArray("\x12" "A\xc7\xc3O \x80" "5 ? 12,5 -3 \x12"));
}

TEST_F(PrintedOutputTest, rawPrinterTextGoesToThePortOfTheSettings)
{
    // An ordinary file stands in for the printer port, so the bytes sent can be read back.
    const QString port = QDir(folder()).filePath(QStringLiteral("lpt.txt"));
    Settings::setValue(QStringLiteral("Printer/Port"), port);
    RawPrinterText raw;
    raw.condensed().text(QStringLiteral("Recibo nº 1")).endLine();
    ASSERT_TRUE(raw.send());
    QFile file(port);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The whole content is compared, so sending may add nothing before or after the text, not even
    // a form feed.
    EXPECT_EQ(file.readAll(), QByteArray("\x1b\x0fRecibo n\xba 1\r\n"));

    // A port that cannot be opened is reported by the return value.
    EXPECT_FALSE(RawPrinterText::sendTo(QStringLiteral("/nao/existe/lpt"), raw.bytes()));
}

TEST_F(PrintedOutputTest, pdfHoldsThePagesTexts)
{
    const PageModel model = ReportEngine::layout(ReportTemplate::parse(QString::fromUtf8(kList)), rows(60));
    // With lengths in millimetres, an A4 page leaves 297 - 20 - 8 = 269 for rows of 6, so at most
    // 44 of the 60 rows fit on the first page.
    ASSERT_EQ(model.pages.size(), 2);
    const QString path = QDir(folder()).filePath(QStringLiteral("lista.pdf"));
    ASSERT_TRUE(PagePainter::writePdf(model, path, QStringLiteral("lista")));
    // "-layout" keeps the fields of a row on one text line, which the pattern for row 60 needs;
    // the final "-" sends the text to standard output.
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Clientes - página 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Clientes - página 2")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("00060\\s+Cliente 60\\s+60.000,50"))));
    // The sum over both pages: 1000 x (1 + ... + 60) = 1.830.000, plus 60 x 0,5 = 30.
    EXPECT_TRUE(text.contains(QStringLiteral("1.830.030,00")));
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2"))));
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();

    EXPECT_FALSE(PagePainter::writePdf(model, QStringLiteral("/nao/existe/lista.pdf")));
}

TEST_F(PrintedOutputTest, spreadsheetHasTheDetailFieldsAsColumnsAndOneRowPerDataRow)
{
    const ReportTemplate tpl = ReportTemplate::parse(QString::fromUtf8(kList));
    const QString path = QDir(folder()).filePath(QStringLiteral("lista.xlsx"));
    ASSERT_TRUE(ReportSpreadsheet::write(tpl, rows(3), path));
    // An xlsx file is a zip archive; "-p" writes the named member to standard output.
    const QString sheet = run(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("xl/worksheets/sheet1.xml")});
    const QString strings = run(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("xl/sharedStrings.xml")});
    EXPECT_EQ(sheet.count(QStringLiteral("<row ")), 4);  // titles + 3 rows
    // Columns left to right: Código, NOME, VALOR; the fixed text is no column.
    const QStringList expected = {"Código", "NOME", "VALOR", "00001", "Cliente 1", "00002"};
    // Each search starts where the last text was found, so the texts must appear in this order. A
    // miss gives -1, and qMax then keeps the old position so that the remaining texts are still
    // looked for from there.
    int from = 0;
    for (const QString &s : expected) {
        const int at = int(strings.indexOf(QStringLiteral("<t>") + s + QStringLiteral("</t>"), from));
        EXPECT_GE(at, 0) << s.toStdString();
        from = qMax(from, at);
    }
    // The source text is "3000,5"; in the sheet it must be a numeric cell with a decimal point,
    // not a shared string.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<v>3000.5</v>")));  // money as a number
    EXPECT_FALSE(ReportSpreadsheet::write(tpl, rows(1), QStringLiteral("/nao/existe/lista.xlsx")));
}

TEST_F(PrintedOutputTest, previewPagesThroughZoomsPrintsAndSaves)
{
    ReportDocument document;
    document.title = QStringLiteral("lista");
    document.pages = ReportEngine::layout(ReportTemplate::parse(QString::fromUtf8(kList)), rows(60));
    QString spreadsheetPath;
    // Only records the path and reports success. It refers to a local variable declared before the
    // preview, which therefore outlives it.
    document.spreadsheet = [&](const QString &path) {
        spreadsheetPath = path;
        return true;
    };
    ReportPreview preview(document);
    auto *label = child<QLabel>(&preview, QStringLiteral("pageLabel"));
    EXPECT_EQ(label->text(), QStringLiteral("Página 1 de 2"));
    EXPECT_FALSE(child<QPushButton>(&preview, QStringLiteral("previousPage"))->isEnabled());
    child<QPushButton>(&preview, QStringLiteral("nextPage"))->click();
    // currentPage counts from 0, while the label counts from 1.
    EXPECT_EQ(preview.currentPage(), 1);
    EXPECT_EQ(label->text(), QStringLiteral("Página 2 de 2"));
    EXPECT_FALSE(child<QPushButton>(&preview, QStringLiteral("nextPage"))->isEnabled());
    child<QPushButton>(&preview, QStringLiteral("zoomIn"))->click();
    EXPECT_DOUBLE_EQ(preview.zoom(), 1.25);
    preview.grab();  // paints the page

    child<QPushButton>(&preview, QStringLiteral("print"))->click();
    ASSERT_EQ(printer->jobs.size(), 1);
    // The second page is on show at this point, yet the whole document is printed.
    EXPECT_EQ(printer->jobs[0], document.pages);

    // The name has no extension; saving is expected to add ".pdf".
    const QString pdf = QDir(folder()).filePath(QStringLiteral("copia"));
    // The answer must be queued before the click, because the file dialog is asked for while the
    // click is being handled.
    dialogs->answerFile(pdf);
    child<QPushButton>(&preview, QStringLiteral("savePdf"))->click();
    EXPECT_TRUE(QFile::exists(pdf + QStringLiteral(".pdf")));
    dialogs->answerFile(QStringLiteral("/tmp/x.xlsx"));
    child<QPushButton>(&preview, QStringLiteral("saveSpreadsheet"))->click();
    EXPECT_EQ(spreadsheetPath, QStringLiteral("/tmp/x.xlsx"));
    // Both offer the user's documents folder, never the program folder that backups copy.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The home folder is expected when the documents folder does not exist on this machine.
    const QString expected = QDir(documents).exists() ? documents : QDir::homePath();
    int saves = 0;
    for (const RecordedBox &box : dialogs->boxes())
        if (box.type == RecordedBox::Type::SaveFile) {
            ++saves;
            EXPECT_EQ(box.file.initialFolder, expected) << box.file.title.toStdString();
            EXPECT_NE(box.file.initialFolder, ProgramFolder::path());
        }
    // Without this count the loop would also pass if no save dialog had been recorded.
    EXPECT_EQ(saves, 2);

    // From here the fake printer refuses jobs. The Ok queued next answers the message box that the
    // failed print brings up during the click.
    printer->succeed = false;
    dialogs->answer(Dialogs::Answer::Ok);
    child<QPushButton>(&preview, QStringLiteral("print"))->click();
    EXPECT_EQ(dialogs->lastMessage(), QStringLiteral("Operação não realizada. Verifique a impressora."));
}
