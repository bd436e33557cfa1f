/*
 * Turns separate calendar parts into a DateTime and back into text. The constructor and TryCreate
 * both rest on FaultOf, so the same ranges decide when one throws and the other returns false. Now
 * passes the local clock's parts through TryCreate and then adds the fraction itself.
 */
#include "framework/valuestate/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <ostream>
#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int microsecond)
{
    if (const char* fault = FaultOf(year, month, day, hour, minute, second, microsecond)) {
        throw std::invalid_argument(std::string("DateTime: the ") + fault + " is out of range");
    }
    _year = year;
    _month = month;
    _day = day;
    _hour = hour;
    _minute = minute;
    _second = second;
    _microsecond = microsecond;
}

bool DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second, DateTime& date)
{
    // The fraction is checked as 0 because the constructor call below leaves it at its default of
    // 0; parts that pass here pass there too.
    if (FaultOf(year, month, day, hour, minute, second, 0) != nullptr) {
        date = DateTime();
        return false;
    }
    date = DateTime(year, month, day, hour, minute, second);
    return true;
}

DateTime DateTime::Now()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return DateTime();
    }
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    // The remainder takes the sign of the dividend, so a clock before the epoch would give a
    // negative fraction; adding 1000000 and reducing again turns -1 into 999999 and leaves 250000
    // as it is.
    const int microsecond = static_cast<int>(((sinceEpoch % 1000000) + 1000000) % 1000000);
    // A leap second (tm_sec 60) is held as the last second of its minute.
    DateTime date;
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 become March 2024.
    if (TryCreate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  std::min(local.tm_sec, 59), date)) {
        date._microsecond = microsecond;
    }
    return date;
}

bool DateTime::IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

const char* DateTime::FaultOf(int year, int month, int day, int hour, int minute, int second, int microsecond)
{
    if (year < 1 || year > 9999) {
        return "year";
    }
    if (month < 1 || month > 12) {
        return "month";
    }
    // Year and month have passed by now, so the limit is 28 to 31; 30 February 2024 meets 29 and
    // returns "day".
    if (day < 1 || day > DaysInMonth(year, month)) {
        return "day";
    }
    if (hour < 0 || hour > 23) {
        return "hour";
    }
    if (minute < 0 || minute > 59) {
        return "minute";
    }
    if (second < 0 || second > 59) {
        return "second";
    }
    if (microsecond < 0 || microsecond > 999999) {
        return "microsecond";
    }
    return nullptr;
}

std::string DateTime::ToText() const
{
    // With every part in range the text is 26 characters, so it fits with its terminator and
    // length stays inside the buffer.
    char text[40];
    const int length = std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%06d", _year, _month, _day,
                                     _hour, _minute, _second, _microsecond);
    return std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::ostream& operator<<(std::ostream& stream, const DateTime& date)
{
    return stream << date.ToText();
}

} // namespace Tarnwick::Framework
