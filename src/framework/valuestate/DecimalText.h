#pragma once

#include <charconv>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace Tarnwick::Framework {

// Whole numbers in the text form the persistent states store them in: plain decimal digits, with
// a leading minus for negative values of signed types and nothing else (no plus sign, no spaces).
class DecimalText {
public:
    // True, with the number, when the whole text is one decimal number that fits in a T; false,
    // with `value` unchanged, otherwise (empty text, other characters, a minus for an unsigned
    // type, a number out of range).
    template <class T>
    static bool TryParse(std::string_view text, T& value)
    {
        static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>, "decimal texts hold whole numbers");
        const char* const end = text.data() + text.size();
        T parsed{};
        const std::from_chars_result result = std::from_chars(text.data(), end, parsed);
        if (text.empty() || result.ec != std::errc() || result.ptr != end) {
            return false;
        }
        value = parsed;
        return true;
    }
};

} // namespace Tarnwick::Framework
