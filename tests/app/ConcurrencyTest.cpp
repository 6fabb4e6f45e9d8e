#include "core/Employees.h"
#include "data/OrderDocuments.h"
#include "data/Products.h"
#include "data/ServiceOrders.h"
#include "documents/DocumentStore.h"
#include "documents/Receipts.h"
#include "ledgers/BankAccounts.h"
#include "ledgers/BillEntry.h"
#include "products/ESTOQUE.h"
#include "quotes/ComputerQuotes.h"
#include "quotes/ToolShopDocuments.h"
#include "service/Exchanges.h"
#include "service/SimpleOrders.h"
#include "support/Fixture.h"
#include "support/TestServer.h"
#include "support/Workers.h"

#include <QComboBox>
#include <QDir>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Several workstations of one shop (copies of the program on one program folder)
// save counter sales, service orders and customers at the same moment.
class ConcurrencyTest : public AppTest {
protected:
    QStringList column(const QString &sql)
    {
        QStringList values;
        for (RecordSet rs = db().query(sql); !rs.eof(); rs.moveNext()) values << rs.text(0);
        return values;
    }
};

TEST_F(ConcurrencyTest, NoKeyIsDuplicatedOrLostAndStockAndCashAddUp)
{
    insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000001")}, {QStringLiteral("E5"), QStringLiteral("CABO")},
                             {QStringLiteral("E22"), QStringLiteral("10")}, {QStringLiteral("E23"), QStringLiteral("REAL")},
                             {QStringLiteral("E30"), QStringLiteral("1000")}});
    constexpr int copies = 6;
    constexpr int each = 40;
    QList<QStringList> arguments;
    for (int i = 0; i < copies; ++i)
        arguments.append({QStringLiteral("work"), QString::number(each), QStringLiteral("E%1").arg(i + 1)});
    const Workers::Run run = Workers::run(folder(), arguments, 180);
    ASSERT_TRUE(run.finished) << run.problem.toStdString();

    // What every workstation was told it stored.
    QMap<QString, QStringList> told;
    for (const QStringList &lines : run.lines)
        for (const QString &line : lines) {
            const qsizetype space = line.indexOf(QLatin1Char(' '));
            told[line.left(space)] << line.mid(space + 1);
        }
    EXPECT_TRUE(told.value(QStringLiteral("falha")).isEmpty()) << told.value(QStringLiteral("falha")).join('\n').toStdString();

    const struct {
        const char *kind;
        QString storedKeys;
    } documents[] = {
        {"venda", QStringLiteral("SELECT \"numero\" FROM \"C50_C50\"")},
        {"os", QStringLiteral("SELECT \"CODIGO\" FROM \"OS_OS\"")},
        {"cliente", QStringLiteral("SELECT \"CODIGO\" FROM \"Cada_CADA\"")},
    };
    for (const auto &d : documents) {
        SCOPED_TRACE(d.kind);
        const QStringList keys = told.value(QLatin1String(d.kind));
        EXPECT_EQ(keys.size(), copies * each);
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size()) << "a key was given twice";
        QStringList stored = column(d.storedKeys);
        EXPECT_EQ(QSet<QString>(stored.begin(), stored.end()).size(), stored.size()) << "a key is stored twice";
        QStringList sortedKeys = keys;
        sortedKeys.sort();
        stored.sort();
        EXPECT_EQ(stored, sortedKeys);
    }

    // Each sale took one cable from stock and put R$ 10,00 in the till, once.
    const int sales = copies * each;
    EXPECT_EQ(Products::byCode(db(), QStringLiteral("000001"))->stock(), 1000 - sales);
    const QStringList cash = column(QStringLiteral("SELECT \"codigo\" FROM \"Caixa_CADA\""));
    EXPECT_EQ(cash.size(), sales);
    EXPECT_EQ(QSet<QString>(cash.begin(), cash.end()).size(), sales);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SUM(\"A5\") FROM \"Caixa_CADA\" WHERE \"A2\" = 'Crédito'")).toDouble(),
              10.0 * sales);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(DISTINCT \"A3\") FROM \"Caixa_CADA\"")).toInt(), sales);
}

