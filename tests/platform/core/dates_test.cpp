/*
 * Checks how a DateTime is turned into texts and read back, and that arithmetic on it takes no
 * account of zones or summer time. The empty value runs through the tests as "no date": it is
 * written as an empty text, comes out of a text that names no real moment, sorts before a real
 * moment and stays empty when hours are added.
 */
#include "platform/core/clock.h"
#include "platform/core/dates.h"
#include "tests/support/printing.h"

#include <gtest/gtest.h>

namespace zur {
namespace {

TEST(DateTime, IsWrittenAndReadInEveryForm)
{
    const DateTime moment{2004, 3, 4, 19, 5, 9};
    EXPECT_EQ(display(moment), "04.03.2004 19:05:09");
    EXPECT_EQ(iso(moment), "2004-03-04T19:05:09");
    EXPECT_EQ(digits(moment), "20040304190509");
    // The fraction and the +01:00 offset are dropped, not applied: the hour stays 19.
    EXPECT_EQ(DateTime::from_iso(u"2004-03-04T19:05:09.000+01:00"), moment);
    EXPECT_EQ(DateTime::from_digits(u"20040304190509"), moment);
    EXPECT_EQ(display(DateTime{}), "");
}

TEST(DateTime, ADateIsWrittenInEightDigitsOrNone)
{
    const std::pair<Date, QString> cases[]{
        {Date{2004, 3, 4}, "20040304"},
        {Date{1000, 1, 1}, "10000101"},
        {Date{9999, 12, 31}, "99991231"},
        {Date{999, 12, 31}, "09991231"},
        {Date{}, ""},
    };
    for (const auto& [date, written] : cases)
        EXPECT_EQ(digits(date), written) << written.toStdString();
}

TEST(DateTime, IsEmptyWhenTheTextIsNone)
{
    for (const QString text :
         {"", "0000-00-00T00:00:00", "2023-02-29T10:00:00", "2024-01-01T24:00:00", "2024-01-01", "abcd-01-01T10:00:00"})
        EXPECT_TRUE(DateTime::from_iso(text).empty()) << text.toStdString();
}

TEST(DateTime, CountsInCivilTime)
{
    const DateTime before_summer_time{2024, 3, 31, 1, 30, 0};
    // Central European clocks skip 02:30 on this night, yet the plain sum is kept.
    EXPECT_EQ(before_summer_time + 1h, (DateTime{2024, 3, 31, 2, 30, 0}));
    EXPECT_EQ(before_summer_time + -2h, (DateTime{2024, 3, 30, 23, 30, 0}));
    EXPECT_EQ((DateTime{2024, 4, 1, 1, 30, 0} - before_summer_time), 24h);
    EXPECT_LT(DateTime{}, before_summer_time);
    EXPECT_TRUE((DateTime{} + 1h).empty());
}

} // namespace
} // namespace zur
