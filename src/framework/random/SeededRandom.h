#pragma once

#include <array>
#include <cstdint>

namespace Tarnwick::Framework {

// A seedable pseudo-random generator: Knuth's subtractive generator in the form published in
// Numerical Recipes. The same seed gives the same sequence on every platform, which reproducible
// generated levels depend on. Independent of the engine's global random source.
class SeededRandom {
public:
    explicit SeededRandom(std::int32_t seed);

    // The next raw value, in [0, 2147483647).
    std::int32_t Next();

    // A value in [0, maxValue); 0 when maxValue is 0. Throws std::invalid_argument when maxValue
    // is negative.
    std::int32_t Next(std::int32_t maxValue);

    // A value in [minValue, maxValue); minValue when both are equal. Throws std::invalid_argument
    // when minValue is greater than maxValue.
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);

    // The next raw value scaled into [0, 1).
    double NextDouble();

private:
    static constexpr std::int32_t TableSize = 56;

    std::array<std::int32_t, TableSize> _seedArray{};
    std::int32_t inext = 0;
    std::int32_t inextp = 21;
};

} // namespace Tarnwick::Framework
