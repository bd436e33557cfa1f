/*
 * Converts between six loose integers, which may hold anything, and a DateTime, which holds only
 * real dates.
 */
#include "framework/valuestate/DateFields.h"

#include "engine/log/DebugLog.h"

#include <algorithm>
#include <string>

namespace Tarnwick::Framework {

DateTime DateFields::ToDate(std::string_view owner) const
{
    DateTime date;
    // Only year, month and day are raised to 1, so 0-0-0 5:0:0 becomes 5 o'clock on the zero date,
    // while an hour of -1 still fails. On failure TryCreate has already reset the date to the zero
    // date.
    if (!DateTime::TryCreate(std::max(_year, 1), std::max(_month, 1), std::max(_day, 1), _hour, _minutes, _seconds, date)) {
        Engine::DebugLog::LogError(std::string(owner) + ": the date parts " + std::to_string(_year) + "-" +
                                   std::to_string(_month) + "-" + std::to_string(_day) + " " + std::to_string(_hour) + ":" +
                                   std::to_string(_minutes) + ":" + std::to_string(_seconds) +
                                   " name no date; the zero date is used");
    }
    return date;
}

void DateFields::SetParts(const DateTime& date)
{
    _day = date.Day();
    _month = date.Month();
    _year = date.Year();
    _hour = date.Hour();
    _minutes = date.Minute();
    _seconds = date.Second();
}

} // namespace Tarnwick::Framework
