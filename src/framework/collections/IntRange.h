#pragma once

#include <cstdint>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

class SeededRandom;

// A pair of 32-bit integers that designers edit as a range; content gives it as
// {"min": …, "max": …}. Nothing checks that min <= max.
struct IntRange {
    std::int32_t min = 0;
    std::int32_t max = 0;

    IntRange() = default;
    constexpr IntRange(std::int32_t min, std::int32_t max) : min(min), max(max) {}

    // A value from the engine random source in [min, max], both ends included. When min > max it
    // is the engine draw over (min, max + 1), which lies in (max + 1, min].
    std::int32_t GetRandom() const;
    // randomizer.Next(min, max): max is excluded, min is returned when both are equal. Throws
    // std::invalid_argument when min > max.
    std::int32_t GetRandom(SeededRandom& randomizer) const;

    // The range taken as floats: min + clamp(evaluator, 0, 1) * (max - min).
    float Lerp(float evaluator) const;
    // The range taken as floats: where the position lies, kept in [0, 1]; 0 when min equals max.
    float InverseLerp(float position) const;
    // min <= x <= max.
    bool Contains(std::int32_t x) const;

    bool operator==(const IntRange&) const = default;

    // Registers the record "IntRange" with its fields "min" and "max".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
