/*
 * Searches depth first for a line of placements that completes the level, a limited number of
 * advances per call. The constructor pushes the starting state or settles at once on no win, and
 * Step then works on the top frame of an explicit stack until the status leaves Searching.
 * Exhausted states are remembered by key and skipped when met again.
 */
#include "game/solver/HintSearch.h"

#include <algorithm>
#include <utility>

namespace Tarnwick::Game {

HintSearch::HintSearch(const SolverLevel& level, const SolverState& from, std::int64_t maxStates)
    : _solver(level, LevelSolver::Options{maxStates, false}), _maxStates(maxStates)
{
    if (from.outcome != SolverState::Outcome::Playing || _solver.IsHopeless(from)) {
        _status = Status::NoWin;
        return;
    }
    Push(from, std::string());
}

HintSearch::Status HintSearch::Step(int states)
{
    // A count of zero or less still advances once.
    for (int looked = 0; _status == Status::Searching && looked < std::max(states, 1); ++looked) {
        Advance();
    }
    return _status;
}

void HintSearch::Push(SolverState state, std::string key)
{
    ++_states;
    std::vector<LevelSolver::Child> children = _solver.Children(state);
    // The most progressed children are tried first, and ties keep the solver's order.
    std::stable_sort(children.begin(), children.end(), [this](const LevelSolver::Child& a, const LevelSolver::Child& b) {
        return _solver.Progress(a.state) > _solver.Progress(b.state);
    });
    _stack.push_back(Frame{std::move(state), std::move(children), 0, std::move(key)});
}

void HintSearch::Advance()
{
    Frame& top = _stack.back();
    if (top.next == top.children.size()) {
        _lost.insert(std::move(top.key));
        _stack.pop_back();
        if (_stack.empty()) {
            _status = Status::NoWin;
        }
        return;
    }
    LevelSolver::Child& child = top.children[top.next++];
    if (child.state.outcome == SolverState::Outcome::Completed) {
        Finish();
        return;
    }
    // Discarded children never reach Push, so they use none of the state budget.
    if (child.state.outcome != SolverState::Outcome::Playing || _lost.count(child.key) != 0 ||
        _solver.IsHopeless(child.state)) {
        return;
    }
    if (_states >= _maxStates) {
        _status = Status::OverBudget;
        return;
    }
    // Moved from: only the child's placement is read again.
    Push(std::move(child.state), std::move(child.key));
}

void HintSearch::Finish()
{
    // Each frame's last child taken is the placement made from it.
    for (const Frame& frame : _stack) {
        // `next` already points past the child taken: at 3, the placement is that of child 2.
        // Walking from the bottom of the stack gives playing order.
        const SolverPlacement& placement = frame.children[frame.next - 1].placement;
        _placements.push_back(placement);
        _line.push_back(_solver.AsPlayed(frame.state, placement));
    }
    _stack.clear();
    _lost.clear();
    _status = Status::Found;
}

} // namespace Tarnwick::Game
