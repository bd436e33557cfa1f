#include "framework/collections/FloatRange.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/util/Random.h"
#include "framework/extensions/Utils.h"
#include "framework/random/SeededRandom.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::Framework {

namespace {

// The point at t in [0, 1] between the ends; std::lerp meets both ends exactly, which the plain
// formula min + t * (max - min) does not always do in floating point.
float Interpolate(const FloatRange& range, float t)
{
    return std::lerp(range.min, range.max, std::clamp(t, 0.0F, 1.0F));
}

} // namespace

float FloatRange::GetRandom() const
{
    return Engine::Random::Range(min, max);
}

float FloatRange::GetRandom(SeededRandom& randomizer) const
{
    return Interpolate(*this, static_cast<float>(randomizer.NextDouble()));
}

float FloatRange::Lerp(float evaluator) const
{
    return Interpolate(*this, evaluator);
}

float FloatRange::InverseLerp(float position) const
{
    if (min == max) {
        return 0.0F;
    }
    return std::clamp((position - min) / (max - min), 0.0F, 1.0F);
}

float FloatRange::Clamp(float value) const
{
    // Not std::clamp: a range with min above max is allowed here, and std::clamp would be undefined.
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

bool FloatRange::Contains(float x) const
{
    return Utils::IsBetween(x, min, max);
}

void FloatRange::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<FloatRange>("FloatRange").Field("min", &FloatRange::min).Field("max", &FloatRange::max);
}

} // namespace Tarnwick::Framework
