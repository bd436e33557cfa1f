#pragma once

#include "engine/core/Ref.h"
#include "game/solver/SolverLevel.h"

#include <span>

namespace Tarnwick::Game {

class Board;
class LevelBoardGridDictionarySO;
class LevelPrototype;
class TileController;

// Builds the solver's compact level from the game's own objects, so that shapes, anchors,
// colours and terminal pairs are exactly the ones the game plays with.
class SolverLevelBuilder {
public:
    // The dictionary the gameplay scene mounts its boards with, and its refill threshold.
    static constexpr const char* DictionaryPath = "board/Dictionary.json";
    static constexpr int GameplayMinHandToRefill = 0;

    // From a mounted board and its tiles in dealing order (awoken, so that their turns are laid
    // out), with the level's goals, hand spots and moves.
    static SolverLevel Build(const Board& board, std::span<const Engine::Ref<TileController>> tiles,
                             const LevelPrototype& prototype, int minHandToRefill);
    // Mounts the level in a scene of its own with `dictionary`, builds, and lets the scene go.
    // Throws std::invalid_argument (from the mounting checks) for a level that cannot be mounted.
    static SolverLevel Build(const LevelPrototype& prototype, const LevelBoardGridDictionarySO& dictionary,
                             int minHandToRefill = GameplayMinHandToRefill);
};

} // namespace Tarnwick::Game
