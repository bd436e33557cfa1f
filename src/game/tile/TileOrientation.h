#pragma once

#include <cstdint>

namespace Tarnwick::Game {

// The four quarter turns of a tile. Orientation o stands for a world rotation of -90·o degrees
// of yaw about the vertical (y) axis, with no pitch or roll; a tap on a tile goes to
// (o + 3) mod 4, that is +90 degrees of yaw.
enum class TileOrientation : std::int32_t {
    HORIZONTAL_0 = 0,
    VERTICAL_90 = 1,
    HORIZONTAL_180 = 2,
    VERTICAL_270 = 3,
};

inline constexpr int TileOrientationCount = 4;

// True for the four named orientations, false for any other value of the type.
constexpr bool IsTileOrientation(TileOrientation orientation)
{
    const auto value = static_cast<std::int32_t>(orientation);
    return value >= 0 && value < TileOrientationCount;
}

// "HORIZONTAL_0" ... "VERTICAL_270" (the names content uses), or "?" for any other value.
constexpr const char* TileOrientationName(TileOrientation orientation)
{
    constexpr const char* names[TileOrientationCount] = {"HORIZONTAL_0", "VERTICAL_90", "HORIZONTAL_180",
                                                         "VERTICAL_270"};
    return IsTileOrientation(orientation) ? names[static_cast<std::int32_t>(orientation)] : "?";
}

} // namespace Tarnwick::Game
