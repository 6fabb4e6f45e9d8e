/*
 * Checks the quote arithmetic by feeding each result into the next step: IPI, discount, then
 * surcharge.
 */
#include "quotes/QuoteTotals.h"

#include <gtest/gtest.h>

namespace {

Money m(const char *text)
{
    return *Money::parse(text);
}

TEST(QuoteTotalsTest, BoxesPassedInTabOrderNeverCountAnAmountTwice)
{
    const Money products = m("1000");
    const Money ipi = QuoteTotals::ipi({{m("500"), 10}, {m("500"), 0}, {m("0"), 0}});
    EXPECT_EQ(ipi.format(), "50,00");
    // 1000 less 10 % is 900, plus 50 of IPI is 950.
    const auto discounted = QuoteTotals::discount(products, 10, ipi);
    EXPECT_EQ(discounted.discount.format(), "100,00");
    EXPECT_EQ(discounted.total.format(), "950,00");
    for (int pass = 0; pass < 2; ++pass) {
        // The surcharge is 5 % of the products, not of the discounted total: 1000 - 100 + 50 + 50
        // = 1.000,00. Nothing accumulates on the second pass.
        const auto surcharged = QuoteTotals::surcharge(products, 5, discounted.discount, ipi);
        ASSERT_TRUE(surcharged);
        EXPECT_EQ(surcharged->surcharge.format(), "50,00");
        EXPECT_EQ(surcharged->total.format(), "1.000,00");
    }
    EXPECT_FALSE(QuoteTotals::surcharge(products, 0, discounted.discount, ipi));
    EXPECT_EQ(QuoteTotals::surcharge(products, 0.5, Money(), Money())->surcharge.format(), "5,00");
    EXPECT_FALSE(QuoteTotals::commission(m("1000"), 0));
    EXPECT_EQ(QuoteTotals::commission(m("1000"), 5)->format(), "50,00");
}

} // namespace
