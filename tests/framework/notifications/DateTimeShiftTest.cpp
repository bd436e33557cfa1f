/*
 * Checks that a calendar date and time can be moved by a signed, possibly fractional, number of
 * seconds. One test runs a table of start, shift and expected result through AddSeconds, while the
 * other expects exceptions. The two exception types split the failures: a finite shift that ends
 * outside the calendar is out of range, and a shift that is no finite number is an invalid
 * argument.
 */
#include "framework/notifications/DateTimeShift.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tarnwick::Framework {
namespace {

TEST(DateTimeShiftTest, MovesAcrossEveryPartOfTheCalendar)
{
    struct Case {
        DateTime from;
        double seconds;
        DateTime expected;
    };
    // Leap years decide several rows. An hour after 23:30 on 28 February is 29 February in 2024
    // but 1 March in 2023. 1900 divides by 100 but not by 400, so it has no 29 February, whereas
    // 2000 divides by 400 and needs 366 days to reach the next 1 January.
    const Case cases[] = {
        {DateTime(2024, 3, 5, 9, 0, 0), 3600, DateTime(2024, 3, 5, 10, 0, 0)},
        {DateTime(2024, 3, 5, 9, 0, 0), 0, DateTime(2024, 3, 5, 9, 0, 0)},
        {DateTime(2024, 2, 28, 23, 30, 0), 3600, DateTime(2024, 2, 29, 0, 30, 0)},
        {DateTime(2023, 2, 28, 23, 30, 0), 3600, DateTime(2023, 3, 1, 0, 30, 0)},
        {DateTime(2023, 12, 31, 23, 59, 59), 1, DateTime(2024, 1, 1, 0, 0, 0)},
        {DateTime(2024, 3, 1, 0, 0, 0), -1, DateTime(2024, 2, 29, 23, 59, 59)},
        {DateTime(2000, 1, 1, 0, 0, 0), 366.0 * 86400, DateTime(2001, 1, 1, 0, 0, 0)},
        {DateTime(1900, 2, 28, 12, 0, 0), 86400, DateTime(1900, 3, 1, 12, 0, 0)},
        {DateTime(1969, 12, 31, 23, 59, 59, 999999), 0.000001, DateTime(1970, 1, 1, 0, 0, 0)},
        {DateTime(2024, 3, 5, 9, 0, 0), 1.5, DateTime(2024, 3, 5, 9, 0, 1, 500000)},
        {DateTime(1, 1, 1, 0, 0, 1), -1, DateTime()},
        {DateTime(9999, 12, 31, 23, 59, 58), 1, DateTime(9999, 12, 31, 23, 59, 59)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeShift::AddSeconds(c.from, c.seconds), c.expected) << c.from << " + " << c.seconds << " s";
    }
}

TEST(DateTimeShiftTest, RefusesShiftsThatLeaveTheCalendarOrAreNotNumbers)
{
    // A default DateTime is the first second of year 1, as the table row that ends on DateTime()
    // shows, so one second back already leaves the calendar.
    EXPECT_THROW(DateTimeShift::AddSeconds(DateTime(), -1), std::out_of_range);
    EXPECT_THROW(DateTimeShift::AddSeconds(DateTime(9999, 12, 31, 23, 59, 59), 1), std::out_of_range);
    // Finite, yet far larger than any 64-bit count of microseconds, so it must end as a range
    // error and not as a wrapped date.
    EXPECT_THROW(DateTimeShift::AddSeconds(DateTime(2024, 1, 1, 0, 0, 0), 1e300), std::out_of_range);
    // NaN compares false with every bound, so a plain range comparison would not single it out.
    EXPECT_THROW(DateTimeShift::AddSeconds(DateTime(2024, 1, 1, 0, 0, 0), std::nan("")), std::invalid_argument);
    EXPECT_THROW(DateTimeShift::AddSeconds(DateTime(2024, 1, 1, 0, 0, 0), std::numeric_limits<double>::infinity()),
                 std::invalid_argument);
}

} // namespace
} // namespace Tarnwick::Framework
