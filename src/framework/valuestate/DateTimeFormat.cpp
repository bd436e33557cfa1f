/*
 * Turns a date into bar-separated text and back. Both directions use the same order of parts, year
 * down to second, so formatted text parses back to the same date apart from its microseconds.
 */
#include "framework/valuestate/DateTimeFormat.h"

#include "framework/valuestate/DecimalText.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Tarnwick::Framework {

namespace {
constexpr char kSeparator = '|';
constexpr std::size_t kParts = 6;
} // namespace

std::string DateTimeFormat::Format(const DateTime& date)
{
    const std::array<int, kParts> parts = {date.Year(), date.Month(), date.Day(), date.Hour(), date.Minute(), date.Second()};
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            text.push_back(kSeparator);
        }
        text += std::to_string(parts[i]);
    }
    return text;
}

bool DateTimeFormat::TryParse(std::string_view text, DateTime& date)
{
    date = DateTime();
    std::array<int, kParts> parts{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < kParts; ++i) {
        // A start beyond the size means the previous piece reached the end of the text. For
        // "2024|3" start goes 0, 5, 7, and 7 > 6 ends the read at the third piece.
        if (start > text.size()) {
            return false;
        }
        // With no further bar find returns npos, the largest size_t, and min turns it into the end
        // of the text.
        const std::size_t end = std::min(text.find(kSeparator, start), text.size());
        if (!DecimalText::TryParse(text.substr(start, end - start), parts[i])) {
            return false;
        }
        start = end + 1;
    }
    return DateTime::TryCreate(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], date);
}

} // namespace Tarnwick::Framework
