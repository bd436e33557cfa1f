/*
 * Builds the level record over either a borrowed hand array or a shared one.
 */
#include "game/level/LevelPrototype.h"

#include "game/goals/Goal.h"

namespace Tarnwick::Game {

LevelPrototype::LevelPrototype(BoardGridPrototype grid, std::span<const HandSet> handSequence,
                               std::vector<std::shared_ptr<Goal>> goals, int spots, int moves)
    : boardGrid(std::move(grid)), handSpots(spots), movements(moves), _handSets(handSequence), _goals(std::move(goals))
{
}

LevelPrototype::LevelPrototype(BoardGridPrototype grid, std::shared_ptr<const std::vector<HandSet>> handSequence,
                               std::vector<std::shared_ptr<Goal>> goals, int spots, int moves)
    : boardGrid(std::move(grid)), handSpots(spots), movements(moves), _generatedHand(std::move(handSequence)),
      _goals(std::move(goals))
{
    // Reads the member because the parameter has been moved from by now. The view points into the
    // shared array, so copies of the record stay valid too.
    if (_generatedHand) {
        _handSets = std::span<const HandSet>(*_generatedHand);
    }
}

} // namespace Tarnwick::Game
