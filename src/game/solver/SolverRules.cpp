/*
 * Plays the solver's turns on a SolverState, reading the fixed data from a SolverLevel. A caller
 * checks a placement with CanPlace and then makes it with Place, which lays the blocks, deals if
 * the hand has run low, sweeps at most one match and settles the outcome. Matches are found by a
 * depth-first walk from each terminal in turn, and the cells of the successful walk are what the
 * sweep counts and clears. The walk's scratch vectors are members shared between these steps, so
 * an instance cannot serve two calls at once.
 */
#include "game/solver/SolverRules.h"

#include <algorithm>
#include <cstddef>

namespace Tarnwick::Game {

namespace {

constexpr int Directions = 4;
// Caps both the goal progress and the collectables per cell, which are stored as bytes.
constexpr int GoalLimit = 255;

std::size_t At(int index)
{
    return static_cast<std::size_t>(index);
}

} // namespace

// The level is kept by reference and must outlive the rules. A cell enters each list at most once
// per walk, so reserving one entry per cell prevents later reallocation.
SolverRules::SolverRules(const SolverLevel& level, bool judgeNoTileFits)
    : _level(level), _judgeNoTileFits(judgeNoTileFits), _visitedMark(At(level.Cells()), 0)
{
    _visited.reserve(At(level.Cells()));
    _stack.reserve(At(level.Cells()));
    _removed.reserve(At(level.Cells()));
}

// Returns -1 beyond the edge. Going through column and row stops a step from wrapping: on 5
// columns, right of cell 4 is column 5, which is outside, and not cell 5 in the next row.
int SolverRules::Neighbour(int cell, int direction) const
{
    const int column = cell % _level.columns;
    const int row = cell / _level.columns;
    // Up, right, down, left, as the board's crosses list them.
    static constexpr int StepX[Directions] = {0, 1, 0, -1};
    static constexpr int StepY[Directions] = {1, 0, -1, 0};
    const int x = column + StepX[direction];
    const int y = row + StepY[direction];
    return _level.IsInside(x, y) ? x + y * _level.columns : -1;
}

bool SolverRules::Accepts(const SolverState& state, int cell, std::uint8_t color) const
{
    if (state.blocks[At(cell)] != SolverLevel::NoColor) {
        return false;
    }
    for (int direction = 0; direction < Directions; ++direction) {
        const int around = Neighbour(cell, direction);
        const std::uint8_t there = around < 0 ? SolverLevel::NoColor : state.blocks[At(around)];
        if (there == SolverLevel::NoColor) {
            continue;
        }
        if (there != color) {
            return false;
        }
    }
    return true;
}

// Tests each block against the board as it is before the tile lands, so blocks of the same tile do
// not restrict one another. An empty hand spot gives false; the spot, orientation and anchor must
// already be in range.
bool SolverRules::CanPlace(const SolverState& state, int spot, int orientation, int anchor) const
{
    const int tile = state.hand[At(spot)];
    if (tile < 0) {
        return false;
    }
    const int column = anchor % _level.columns;
    const int row = anchor / _level.columns;
    for (const SolverLevel::Block& block : _level.tiles[At(tile)].shapes[At(orientation)]) {
        const int x = column + block.dx;
        const int y = row + block.dy;
        if (!_level.IsInside(x, y)) {
            return false;
        }
        const int cell = x + y * _level.columns;
        if (_level.spots[At(cell)] == 0 || !Accepts(state, cell, block.color)) {
            return false;
        }
    }
    return true;
}

bool SolverRules::HasMovementsAvailable(const SolverState& state) const
{
    for (int spot = 0; spot < static_cast<int>(state.hand.size()); ++spot) {
        if (state.hand[At(spot)] < 0) {
            continue;
        }
        for (const int orientation : _level.tiles[At(state.hand[At(spot)])].distinctOrientations) {
            for (int cell = 0; cell < _level.Cells(); ++cell) {
                if (CanPlace(state, spot, orientation, cell)) {
                    return true;
                }
            }
        }
    }
    return false;
}

// The order of steps matters. The hand is dealt before Decide, or a hand just emptied would end
// the level although tiles remain, and the sweep also comes first so that its goals count this
// turn. The returned reference points to scratch space that the next Place overwrites.
const std::vector<int>& SolverRules::Place(SolverState& state, int spot, int orientation, int anchor)
{
    const int tile = state.hand[At(spot)];
    const int column = anchor % _level.columns;
    const int row = anchor / _level.columns;
    const int kinds = _level.collectableKinds;
    for (const SolverLevel::Block& block : _level.tiles[At(tile)].shapes[At(orientation)]) {
        const int cell = column + block.dx + (row + block.dy) * _level.columns;
        state.blocks[At(cell)] = block.color;
        if (block.drop != SolverLevel::NoDrop) {
            std::uint8_t& count = state.collectables[At(cell * kinds + block.drop)];
            count = static_cast<std::uint8_t>(std::min(count + 1, GoalLimit));
        }
    }
    state.hand[At(spot)] = -1;
    state.freeSpots.push_back(static_cast<std::int8_t>(spot));
    if (state.HandCount() <= _level.minHandToRefill) {
        _level.Deal(state);
    }
    Sweep(state);
    --state.movesLeft;
    Decide(state);
    return _removed;
}

// Counts the match towards the goals first and clears it afterwards, since the counting reads the
// same blocks and collectables. Each goal is counted on its own, so one block can advance several
// goals.
void SolverRules::Sweep(SolverState& state)
{
    _removed.clear();
    // Without a match, _visited still holds the cells of the last failed walk, so they must not be
    // swept.
    if (FindMatch(state) < 0) {
        return;
    }
    std::sort(_visited.begin(), _visited.end());
    const int kinds = _level.collectableKinds;
    for (std::size_t goal = 0; goal < _level.goals.size(); ++goal) {
        const SolverLevel::Goal& rule = _level.goals[goal];
        int count = 0;
        if (rule.kind == SolverLevel::Goal::Kind::Matches) {
            count = 1;
        }
        for (const int cell : _visited) {
            const std::uint8_t color = state.blocks[At(cell)];
            switch (rule.kind) {
            case SolverLevel::Goal::Kind::Blocks:
                count += color != SolverLevel::NoColor ? 1 : 0;
                break;
            case SolverLevel::Goal::Kind::ColorBlocks:
                count += color != SolverLevel::NoColor && color == rule.filter ? 1 : 0;
                break;
            case SolverLevel::Goal::Kind::Collectables:
                // Visited cells without a block, such as a terminal that was reached, add their
                // collectables too.
                count += state.collectables[At(cell * kinds + rule.filter)];
                break;
            case SolverLevel::Goal::Kind::Matches:
                break;
            }
        }
        state.goals[goal] = static_cast<std::uint8_t>(std::min(state.goals[goal] + count, GoalLimit));
    }
    for (const int cell : _visited) {
        // Terminal cells without a block belong to the walk but are not reported as removed.
        if (state.blocks[At(cell)] != SolverLevel::NoColor) {
            _removed.push_back(cell);
        }
        state.blocks[At(cell)] = SolverLevel::NoColor;
        std::fill_n(state.collectables.begin() + static_cast<std::ptrdiff_t>(cell * kinds), kinds, std::uint8_t{0});
    }
}

int SolverRules::FindMatch(const SolverState& state)
{
    for (int terminal = 0; terminal < static_cast<int>(_level.terminalCells.size()); ++terminal) {
        if (WalkFrom(state, terminal)) {
            return terminal;
        }
    }
    return -1;
}

bool SolverRules::WalkFrom(const SolverState& state, int origin)
{
    // Resets just the marks of the previous walk, so the cost follows the size of the group and
    // not of the board. This relies on _visited listing exactly the marked cells; sorting it in
    // Sweep does no harm.
    for (const int cell : _visited) {
        _visitedMark[At(cell)] = 0;
    }
    _visited.clear();
    _compatibleFound = 0;
    _stack.clear();
    const int start = _level.terminalCells[At(origin)];
    _visitedMark[At(start)] = 1;
    _visited.push_back(start);
    _stack.push_back(Node{start, true});
    while (!_stack.empty()) {
        const Node node = _stack.back();
        _stack.pop_back();
        for (int direction = 0; direction < Directions; ++direction) {
            const int neighbour = Neighbour(node.cell, direction);
            if (neighbour >= 0) {
                Step(state, origin, node, neighbour);
            }
        }
    }
    return _compatibleFound > 0;
}

void SolverRules::Step(const SolverState& state, int origin, const Node& node, int neighbour)
{
    if (_visitedMark[At(neighbour)] != 0) {
        return;
    }
    const int terminal = _level.terminalAt[At(neighbour)];
    // A block continues the walk whatever its colour, as colours are not compared here. On a
    // terminal cell it carries the terminal flag, so it does not reach a bare terminal beside it.
    if (state.blocks[At(neighbour)] != SolverLevel::NoColor) {
        _visitedMark[At(neighbour)] = 1;
        _visited.push_back(neighbour);
        _stack.push_back(Node{neighbour, terminal >= 0});
        return;
    }
    // A terminal counts when a block of the group touches it; another terminal does not reach it.
    if (terminal < 0 || node.isTerminal || terminal == origin) {
        return;
    }
    // A bare terminal joins the visited cells, compatible or not, but is not put on the stack, so
    // the walk does not go on through it.
    _visitedMark[At(neighbour)] = 1;
    _visited.push_back(neighbour);
    if (_level.Compatible(origin, terminal)) {
        ++_compatibleFound;
    }
}

// The first condition that holds wins: reaching the goals with the last move is Completed, not
// OutOfMoves. The scan of the whole hand and board comes last because it is the most expensive. If
// nothing applies, the outcome stays as it was.
void SolverRules::Decide(SolverState& state) const
{
    bool completed = true;
    for (std::size_t goal = 0; goal < _level.goals.size(); ++goal) {
        completed = completed && state.goals[goal] >= _level.goals[goal].target;
    }
    if (completed) {
        state.outcome = SolverState::Outcome::Completed;
    } else if (state.movesLeft <= 0) {
        state.outcome = SolverState::Outcome::OutOfMoves;
    } else if (state.HandCount() == 0) {
        state.outcome = SolverState::Outcome::HandEmpty;
    } else if (_judgeNoTileFits && !HasMovementsAvailable(state)) {
        state.outcome = SolverState::Outcome::NoTileFits;
    }
}

} // namespace Tarnwick::Game
