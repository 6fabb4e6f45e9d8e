// Several workstations on one server database at once: each a process of its own
// (this test program started again in the role of a workstation), saving counter
// sales, service orders in both numbering modes, bills and customers, and all of
// them closing the same pre-sale.
#include "counter/CounterSale.h"
#include "counter/PreSales.h"
#include "customers/CustomerRecord.h"
#include "data/Bills.h"
#include "data/CashBook.h"
#include "data/DbServer.h"
#include "data/Products.h"
#include "data/ServiceOrders.h"
#include "platform/Clock.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "service/ServiceOrderOpening.h"
#include "support/Fixture.h"
#include "support/TestServer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <iostream>

namespace {

constexpr int workstations = 6;
constexpr int rounds = 40;  // each: one sale, one service order, one bill, one customer
constexpr int timeLimitMs = 180000;
const QString roleVariable = QStringLiteral("TOLVANE_WORKSTATION");

CounterSale oneItemSale(double quantity)
{
    CounterSale s;
    s.seller = QStringLiteral("ANA");
    s.customer = CounterSales::DefaultCustomer;
    s.paymentForm = QStringLiteral("DINHEIRO");
    s.instalments = QStringLiteral("001");
    s.items << CounterSales::makeLine(quantity, QStringLiteral("000001"), QStringLiteral("CABO"), Money::fromCents(1000), {}, {}, {}, {});
    s.total = s.netTotal = CounterSales::runningTotal(s.items);
    return s;
}

// The work of one workstation, run in a process of its own.
void workAsWorkstation(Db &db, int station, const QString &preSale)
{
    // Every workstation closes the same pre-sale first: one of them sells it.
    CounterSale fromPreSale = oneItemSale(3);
    fromPreSale.preSale = preSale;
    const CounterSales::SaveOutcome outcome = CounterSales::save(db, fromPreSale).outcome;
    std::cout << (outcome == CounterSales::SaveOutcome::Saved ? "PRESALE:SOLD" : "PRESALE:GONE") << std::endl;

    ServiceOrderOpening opening(db);
    for (int round = 0; round < rounds; ++round) {
        CounterSale sale = oneItemSale(1);
        if (CounterSales::save(db, sale).outcome != CounterSales::SaveOutcome::Saved) throw DbError(QStringLiteral("sale not saved"));

        // "REDE" draws the number at the save; "LOCAL" shows one first and claims it at the save.
        OpenedOrder order;
        order.texts.set(QStringLiteral("O1"), QStringLiteral("CLIENTE %1").arg(station));
        order.opened = QDate(2025, 3, 15);
        order.texts.set(QStringLiteral("O11"), QStringLiteral("BALCÃO"));
        const QString shown = round % 2 == 0 ? QString() : opening.numberToShow();
        ServiceOrderOpening(db).save(shown, order);

        Bill bill;
        bill.kind = BillKind::Receivable;
        bill.due = QDate(2025, 4, 15);
        bill.amount = Money::fromCents(500);
        bill.counterpart = QStringLiteral("CLIENTE %1").arg(station);
        {
            Transaction tx(db);
            Bills::insert(db, bill);
            tx.commit();
        }

        CustomerRow customer;
        customer.set(QStringLiteral("A1"), QStringLiteral("ESTAÇÃO %1 CLIENTE %2").arg(station).arg(round));
        CustomerRecord::save(db, customer);
    }
}

// Keys of `column` as numbers, sorted.
QList<qlonglong> numbers(Db &db, const QString &sql)
{
    QList<qlonglong> out;
    for (RecordSet rs = db.query(sql); !rs.eof(); rs.moveNext()) out << rs.text(0).toLongLong();
    std::sort(out.begin(), out.end());
    return out;
}

// 1..count, each once: no number drawn twice, none lost.
QList<qlonglong> oneTo(int count)
{
    QList<qlonglong> out;
    for (int i = 1; i <= count; ++i) out << i;
    return out;
}

class WorkstationsTest : public AppTest {};

TEST_F(WorkstationsTest, SeveralWorkstationsSaveAtOnceAndNoNumberOrAmountGoesAstray)
{
    if (!TestServer::active()) GTEST_SKIP() << "workstations share a server: the second run of ./test";
    insert(Products::table, {{QStringLiteral("CODIGO"), QStringLiteral("000001")}, {QStringLiteral("E5"), QStringLiteral("CABO")},
                             {QStringLiteral("E22"), QStringLiteral("10")}, {QStringLiteral("E30"), QStringLiteral("1000")}});
    PreSale p{{}, QStringLiteral("TABELA 1"), QStringLiteral("ANA"), CounterSales::DefaultCustomer, QStringLiteral("DINHEIRO"),
              Money::fromCents(3000), {{QStringLiteral("000001"), QStringLiteral("CABO"), 3, 0, Money::fromCents(1000),
                                        Money::fromCents(3000)}}};
    const QString preSale = PreSales::save(db(), p);

    std::vector<std::unique_ptr<QProcess>> stations;
    for (int station = 1; station <= workstations; ++station) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The workstation's number, the pre-sale and the server database of this program folder.
        env.insert(roleVariable,
                   QStringLiteral("%1;%2;%3").arg(station).arg(preSale, Settings::text(QStringLiteral("Database/Server"))));
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_filter=WorkstationRole.Work")});
        stations.push_back(std::move(process));
    }
    int sold = 0, gone = 0;
    for (auto &process : stations) {
        ASSERT_TRUE(process->waitForFinished(timeLimitMs)) << "a workstation did not finish in time";
        const QString output = QString::fromUtf8(process->readAll());
        EXPECT_EQ(process->exitCode(), 0) << output.toStdString();
        sold += output.count(QStringLiteral("PRESALE:SOLD"));
        gone += output.count(QStringLiteral("PRESALE:GONE"));
    }
    EXPECT_EQ(sold, 1);
    EXPECT_EQ(gone, workstations - 1);

