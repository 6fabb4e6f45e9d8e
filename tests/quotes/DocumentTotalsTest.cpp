/*
 * Checks the arithmetic behind a document's totals and the rounding between its steps. IPI is
 * computed from the lines first; discount, surcharge and grand total then start from the products
 * amount and take the other figures as arguments, so nothing depends on a total worked out
 * earlier. The small helpers build the inputs, and the expected figures are compared as text or as
 * exact amounts.
 */
#include "quotes/DocumentTotals.h"

#include <gtest/gtest.h>

namespace {

Money m(const char *text)
{
    // The result of parse is used without a check, so the text must be a valid figure with a
    // decimal comma.
    return *Money::parse(text);
}

DocumentLine line(Money total, double ipi)
{
    DocumentLine l;
    l.total = total;
    l.ipi = ipi;
    return l;
}

TEST(DocumentTotalsTest, BoxesPassedInTabOrderNeverCountAnAmountTwice)
{
    const Money products = m("1000");
    // Only the first line adds IPI, 10 % of 500; a zero rate and a zero total add nothing.
    const Money ipi = DocumentTotals::ipi({line(m("500"), 10), line(m("500"), 0), line(m("0"), 0)});
    EXPECT_EQ(ipi.format(), "50,00");
    // The 10 % is taken on the products alone: 1000 - 100 + 50 of IPI gives 950.
    const auto discounted = DocumentTotals::discount(products, 10, ipi);
    EXPECT_EQ(discounted.discount.format(), "100,00");
    EXPECT_EQ(discounted.total.format(), "950,00");
    // The second pass repeats the call with the same inputs. It must again give 1000 - 100 + 50 +
    // 50 = 1.000,00; starting from the previous total would add the surcharge twice.
    for (int pass = 0; pass < 2; ++pass) {
        const auto surcharged = DocumentTotals::surcharge(products, 5, discounted.discount, ipi);
        ASSERT_TRUE(surcharged);
        EXPECT_EQ(surcharged->surcharge.format(), "50,00");
        EXPECT_EQ(surcharged->total.format(), "1.000,00");
    }
    // A percentage of zero gives no result at all rather than a surcharge of zero, and callers
    // must test for that.
    EXPECT_FALSE(DocumentTotals::surcharge(products, 0, discounted.discount, ipi));
    // A rate below one still counts and is not cut down to zero.
    EXPECT_EQ(DocumentTotals::surcharge(products, 0.5, Money(), Money())->surcharge.format(), "5,00");
    EXPECT_FALSE(DocumentTotals::commission(m("1000"), 0));
    EXPECT_EQ(DocumentTotals::commission(m("1000"), 5)->format(), "50,00");
}

// Every figure a screen lays out "###,##0.00" is read again as laid out; the
// discount and surcharge amounts stay plain. (figure, exact value, figure kept)
TEST(DocumentTotalsTest, AwkwardFiguresAreKeptAsShown)
{
    const Money products = m("99,99");
    const auto discounted = DocumentTotals::discount(products, 12.5, Money());
    const auto surcharged = DocumentTotals::surcharge(products, 3.33, Money(), Money());
    ASSERT_TRUE(surcharged);
    // Rounding happens after each addition: 0,495 becomes 0,50, and 0,50 + 0,495 = 0,995 becomes
    // 1,00. Rounding once at the end would give 0,99.
    const Money third = Money().plusShown(m("0,495")).plusShown(m("0,495"));
    // Discount and surcharge amounts keep four places while totals are rounded to cents: 12,5 % of
    // 99,99 is 12,4988, and 99,99 - 12,4988 = 87,4912 is kept as 87,49.
    const struct {
        const char *figure;
        Money kept;
        const char *expected;
    } cases[] = {
        {"0,33 x 1,5 added once", Money().plusShown(m("0,33") * 1.5), "0,5"},
        {"0,33 x 1,5 added twice", third, "1"},
        {"12,5 % off 99,99: the amount, plain", discounted.discount, "12,4988"},
        {"12,5 % off 99,99: the total", discounted.total, "87,49"},
        {"3,33 % on 99,99: the amount, plain", surcharged->surcharge, "3,3297"},
        {"3,33 % on 99,99: the total", surcharged->total, "103,32"},
        {"5 % of 87,49", *DocumentTotals::commission(discounted.total, 5), "4,37"},
        {"IPI of 1 % on two lines of 0,50, laid out after each", DocumentTotals::ipi({line(m("0,5"), 1), line(m("0,5"), 1)}),
         "0,02"},
        {"products less a plain discount, plus IPI, surcharge and freight",
         DocumentTotals::total(products, discounted.discount, m("0,01"), surcharged->surcharge, m("10")), "100,83"},
        {"a line taken back", m("1").plusShown(-m("0,5")), "0,5"},
    };
    for (const auto &c : cases) EXPECT_EQ(c.kept.toText(), QString::fromLatin1(c.expected)) << c.figure;

    DocumentLine entered;
    entered.price = m("10,1234");
    entered.total = m("0,495");
    entered.commission = m("0,01485");
    // Each amount of the line is rounded by itself to the cents on display, so the commission of
    // 0,01485 becomes 0,01.
    const DocumentLine shown = DocumentTotals::asShown(entered);
    EXPECT_EQ(shown.price, m("10,12"));
    EXPECT_EQ(shown.total, m("0,5"));
    EXPECT_EQ(shown.commission, m("0,01"));
}

// The layout each totals box is written with: (box, layout).
TEST(DocumentTotalsTest, EachTotalsBoxHasItsLayout)
{
    // A box without a layout yields an empty optional, which is a different answer from Plain.
    const struct {
        const char *box;
        std::optional<MoneyLayout> layout;
    } cases[] = {{"A39", MoneyLayout::Grouped}, {"A45", MoneyLayout::Grouped}, {"A47", MoneyLayout::Grouped},
                 {"IP", MoneyLayout::Grouped},  {"TL", MoneyLayout::Grouped},  {"A42", MoneyLayout::Plain},
                 {"A44", MoneyLayout::Plain},   {"A41", std::nullopt},         {"A46", std::nullopt}};
    for (const auto &c : cases) EXPECT_EQ(DocumentTotals::layoutOf(QLatin1String(c.box)), c.layout) << c.box;
}

} // namespace
