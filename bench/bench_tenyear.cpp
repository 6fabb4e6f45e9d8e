// Every heavy screen on the ten-year shop (bench/TenYearShop.h), each figure
// beside its lower bound measured in the same run. The data set is built once
// per run in a temporary folder; TOLVANE_BENCH_SCALE (default 1) shrinks or grows it.
//
//   ./build/bench/bench_tenyear --benchmark_counters_tabular=true
#include "bench/BenchMain.h"
#include "bench/TenYearShop.h"
#include "core/Backup.h"
#include "core/QueryModel.h"
#include "core/ResultGrid.h"
#include "core/TypeAhead.h"
#include "core/login.h"
#include "counter/VENDAtodas.h"
#include "customers/AGENDA.h"
#include "customers/Cadastro.h"
#include "data/CashBook.h"
#include "data/Collation.h"
#include "data/Db.h"
#include "data/ReportRun.h"
#include "ledgers/BUSCON.h"
#include "ledgers/CAIXA.h"
#include "ledgers/Contas.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/PagePainter.h"
#include "platform/ProgramFolder.h"
#include "platform/ReportEngine.h"
#include "platform/ReportOutput.h"
#include "platform/ReportPreview.h"
#include "products/ESTOQUE.h"
#include "products/TABELADEPRECO.h"
#include "service/Fechaos.h"
#include "tests/support/AnsweringDialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

namespace {

using TenYearShop::numbers;

// The ten-year shop and an empty shop beside it, each in its own program folder.
class Shops {
public:
    Shops()
    {
        // Every question is answered No and every message taken, so no screen waits.
        Dialogs::install(std::make_unique<AnsweringDialogs>(Dialogs::Answer::No));
        Modal::setDriver([](QDialog &) { return 0; });
        Clock::setFixed(QDateTime(QDate(2025, 3, 15), QTime(10, 30)));
        QElapsedTimer built;
        built.start();
        use(false);
        TenYearShop::build(Db::main());
        std::fprintf(stderr, "ten-year data set built in %.1f s (%.0f MB)\n", built.elapsed() / 1000.0,
                     QFileInfo(Db::main().path()).size() / 1e6);
        use(true);
    }
    ~Shops()
    {
        Db::closeMain();
        ProgramFolder::setPath({});
    }
    // Makes the empty shop (the lower bound of an opening) or the ten-year shop the program's.
    void use(bool empty)
    {
        if (Db::hasMain() && m_empty == empty) return;
        Db::closeMain();
        ProgramFolder::setPath(empty ? m_emptyFolder.path() : m_bigFolder.path());
        Db::openMain();
        m_empty = empty;
    }
    QString bigFolder() const { return m_bigFolder.path(); }

private:
    QTemporaryDir m_bigFolder, m_emptyFolder;
    bool m_empty = false;
};

Shops &shops()
{
    static Shops s;
    return s;
}

// Resident memory of the process, in MB.
double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Memory: the login window alone, then every heavy screen opened and kept open
// (first, before the other figures have grown the heap; or run it alone with
// --benchmark_filter=memory).
void memory(benchmark::State &state)
{
    shops().use(false);
    for (auto _ : state) {
        auto first = std::make_unique<login>();
        first->show();
        QApplication::processEvents();
        const double atLogin = residentMb();
        std::vector<std::unique_ptr<QWidget>> open;
        open.emplace_back(std::make_unique<Fechaos>());
        open.emplace_back(std::make_unique<Contas>());
        open.emplace_back(std::make_unique<ESTOQUE>());
        open.emplace_back(std::make_unique<Cadastro>());
        open.emplace_back(std::make_unique<CAIXA>());
        open.emplace_back(std::make_unique<BUSCON>());
        open.emplace_back(std::make_unique<TABELADEPRECO>());
        open.emplace_back(std::make_unique<AGENDA>());
        open.emplace_back(std::make_unique<VENDAtodas>());
        for (auto &w : open) w->QWidget::show();
        QApplication::processEvents();
        static_cast<BUSCON *>(open[5].get())->Command6->click();
        QApplication::processEvents();
        state.counters["login MB"] = atLogin;
        state.counters["screens MB"] = residentMb();
        state.counters["added MB"] = residentMb() - atLogin;
    }
}
BENCHMARK(memory)->Name("memory/every heavy screen open")->Unit(benchmark::kMillisecond)->Iterations(1);

// A figure runs for half a second; with TOLVANE_BENCH_STEPS=n it takes exactly n
// steps instead, for an instruction count under valgrind (see README.md), where
// half a second is a single step.
void steps(benchmark::internal::Benchmark *figure)
{
    const int n = qEnvironmentVariableIntValue("TOLVANE_BENCH_STEPS");
    if (n > 0) figure->Iterations(n);
    else figure->MinTime(0.5);
}

// One opening of a screen: built, shown and drawn. A function of its own, so that
// an instruction count takes the openings alone (see README.md).
template <typename Form> [[gnu::noinline]] std::unique_ptr<Form> opened()
{
    auto form = std::make_unique<Form>();
    form->QWidget::show();
    QApplication::processEvents();
    return form;
}

// Opening a screen: built, shown and drawn once. Argument 0: the ten-year shop;
// 1: the same screen on an empty shop (its lower bound). A first opening, not
// measured, pays what the program does once (fonts, pictures, styles).
template <typename Form> void openScreen(benchmark::State &state)
{
    shops().use(state.range(0) == 1);
    {
        auto first = std::make_unique<Form>();
        first->QWidget::show();
        QApplication::processEvents();
    }
    QApplication::processEvents();
    for (auto _ : state) {
        auto form = opened<Form>();
        benchmark::DoNotOptimize(form.get());
        state.PauseTiming();
        form.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
#define SCREEN(Form) \
    BENCHMARK(openScreen<Form>)->Name("open/" #Form)->ArgNames({"empty"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Apply(steps)
SCREEN(Fechaos);
SCREEN(Contas);
SCREEN(ESTOQUE);
SCREEN(Cadastro);
SCREEN(CAIXA);
SCREEN(BUSCON);
SCREEN(TABELADEPRECO);
SCREEN(AGENDA);
SCREEN(VENDAtodas);

// A raw SQLite connection to the open shop's file (with our collation), for the
// lower bounds measured beside the facade.
sqlite3 *rawDb()
{
    static QString path;
    static sqlite3 *raw = nullptr;
    if (path != Db::main().path()) {
        if (raw) sqlite3_close(raw);
        path = Db::main().path();
        sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        Collation::registerOn(raw);
    }
    return raw;
}

// Raw SQLite: every row of a query read into memory (the lower bound of a list read whole).
void rawRead(const char *sql, int columns)
{
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(rawDb(), sql, -1, &stmt, nullptr);
    std::vector<QString> cells;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c)
            cells.push_back(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)), sqlite3_column_bytes(stmt, c)));
    sqlite3_finalize(stmt);
    benchmark::DoNotOptimize(cells.size());
}

