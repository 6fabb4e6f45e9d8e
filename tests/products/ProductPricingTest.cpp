#include "products/ProductPricing.h"

#include <gtest/gtest.h>

namespace {

using namespace ProductPricing;

std::string show(const std::optional<QString> &text) { return text ? text->toStdString() : "(unchanged)"; }

TEST(ProductPricingTest, ForwardChainFromCostsToThePriceTables)
{
    // Initial cost 80 and charges 20; margin 30 %; markups 10 % and 5 %.
    EXPECT_EQ(show(finalCost(QStringLiteral("80"), QStringLiteral("20"))), "100");
    EXPECT_EQ(show(profitFromMargin(QStringLiteral("100"), QStringLiteral("30"))), "30");
    EXPECT_EQ(show(priceFromProfit(QStringLiteral("100"), QStringLiteral("30"))), "130");
    EXPECT_EQ(show(markupPrice(QStringLiteral("100"), QStringLiteral("10"))), "110");
    EXPECT_EQ(show(markupPrice(QStringLiteral("100"), QStringLiteral("5"))), "105");
}

TEST(ProductPricingTest, ComputedValuesAreNotRoundedToCents)
{
    // The division by 100 keeps every decimal it gives.
    EXPECT_EQ(show(profitFromMargin(QStringLiteral("12,3456"), QStringLiteral("10"))), "1,23456");
    EXPECT_EQ(show(discountAmount(QStringLiteral("99,99"), QStringLiteral("7,5"))), "7,49925");
    // The markup is taken at four places before it is added.
    EXPECT_EQ(show(markupPrice(QStringLiteral("33,33"), QStringLiteral("12,5"))), "37,4963");
    EXPECT_EQ(show(finalCost(QStringLiteral("0,1"), QStringLiteral("0,2"))), "0,3");
}

TEST(ProductPricingTest, ZeroRatesAndUnreadableBoxesLeaveTheBoxesAlone)
{
    EXPECT_FALSE(profitFromMargin(QStringLiteral("100"), QStringLiteral("0,00")));
    EXPECT_FALSE(markupPrice(QStringLiteral("100"), QStringLiteral("0")));
    EXPECT_FALSE(finalCost(QStringLiteral("abc"), QStringLiteral("1")));
    EXPECT_FALSE(discountAmount(QStringLiteral("10"), QStringLiteral("x")));
    // Blank boxes count as zero.
    EXPECT_EQ(show(finalCost(QString(), QStringLiteral("5"))), "5");
}

TEST(ProductPricingTest, MarginIsTakenBackFromATypedPrice)
{
    struct Case {
        const char *initialCost, *margin, *price;
        std::string profit, percent;  // "" when nothing changes
    };
    const Case cases[] = {
        {"80", "0", "100", "20", "25"},
        {"3", "0", "10", "7", "233,33"},
        // Above a thousand per cent the single-precision step shows.
        {"1", "0", "13,3456", "12,3456", "1234,5601"},
        // Nothing with an initial cost of 0 or a margin already set.
        {"0", "0", "50", "", ""},
        {"80", "30", "100", "", ""},
        {"80", "0", "x", "", ""},
    };
    for (const Case &c : cases) {
        const auto back = marginFromPrice(QString::fromLatin1(c.initialCost), QString::fromLatin1(c.margin),
                                          QString::fromLatin1(c.price));
        const std::string where = std::string(c.initialCost) + " / " + c.price;
        if (c.profit.empty()) {
            EXPECT_FALSE(back) << where;
            continue;
        }
        ASSERT_TRUE(back) << where;
        EXPECT_EQ(back->profit.toStdString(), c.profit) << where;
        EXPECT_EQ(back->margin.toStdString(), c.percent) << where;
    }
}

} // namespace
