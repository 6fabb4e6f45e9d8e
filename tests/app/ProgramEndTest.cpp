#include "data/Products.h"
#include "support/CableSale.h"
#include "support/Fixture.h"
#include "support/TestServer.h"
#include "support/Workers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <memory>

namespace {

class ProgramEndTest : public AppTest {};

// A copy of dados.db alone (what a shop owner carries away), made once the
// program ended, when its write-ahead log must be empty; null when it could not
// be copied.
std::unique_ptr<Db> copyOfDadosDbAlone(const QString &database, const QTemporaryDir &elsewhere)
{
    const QFileInfo wal(database + QStringLiteral("-wal"));
    EXPECT_TRUE(!wal.exists() || wal.size() == 0) << wal.size();
    const QString copy = QDir(elsewhere.path()).filePath(QStringLiteral("dados.db"));
    if (!QFile::copy(database, copy)) return nullptr;
    return std::make_unique<Db>(copy);
}

int salesIn(Db &db) { return db.scalar(QStringLiteral("SELECT COUNT(DISTINCT \"numero\") FROM \"C50_C50\"")).toInt(); }

TEST_F(ProgramEndTest, EveryWayOutLeavesEverySaleInDadosDbAlone)
{
    if (TestServer::active()) GTEST_SKIP() << "dados.db and its write-ahead log: the embedded database only";
    insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000001")}, {QStringLiteral("E5"), QStringLiteral("CABO")},
                             {QStringLiteral("E22"), QStringLiteral("10")}, {QStringLiteral("E23"), QStringLiteral("REAL")},
                             {QStringLiteral("E30"), QStringLiteral("1000")}});
    // The program runs alone on its folder, as on a shop's single computer.
    const QString database = db().path();
    Db::closeMain();
    int sold = 0;
    for (const char *way : {"quit", "close", "esc"}) {
        SCOPED_TRACE(way);
        const Workers::Run run = Workers::run(folder(), {{QStringLiteral("quit"), QStringLiteral("25"), QLatin1String(way)}});
        ASSERT_TRUE(run.finished) << run.problem.toStdString();
        ASSERT_EQ(run.lines.value(0).size(), 25);
        EXPECT_FALSE(run.lines.value(0).join(QLatin1Char('\n')).contains(QStringLiteral("falha")));
        sold += 25;

        QTemporaryDir elsewhere;
        const auto copied = copyOfDadosDbAlone(database, elsewhere);
        ASSERT_TRUE(copied);
        EXPECT_EQ(salesIn(*copied), sold);
        EXPECT_EQ(Products::byCode(*copied, QStringLiteral("000001"))->stock(), 1000 - sold);
    }
    Db::openMain();
}

TEST_F(ProgramEndTest, TheSystemEndingTheProgramTakesTheSameWayOut)
{
    insertCable(db());
    const bool embedded = !TestServer::active();
    // The program runs alone on its folder, as on a shop's single computer.
    const QString database = db().path();
    if (embedded) Db::closeMain();
    int sold = 0;
    // The system at logout or shutdown, a `kill`, Ctrl+C or Ctrl+\ in the terminal
    // that started the program, the desktop session.
    const std::pair<const char *, int> ways[] = {
        {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}, {"SIGQUIT", SIGQUIT}, {"sessao", 0},
    };
    for (const auto &[way, signal] : ways) {
        SCOPED_TRACE(way);
        const Workers::Ended ended = Workers::runOne(
            folder(), {QStringLiteral("fim"), QStringLiteral("10"), signal ? QStringLiteral("sinal") : QLatin1String(way)}, signal);
        // Ended by the program itself, as the exit menu ends it, not by the signal.
        ASSERT_TRUE(ended.inTime);
        EXPECT_FALSE(ended.bySignal);
        EXPECT_EQ(ended.code, 0) << ended.errors.toStdString();
        ASSERT_EQ(ended.lines.size(), 10);
        EXPECT_FALSE(ended.lines.join(QLatin1Char('\n')).contains(QStringLiteral("falha")));
        sold += 10;

        if (!embedded) {
            EXPECT_EQ(salesIn(db()), sold);
            continue;
        }
        QTemporaryDir elsewhere;
        const auto copied = copyOfDadosDbAlone(database, elsewhere);
        ASSERT_TRUE(copied);
        EXPECT_EQ(salesIn(*copied), sold);
    }
    if (embedded) Db::openMain();
}

} // namespace
