#pragma once

#include "framework/valuestate/DateTime.h"

namespace Tarnwick::Framework {

// Moves a date by a number of seconds (a fraction counts to the microsecond), across minutes,
// days, months, leap days and years, in the calendar DateTime holds (no time zone, so no daylight
// saving shifts).
class DateTimeShift {
public:
    // Throws std::invalid_argument for a shift that is not a finite number and std::out_of_range
    // when the moved date falls outside the years 1 to 9999.
    static DateTime AddSeconds(const DateTime& date, double seconds);
};

} // namespace Tarnwick::Framework
