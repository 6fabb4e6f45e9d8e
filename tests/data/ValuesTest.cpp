/*
 * Pins the conversions between texts with dot-grouped thousands and a decimal comma, and numbers,
 * dates and Money amounts. The Values functions work on doubles and give an empty optional for
 * text they cannot read. Money counts whole ten-thousandths, so its tests can compare units()
 * exactly and check that a displayed text and the amount behind it agree.
 */
#include "data/Money.h"
#include "data/Values.h"

#include <gtest/gtest.h>

TEST(Values, NumberTexts)
{
    struct Case { const char *text; std::optional<double> value; };
    // Dots must separate full groups of three digits, so 1.000.000 is read and 1.23,4 is refused.
    // Empty text gives no value rather than zero.
    const Case cases[] = {
        {"1.234,56", 1234.56}, {"1234,56", 1234.56}, {"-3", -3}, {"0,5", 0.5}, {",5", 0.5}, {"10,", 10},
        {"1.000.000", 1000000}, {"12,3,4", std::nullopt}, {"1.23,4", std::nullopt}, {"abc", std::nullopt},
        {"", std::nullopt}, {"1 000", std::nullopt},
    };
    for (const Case &c : cases) EXPECT_EQ(Values::parseNumber(QString::fromUtf8(c.text)), c.value) << c.text;
    EXPECT_EQ(Values::numberText(1250.5), QStringLiteral("1250,5"));
    EXPECT_EQ(Values::numberText(0), QStringLiteral("0"));
    EXPECT_EQ(Values::numberText(-0.0), QStringLiteral("0"));
}

TEST(Values, MoneyTextsRoundHalfAwayFromZeroAndNeverWrap)
{
    struct Case { double value; const char *text; };
    // 2.675 is held in binary slightly below its decimal value, so rounding the exact double would
    // give 2,67; the expected 2,68 follows the decimal digits.
    const Case cases[] = {
        {1234.5, "1.234,50"}, {0.005, "0,01"}, {-0.005, "-0,01"}, {2.675, "2,68"}, {0, "0,00"}, {-1500, "-1.500,00"},
        // Beyond what the layout counts: the plain digits, never a wrapped negative amount.
        {1e20, "100000000000000000000"}, {-1e20, "-100000000000000000000"},
    };
    for (const Case &c : cases) EXPECT_EQ(Values::formatMoney(c.value), QString::fromUtf8(c.text)) << c.value;
    EXPECT_EQ(Values::formatRounded(1.5, 3), QStringLiteral("1,500"));
    // A value too large to lay out gives no text here, whereas formatMoney falls back to plain
    // digits.
    EXPECT_EQ(Values::formatRounded(1e300, 2), std::nullopt);
}

TEST(Values, DateTexts)
{
    EXPECT_EQ(Values::parseDate(QStringLiteral("15/03/2025")), QDate(2025, 3, 15));
    EXPECT_EQ(Values::parseDate(QStringLiteral("15032025")), QDate(2025, 3, 15));
    EXPECT_EQ(Values::parseDate(QStringLiteral("5/3/2025")), QDate(2025, 3, 5));
    EXPECT_EQ(Values::parseDate(QStringLiteral("29/02/2024")), QDate(2024, 2, 29));
    // Days are checked against the calendar: 29/02 passes for 2024 but not for 2025. A two-digit
    // year is refused rather than completed.
    for (const char *bad : {"31/02/2025", "29/02/2025", "15/13/2025", "15/03/25", "hoje", "00/00/0000"})
        EXPECT_FALSE(Values::parseDate(QString::fromUtf8(bad))) << bad;
    EXPECT_TRUE(Values::isBlankDate(QStringLiteral("  /  /    ")));
    EXPECT_TRUE(Values::isBlankDate(QStringLiteral("__/__/____")));
    // One typed digit is enough to make the date no longer blank, even though it is still
    // incomplete.
    EXPECT_FALSE(Values::isBlankDate(QStringLiteral("1_/__/____")));
    EXPECT_EQ(Values::dateText(QDate(2025, 1, 5)), QStringLiteral("05/01/2025"));
}