TEST_F(ConcurrencyTest, SixFirstStartsAtOnceOnAnEmptyFolderAllOpenTheDatabase)
{
    if (TestServer::active()) GTEST_SKIP() << "dados.db made by the first start: the embedded database only";
    // Every copy creates the new dados.db and switches it to WAL at the same moment;
    // a round of six lets one in and made others wait without waiting.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        QTemporaryDir empty;
        const Workers::Run run = Workers::run(empty.path(), QList<QStringList>(6, {QStringLiteral("abre"), QStringLiteral("1")}));
        ASSERT_TRUE(run.finished) << run.problem.toStdString();
        EXPECT_EQ(run.lines, QList<QStringList>(6, {QStringLiteral("aberto")}));
    }
}

TEST_F(ConcurrencyTest, TenFirstStartsAtOnceSellAndEverySaleReportedStoredIsInTheFile)
{
    if (TestServer::active()) GTEST_SKIP() << "dados.db made by the first start: the embedded database only";
    // Ten programs start together on an empty folder, sell and end while the
    // others still sell: one that ends must never take the log from under the
    // ones still open.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        QTemporaryDir empty;
        const Workers::Run run = Workers::run(empty.path(), QList<QStringList>(10, {QStringLiteral("primeira"), QStringLiteral("5")}));
        ASSERT_TRUE(run.finished) << run.problem.toStdString();
        QStringList reported;
        for (const QStringList &lines : run.lines) {
            for (const QString &line : lines) {
                // A sale is reported stored, or refused with the reason the user is told.
                if (line.startsWith(QStringLiteral("venda "))) reported << line.mid(6);
                else EXPECT_TRUE(line.startsWith(QStringLiteral("falha ")) && line.size() > 6) << line.toStdString();
            }
        }
        reported.sort();
        EXPECT_EQ(QSet<QString>(reported.begin(), reported.end()).size(), reported.size()) << "a sale number drawn twice";
        Db file(QDir(empty.path()).filePath(QStringLiteral("dados.db")));
        QStringList stored;
        for (RecordSet rs = file.query(QStringLiteral("SELECT \"numero\" FROM \"C50_C50\" ORDER BY 1")); !rs.eof(); rs.moveNext())
            stored << rs.text(0);
        EXPECT_EQ(stored, reported);
    }
}

TEST_F(ConcurrencyTest, ANumberIsProposedWithoutWaitingForAWorkstationThatIsSaving)
{
    // Another workstation is in the middle of a save: it holds the writers' turn.
    auto other = db().openAnother();
    Transaction saving(*other);
    other->insert(QStringLiteral("Cada_CADA"), {{QStringLiteral("CODIGO"), QStringLiteral("00001")}});
    db().execute(QStringLiteral("PRAGMA busy_timeout=0"));  // a screen that waited for it would fail at once
    const struct {
        const char *screen;
        std::function<QString()> propose;
        const char *number;
    } proposals[] = {
        {"ESTOQUE", [&] { return Products::proposeCode(db()); }, "000001"},
        {"BANCOS", [&] { return BankAccounts::nextCode(db()); }, "0001"},
        {"Contas", [&] { return BillEntry::nextCode(db()); }, "000001"},
        {"Abreos", [&] { return ServiceOrders::nextNumber(db()); }, "00001"},
        {"SALACAD", [&] { return Employees::nextCode(db()); }, "0001"},
        {"RECIBO", [&] { return Receipts::nextNumber(db()); }, "00001"},
        {"DUPLI", [&] { return Duplicatas::nextNumber(db()); }, "00001"},
        {"Pedido", [&] { return OrderDocuments::proposeNumber(db(), OrderDocuments::orders()); }, "00001"},
        {"KITORCA", [&] { return ComputerQuotes::nextNumber(db()); }, "00001"},
        {"OSFE", [&] { return ToolShopDocuments::nextNumber(db()); }, "0001"},
        {"troca", [&] { return Exchanges::proposeNumber(db()); }, "00001"},
        {"OSRESU", [&] { return SimpleOrders::proposeNumber(db()); }, "00001"},
    };
    for (const auto &p : proposals) {
        SCOPED_TRACE(p.screen);
        try {
            EXPECT_EQ(p.propose(), QString::fromLatin1(p.number));
        } catch (const DbError &e) {
            ADD_FAILURE() << "waited for the other workstation: " << e.message().toStdString();
        }
    }
    // The product registry opens at once, showing the code it proposes.
    ESTOQUE form;
    EXPECT_EQ(form.E1->currentText(), QStringLiteral("000001"));
    saving.commit();
}

} // namespace
