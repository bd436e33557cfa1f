#pragma once

#include "game/solver/SolverLevel.h"
#include "game/solver/SolverState.h"

namespace Tarnwick::Game {

class Level;
class LevelController;

// The level in play as the solver sees it: the board as it stands (blocks, collectables,
// terminals), the tiles still to play (the hand's, spot by spot, then the queue's in dealing
// order) and a state holding the hand by spot with each tile's current turn, the free spots, the
// goal progress and the moves left. Searching from `state` answers for the rest of the play.
struct SolverSnapshot {
    SolverLevel level;
    SolverState state;

    // From a mounted level controller and the match in play (its moves and goals). Throws
    // std::logic_error before the controller has mounted a level, and std::invalid_argument
    // (from the level builder) for a level the solver cannot model.
    static SolverSnapshot Read(const LevelController& controller, const Level& match);
};

} // namespace Tarnwick::Game
