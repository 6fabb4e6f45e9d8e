/*
 * Runs reports from end to end: rows of a live or staging table are laid out over a template and
 * sent to the printer, the preview, a PDF or a spreadsheet. The fixture's printer collects jobs or
 * fails on request, and its dialogs give queued answers in order and keep the messages shown.
 * Answers must be queued before exec, one for each box the run will open; a run without a
 * destination opens the preview question first.
 */
#include "data/ReportRun.h"
#include "platform/ReportPreview.h"
#include "support/Fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {
// Expected for failures other than a template's own, which bring their own message.
const QString kFailure = QStringLiteral("Operação não realizada. Verifique a impressora.");

// Parsed from text, so these tests need no template file. {@NOME} is filled by the run's value
// call, and the date and money formats decide how DR and D4 print.
ReportTemplate customerList()
{
    return ReportTemplate::parse(QStringLiteral(
        "pageHeader height=8\n"
        "text \"{@NOME}\" x=0 y=0 w=100 h=5\n"
        "detail height=5\n"
        "field CODIGO x=0 y=0 w=20 h=5\n"
        "field A1 x=25 y=0 w=80 h=5 title=Nome\n"
        "field DR x=110 y=0 w=25 h=5 format=date\n"
        "field D4 x=140 y=0 w=25 h=5 format=money\n"), QStringLiteral("lista"));
}
} // namespace

class ReportRunTest : public AppTest {
protected:
    // The base set-up has to run first, as the inserts rely on the fixture being ready.
    void SetUp() override
    {
        AppTest::SetUp();
        // The dates sit at the edges of March: 28/02 and 01/04 are one day outside, 01/03 and
        // 31/03 just inside. Davi has no amount and Flor no date.
        const char *rows[][4] = {
            {"00001", "Ana", "28/02/2025", "10,5"},  {"00002", "Bia", "01/03/2025", "20"},
            {"00003", "Caio", "15/03/2025", "30"},   {"00004", "Davi", "31/03/2025", ""},
            {"00005", "Eva", "01/04/2025", "50"},    {"00006", "Flor", "", "60"},
        };
        for (auto &r : rows)
            insert(QStringLiteral("Cada_CADA"), {{"CODIGO", QString::fromUtf8(r[0])}, {"A1", QString::fromUtf8(r[1])},
                                                 {"DR", QString::fromUtf8(r[2])}, {"D4", QString::fromUtf8(r[3])}});
    }
};

TEST_F(ReportRunTest, liveTableFilteredByADateRangeOfTwoConditions)
{
    // The two conditions are joined, and "dr" shows that column names match in either case. Both
    // limits count, so Bia, Caio and Davi remain; Flor has no date to compare and drops out.
    ReportRun run(QStringLiteral("lista"));
    run.withTemplate(customerList())
        .fromTable(QStringLiteral("Cada_CADA"))
        .where(QStringLiteral("DR"), ReportRun::Op::GreaterOrEqual, QDate(2025, 3, 1))
        .where(QStringLiteral("dr"), ReportRun::Op::LessOrEqual, QDate(2025, 3, 31))
        .orderBy({QStringLiteral("A1")})
        .value(QStringLiteral("NOME"), QStringLiteral("Loja d'Ana"))
        .to(ReportDestination::Printer);
    ASSERT_TRUE(run.exec());

    ASSERT_EQ(printer->jobs.size(), 1);
    EXPECT_EQ(printer->jobs[0], run.pages());
    // The stored "20" prints as "20,00", while Davi's missing amount prints as empty text rather
    // than zero.
    EXPECT_EQ(run.pages().pages[0].texts(),
              (QStringList{"Loja d'Ana", "00002", "Bia", "01/03/2025", "20,00", "00003", "Caio", "15/03/2025", "30,00",
                           "00004", "Davi", "31/03/2025", ""}));
}

TEST_F(ReportRunTest, filterValuesAreDataNeverStatementText)
{
    // Pasted into the statement, this text would close the quote and make the condition true for
    // each row. Bound as a value it equals no name, so the run succeeds with no rows.
    ReportRun run(QStringLiteral("lista"));
    run.withTemplate(customerList())
        .fromTable(QStringLiteral("Cada_CADA"))
        .where(QStringLiteral("A1"), ReportRun::Op::Equal, QStringLiteral("Ana' OR '1'='1"))
        .to(ReportDestination::Printer);
    ASSERT_TRUE(run.exec());
    EXPECT_TRUE(run.data().rows.isEmpty());

    // A column the table does not have is refused, not pasted into the statement.
    ReportRun bad(QStringLiteral("lista"));
    bad.withTemplate(customerList())
        .fromTable(QStringLiteral("Cada_CADA"))
        .where(QStringLiteral("A1 = A1 OR 1"), ReportRun::Op::Equal, 1)
        .to(ReportDestination::Printer);
    // The refusal opens a box that needs an answer. The destination is already set, so no preview
    // question comes before it.
    dialogs->answer(Dialogs::Answer::Ok);
    EXPECT_FALSE(bad.exec());
    EXPECT_EQ(dialogs->lastMessage(), kFailure);
}

