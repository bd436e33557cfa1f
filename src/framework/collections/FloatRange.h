#pragma once

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

class SeededRandom;

// A pair of floats that designers edit as a range; content gives it as {"min": …, "max": …}.
// Nothing checks that min <= max.
struct FloatRange {
    float min = 0.0F;
    float max = 0.0F;

    FloatRange() = default;
    constexpr FloatRange(float min, float max) : min(min), max(max) {}

    // A value from the engine random source between min and max, both ends included.
    float GetRandom() const;
    // min + (max - min) * t, with t the generator's next double narrowed to float and kept in [0, 1].
    float GetRandom(SeededRandom& randomizer) const;

    // min + clamp(evaluator, 0, 1) * (max - min); exactly min at 0 and exactly max at 1.
    float Lerp(float evaluator) const;
    // Where the position lies between min and max, kept in [0, 1]; 0 when min equals max.
    float InverseLerp(float position) const;
    // min below min, max above max, else the value itself.
    float Clamp(float value) const;
    // min <= x <= max.
    bool Contains(float x) const;

    bool operator==(const FloatRange&) const = default;

    // Registers the record "FloatRange" with its fields "min" and "max".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
