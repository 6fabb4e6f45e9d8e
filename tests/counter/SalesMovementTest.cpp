/*
 * Saves counter sales through CounterSales and checks the figures SalesMovement::compute draws
 * from them for a period: value and commission by seller, the total of the payment forms,
 * discounts and the product ranking. The point throughout is that a sale with several lines counts
 * once.
 */
#include "counter/CounterSale.h"
#include "counter/SalesMovement.h"

#include "data/Db.h"
#include "support/Fixture.h"

namespace {

class SalesMovementTest : public AppTest {
protected:
    void sale(const QString &seller, const QString &form, const QList<std::tuple<QString, QString, QString>> &items,
              const QString &net)
    {
        CounterSale s;
        s.seller = seller;
        s.customer = QStringLiteral("CLIENTE");
        s.paymentForm = form;
        s.instalments = QStringLiteral("001");
        // Prices must be parseable, because the parsed result is dereferenced without a check.
        for (const auto &[qty, code, price] : items)
            s.items << CounterSales::makeLine(Values::parseNumber(qty), code, QStringLiteral("ITEM ") + code,
                                              *Money::parse(price), {}, {}, {}, {});
        // The difference between the running total of the lines and the net total is the sale's
        // discount.
        s.total = CounterSales::runningTotal(s.items);
        s.netTotal = Money::parse(net);
        CounterSales::save(db(), s);
    }
};

TEST_F(SalesMovementTest, EachSaleCountsOnceForItsSellerFormAndDiscount)
{
    // Only ANA has a percentage: 5% of 1.090,00 is 54,50, and BETO, who has no employee row, gets
    // no commission.
    insert(QStringLiteral("SALA_SALA"), {{QStringLiteral("X1"), QStringLiteral("0001")}, {QStringLiteral("X2"), QStringLiteral("ANA")},
                                         {QStringLiteral("X9"), QStringLiteral("5")}});
    sale(QStringLiteral("ANA"), QStringLiteral("DINHEIRO"), {{"2", "A", "300"}, {"1", "B", "200"}, {"1", "C", "100"}}, QStringLiteral("800,00"));
    sale(QStringLiteral("ANA"), QStringLiteral("DINHEIRO"), {{"1", "A", "300"}}, QStringLiteral("290,00"));
    sale(QStringLiteral("BETO"), QStringLiteral("CARTÃO"), {{"1", "A", "300"}}, QStringLiteral("290,00"));
    // sale() sets no date, so this relies on the fixture's current day being 15 March 2025.
    const SalesMovement::Period p = SalesMovement::compute(db(), QDate(2025, 3, 15), QDate(2025, 3, 15));
    ASSERT_EQ(p.sellers.size(), 2);
    EXPECT_EQ(p.sellers[0].value.format(), QStringLiteral("1.090,00"));
    EXPECT_EQ(p.sellers[0].commission->format(), QStringLiteral("54,50"));
    EXPECT_FALSE(p.sellers[1].commission);
    // 800 + 290 + 290.
    EXPECT_EQ(p.formsTotal.format(), QStringLiteral("1.380,00"));
    // 900 - 800 once for the first sale, 10 each for the two equal later sales.
    EXPECT_EQ(p.discounts.format(), QStringLiteral("120,00"));
    EXPECT_EQ(p.sales.size(), 3);
    ASSERT_FALSE(p.ranking.isEmpty());
    // Product A sold 2 + 1 + 1 units; the quantity is text padded to five digits.
    EXPECT_EQ(p.ranking[0].quantity, QStringLiteral("00004"));
    EXPECT_EQ(p.ranking[0].code, QStringLiteral("A"));

    // A period after the sales lists every seller with nothing.
    const SalesMovement::Period empty = SalesMovement::compute(db(), QDate(2025, 3, 16), QDate(2025, 3, 15));
    EXPECT_EQ(empty.sellers.size(), 2);
    EXPECT_TRUE(empty.sellers[0].value.isZero());
    EXPECT_TRUE(empty.lines.isEmpty());
    EXPECT_TRUE(empty.discounts.isZero());
}

} // namespace
