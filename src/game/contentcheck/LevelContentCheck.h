#pragma once

#include "game/contentcheck/ContentFault.h"

#include <vector>

namespace Tarnwick::Game {

class LevelLoaderServiceSO;
class LevelPrototypeSO;

// The checks of level sources and loaders as authored, before any level is built:
// - a hand-made or procedural level has goals (one without is complete before its first
//   placement), and every goal's target is 1 to 255 (the range goal progress counts);
// - a hand-made level's moves equal its hand's length (the bake keeps them so);
// - a loop names its level service, a _minLevel of 1 or more, at least _minLevel members, and
//   every member;
// - a loader lists at least one level, and every entry is set.
// What a source reports itself while it builds (a procedural head longer than its moves, say) is
// left to LevelBuildCheck.
class LevelContentCheck {
public:
    // Goals within 1 to 255: an 8-bit counter.
    static constexpr int MaxTarget = 255;

    static void CheckSource(const LevelPrototypeSO& source, std::vector<ContentFault>& faults);
    static void CheckLoader(const LevelLoaderServiceSO& loader, std::vector<ContentFault>& faults);
};

} // namespace Tarnwick::Game
