#pragma once

#include <array>
#include <cstdint>

namespace Tarnwick::Engine {

// The engine's process-wide uniform random source.
//
// It seeds itself from the clock on first use; nothing in the framework or the game seeds it.
// Tests call InitState to make its draws repeatable: from the same seed it gives the same
// sequence on every platform. It is a xoshiro128** generator, used from the main thread only.
// It is distinct from the seedable generators that callers create and pass around.
class Random {
public:
    using State = std::array<std::uint32_t, 4>;

    // Restarts the sequence from a seed.
    static void InitState(std::uint32_t seed);

    // The whole generator state, to save and later restore a position in the sequence.
    static State GetState();
    static void SetState(const State& state);

    // A value in [0, 1], both ends included.
    static float Value();

    // A value in [min, max): max itself is never drawn, and min is returned when max equals min.
    // When max is below min the draw is mirrored: a value in (max, min].
    static std::int32_t Range(std::int32_t min, std::int32_t max);

    // A value between min and max, both ends included.
    static float Range(float min, float max);

    // 32 uniformly random bits: the raw draw the other operations are built on.
    static std::uint32_t NextBits();

private:
    static std::uint32_t Below(std::uint32_t bound);
};

} // namespace Tarnwick::Engine
