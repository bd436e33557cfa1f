#pragma once

#include "game/solver/SolverLevel.h"
#include "game/solver/SolverState.h"

#include <vector>

namespace Tarnwick::Game {

// The game's rules over the solver's compact level: where a tile may land, what a placement does
// (blocks and collectables laid, the hand dealt again, one match found and swept, its goals
// counted, a move spent) and how the level ends. They follow the board grid manager, the match
// search, the goals and the level controller exactly; a differential test plays random lines
// through both and compares every placement.
//
// Holds scratch space so that a placement allocates nothing once warmed up; one per thread.
class SolverRules {
public:
    // `judgeNoTileFits`: whether a placement that leaves no tile any room ends the level as
    // NoTileFits (as the game does). A search may skip that costly test: such a state simply has
    // no placements, which loses all the same.
    explicit SolverRules(const SolverLevel& level, bool judgeNoTileFits = true);

    // Whether every block of the tile in hand spot `spot`, turned to `orientation`, lands on a
    // free spot that accepts its colour when the anchor block lands on `anchor`.
    bool CanPlace(const SolverState& state, int spot, int orientation, int anchor) const;
    // Whether some tile in the hand fits somewhere in some orientation.
    bool HasMovementsAvailable(const SolverState& state) const;
    // Makes a placement that CanPlace accepts and plays its turn out. Returns the cells the
    // match removed, in cell order (empty without a match).
    const std::vector<int>& Place(SolverState& state, int spot, int orientation, int anchor);

    // Whether a block of `color` may land on `cell` given the blocks on the board: a cell with
    // no block on or beside it takes any colour; otherwise it must be free and every block beside
    // it of that one colour.
    bool Accepts(const SolverState& state, int cell, std::uint8_t color) const;

    const SolverLevel& Level() const { return _level; }

private:
    struct Node {
        int cell;
        bool isTerminal;
    };

    // The terminal whose walk makes a match (the first in cell order), or -1; the walk's cells
    // are left in _visited.
    int FindMatch(const SolverState& state);
    bool WalkFrom(const SolverState& state, int origin);
    void Step(const SolverState& state, int origin, const Node& node, int neighbour);
    void Sweep(SolverState& state);
    void Decide(SolverState& state) const;
    int Neighbour(int cell, int direction) const;

    const SolverLevel& _level;
    bool _judgeNoTileFits;
    std::vector<std::uint8_t> _visitedMark;
    std::vector<int> _visited;
    std::vector<Node> _stack;
    std::vector<int> _removed;
    int _compatibleFound = 0;
};

} // namespace Tarnwick::Game
