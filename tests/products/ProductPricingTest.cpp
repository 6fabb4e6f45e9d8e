#include "products/ProductPricing.h"

#include <gtest/gtest.h>

namespace {

using namespace ProductPricing;

Money amount(const char *text) { return *Money::parse(QString::fromLatin1(text)); }
std::string show(const std::optional<Money> &value) { return value ? value->toText().toStdString() : "(unchanged)"; }
std::string show(Money value) { return value.toText().toStdString(); }

TEST(ProductPricingTest, ForwardChainFromCostsToThePriceTables)
{
    // Initial cost 80 and charges 20; margin 30 %; markups 10 % and 5 %.
    EXPECT_EQ(show(finalCost(amount("80"), amount("20"))), "100");
    EXPECT_EQ(show(profitFromMargin(amount("100"), 30)), "30");
    EXPECT_EQ(show(priceFromProfit(amount("100"), amount("30"))), "130");
    EXPECT_EQ(show(markupPrice(amount("100"), 10)), "110");
    EXPECT_EQ(show(markupPrice(amount("100"), 5)), "105");
}

TEST(ProductPricingTest, ComputedValuesKeepFourPlacesNotCents)
{
    // The division by 100 keeps four places (the amount the product row stores).
    EXPECT_EQ(show(profitFromMargin(amount("12,3456"), 10)), "1,2346");
    EXPECT_EQ(show(discountAmount(amount("99,99"), 7.5)), "7,4993");
    // The markup is taken at four places before it is added.
    EXPECT_EQ(show(markupPrice(amount("33,33"), 12.5)), "37,4963");
    EXPECT_EQ(show(finalCost(amount("0,1"), amount("0,2"))), "0,3");
    // A blank box holds zero.
    EXPECT_EQ(show(finalCost(Money(), amount("5"))), "5");
}

TEST(ProductPricingTest, ZeroRatesLeaveTheBoxesAlone)
{
    EXPECT_FALSE(profitFromMargin(amount("100"), 0));
    EXPECT_FALSE(markupPrice(amount("100"), 0));
    // A rate below the box's four places is zero too.
    EXPECT_FALSE(markupPrice(amount("100"), 0.00001));
    EXPECT_EQ(show(discountAmount(amount("10"), 0)), "0");
}

TEST(ProductPricingTest, MarginIsTakenBackFromATypedPrice)
{
    struct Case {
        const char *initialCost;
        double margin;
        const char *price;
        std::string profit;  // "" when nothing changes
        double percent;
    };
    const Case cases[] = {
        {"80", 0, "100", "20", 25},
        {"3", 0, "10", "7", 233.33},
        // Above a thousand per cent the single-precision step shows.
        {"1", 0, "13,3456", "12,3456", 1234.5601},
        // Nothing with an initial cost of 0 or a margin already set.
        {"0", 0, "50", "", 0},
        {"80", 30, "100", "", 0},
    };
    for (const Case &c : cases) {
        const auto back = marginFromPrice(amount(c.initialCost), c.margin, amount(c.price));
        const std::string where = std::string(c.initialCost) + " / " + c.price;
        if (c.profit.empty()) {
            EXPECT_FALSE(back) << where;
            continue;
        }
        ASSERT_TRUE(back) << where;
        EXPECT_EQ(show(back->profit), c.profit) << where;
        EXPECT_DOUBLE_EQ(back->margin, c.percent) << where;
    }
}

} // namespace
