/*
 * Moves a calendar date by a number of seconds, with microsecond precision. The date becomes a
 * count of microseconds from 1 January 1970, the shift is added, and the sum is split back into
 * days and time of day. The two day conversions are inverses and must be changed together.
 */
#include "framework/notifications/DateTimeShift.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {

namespace {
constexpr std::int64_t kMicrosecondsPerSecond = 1000000;
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kMicrosecondsPerDay = kSecondsPerDay * kMicrosecondsPerSecond;
// Longer than the whole calendar (10 000 years), so any larger shift leaves it.
constexpr double kLongestShiftSeconds = 4.0e11;

// Rounds down where C++ division rounds toward zero: -1 by 86400 gives -1, not 0. Divisors must be
// positive.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// Days from 1 January 1970 to the date, in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day)
{
    // Years are counted from March, which puts the leap day at the end; January and February
    // belong to the year before. 1 January 1970 becomes year 1969, era 4, day 135080 of the era,
    // and 584388 + 135080 - 719468 is 0.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = FloorDivide(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day)
{
    days += 719468;
    const std::int64_t era = FloorDivide(days, 146097);
    const std::int64_t dayOfEra = days - era * 146097;
    // Removes the leap days before dividing by 365. The last day of an era, 146096, gives 146096 -
    // 100 + 4 - 1 = 145999, hence year 399 and not 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

std::int64_t MicrosecondsOf(const DateTime& date)
{
    const std::int64_t seconds = date.Hour() * 3600 + date.Minute() * 60 + date.Second();
    return DaysFromCivil(date.Year(), date.Month(), date.Day()) * kMicrosecondsPerDay +
           seconds * kMicrosecondsPerSecond + date.Microsecond();
}

[[noreturn]] void FailOutside(const DateTime& date, double seconds)
{
    throw std::out_of_range("DateTimeShift: moving the date by " + std::to_string(seconds) +
                            " seconds leaves the years 1 to 9999 (from year " + std::to_string(date.Year()) + ")");
}
} // namespace

DateTime DateTimeShift::AddSeconds(const DateTime& date, double seconds)
{
    if (!std::isfinite(seconds)) {
        throw std::invalid_argument("DateTimeShift: the shift of " + std::to_string(seconds) +
                                    " seconds is not a finite number");
    }
    // Checked before the conversion to integer, so that neither the rounding nor the sum below can
    // overflow 64 bits.
    if (std::fabs(seconds) > kLongestShiftSeconds) {
        FailOutside(date, seconds);
    }
    const std::int64_t first = DaysFromCivil(1, 1, 1) * kMicrosecondsPerDay;
    // The last microsecond of 31 December 9999, so both bounds are inclusive.
    const std::int64_t last = (DaysFromCivil(9999, 12, 31) + 1) * kMicrosecondsPerDay - 1;
    const std::int64_t moved = MicrosecondsOf(date) + std::llround(seconds * static_cast<double>(kMicrosecondsPerSecond));
    if (moved < first || moved > last) {
        FailOutside(date, seconds);
    }
    // Half a second before 1970 is -500000, which gives day -1 and 86399500000 microseconds within
    // it: 31 December 1969, 23:59:59.5.
    const std::int64_t days = FloorDivide(moved, kMicrosecondsPerDay);
    const std::int64_t within = moved - days * kMicrosecondsPerDay;
    const std::int64_t secondOfDay = within / kMicrosecondsPerSecond;
    int year = 0;
    int month = 0;
    int day = 0;
    CivilFromDays(days, year, month, day);
    return DateTime(year, month, day, static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                    static_cast<int>(secondOfDay % 60), static_cast<int>(within % kMicrosecondsPerSecond));
}

} // namespace Tarnwick::Framework