TEST_F(ReportRunTest, failuresShowTheMessageAndReturnFalse)
{
    // A missing template, after the preview-or-print question: the template's own message.
    dialogs->answer(Dialogs::Answer::Yes);
    // The second answer closes the error box; the first went to the preview question.
    dialogs->answer(Dialogs::Answer::Ok);
    EXPECT_FALSE(ReportRun(QStringLiteral("NAOEXISTE")).fromStaging(QStringLiteral("Rela_Rela")).exec());
    ASSERT_EQ(dialogs->messages().size(), 2);
    EXPECT_EQ(dialogs->messages()[0], QStringLiteral("Deseja visualizar a impressão?"));
    EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("Modelo de relatório NAOEXISTE.tpl não encontrado")))
        << dialogs->lastMessage().toStdString();
    EXPECT_EQ(dialogs->boxes().last().message.icon, Dialogs::Icon::Exclamation);

    // A damaged template: huge label counts are refused with the template's message
    // instead of laying out (and dividing by) an impossible sheet.
    QDir(folder()).mkpath(QStringLiteral("reports"));
    QFile damaged(QDir(folder()).filePath(QStringLiteral("reports/ETQ.tpl")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The labels entry stands on the second line of the file, which is why the message below says
    // "linha 2".
    damaged.write("page size=A4\nlabels across=65536 down=65536 width=1 height=1\ndetail height=1\n");
    damaged.close();
    // The variable belongs to the whole process and other tests load shipped templates through it,
    // so it is saved here and put back right after exec, before the checks.
    const QByteArray shipped = qgetenv("TOLVANE_REPORTS");
    qputenv("TOLVANE_REPORTS", QDir(folder()).filePath(QStringLiteral("reports")).toUtf8());
    dialogs->clear();
    // No means print without a preview.
    dialogs->answer(Dialogs::Answer::No);
    dialogs->answer(Dialogs::Answer::Ok);
    EXPECT_FALSE(ReportRun(QStringLiteral("ETQ")).fromStaging(QStringLiteral("Rela_Rela")).exec());
    // qgetenv gives an empty array for an unset variable, so that case is restored by unsetting
    // it.
    if (shipped.isEmpty()) qunsetenv("TOLVANE_REPORTS");
    else qputenv("TOLVANE_REPORTS", shipped);
    EXPECT_TRUE(dialogs->lastMessage().startsWith(QStringLiteral("Modelo de relatório ETQ, linha 2: across=65536")))
        << dialogs->lastMessage().toStdString();
    // The template was refused before anything reached the printer.
    EXPECT_TRUE(printer->jobs.isEmpty());

    // A printer that fails.
    dialogs->clear();
    printer->succeed = false;
    dialogs->answer(Dialogs::Answer::No);
    dialogs->answer(Dialogs::Answer::Ok);
    EXPECT_FALSE(ReportRun(QStringLiteral("R4")).fromStaging(QStringLiteral("Rela_Rela")).exec());
    EXPECT_EQ(dialogs->lastMessage(), kFailure);

    // A live table read as a staging table.
    dialogs->answer(Dialogs::Answer::Ok);
    // Cada_CADA holds live data, so reading it as staging is an error even though the table
    // exists.
    EXPECT_FALSE(ReportRun(QStringLiteral("R4")).fromStaging(QStringLiteral("Cada_CADA")).to(ReportDestination::Preview).exec());
    EXPECT_EQ(dialogs->lastMessage(), kFailure);
}

TEST_F(ReportRunTest, stagingTablesAreEmptiedRefilledAndReadInTheOrderAdded)
{
    // The name is accepted in another case, and name() gives the spelling of the schema.
    ReportStagingTable rela(QStringLiteral("rela_rela"));
    EXPECT_EQ(rela.name(), QStringLiteral("Rela_Rela"));
    // Zé goes in before Ana, so finding Zé first on the page shows insertion order and not an
    // alphabetical sort.
    rela.add({{"NOME", "Zé"}, {"CEP", "1"}});
    rela.add({{"NOME", "Ana"}, {"CEP", "2"}});
    ReportRun first(QStringLiteral("R4"));
    first.fromStaging(rela.name()).to(ReportDestination::Printer);
    ASSERT_TRUE(first.exec());
    EXPECT_EQ(first.pages().pages[0].find(QStringLiteral("NOME"))->text, QStringLiteral("Zé"));

    rela.clear();
    EXPECT_EQ(rela.count(), 0);
    // The constructor itself throws for a live table, so clear cannot be called on its rows.
    EXPECT_THROW(ReportStagingTable(QStringLiteral("Cada_CADA")), DbError);

    // Staging rows belong to this connection: another program run does not see them.
    rela.add({{"NOME", "Só meu"}});
    // A second connection to the same database counts none of the rows while this one still counts
    // its own.
    auto other = db().openAnother();
    EXPECT_EQ(other->scalar(QStringLiteral("SELECT COUNT(*) FROM \"Rela_Rela\"")).toInt(), 0);
    EXPECT_EQ(rela.count(), 1);
}

TEST_F(ReportRunTest, runTimeMarginsInTwipsMoveTheLabels)
{
    ReportStagingTable(QStringLiteral("Rela_Rela")).add({{"NOME", "Ana"}});
    ReportRun run(QStringLiteral("R4"));
    ReportRun::Margins twips;
    twips.left = 720;
    twips.top = 1440;
    run.fromStaging(QStringLiteral("Rela_Rela")).margins(twips).to(ReportDestination::Printer);
    ASSERT_TRUE(run.exec());
    const PageItem *name = run.pages().pages[0].find(QStringLiteral("NOME"));
    // A twip is 1/1440 inch: 720 are half an inch, 12.7 mm, and 1440 are 25.4 mm. The 3 and 2
    // added are what the template itself contributes.
    EXPECT_NEAR(name->rect.left(), 12.7 + 3, 1e-9);
    EXPECT_NEAR(name->rect.top(), 25.4 + 2, 1e-9);
}

TEST_F(ReportRunTest, spreadsheetDestinationWritesOneRowPerDataRow)
{
    const QString path = QDir(folder()).filePath(QStringLiteral("clientes.xlsx"));
    ReportRun run(QStringLiteral("lista"));
    run.withTemplate(customerList()).fromTable(QStringLiteral("Cada_CADA")).to(ReportDestination::SpreadsheetFile, path);
    ASSERT_TRUE(run.exec());
    QProcess unzip;
    // An xlsx file is a zip archive; -p sends the one entry to standard output, so nothing is
    // unpacked to disk. The machine needs the unzip program.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("xl/worksheets/sheet1.xml")});
    unzip.waitForFinished();
    const QString sheet = QString::fromUtf8(unzip.readAllStandardOutput());
    // One heading row plus the six customers, as no condition is set.
    EXPECT_EQ(sheet.count(QStringLiteral("<row ")), 1 + 6);
    // The cell holds the number 10.5, not the printed text "10,50".
    EXPECT_TRUE(sheet.contains(QStringLiteral("<v>10.5</v>")));
}

TEST_F(ReportRunTest, previewAndPdfDestinations)
{
    ReportRun preview(QStringLiteral("lista"));
    preview.withTemplate(customerList()).fromTable(QStringLiteral("Cada_CADA"));
    PageModel shown;
    // Runs while the preview is open inside exec. The pages are copied out because they are
    // compared after the dialog has closed. The cast holds only because the Yes below leads to the
    // preview.
    onModal([&](QDialog &dialog) { shown = static_cast<ReportPreview &>(dialog).document().pages; });
    dialogs->answer(Dialogs::Answer::Yes);
    ASSERT_TRUE(preview.exec());
    EXPECT_EQ(preview.destinationUsed(), ReportDestination::Preview);
    EXPECT_EQ(shown, preview.pages());
    EXPECT_TRUE(printer->jobs.isEmpty());

    const QString pdf = QDir(folder()).filePath(QStringLiteral("clientes.pdf"));
    ASSERT_TRUE(ReportRun(QStringLiteral("lista")).withTemplate(customerList()).fromTable(QStringLiteral("Cada_CADA"))
                    .to(ReportDestination::PdfFile, pdf).exec());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // PDF files begin with these five bytes.
    EXPECT_TRUE(file.read(5) == "%PDF-");
}
