#include "engine/util/Random.h"

#include <chrono>
#include <cmath>

namespace Tarnwick::Engine {

namespace {

// The largest value of the 24 bits that Value() turns into a float; dividing by it maps the top
// draw exactly to 1 so that both ends of [0, 1] are reachable.
constexpr float TopOf24Bits = 16777215.0F;

std::uint32_t RotateLeft(std::uint32_t value, int bits)
{
    return (value << bits) | (value >> (32 - bits));
}

// SplitMix64 spreads one seed over the four state words.
Random::State StateFromSeed(std::uint64_t seed)
{
    Random::State state{};
    for (std::uint32_t& word : state) {
        seed += 0x9E3779B97F4A7C15ULL;
        std::uint64_t mixed = seed;
        mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBULL;
        word = static_cast<std::uint32_t>((mixed ^ (mixed >> 31U)) >> 32U);
    }
    return state;
}

Random::State& CurrentState()
{
    static Random::State state = StateFromSeed(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return state;
}

} // namespace

void Random::InitState(std::uint32_t seed)
{
    CurrentState() = StateFromSeed(seed);
}

Random::State Random::GetState()
{
    return CurrentState();
}

void Random::SetState(const State& state)
{
    // An all-zero state would make the generator return zero forever.
    const bool allZero = (state[0] | state[1] | state[2] | state[3]) == 0U;
    CurrentState() = allZero ? StateFromSeed(0U) : state;
}

std::uint32_t Random::NextBits()
{
    State& s = CurrentState();
    const std::uint32_t result = RotateLeft(s[1] * 5U, 7) * 9U;
    const std::uint32_t shifted = s[1] << 9U;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= shifted;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

// A uniform value in [0, bound) for bound > 0, without modulo bias (Lemire's multiply-and-reject).
std::uint32_t Random::Below(std::uint32_t bound)
{
    std::uint64_t product = static_cast<std::uint64_t>(NextBits()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        const std::uint32_t threshold = (0U - bound) % bound;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextBits()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32U);
}

float Random::Value()
{
    return static_cast<float>(NextBits() >> 8U) / TopOf24Bits;
}

std::int32_t Random::Range(std::int32_t min, std::int32_t max)
{
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    if (span == 0) {
        return min;
    }
    const auto width = static_cast<std::uint32_t>(span > 0 ? span : -span);
    const std::int64_t offset = Below(width);
    return static_cast<std::int32_t>(span > 0 ? min + offset : min - offset);
}

float Random::Range(float min, float max)
{
    return std::lerp(min, max, Value());
}

} // namespace Tarnwick::Engine