// One click on BUSCON's "Ver Todas" and what it shows. A function of its own, as opened().
[[gnu::noinline]] void allShown(BUSCON &form)
{
    form.Command6->click();
    QApplication::processEvents();
}

// BUSCON "Ver Todas": the first screen of rows with the count and the total.
void allBills(benchmark::State &state)
{
    shops().use(false);
    BUSCON form;
    form.show();
    QApplication::processEvents();
    for (auto _ : state) allShown(form);
    state.counters["rows shown"] = form.Grid1->rowCount();
    state.counters["bills"] = form.NN->text().toDouble();
}
BENCHMARK(allBills)->Name("BUSCON all/first screen")->Unit(benchmark::kMillisecond)->Apply(steps);

void allBillsRaw(benchmark::State &state)
{
    shops().use(false);
    for (auto _ : state)
        rawRead("SELECT D3, D4, D5, D7, D9, CODIGO, D6, D8 FROM Contas_CADA ORDER BY D3, CODIGO", 8);
}
BENCHMARK(allBillsRaw)->Name("BUSCON all/lower bound: the same rows read whole by raw SQLite")->Unit(benchmark::kMillisecond)->MinTime(0.5);

// The cash-book balance: the stored totals beside one indexed row read raw.
void cashBalance(benchmark::State &state)
{
    shops().use(false);
    for (auto _ : state) benchmark::DoNotOptimize(CashBook::balance(Db::main()));
}
BENCHMARK(cashBalance)->Name("CAIXA balance/stored totals")->Unit(benchmark::kMicrosecond);

void cashBalanceRaw(benchmark::State &state)
{
    shops().use(false);
    for (auto _ : state) rawRead("SELECT Credits, Debits FROM Caixa_Totals LIMIT 1", 2);
}
BENCHMARK(cashBalanceRaw)->Name("CAIXA balance/lower bound: one row read raw")->Unit(benchmark::kMicrosecond);

void cashBalanceSummed(benchmark::State &state)
{
    shops().use(false);
    for (auto _ : state) benchmark::DoNotOptimize(CashBook::summedTotals(Db::main()).balance());
}
BENCHMARK(cashBalanceSummed)->Name("CAIXA balance/summed over the whole book (before)")->Unit(benchmark::kMillisecond)->MinTime(0.5);

