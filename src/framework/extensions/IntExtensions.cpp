/*
 * Builds ordinal text for an integer, choosing the suffix from its last two digits.
 */
#include "framework/extensions/IntExtensions.h"

namespace Tarnwick::Framework {

namespace {

const char* OrdinalSuffix(std::int32_t number)
{
    // The teens are tested before the last digit: 112 leaves 12 and takes "th", while 122 leaves
    // 22, then 2, and takes "nd".
    const std::int32_t lastTwo = number % 100;
    if (lastTwo >= 11 && lastTwo <= 13) {
        return "th";
    }
    switch (lastTwo % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

} // namespace

std::string IntExtensions::ToOrdinalString(std::int32_t number)
{
    std::string text = std::to_string(number);
    if (number >= 1) {
        text += OrdinalSuffix(number);
    }
    return text;
}

} // namespace Tarnwick::Framework
