// The `--moves` line of `tarnwick-cli level play`: any text is a list of placements within the
// bounds (hand spots of a hand, taps below a full turn, at most as many as a level has moves),
// or is refused with std::invalid_argument.

#include "FuzzInput.h"

#include "game/level/LevelLimits.h"
#include "game/levelsource/LevelSolutionPlacement.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Tarnwick;
    using Game::LevelSolutionPlacement;
    std::vector<LevelSolutionPlacement> placements;
    try {
        placements = LevelSolutionPlacement::ParseList(Fuzz::FuzzInput::Text(data, size));
    } catch (const std::invalid_argument&) {
        return 0;
    }
    if (placements.size() > LevelSolutionPlacement::MaxPlacements) {
        Fuzz::FuzzInput::Finding("more placements than the limit");
    }
    for (const LevelSolutionPlacement& placement : placements) {
        if (placement.handSpot < 0 || placement.handSpot >= Game::LevelLimits::MaxHandSpots || placement.taps < 0 ||
            placement.taps >= LevelSolutionPlacement::TurnsPerRound) {
            Fuzz::FuzzInput::Finding("a placement outside the bounds: " + placement.Describe());
        }
    }
    return 0;
}
