#include "framework/collections/IntRange.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/util/Random.h"
#include "framework/collections/FloatRange.h"
#include "framework/random/SeededRandom.h"

#include <limits>

namespace Tarnwick::Framework {

namespace {

FloatRange AsFloats(const IntRange& range)
{
    return FloatRange(static_cast<float>(range.min), static_cast<float>(range.max));
}

} // namespace

std::int32_t IntRange::GetRandom() const
{
    constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();
    // The engine draw excludes its upper end, so it is asked for max + 1. At the top of the 32-bit
    // integers that end cannot be formed: the draw is shifted down by one instead, and the range
    // of every integer takes 32 raw bits.
    if (max < Highest) {
        return Engine::Random::Range(min, max + 1);
    }
    if (min > Lowest) {
        return Engine::Random::Range(min - 1, max) + 1;
    }
    return static_cast<std::int32_t>(Engine::Random::NextBits());
}

std::int32_t IntRange::GetRandom(SeededRandom& randomizer) const
{
    return randomizer.Next(min, max);
}

float IntRange::Lerp(float evaluator) const
{
    return AsFloats(*this).Lerp(evaluator);
}

float IntRange::InverseLerp(float position) const
{
    return AsFloats(*this).InverseLerp(position);
}

bool IntRange::Contains(std::int32_t x) const
{
    return min <= x && x <= max;
}

void IntRange::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<IntRange>("IntRange").Field("min", &IntRange::min).Field("max", &IntRange::max);
}

} // namespace Tarnwick::Framework
