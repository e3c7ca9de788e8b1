/*
 * Checks decimal numbers for exact results, for the rounding of halves and for what happens at the
 * limits. Arithmetic that overflows raises an Error, while reading a number that is too long from
 * a text gives 0.
 */
#include "platform/core/decimal.h"
#include "platform/core/error.h"
#include "tests/support/printing.h"

#include <gtest/gtest.h>

namespace zur {
namespace {

TEST(Decimal, RoundsHalvesAwayFromZeroAndHasNoNegativeZero)
{
    // The sign goes when nothing but zero is left: -0.004 at two places is "0.00", while -0.5
    // stays "-0.50".
    const struct {
        Decimal number;
        int places;
        const char* text;
    } cases[] = {
        {2.675_d, 2, "2.68"},        {-2.125_d, 2, "-2.13"}, {1234.5_d, 0, "1235"},
        {-0.5_d, 2, "-0.50"},        {-0.004_d, 2, "0.00"},  {0, 0, "0"},
        {1.5_d, 10, "1.5000000000"},
    };
    for (const auto& [number, places, text] : cases) {
        EXPECT_EQ(number.to_text(places), text);
        EXPECT_EQ(number.rounded(places), Decimal::parse(QString{text}));
    }
}

TEST(Decimal, CalculatesExactly)
{
    EXPECT_EQ(0.1_d + 0.2_d, 0.3_d);
    EXPECT_EQ(999'999'999'999.99_d * 1.21_d, 1'209'999'999'999.9879_d);
    // A quotient that does not end is rounded to eight decimals, so the last 6 becomes 7.
    EXPECT_EQ((Decimal{-2} / 3).to_text(), "-0.66666667");
    EXPECT_EQ(Decimal::scaled(-12345, 2).to_integer(), -123);
}

TEST(Decimal, RaisesInsteadOfWrapping)
{
    const Decimal huge = 9'000'000'000'000'000'000;
    EXPECT_THROW(huge * huge, Error);
    EXPECT_THROW((huge + huge).to_integer(), Error);
    EXPECT_THROW(huge / 0, Error);
}

TEST(Decimal, ReadsTheNumberThatATextBeginsWith)
{
    const std::pair<QString, Decimal> cases[] = {
        {" 12,5 kW", 12.5_d}, {"-.5", -0.5_d}, {"+7.", 7}, {"0.123456785", 0.12345679_d},
        {"false", 0},         {"-", 0},        {"", 0},    {QString{60, '9'}, 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(Decimal::leading(text), number) << text.toStdString();

    // parse() wants the whole text to be a number; leading() would take the 12 and ignore the
    // rest.
    EXPECT_EQ(Decimal::parse(u"12 kW"), std::nullopt);
    EXPECT_EQ(leading_integer(u"20240702083015\r\n"), 20240702083015);
    EXPECT_EQ(leading_integer(QString{25, '9'}), 0);
}

} // namespace
} // namespace zur
