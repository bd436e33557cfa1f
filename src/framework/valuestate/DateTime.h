#pragma once

#include <iosfwd>
#include <string>

namespace Tarnwick::Framework {

// A calendar date and time of day in the proleptic Gregorian calendar, years 1 to 9999, with a
// fraction of a second in microseconds and no time zone. Every DateTime names a real moment: the
// constructor refuses parts out of range (a month of 13, 30 February, an hour of 24). The default
// value is the zero date, 1 January of year 1 at 00:00:00.
class DateTime {
public:
    constexpr DateTime() = default;
    // Throws std::invalid_argument naming the first part that is out of range.
    DateTime(int year, int month, int day, int hour, int minute, int second, int microsecond = 0);

    // The date of these parts; false, with the zero date, when they name none.
    static bool TryCreate(int year, int month, int day, int hour, int minute, int second, DateTime& date);

    // The current local date and time.
    static DateTime Now();

    static bool IsLeapYear(int year);
    // Days in the month of the year, 0 for a month outside 1 to 12.
    static int DaysInMonth(int year, int month);

    int Year() const { return _year; }
    int Month() const { return _month; }
    int Day() const { return _day; }
    int Hour() const { return _hour; }
    int Minute() const { return _minute; }
    int Second() const { return _second; }
    int Microsecond() const { return _microsecond; }

    // "2024-03-05 09:07:00.000000", for logs and test failure messages.
    std::string ToText() const;

    bool operator==(const DateTime&) const = default;

private:
    // The name of the first part out of range, or nullptr when the parts name a date.
    static const char* FaultOf(int year, int month, int day, int hour, int minute, int second, int microsecond);

    int _year = 1;
    int _month = 1;
    int _day = 1;
    int _hour = 0;
    int _minute = 0;
    int _second = 0;
    int _microsecond = 0;
};

// ToText.
std::ostream& operator<<(std::ostream& stream, const DateTime& date);

} // namespace Tarnwick::Framework
