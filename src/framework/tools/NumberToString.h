#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Framework {

// Display texts of integers for numbers shown often (counters), made without building a new text
// each time the number changes.
//
// An instance caches prefix + decimal i + suffix for every i from 0 to `max`, built once in the
// constructor. The static helpers serve the ten digit texts and write digits into buffers the
// caller owns, so none of them allocates.
class NumberToString {
public:
    // "0" … "9".
    static const std::array<std::string, 10> NUMBERS;

    // Caches the texts of 0 … max. A missing (null) prefix or suffix counts as empty. Throws
    // std::invalid_argument for a negative max.
    NumberToString(int max, std::string_view prefix = {}, std::string_view sufix = {});
    NumberToString(int max, const char* prefix, const char* sufix = nullptr);

    // The cached text of `number`; the empty text when it is below 0 or above max.
    const std::string& GetNumberToString(int number) const;
    int Max() const { return max; }

    // Writes the decimal digits of `value` right-aligned into charsBuffer[start, start + length),
    // padded on the left with '0' and cut to the lowest `length` digits (0 writes as "0…0"), and
    // returns the number of positions written: `length`. A negative value writes nothing and
    // returns 0. A range that does not lie inside the buffer (or a negative start or length)
    // writes nothing, is reported to the debug log and returns 0.
    static int IntToChar(int value, std::span<char> charsBuffer, int start, int length);

    // Writes the digit texts of `number` into `strings`, the units digit first, and returns how
    // many were written: as many as `number` has digits, or as fit into `strings`. A number
    // below 1 writes nothing and returns 0. The views point at NUMBERS.
    static int GetStrings(int number, std::span<std::string_view> strings);

    // The digit text from NUMBERS for 0 … 9; the decimal text of any other number (negative ones
    // with their sign).
    static std::string GetNumberString(int number);

private:
    int max;
    std::vector<std::string> numbers;
};

} // namespace Tarnwick::Framework
