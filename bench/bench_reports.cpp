// A 10,000-customer list through a one-line-per-row template to a PDF file.
#include "bench/BenchMain.h"
#include "data/ReportRun.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {
// Columns leave a gap of 2 between them: NOME ends at 0+60 and APELIDO starts at 62. The last one
// ends at 163+27=190, the width A4 leaves inside margins of 10, so widening a field means moving
// those to its right.
const char *kList = R"(
page size=A4 margin=10
pageHeader height=12
text "RELAÇÃO DE CLIENTES" x=0 y=0 w=190 h=6 size=12 bold align=center
text "Página {page} de {pages}  {date}" x=120 y=6 w=70 h=4 align=right
line x=0 y=11 w=190 h=0
detail height=4.5
field NOME x=0 y=0 w=60 h=4.5
field APELIDO x=62 y=0 w=40 h=4.5
field FONE x=104 y=0 w=25 h=4.5
field CIDADE x=131 y=0 w=30 h=4.5
field EMPRESA x=163 y=0 w=27 h=4.5
reportFooter height=6
count x=0 y=1 w=40 h=5 bold
)";

void listOfTenThousandToPdf(benchmark::State &state)
{
    QTemporaryDir folder;
    // The folder is set before the database is opened, so the staged rows go into the temporary
    // folder.
    ProgramFolder::setPath(folder.path());
    Db &db = Db::openMain();
    {
        Transaction tx(db);
        ReportStagingTable rela(QStringLiteral("Rela_Rela"), db);
        rela.clear();
        // FONE is padded to four digits, so 7 gives "0007" while 10000 keeps all five; EMPRESA
        // cycles through 97 names, 0 to 96.
        for (int i = 1; i <= 10000; ++i)
            rela.add({{"NOME", QStringLiteral("Cliente número %1 da Silva").arg(i)},
                      {"APELIDO", QStringLiteral("Apelido %1").arg(i)},
                      {"FONE", QStringLiteral("(27) 3333-%1").arg(i, 4, 10, QLatin1Char('0'))},
                      {"CIDADE", QStringLiteral("Vitória")},
                      {"EMPRESA", QStringLiteral("Empresa %1 Ltda").arg(i % 97)}});
        tx.commit();
    }
    // Parsed once outside the loop, so the timing covers reading the staged rows, layout and
    // writing the PDF, but not the parsing.
    const ReportTemplate tpl = ReportTemplate::parse(QString::fromUtf8(kList), QStringLiteral("lista"));
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("lista.pdf"));
    int pages = 0;
    for (auto _ : state) {
        ReportRun run(QStringLiteral("lista"), db);
        run.withTemplate(tpl).fromStaging(QStringLiteral("Rela_Rela")).to(ReportDestination::PdfFile, pdf);
        if (!run.exec()) state.SkipWithError("the report failed");
        pages = int(run.pages().pages.size());
    }
    state.counters["pages"] = pages;
    // The database is closed before the temporary folder goes out of scope and deletes its files.
    Db::closeMain();
    ProgramFolder::setPath({});
}
BENCHMARK(listOfTenThousandToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

int main(int argc, char **argv) { return runBenchmarks(argc, argv, Needs::Windows); }
