#pragma once

#include "game/levelsource/LevelSolutionPlacement.h"
#include "game/solver/LevelSolver.h"
#include "game/solver/SolverPlacement.h"
#include "game/solver/SolverLevel.h"
#include "game/solver/SolverState.h"

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace Tarnwick::Game {

// A search for one winning line from a state, made in slices: each Step looks at a few states
// and returns, so a frame never waits for the whole search. It walks the lines depth first on an
// explicit stack, in the order the solver proves a level (placements that advance the goals
// first), and remembers the states it has proved lost; the first line that completes the level
// is the answer. A search that meets more states than its budget stops and says so.
//
// Holds a reference to the level, which must outlive it.
class HintSearch {
public:
    enum class Status { Searching, Found, NoWin, OverBudget };

    HintSearch(const SolverLevel& level, const SolverState& from, std::int64_t maxStates);

    // Looks at up to `states` more states (at least one); returns where the search stands.
    Status Step(int states);
    Status GetStatus() const { return _status; }
    // Once Found: a winning line from the state, as a player makes it.
    const std::vector<LevelSolutionPlacement>& Line() const { return _line; }
    // The same line in the solver's terms (hand spot, orientation, anchor cell).
    const std::vector<SolverPlacement>& Placements() const { return _placements; }
    // The states looked at so far.
    std::int64_t States() const { return _states; }

private:
    struct Frame {
        SolverState state;
        std::vector<LevelSolver::Child> children;
        std::size_t next = 0;
        std::string key;
    };

    void Push(SolverState state, std::string key);
    // Takes the next child of the top frame on, or drops the frame once all its children lost.
    void Advance();
    void Finish();

    LevelSolver _solver;
    std::int64_t _maxStates;
    std::vector<Frame> _stack;
    std::unordered_set<std::string> _lost;
    std::vector<LevelSolutionPlacement> _line;
    std::vector<SolverPlacement> _placements;
    std::int64_t _states = 0;
    Status _status = Status::Searching;
};

} // namespace Tarnwick::Game
