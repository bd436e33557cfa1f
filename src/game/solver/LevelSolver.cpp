/*
 * Decides by depth-first recursion whether a state can be won, and reads a winning line back from
 * the memo the recursion leaves. Solve runs Search once to prove the state and perhaps again to
 * count its lines; Search resets _memo, _overBudget and _exhaustive, and Explore fills the memo
 * from what Children returns. Find and FollowBestLine read the memo of the latest Search, so they
 * must run before the next one clears it.
 */
#include "game/solver/LevelSolver.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <unordered_set>
#include <utility>

namespace Tarnwick::Game {

namespace {

bool IsOver(const SolverState& state)
{
    return state.outcome != SolverState::Outcome::Playing;
}

} // namespace

// From 0 to 1 takes three taps (0, 3, 2, 1): -1 % 4 is -1 in C++, and adding 4 before the second
// remainder makes it 3. From 1 to 3 gives 2.
int LevelSolver::TapsBetween(int from, int to)
{
    // Each tap turns the tile to the orientation three steps on.
    return ((from - to) % SolverLevel::Orientations + SolverLevel::Orientations) % SolverLevel::Orientations;
}

// The level must outlive the solver and stay unchanged, as likeness and targets are copied here
// for the memo keys. AssignLikeness must have run on it: before that, a tile has no distinct
// orientations and Children would find no placement for it.
LevelSolver::LevelSolver(const SolverLevel& level, Options options)
    : _level(level), _options(options), _rules(level, false)
{
    for (const SolverLevel::Tile& tile : level.tiles) {
        _likeness.push_back(tile.likeness);
    }
    for (const SolverLevel::Goal& goal : level.goals) {
        _targets.push_back(goal.target);
    }
}

LevelSolution LevelSolver::Solve()
{
    return Solve(_level.InitialState());
}

LevelSolution LevelSolver::Solve(const SolverState& state)
{
    const auto started = std::chrono::steady_clock::now();
    LevelSolution solution;
    // First the proof: each state stops at its first winning placement.
    Search(state, false, solution);
    // Then, when asked and within the budget, every line: the fewest placements, the share of
    // winning lines and a shortest winning line.
    if (_options.exhaustive && !solution.budgetExceeded) {
        LevelSolution full;
        Search(state, true, full);
        const std::int64_t searched = solution.states + full.states;
        // Over the budget, the proof stands; only the counts of the full search are missing.
        if (!full.budgetExceeded) {
            solution = std::move(full);
        }
        // Both passes count, so a state met in each counts twice: 400 and 2,500 give 2,900.
        solution.states = searched;
    }
    solution.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    return solution;
}

void LevelSolver::Search(const SolverState& state, bool exhaustive, LevelSolution& solution)
{
    // Entries of the two modes must not mix: a proof entry may stop at its first win, which leaves
    // its line counts partial.
    _memo.clear();
    _overBudget = false;
    _exhaustive = exhaustive;
    const Entry root = Explore(state);
    if (!_overBudget) {
        solution.winnable = root.win;
        solution.fewestPlacements = root.fewest;
        solution.winningLineShare = exhaustive && root.lines > 0.0 ? root.winningLines / root.lines : 0.0;
        solution.countsComplete = exhaustive;
        // A proof stops at the first winning child, so the siblings after it may be searched only
        // here, and that can still use up the budget. Hence _overBudget is tested again below and
        // copied to the solution last.
        for (const Child& child : Children(state)) {
            ++solution.firstPlacements;
            solution.winningFirstPlacements += Explore(child.state).win ? 1 : 0;
        }
        if (root.win && !_overBudget) {
            solution.movesToSpare = state.movesLeft - root.fewest;
            FollowBestLine(state, solution);
        }
    }
    solution.budgetExceeded = _overBudget;
    solution.states = static_cast<std::int64_t>(_memo.size());
}

std::vector<LevelSolver::Child> LevelSolver::Children(const SolverState& state)
{
    std::vector<Child> children;
    if (IsOver(state)) {
        return children;
    }
    std::unordered_set<std::string> seen;
    for (int spot = 0; spot < static_cast<int>(state.hand.size()); ++spot) {
        if (state.hand[static_cast<std::size_t>(spot)] < 0) {
            continue;
        }
        const int tile = state.hand[static_cast<std::size_t>(spot)];
        for (const int orientation : _level.tiles[static_cast<std::size_t>(tile)].distinctOrientations) {
            for (int anchor = 0; anchor < _level.Cells(); ++anchor) {
                if (!_rules.CanPlace(state, spot, orientation, anchor)) {
                    continue;
                }
                // Place changes the state it is given, and the parent is needed again for the next
                // anchor.
                SolverState next = state;
                _rules.Place(next, spot, orientation, anchor);
                std::string key = KeyOf(next);
                // The first placement to reach a key stands for all that reach it, in order of
                // spot, orientation and anchor.
                if (seen.insert(key).second) {
                    children.push_back(Child{SolverPlacement{spot, orientation, anchor}, std::move(next), std::move(key)});
                }
            }
        }
    }
    return children;
}

LevelSolver::Entry LevelSolver::Explore(const SolverState& state)
{
    return Explore(state, KeyOf(state));
}

// Goals at 7 and 1 with targets 5 and 3 give 5 + 1 = 6, so overfilling a goal does not move a
// child forward.
int LevelSolver::Progress(const SolverState& state) const
{
    int progress = 0;
    for (std::size_t goal = 0; goal < state.goals.size(); ++goal) {
        progress += std::min<int>(state.goals[goal], _targets[goal]);
    }
    return progress;
}

// False promises nothing; it only means that no single goal is out of reach. A need of 6 blocks
// with 2 on the board, 1 in the hand and 2 in undealt tiles is hopeless, as 5 is less than 6.
bool LevelSolver::IsHopeless(const SolverState& state) const
{
    const int kinds = _level.collectableKinds;
    for (std::size_t goal = 0; goal < _level.goals.size(); ++goal) {
        const SolverLevel::Goal& rule = _level.goals[goal];
        const int need = rule.target - state.goals[goal];
        if (need <= 0) {
            continue;
        }
        if (rule.kind == SolverLevel::Goal::Kind::Matches) {
            if (need > state.movesLeft) {
                return true;
            }
            continue;
        }
        const auto counts = [&rule, kinds](std::uint8_t color, int drop) {
            switch (rule.kind) {
            case SolverLevel::Goal::Kind::Blocks:
                return color != SolverLevel::NoColor ? 1 : 0;
            case SolverLevel::Goal::Kind::ColorBlocks:
                return color != SolverLevel::NoColor && color == rule.filter ? 1 : 0;
            default:
                return kinds > 0 && drop == rule.filter ? 1 : 0;
            }
        };
        int available = 0;
        for (int cell = 0; cell < _level.Cells(); ++cell) {
            if (rule.kind == SolverLevel::Goal::Kind::Collectables) {
                // Each cell holds one count per kind: with 3 kinds, kind 2 in cell 5 is at 5 × 3 +
                // 2 = 17.
                available += rule.filter >= 0 ? state.collectables[static_cast<std::size_t>(cell * kinds + rule.filter)] : 0;
            } else {
                available += counts(state.blocks[static_cast<std::size_t>(cell)], SolverLevel::NoDrop);
            }
        }
        // Reads orientation 0 alone, which relies on turns keeping a tile's colours and drops.
        const auto addTile = [&](int tile) {
            for (const SolverLevel::Block& block : _level.tiles[static_cast<std::size_t>(tile)].shapes[0]) {
                available += counts(block.color, block.drop);
            }
        };
        for (const std::int16_t tile : state.hand) {
            if (tile >= 0) {
                addTile(tile);
            }
        }
        // Tiles from nextTile on are not yet dealt, so none is counted both here and in the hand.
        for (int tile = state.nextTile; tile < static_cast<int>(_level.tiles.size()); ++tile) {
            addTile(tile);
        }
        if (need > available) {
            return true;
        }
    }
    return false;
}

// Finished and hopeless states return without a memo entry, so they use none of the budget, and
// each counts as one line. The blank entry returned over budget is no verdict; callers must check
// _overBudget.
LevelSolver::Entry LevelSolver::Explore(const SolverState& state, std::string key)
{
    if (state.outcome == SolverState::Outcome::Completed) {
        return Entry{true, 0, 1.0, 1.0};
    }
    if (IsOver(state)) {
        return Entry{false, -1, 0.0, 1.0};
    }
    // Comes before the budget test, so known states still get their answer when the memo is full.
    if (const auto found = _memo.find(key); found != _memo.end()) {
        return found->second;
    }
    // Only the proof may cut lines short: the full search counts every line to its end.
    if (!_exhaustive && IsHopeless(state)) {
        return Entry{false, -1, 0.0, 1.0};
    }
    if (static_cast<std::int64_t>(_memo.size()) >= _options.maxStates) {
        _overBudget = true;
        return Entry{};
    }
    // Marked before the children are searched; a state never leads back to itself (every
    // placement spends a move), so the mark is only ever read once the entry is complete.
    _memo.emplace(key, Entry{});
    Entry entry;
    std::vector<Child> children = Children(state);
    if (!_exhaustive) {
        // Stable, so children with equal progress keep the order Children gave them and the same
        // line is found on each run.
        std::stable_sort(children.begin(), children.end(),
                         [this](const Child& a, const Child& b) { return Progress(a.state) > Progress(b.state); });
    }
    for (Child& child : children) {
        if (_overBudget) {
            break;
        }
        const Entry result = Explore(child.state, std::move(child.key));
        // Line counts are added, not shares averaged: children with 1 win in 2 lines and 0 in 1
        // give 1 in 3. A state reached by two paths adds its lines for both.
        entry.lines += result.lines;
        entry.winningLines += result.winningLines;
        if (result.win) {
            // A child that completes the level has 0, so this state gets 1. In the proof this is
            // the length of the first win found.
            const auto fewest = static_cast<std::int16_t>(result.fewest + 1);
            entry.fewest = entry.win ? std::min(entry.fewest, fewest) : fewest;
            entry.win = true;
            if (!_exhaustive) {
                break;
            }
        }
    }
    if (entry.lines == 0.0) {
        entry.lines = 1.0;  // no placement at all: one line, which loses
    }
    _memo[key] = entry;
    return entry;
}

std::string LevelSolver::KeyOf(const SolverState& state) const
{
    std::string key;
    key.reserve(state.blocks.size() + state.collectables.size() + 3 * state.hand.size() + state.goals.size() + 16);
    state.AppendKey(key, _likeness, _targets);
    return key;
}

// Anchor 13 on a board 5 columns wide becomes column 3, row 2.
LevelSolutionPlacement LevelSolver::AsPlayed(const SolverState& state, const SolverPlacement& placement) const
{
    const int turned = state.orientations[static_cast<std::size_t>(placement.spot)];
    return LevelSolutionPlacement{placement.spot, TapsBetween(turned, placement.orientation),
                                  placement.anchor % _level.columns, placement.anchor / _level.columns};
}

// Explore does not store completed states, so they share one fixed entry here. Null means the
// state was lost, cut as hopeless or not reached.
const LevelSolver::Entry* LevelSolver::Find(const SolverState& state) const
{
    if (state.outcome == SolverState::Outcome::Completed) {
        static const Entry Won{true, 0, 1.0, 1.0};
        return &Won;
    }
    const auto found = _memo.find(KeyOf(state));
    return found == _memo.end() ? nullptr : &found->second;
}

// Goes from a win in n placements to a child that wins in n - 1, such as 3, 2, 1, 0, until the
// level is completed. After a full search these counts are minimal, which makes the line a
// shortest one.
void LevelSolver::FollowBestLine(SolverState state, LevelSolution& solution)
{
    while (!IsOver(state)) {
        const Entry* here = Find(state);
        if (here == nullptr || !here->win) {
            return;
        }
        bool stepped = false;
        for (Child& child : Children(state)) {
            const Entry* next = Find(child.state);
            if (next == nullptr || !next->win || next->fewest != here->fewest - 1) {
                continue;
            }
            // Recorded before `state` is replaced, since the taps count from the tile's turn in
            // the parent.
            solution.line.push_back(AsPlayed(state, child.placement));
            state = std::move(child.state);
            stepped = true;
            break;
        }
        if (!stepped) {
            return;
        }
    }
}

} // namespace Tarnwick::Game