// A type-ahead look-up in a customer box, beside the same indexed query run raw.
void typeAhead(benchmark::State &state)
{
    shops().use(false);
    const QStringList typed{QStringLiteral("M"), QStringLiteral("MA"), QStringLiteral("MARIA S"), QStringLiteral("PAULA LIMA 0")};
    int i = 0, offered = 0;
    for (auto _ : state)
        offered = int(TypeAhead::beginningWith(Db::main(), QStringLiteral("Cada_CADA"), QStringLiteral("A1"), typed[i++ % typed.size()]).size());
    state.counters["offered"] = offered;
}
BENCHMARK(typeAhead)->Name("type-ahead/customer box")->Unit(benchmark::kMicrosecond);

void typeAheadRaw(benchmark::State &state)
{
    shops().use(false);
    for (auto _ : state) rawRead("SELECT A1 FROM Cada_CADA WHERE A1 >= 'MA' AND A1 < 'MB' GROUP BY A1 ORDER BY A1 LIMIT 50", 1);
}
BENCHMARK(typeAheadRaw)->Name("type-ahead/lower bound: raw indexed range, 50 rows")->Unit(benchmark::kMicrosecond);

// One keystroke in the price table's search box: the box's new text and the list
// it shows once the user pauses typing. A function of its own, as opened().
[[gnu::noinline]] void keyTyped(QLineEdit *box, QTimer *delay, const QString &text)
{
    box->setText(text);
    if (delay && delay->isActive()) QMetaObject::invokeMethod(delay, "timeout");
    QApplication::processEvents();
}

// A keystroke in the price table's search box: the list it shows after one more letter.
void priceTableKeystroke(benchmark::State &state)
{
    shops().use(false);
    TABELADEPRECO form;
    form.show();
    QApplication::processEvents();
    auto *box = form.findChild<QLineEdit *>(QStringLiteral("Text1"));
    if (!box) {
        state.SkipWithError("no search box Text1");
        return;
    }
    auto *delay = form.findChild<QTimer *>();
    const QStringList typed{QStringLiteral("PRODUTO 1"), QStringLiteral("PRODUTO 12"), QStringLiteral("PRODUTO 1"), QString()};
    int i = 0;
    for (auto _ : state) keyTyped(box, delay, typed[i++ % typed.size()]);
}
BENCHMARK(priceTableKeystroke)->Name("price table/keystroke (incl. emptying the box)")->Unit(benchmark::kMillisecond)->Apply(steps);

// A 100,000-row report in the preview: its first page shown, beside drawing that
// page (the lower bound) and laying out every page first (as before).
const char *kList = R"(
page size=A4 margin=10
pageHeader height=12
text "RELAÇÃO DE CLIENTES" x=0 y=0 w=190 h=6 size=12 bold align=center
text "Página {page} de {pages}  {date}" x=120 y=6 w=70 h=4 align=right
detail height=4.5
field NOME x=0 y=0 w=60 h=4.5
field APELIDO x=62 y=0 w=40 h=4.5
field FONE x=104 y=0 w=25 h=4.5
field CIDADE x=131 y=0 w=30 h=4.5
field VALOR x=163 y=0 w=27 h=4.5 format=money align=right
reportFooter height=6
count x=0 y=1 w=40 h=5 bold
)";

const ReportData &hundredThousandRows()
{
    static const ReportData data = [] {
        ReportData d;
        d.columns = {QStringLiteral("NOME"), QStringLiteral("APELIDO"), QStringLiteral("FONE"), QStringLiteral("CIDADE"),
                     QStringLiteral("VALOR")};
        for (int i = 1; i <= 100000; ++i)
            d.rows << QStringList{QStringLiteral("Cliente número %1 da Silva").arg(i), QStringLiteral("Apelido %1").arg(i),
                                  QStringLiteral("(27) 3333-%1").arg(i % 10000, 4, 10, QLatin1Char('0')),
                                  QStringLiteral("Vitória"), QStringLiteral("%1,50").arg(i)};
        return d;
    }();
    return data;
}

void previewFirstPage(benchmark::State &state)
{
    const ReportTemplate tpl = ReportTemplate::parse(QString::fromUtf8(kList), QStringLiteral("lista"));
    const ReportData &data = hundredThousandRows();
    for (auto _ : state) {
        ReportDocument document;
        document.source = ReportEngine::pager(tpl, data);
        ReportPreview preview(document);
        // Drawn (window and page), before the idle slices lay out the other pages.
        const QPixmap shown = preview.grab();
        benchmark::DoNotOptimize(shown.cacheKey());
    }
}
BENCHMARK(previewFirstPage)->Name("preview 100,000 rows/first page shown")->Unit(benchmark::kMillisecond)->MinTime(0.5);

