/*
 * Checks the date type and its text form, six plain numbers separated by bars. Dates are validated
 * when they are made: the constructor throws on a part out of range, while TryCreate and TryParse
 * return false and set the output to the zero date. Formatting and parsing are run against each
 * other to show that the text keeps everything down to the second.
 */
#include "framework/valuestate/DateTime.h"
#include "framework/valuestate/DateTimeFormat.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {
namespace {

TEST(DateTimeTest, TheZeroDateIsTheFirstMomentOfYearOne)
{
    const DateTime zero;
    EXPECT_EQ(zero, DateTime(1, 1, 1, 0, 0, 0));
    EXPECT_EQ(DateTimeFormat::Format(zero), "1|1|1|0|0|0");
}

TEST(DateTimeTest, FormatWritesPlainDecimalPartsBetweenBars)
{
    struct Case {
        DateTime date;
        const char* text;
    };
    // Numbers are written without leading zeros. The microseconds are cut off and not rounded, so
    // 999999 of them still give second 0.
    const Case cases[] = {
        {DateTime(2024, 3, 5, 9, 7, 0), "2024|3|5|9|7|0"},
        {DateTime(2024, 3, 5, 9, 7, 0, 999999), "2024|3|5|9|7|0"},
        {DateTime(9999, 12, 31, 23, 59, 59), "9999|12|31|23|59|59"},
        {DateTime(2000, 2, 29, 12, 30, 45), "2000|2|29|12|30|45"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(DateTimeFormat::Format(test.date), test.text);
        DateTime read;
        EXPECT_TRUE(DateTimeFormat::TryParse(test.text, read)) << test.text;
        // The expected date is rebuilt without microseconds, because the text does not carry them.
        EXPECT_EQ(read, DateTime(test.date.Year(), test.date.Month(), test.date.Day(), test.date.Hour(),
                                 test.date.Minute(), test.date.Second()));
    }
}

TEST(DateTimeTest, TryParseRefusesTextsThatNameNoDateAndGivesTheZeroDate)
{
    // The refusals cover missing, empty and extra characters, signs and spaces, a number too large
    // for an int, and dates that do not exist, such as 31 April or 29 February 1900.
    const char* const texts[] = {
        "",           "2024",           "2024|3|5|9|7",      "2024|3|5|9|7|",   "|3|5|9|7|0",     "2024||5|9|7|0",
        "x|3|5|9|7|0", "2024|3|5|9|7|0x", "2024|3|5|9|7|+0", "2024|3|5|9| 7|0", "2024|0|5|9|7|0", "2024|4|31|9|7|0",
        "1900|2|29|0|0|0", "10000|1|1|0|0|0", "2024|3|5|9|60|0", "2024|3|5|9|7|-1", "99999999999|1|1|0|0|0",
    };
    for (const char* text : texts) {
        // Starts from a real date, so that the reset to the zero date on failure can be seen.
        DateTime read(2024, 1, 1, 0, 0, 0);
        EXPECT_FALSE(DateTimeFormat::TryParse(text, read)) << text;
        EXPECT_EQ(read, DateTime()) << text;
    }
}

TEST(DateTimeTest, PartsOutOfRangeAreRefused)
{
    EXPECT_THROW(DateTime(2023, 2, 29, 0, 0, 0), std::invalid_argument);
    EXPECT_THROW(DateTime(2024, 13, 1, 0, 0, 0), std::invalid_argument);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::invalid_argument);
    // The last argument counts microseconds and ends at 999999, as a million would be a full
    // second.
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000000), std::invalid_argument);
    DateTime date(2024, 1, 1, 0, 0, 0);
    // Years begin at 1. The failed call overwrites the date that was held before.
    EXPECT_FALSE(DateTime::TryCreate(0, 1, 1, 0, 0, 0, date));
    EXPECT_EQ(date, DateTime());
    EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29, 23, 59, 59, date));
    EXPECT_EQ(date.Day(), 29);
}

TEST(DateTimeTest, LeapYearsFollowTheGregorianRule)
{
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    // A century is a leap year only if 400 divides it: 2000 / 400 is 5, while 1900 leaves a
    // remainder of 300.
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    // An invalid month gives 0 days and does not throw, so no day can be valid in it.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
}

} // namespace
} // namespace Tarnwick::Framework