    const int each = workstations * rounds;
    const int sales = each + 1;
    EXPECT_EQ(numbers(db(), QStringLiteral("SELECT DISTINCT numero FROM C50_C50")), oneTo(sales));
    EXPECT_EQ(count(QStringLiteral("C50_C50")), sales);
    EXPECT_EQ(numbers(db(), QStringLiteral("SELECT CODIGO FROM OS_OS")), oneTo(each));
    EXPECT_EQ(numbers(db(), QStringLiteral("SELECT CODIGO FROM Contas_CADA")), oneTo(each));
    EXPECT_EQ(numbers(db(), QStringLiteral("SELECT CODIGO FROM Cada_CADA")), oneTo(each));
    EXPECT_EQ(count(PreSales::Table), 0);
    // Stock and cash, every sale counted once.
    EXPECT_EQ(Products::byCode(db(), QStringLiteral("000001"))->stock(), 1000 - each - 3);
    Money cash;
    for (const CashLine &line : CashBook::select(db())) cash += line.amountOrZero();
    EXPECT_EQ(cash, Money::fromCents(1000) * double(each) + Money::fromCents(3000));
    Money bills;
    for (const Bill &bill : Bills::select(db())) bills += bill.amountOrZero();
    EXPECT_EQ(bills, Money::fromCents(500) * double(each));
}

// The role of one workstation, run only by the test above in a process of its own.
TEST(WorkstationRole, Work)
{
    const QStringList role = qEnvironmentVariable(roleVariable.toUtf8().constData()).split(QLatin1Char(';'));
    if (role.size() != 3) GTEST_SKIP() << "run by SeveralWorkstationsSaveAtOnce...";
    QTemporaryDir folder;  // the workstation's own program folder
    ProgramFolder::setPath(folder.path());
    Clock::setFixed(QDateTime(QDate(2025, 3, 15), QTime(10, 30)));
    Db db(DbServer{role[2], {}});
    EXPECT_NO_THROW(workAsWorkstation(db, role[0].toInt(), role[1]));
    Clock::setFixed({});
    ProgramFolder::setPath({});
}

} // namespace
