#pragma once

#include <cstdint>

namespace Tarnwick::Framework {

// The test a condition applies to its left operand L and right operand R.
enum class ComparationType : std::int32_t {
    EQUALS = 0,           // L = R
    NOT_EQUALS = 1,       // L != R
    GREATER = 2,          // L > R
    EQUAL_OR_GREATER = 3, // L >= R
    LESS = 4,             // L < R
    LESS_OR_EQUALS = 5,   // L <= R
};

// Whether `left` and `right` pass the test; false for a value outside the enumeration (content
// stores enumerations as numbers, so one may arrive).
bool Compare(ComparationType comparation, int left, int right);

} // namespace Tarnwick::Framework
