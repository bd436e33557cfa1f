#pragma once

#include "game/level/BoardGridPrototype.h"
#include "game/level/HandSet.h"

#include <memory>
#include <span>
#include <vector>

namespace Tarnwick::Game {

class Goal;

// One level's description as a level source builds it on demand: the board, the tiles in dealing
// order, the goals, the number of hand spots and the number of moves. Short-lived and read-only
// to its consumers.
//
// The hand sets are a view. A source that deals its own authored array passes a view of it (the
// source must stay loaded while the record is used); a source that generates its hand passes the
// generated array, which the record then keeps alive.
class LevelPrototype {
public:
    LevelPrototype() = default;
    // Over an array the source owns.
    LevelPrototype(BoardGridPrototype boardGrid, std::span<const HandSet> handSequence,
                   std::vector<std::shared_ptr<Goal>> goals, int handSpots, int movements);
    // Over a generated array, kept alive by the record; none gives an empty hand.
    LevelPrototype(BoardGridPrototype boardGrid, std::shared_ptr<const std::vector<HandSet>> handSequence,
                   std::vector<std::shared_ptr<Goal>> goals, int handSpots, int movements);

    BoardGridPrototype boardGrid;
    int handSpots = 0;
    int movements = 0;

    std::span<const HandSet> HandSets() const { return _handSets; }
    const std::vector<std::shared_ptr<Goal>>& Goals() const { return _goals; }

private:
    std::span<const HandSet> _handSets;
    std::shared_ptr<const std::vector<HandSet>> _generatedHand;
    std::vector<std::shared_ptr<Goal>> _goals;
};

} // namespace Tarnwick::Game
