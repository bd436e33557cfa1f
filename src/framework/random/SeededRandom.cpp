/*
 * Fills a table from the seed, then produces each number by subtracting two table entries and
 * storing the result back. The bounded and floating-point forms scale one raw value each, so every
 * successful call moves the sequence on by one step.
 */
#include "framework/random/SeededRandom.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {

namespace {

constexpr std::int32_t MBIG = 2147483647;
constexpr std::int32_t MSEED = 161803398;
constexpr double SampleScale = 1.0 / 2147483647.0;
// The table entries in use are 1 to LastEntry; entry 0 is never touched.
constexpr std::int32_t LastEntry = 55;

// The generator's arithmetic wraps around 32 bits: large seeds leave negative entries in the table
// whose differences overflow, and the sequence depends on the wrapped results.
std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Brings a negative difference back into range: -1 becomes 2147483646. The sum is unsigned so that
// it cannot overflow a signed integer.
std::int32_t PlusMbigWhenNegative(std::int32_t value)
{
    if (value >= 0) {
        return value;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(MBIG));
}

// Wraps from 55 to 1, skipping the unused entry 0.
std::int32_t Advance(std::int32_t index)
{
    return index >= LastEntry ? 1 : index + 1;
}

} // namespace

SeededRandom::SeededRandom(std::int32_t seed)
{
    // The lowest 32-bit value has no positive counterpart, so it takes MBIG instead. Seeds 5 and
    // -5 give the same sequence.
    const std::int32_t subtraction = seed == std::numeric_limits<std::int32_t>::min() ? MBIG : (seed < 0 ? -seed : seed);
    std::int32_t mj = MSEED - subtraction;
    _seedArray[LastEntry] = mj;
    std::int32_t mk = 1;
    for (std::int32_t i = 1; i < LastEntry; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8, 29 and so on reach each entry from 1
        // to 54 exactly once.
        const std::int32_t ii = (21 * i) % LastEntry;
        _seedArray[ii] = mk;
        mk = PlusMbigWhenNegative(WrappingSubtract(mj, mk));
        mj = _seedArray[ii];
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (std::int32_t i = 1; i <= LastEntry; ++i) {
            // The partner lies 31 entries ahead, wrapping: entry 1 uses 32, entry 25 uses 1. The
            // update is in place, so later entries use values already changed in this pass.
            _seedArray[i] = PlusMbigWhenNegative(WrappingSubtract(_seedArray[i], _seedArray[1 + (i + 30) % LastEntry]));
        }
    }
}

std::int32_t SeededRandom::Next()
{
    // The first call reads entries 1 and 22; both indexes move together, which keeps their
    // distance.
    inext = Advance(inext);
    inextp = Advance(inextp);
    std::int32_t result = WrappingSubtract(_seedArray[inext], _seedArray[inextp]);
    // MBIG itself would scale to exactly 1.0, outside the promised range.
    if (result == MBIG) {
        --result;
    }
    result = PlusMbigWhenNegative(result);
    _seedArray[inext] = result;
    return result;
}

std::int32_t SeededRandom::Next(std::int32_t maxValue)
{
    if (maxValue < 0) {
        throw std::invalid_argument("SeededRandom::Next: maxValue " + std::to_string(maxValue) + " is negative");
    }
    return static_cast<std::int32_t>(NextDouble() * maxValue);
}

std::int32_t SeededRandom::Next(std::int32_t minValue, std::int32_t maxValue)
{
    if (minValue > maxValue) {
        throw std::invalid_argument("SeededRandom::Next: minValue " + std::to_string(minValue)
            + " is greater than maxValue " + std::to_string(maxValue));
    }
    // Spans wider than 31 bits use the same scaling, computed in 64 bits.
    const std::int64_t span = static_cast<std::int64_t>(maxValue) - minValue;
    // Truncates the offset before adding the minimum: from -5 to 5, a sample of 0.25 gives 2.5,
    // then 2, then -3.
    return static_cast<std::int32_t>(minValue + static_cast<std::int64_t>(NextDouble() * static_cast<double>(span)));
}

double SeededRandom::NextDouble()
{
    return Next() * SampleScale;
}

} // namespace Tarnwick::Framework
