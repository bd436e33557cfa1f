#pragma once

#include "framework/valuestate/DateTime.h"

#include <string>
#include <string_view>

namespace Tarnwick::Framework {

// The text form in which date states are stored: year, month, day, hour, minute and second as
// plain decimal numbers without leading zeros, separated by vertical bars ("2024|3|5|9|7|0"). The
// fraction of a second is not stored.
class DateTimeFormat {
public:
    static std::string Format(const DateTime& date);

    // Reads the first six pieces between bars (any pieces after them are ignored). Returns false,
    // with the zero date, when there are fewer than six, when one of them is not a decimal number,
    // or when the numbers name no date.
    static bool TryParse(std::string_view text, DateTime& date);
};

} // namespace Tarnwick::Framework
