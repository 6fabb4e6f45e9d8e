/*
 * Checks service order numbering, lookup and listing, and the stored numbering mode, against the
 * fixture's database. Rows are seeded directly, then the static functions are called with db() and
 * their five-digit, zero-padded texts compared.
 */
#include "data/ServiceOrders.h"
#include "support/Fixture.h"

namespace {
class ServiceOrdersTest : public AppTest {
protected:
    // Inserts the row without going through the numbering functions, so a test can choose gaps,
    // order and position freely.
    void order(const QString &number, const QString &position = ServiceOrders::Open)
    {
        insert(ServiceOrders::table, {{"CODIGO", number}, {"O1", QStringLiteral("ANA")}, {"O21", position}});
    }
};

TEST_F(ServiceOrdersTest, NextNumberIsTheNumericHighestPlusOneWhateverTheInsertOrder)
{
    EXPECT_EQ(ServiceOrders::nextNumber(db()), "00001");
    // The highest number goes in first: counting on from the last row inserted would give 00040,
    // not 00042.
    for (const char *number : {"00041", "00007", "00039"}) order(QString::fromLatin1(number));
    EXPECT_EQ(ServiceOrders::nextNumber(db()), "00042");
}

TEST_F(ServiceOrdersTest, ClaimKeepsAFreeProposalAndDrawsAnotherForATakenOne)
{
    order(QStringLiteral("00005"));
    Transaction tx;
    EXPECT_EQ(ServiceOrders::claimNumber(db(), QStringLiteral("9")), "00009");
    // 00005 is taken, so the highest stored number plus one is drawn. The earlier claim of 00009
    // stored no row, or this would be 00010.
    EXPECT_EQ(ServiceOrders::claimNumber(db(), QStringLiteral("00005")), "00006");
    EXPECT_EQ(ServiceOrders::claimNumber(db(), QString()), "00006");
}

TEST_F(ServiceOrdersTest, AnOrderIsFoundByItsNumberTypedWithoutLeadingZeros)
{
    order(QStringLiteral("00042"));
    ASSERT_TRUE(ServiceOrders::byNumber(db(), QStringLiteral("42")));
    EXPECT_EQ(ServiceOrders::byNumber(db(), QStringLiteral("42"))->value("o1"), "ANA");
    EXPECT_FALSE(ServiceOrders::byNumber(db(), QStringLiteral("43")));
    EXPECT_EQ(ServiceOrders::formatNumber(QStringLiteral("7")), "00007");
    EXPECT_EQ(ServiceOrders::formatNumber(QString()), "");
}

TEST_F(ServiceOrdersTest, ListsByAColumnCompareExactlyAndFollowTheNumber)
{
    order(QStringLiteral("00010"));
    order(QStringLiteral("00002"));
    // This spelling must not match Open, so 00003 is left out of the list below.
    order(QStringLiteral("00003"), QStringLiteral("aberta"));
    order(QStringLiteral("00004"), QStringLiteral("Fechada"));
    QStringList numbers;
    for (const ServiceOrderRow &row : ServiceOrders::byColumn(db(), QStringLiteral("O21"), ServiceOrders::Open))
        numbers << row.number();
    EXPECT_EQ(numbers, QStringList({"00002", "00010"}));
}

TEST_F(ServiceOrdersTest, NumberingModeAcceptsOnlyItsTwoExactValues)
{
    EXPECT_EQ(NumberingMode::read(db()), "");
    EXPECT_TRUE(NumberingMode::write(db(), NumberingMode::Network));
    EXPECT_EQ(count(QStringLiteral("rd_rd")), 0) << "no row is ever inserted";

    insert(QStringLiteral("rd_rd"), {{"rd", NumberingMode::Local}});
    // "rede" differs from the accepted "REDE" only in case, and a refused write must leave the
    // stored LOCAL untouched.
    for (const char *refused : {"rede", "", "OUTRO"}) {
        EXPECT_FALSE(NumberingMode::write(db(), QString::fromUtf8(refused))) << refused;
        EXPECT_EQ(NumberingMode::read(db()), "LOCAL");
    }
    EXPECT_TRUE(NumberingMode::write(db(), NumberingMode::Network));
    EXPECT_EQ(NumberingMode::read(db()), "REDE");
    EXPECT_EQ(count(QStringLiteral("rd_rd")), 1);
}
} // namespace
