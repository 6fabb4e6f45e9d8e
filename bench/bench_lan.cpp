// The database server at a shop's LAN speed: the paths that write many rows or
// sum many, each on the embedded database, on the server through its Unix socket,
// and on the server through the LAN relay (lan_relay: 1 ms each way), in one run.
//
// Needs a throwaway server (the benchmark makes and drops databases of its own):
//   server=$(scripts/test-server start)
//   TOLVANE_BENCH_SERVER="host=$server user=tolvane" ./build/bench/bench_lan
//   scripts/test-server stop "$server"
//
// The ten-year shop (bench/TenYearShop.h) is built in dados.db and moved to the
// server with the program's own move (--copiar-para-servidor). TOLVANE_BENCH_SCALE
// shrinks it; TOLVANE_BENCH_DELAY_MS changes the relay's delay (default 1).
#include "bench/BenchMain.h"
#include "bench/TenYearShop.h"
#include "counter/CounterSale.h"
#include "customers/CustomerImport.h"
#include "data/DbServer.h"
#include "data/ReportRun.h"
#include "data/ServerMove.h"
#include "ledgers/CashReports.h"
#include "ledgers/Impecx.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "tests/support/AnsweringDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <libpq-fe.h>
#include <memory>

namespace {

enum class Where { Embedded, Socket, Lan };
const Where everywhere[] = {Where::Embedded, Where::Socket, Where::Lan};

const char *label(Where where)
{
    switch (where) {
    case Where::Embedded: return "SQLite";
    case Where::Socket: return "server, socket";
    case Where::Lan: return "server, 1 ms LAN";
    }
    return "";
}

QString server() { return qEnvironmentVariable("TOLVANE_BENCH_SERVER"); }

const QString workDatabase = QStringLiteral("tolvane_bench_lan");
const QString moveDatabase = QStringLiteral("tolvane_bench_move");

// The ten-year shop in dados.db, the same shop moved to the server, and the relay
// that puts a LAN between this program and the server.
class Shop {
public:
    Shop()
    {
        Dialogs::install(std::make_unique<AnsweringDialogs>(Dialogs::Answer::No));
        Modal::setDriver([](QDialog &) { return 0; });
        Clock::setFixed(QDateTime(QDate(2025, 3, 15), QTime(10, 30)));
        if (!qEnvironmentVariableIsSet("TOLVANE_REPORTS"))
            qputenv("TOLVANE_REPORTS", QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../reports")).toUtf8());
        QElapsedTimer built;
        built.start();
        ProgramFolder::setPath(m_folders[0].path());
        Db::openMain();
        TenYearShop::build(Db::main());
        Db::closeMain();
        std::fprintf(stderr, "ten-year shop built in dados.db in %.1f s\n", built.elapsed() / 1000.0);
        if (!server().isEmpty()) startRelay();
    }
    ~Shop()
    {
        Db::closeMain();
        ProgramFolder::setPath({});
        m_relay.closeWriteChannel();  // the relay ends with its input
        m_relay.waitForFinished(2000);
    }

    QString file() const { return QDir(m_folders[0].path()).filePath(QStringLiteral("dados.db")); }

    // The connection to `database` from this workstation, straight or across the LAN.
    QString connection(Where where, const QString &database) const
    {
        if (where == Where::Socket) return server() + QStringLiteral(" dbname=") + database;
        return QStringLiteral("host=127.0.0.1 port=%1 user=%2 sslmode=disable dbname=%3")
            .arg(m_relayPort)
            .arg(DbServer{server(), {}}.parts().value(QStringLiteral("user")), database);
    }

    // A new empty database on the server.
    static void freshDatabase(const QString &name)
    {
        admin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
        admin(QStringLiteral("CREATE DATABASE %1").arg(name));
    }

    // The program's move of dados.db into `database`, as --copiar-para-servidor does it.
    ServerMove::Result moveTo(Where where, const QString &database)
    {
        Db from(file());
        Db to(DbServer{connection(where, database), {}});
        return ServerMove::copy(from, to);
    }

    // Makes the shop on `where` the program's database.
    void use(Where where)
    {
        if (Db::hasMain() && m_using == where) return;
        Db::closeMain();
        if (where != Where::Embedded && !m_onServer) {
            QElapsedTimer moved;
            moved.start();
            freshDatabase(workDatabase);
            moveTo(Where::Socket, workDatabase);
            m_onServer = true;
            std::fprintf(stderr, "ten-year shop moved to the server (socket) in %.1f s\n", moved.elapsed() / 1000.0);
        }
        ProgramFolder::setPath(m_folders[int(where)].path());
        if (where != Where::Embedded) Settings::setValue(QStringLiteral("Database/Server"), connection(where, workDatabase));
        Db::openMain();
        m_using = where;
    }

private:
    static void admin(const QString &sql)
    {
        PGconn *conn = PQconnectdb((server() + QStringLiteral(" dbname=postgres")).toUtf8().constData());
        PQsetNoticeProcessor(conn, [](void *, const char *) {}, nullptr);
        PGresult *r = PQexec(conn, sql.toUtf8().constData());
        if (PQresultStatus(r) != PGRES_COMMAND_OK) std::fprintf(stderr, "%s: %s", qPrintable(sql), PQerrorMessage(conn));
        PQclear(r);
        PQfinish(conn);
    }

    void startRelay()
    {
        const QMap<QString, QString> parts = DbServer{server(), {}}.parts();
        const QString socket = QDir(parts.value(QStringLiteral("host"))).filePath(
            QStringLiteral(".s.PGSQL.") + parts.value(QStringLiteral("port"), QStringLiteral("5432")));
        const QString delay = qEnvironmentVariable("TOLVANE_BENCH_DELAY_MS", QStringLiteral("1"));
        m_relay.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lan_relay")), {delay, socket});
        if (!m_relay.waitForReadyRead(5000)) {
            std::fprintf(stderr, "lan_relay did not start: %s\n", qPrintable(m_relay.errorString()));
            std::exit(1);
        }
        m_relayPort = m_relay.readLine().trimmed().toInt();
    }

    QTemporaryDir m_folders[3];
    QProcess m_relay;
    int m_relayPort = 0;
    bool m_onServer = false;
    std::optional<Where> m_using;
};

Shop &shop()
{
    static Shop s;
    return s;
}

bool skipped(benchmark::State &state, Where where)
{
    if (where == Where::Embedded || !server().isEmpty()) return false;
    state.SkipWithError("TOLVANE_BENCH_SERVER is not set");
    return true;
}

// A report staging 10,000 rows of a cash listing's width, then counting them
// (which waits for every row to be stored).
void staging(benchmark::State &state, Where where)
{
    if (skipped(state, where)) return;
    shop().use(where);
    for (auto _ : state) {
        ReportStagingTable staging(QStringLiteral("Rela2_Rela2"));
        staging.clear();
        for (int i = 1; i <= 10000; ++i)
            staging.add({{QStringLiteral("CODIGO"), QString::number(i).rightJustified(7, QLatin1Char('0'))},
                         {QStringLiteral("A1"), QStringLiteral("15/03/2024")},
                         {QStringLiteral("A2"), i % 3 ? QStringLiteral("Crédito") : QStringLiteral("Débito")},
                         {QStringLiteral("A3"), QString::number(i % 30000).rightJustified(6, QLatin1Char('0'))},
                         {QStringLiteral("A4"), QStringLiteral("DINHEIRO")},
                         {QStringLiteral("A6"), QStringLiteral("Venda %1").arg(i)},
                         {QStringLiteral("DI"), QStringLiteral("01/03/2024")},
                         {QStringLiteral("DF"), QStringLiteral("31/03/2024")},
                         {QStringLiteral("NOME"), QStringLiteral("LOJA")},
                         {QStringLiteral("SALDO"), QStringLiteral("1.234,56")},
                         {QStringLiteral("DE"), i % 3 ? QString() : QStringLiteral("%1,50").arg(i)},
                         {QStringLiteral("CR"), i % 3 ? QStringLiteral("%1,50").arg(i) : QString()},
                         {QStringLiteral("L"), i % 3 ? QStringLiteral("C") : QStringLiteral("D")}});
        if (staging.count() != 10000) state.SkipWithError("rows missing");
    }
}

// The cash report of one year as the user prints it from "Caixa - Relatórios":
// the balance of the end date, every line of the year staged, the preview's first page.
void cashReport(benchmark::State &state, Where where)
{
    if (skipped(state, where)) return;
    shop().use(where);
    Impecx form;
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        form.A2->setText(QStringLiteral("15/03/2024"));
        form.A3->setText(QStringLiteral("14/03/2025"));
        form.Combo1->setEditText(CashReports::Complete);
        form.SSCommand7->click();
        QApplication::processEvents();
    }
    state.counters["lines"] = Db::main().scalar(QStringLiteral("SELECT COUNT(*) FROM Rela2_Rela2")).toDouble();
}

// A counter sale of ten products paid in cash: its lines, stock, and cash-book credit.
void counterSale(benchmark::State &state, Where where)
{
    if (skipped(state, where)) return;
    shop().use(where);
    CounterSale sale;
    sale.seller = QStringLiteral("VENDEDOR 1");
    sale.customer = CounterSales::DefaultCustomer;
    sale.paymentForm = QStringLiteral("DINHEIRO");
    sale.postToCash = QStringLiteral("SIM");
    sale.postToReceivables = QStringLiteral("NÃO");
    sale.instalments = QStringLiteral("001");
    Money total;
    for (int i = 1; i <= 10; ++i) {
        const QString code = QString::number(i * 4099 % 50000 + 1).rightJustified(6, QLatin1Char('0'));
        sale.items << CounterSales::makeLine(1.0, code, QStringLiteral("PRODUTO %1").arg(code), Money::fromUnits(255000),
                                             {}, {}, {}, {});
        total += Money::fromUnits(255000);
    }
    sale.total = sale.netTotal = sale.paid = total;
    for (auto _ : state) {
        CounterSale saving = sale;
        if (CounterSales::save(Db::main(), saving).outcome != CounterSales::SaveOutcome::Saved)
            state.SkipWithError("the sale was not saved");
    }
}

// BUSCON "Ver Todas": the first screen of the 300,000 bills with their count and total.
void allBills(benchmark::State &state, Where where)
{
    if (skipped(state, where)) return;
    shop().use(where);
    TenYearShop::showAllBills(state);
}

// Importing 2,000 customers from a spreadsheet already read; each run is undone.
void customerImport(benchmark::State &state, Where where)
{
    if (skipped(state, where)) return;
    shop().use(where);
    Spreadsheet::Sheet sheet;
    sheet.columns = {QStringLiteral("NomeRazao"), QStringLiteral("cidade"), QStringLiteral("CNPJ")};
    for (int i = 1; i <= 2000; ++i)
        sheet.rows << QStringList{QStringLiteral("CLIENTE IMPORTADO %1").arg(i), QStringLiteral("VITÓRIA"),
                                  QStringLiteral("11222333%1").arg(i, 6, 10, QLatin1Char('0'))};
    for (auto _ : state) {
        auto undone = std::make_unique<Transaction>(Db::main());
        if (CustomerImport::importRows(Db::main(), sheet).imported != 2000) state.SkipWithError("rows missing");
        state.PauseTiming();
        undone.reset();
        state.ResumeTiming();
    }
}

// Moving the whole shop to an empty server database (schema included).
void move(benchmark::State &state, Where where)
{
    if (skipped(state, where)) return;
    shop();
    Db::closeMain();
    ServerMove::Result result;
    for (auto _ : state) {
        state.PauseTiming();
        Shop::freshDatabase(moveDatabase);
        state.ResumeTiming();
        result = shop().moveTo(where, moveDatabase);
    }
    state.counters["rows"] = double(result.rows);
}

void registerAll()
{
    using Function = void (*)(benchmark::State &, Where);
    struct Figure {
        const char *name;
        Function function;
        benchmark::TimeUnit unit;
        double minTime;
    };
    const Figure figures[] = {
        {"staging 10,000 report rows", staging, benchmark::kMillisecond, 0.5},
        {"one-year cash report", cashReport, benchmark::kMillisecond, 0},
        {"10-line counter sale", counterSale, benchmark::kMillisecond, 0.5},
        {"BUSCON all/first screen", allBills, benchmark::kMillisecond, 0.5},
        {"importing 2,000 customers", customerImport, benchmark::kMillisecond, 0},
    };
    for (const Figure &f : figures)
        for (Where where : everywhere) {
            auto *b = benchmark::RegisterBenchmark((std::string(f.name) + "/" + label(where)).c_str(),
                                                   [f, where](benchmark::State &state) { f.function(state, where); });
            b->Unit(f.unit);
            if (f.minTime > 0) b->MinTime(f.minTime);
            else b->Iterations(3);
        }
    for (Where where : {Where::Socket, Where::Lan})
        benchmark::RegisterBenchmark((std::string("moving the ten-year shop/") + label(where)).c_str(),
                                     [where](benchmark::State &state) { move(state, where); })
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
}

} // namespace

int main(int argc, char **argv)
{
    registerAll();
    return runBenchmarks(argc, argv, Needs::Windows);
}
