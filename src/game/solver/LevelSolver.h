#pragma once

#include "game/solver/LevelSolution.h"
#include "game/solver/SolverLevel.h"
#include "game/solver/SolverPlacement.h"
#include "game/solver/SolverRules.h"
#include "game/solver/SolverState.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Tarnwick::Game {

// An exact search over the lines of play of a level: every placement the rules allow, from a
// state on, to the level's end. States already searched are remembered (board, hand by tile
// likeness, deal position, goal progress up to its target, moves left), so symmetric turns of a
// tile and alike tiles in different spots are searched once. A search that meets more distinct
// states than its budget stops and says so rather than running on.
class LevelSolver {
public:
    struct Options {
        std::int64_t maxStates = 1'000'000;
        // After proving the level, search every line too (for the fewest placements, a shortest
        // line and the share of winning lines), as far as the budget allows; otherwise each
        // state stops at its first winning placement.
        bool exhaustive = true;
    };

    LevelSolver(const SolverLevel& level, Options options);
    explicit LevelSolver(const SolverLevel& level) : LevelSolver(level, Options{}) {}

    // Searches from the level's opening state.
    LevelSolution Solve();
    // Searches from `state` (a state of this level that is still in play).
    LevelSolution Solve(const SolverState& state);

    // The distinct placements `state` allows, each with the state it leads to.
    struct Child {
        SolverPlacement placement;
        SolverState state;
        std::string key;  // the state's memo key
    };
    std::vector<Child> Children(const SolverState& state);

    // Goal progress counted up to each target: children that advance the goals are tried first
    // when the search stops at the first win.
    int Progress(const SolverState& state) const;
    // Whether some goal needs more than the rest of the level can give: more matches than moves
    // left, more blocks (of a colour) or collectables (of a kind) than the board and the tiles not
    // yet placed hold. Such a state cannot win whatever is played.
    bool IsHopeless(const SolverState& state) const;
    // The quarter turns a player taps to bring a tile from orientation `from` to `to`.
    static int TapsBetween(int from, int to);
    // The placement as a player makes it from `state`: the taps from the tile's turn there.
    LevelSolutionPlacement AsPlayed(const SolverState& state, const SolverPlacement& placement) const;

private:
    struct Entry {
        bool win = false;
        std::int16_t fewest = -1;  // placements to the nearest win, -1 without one
        double winningLines = 0.0;
        double lines = 0.0;
    };

    void Search(const SolverState& state, bool exhaustive, LevelSolution& solution);
    Entry Explore(const SolverState& state);
    Entry Explore(const SolverState& state, std::string key);
    std::string KeyOf(const SolverState& state) const;
    const Entry* Find(const SolverState& state) const;
    void FollowBestLine(SolverState state, LevelSolution& solution);

    const SolverLevel& _level;
    Options _options;
    SolverRules _rules;
    std::vector<int> _likeness;
    std::vector<int> _targets;
    std::unordered_map<std::string, Entry> _memo;
    bool _overBudget = false;
    bool _exhaustive = true;
};

} // namespace Tarnwick::Game