TEST(Money, RoundingAndFormatting)
{
    EXPECT_EQ(Money::fromDouble(0.29).units(), 2900);
    // 1.00005 is 10000.5 units, a tie that goes up to 10001; the negative goes down to -10001.
    EXPECT_EQ(Money::fromDouble(1.00005).units(), 10001);   // half away from zero
    EXPECT_EQ(Money::fromDouble(-1.00005).units(), -10001);
    // 0.005 is kept as 50 units, half a cent; only the formatting rounds it to 0,01.
    EXPECT_EQ(Money::fromDouble(0.005).format(), QStringLiteral("0,01"));
    EXPECT_EQ(Money::fromDouble(-0.005).format(), QStringLiteral("-0,01"));
    EXPECT_EQ(Money::fromDouble(1234567.891).format(), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(Money().format(), QStringLiteral("0,00"));
    EXPECT_EQ(Money::parse(QStringLiteral("1.234,56"))->units(), 12345600);
    EXPECT_FALSE(Money::parse(QStringLiteral("12,3,4")));
    EXPECT_EQ((Money::parse(QStringLiteral("19,90")).value() * 3).format(), QStringLiteral("59,70"));
    EXPECT_EQ(Money::fromDouble(200).percent(12.5).format(), QStringLiteral("25,00"));
}

TEST(Money, TheFigureShownIsTheFigureLaidOut)
{
    // (value in ten-thousandths, layout, text written, figure read back as written)
    const struct {
        std::int64_t units;
        MoneyLayout layout;
        const char *text;
        // The units left after rounding to what the layout writes: 874912 is 87.4912, written
        // 87,49, hence 874900. Plain writes all four decimals, so its amount stays unchanged.
        std::int64_t shown;
    } cases[] = {
        {874912, MoneyLayout::Grouped, "87,49", 874900},          // 99,99 less 12,5 %
        {1033197, MoneyLayout::Grouped, "103,32", 1033200},       // 99,99 plus 3,33 %
        {1543125, MoneyLayout::Grouped, "154,31", 1543100},       // 1.234,50 x 0,125
        {43745, MoneyLayout::Grouped, "4,37", 43700},             // 5 % of 87,49: half a cent less a bit
        {4950, MoneyLayout::NoLeadingZero, ",50", 5000},          // 0,33 x 1,5
        {-4950, MoneyLayout::NoLeadingZero, "-,50", -5000},
        {0, MoneyLayout::NoLeadingZero, ",00", 0},
        {12345000, MoneyLayout::NoLeadingZero, "1.234,50", 12345000},
        {124988, MoneyLayout::Plain, "12,4988", 124988},          // the plain amount keeps its decimals
        {0, MoneyLayout::Plain, "0", 0},
        {-50, MoneyLayout::Grouped, "-0,01", -100},               // half away from zero below zero too
    };
    for (const auto &c : cases) {
        const Money value = Money::fromUnits(c.units);
        EXPECT_EQ(value.format(c.layout), QString::fromUtf8(c.text)) << c.units;
        // format and asShown must round alike, or totals added from shown figures would differ
        // from the printed ones.
        EXPECT_EQ(value.asShown(c.layout).units(), c.shown) << c.units;
        // What is read back is written with the same text.
        EXPECT_EQ(value.asShown(c.layout).format(c.layout), QString::fromUtf8(c.text)) << c.units;
    }
    // A number in place of a layout gives the decimals to keep: 1.2345 becomes 1.235 with three
    // and 1 with none.
    EXPECT_EQ(Money::fromUnits(12345).asShown(3).units(), 12350);  // three decimals: weights
    EXPECT_EQ(Money::fromUnits(12345).asShown(0).units(), 10000);
}

TEST(Money, InstalmentsAddUpWithTheRemainderLast)
{
    const QVector<Money> parts = Money::fromDouble(100).split(3);
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[0].format(), QStringLiteral("33,33"));
    EXPECT_EQ(parts[1].format(), QStringLiteral("33,33"));
    EXPECT_EQ(parts[2].format(), QStringLiteral("33,34"));
    // Comparing units rather than texts proves that no fraction of a cent is lost: 33,33 twice
    // plus 33,34 is exactly 100.
    EXPECT_EQ((parts[0] + parts[1] + parts[2]).units(), Money::fromDouble(100).units());
    // Zero instalments give an empty list instead of a division by zero.
    EXPECT_TRUE(Money::fromDouble(10).split(0).isEmpty());
}