// The whole run: 100,000 staged rows read, the preview opened on its first page.
void previewRun(benchmark::State &state)
{
    shops().use(false);
    Db &db = Db::main();
    {
        Transaction tx(db);
        db.execute(QStringLiteral("DELETE FROM Rela_Rela"));
        db.execute(QStringLiteral("INSERT INTO Rela_Rela (NOME, APELIDO, FONE, CIDADE, EMPRESA) ") + numbers(100000) +
                   QStringLiteral("SELECT 'Cliente número ' || i || ' da Silva', 'Apelido ' || i, '(27) 3333-' || "
                                  "printf('%04d', i % 10000), 'Vitória', i || ',50' FROM n"));
        tx.commit();
    }
    QString list = QString::fromUtf8(kList);
    list.replace(QStringLiteral("field VALOR"), QStringLiteral("field EMPRESA"));
    const ReportTemplate tpl = ReportTemplate::parse(list, QStringLiteral("lista"));
    int firstPages = 0;
    Modal::setDriver([&](QDialog &dialog) {
        if (auto *preview = qobject_cast<ReportPreview *>(&dialog)) firstPages = preview->pageCount();
        return 0;
    });
    for (auto _ : state) {
        ReportRun run(QStringLiteral("lista"), db);
        run.withTemplate(tpl).fromStaging(QStringLiteral("Rela_Rela")).to(ReportDestination::Preview);
        if (!run.exec()) state.SkipWithError("the report failed");
    }
    Modal::setDriver([](QDialog &) { return 0; });
    state.counters["pages laid out"] = firstPages;
}
BENCHMARK(previewRun)->Name("preview 100,000 rows/read and first page (whole run)")->Unit(benchmark::kMillisecond)->MinTime(0.5);

void previewDrawRaw(benchmark::State &state)
{
    const ReportTemplate tpl = ReportTemplate::parse(QString::fromUtf8(kList), QStringLiteral("lista"));
    const std::shared_ptr<PageSource> pages = ReportEngine::pager(tpl, hundredThousandRows());
    while (pages->count() < 2) pages->layOutMore();
    const Page first = pages->page(0);
    state.counters["items"] = first.items.size();
    QImage sheet(794, 1123, QImage::Format_RGB32);
    for (auto _ : state) {
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        PagePainter::scaleFor(painter, 96);
        PagePainter::paint(painter, first);
    }
}
BENCHMARK(previewDrawRaw)->Name("preview 100,000 rows/lower bound: drawing the page")->Unit(benchmark::kMillisecond)->MinTime(0.5);

void previewEveryPage(benchmark::State &state)
{
    const ReportTemplate tpl = ReportTemplate::parse(QString::fromUtf8(kList), QStringLiteral("lista"));
    int pages = 0;
    for (auto _ : state) pages = int(ReportEngine::layout(tpl, hundredThousandRows()).pages.size());
    state.counters["pages"] = pages;
}
BENCHMARK(previewEveryPage)->Name("preview 100,000 rows/every page laid out first (before)")->Unit(benchmark::kMillisecond)->Iterations(3);

// The customer registry's name lists: "Mostrar", as after every "Limpa".
void registryNames(benchmark::State &state)
{
    shops().use(false);
    Cadastro form;
    form.QWidget::show();
    QApplication::processEvents();
    for (auto _ : state) {
        form.Command21->click();
        QApplication::processEvents();
    }
}
BENCHMARK(registryNames)->Name("Cadastro/Mostrar (the name lists)")->Unit(benchmark::kMillisecond)->MinTime(0.5);

// The backup of the ten-year shop, beside a checkpoint and a plain file copy.
void backup(benchmark::State &state)
{
    shops().use(false);
    int day = 0;
    for (auto _ : state) {
        const BackupResult result = Backup::run(Db::main(), shops().bigFolder(), QDate(2025, 1, 1).addDays(day++ % 3));
        if (!result.ok) state.SkipWithError("backup failed");
    }
    state.counters["MB"] = QFileInfo(Db::main().path()).size() / 1e6;
}
BENCHMARK(backup)->Name("backup/AUTO")->Unit(benchmark::kMillisecond)->Iterations(3);

void backupRaw(benchmark::State &state)
{
    shops().use(false);
    const QString copy = QDir(shops().bigFolder()).filePath(QStringLiteral(".copy.db"));
    for (auto _ : state) {
        sqlite3_wal_checkpoint_v2(rawDb(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
        QFile::remove(copy);
        QFile::copy(Db::main().path(), copy);
        QFile synced(copy);
        if (synced.open(QIODevice::ReadWrite)) ::fsync(synced.handle());
    }
    QFile::remove(copy);
}
BENCHMARK(backupRaw)->Name("backup/lower bound: checkpoint and file copy")->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv) { return runBenchmarks(argc, argv, Needs::Windows, [] { shops(); }); }
