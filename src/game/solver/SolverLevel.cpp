/*
 * Prepares a level's tiles for searching and builds the state that play opens with. AssignLikeness
 * must run before a search: it lists the turns of each tile worth trying and groups the tiles that
 * can stand in for each other. InitialState lays an empty hand over the mounted board and leaves
 * the filling to Deal, which advances nextTile through the tiles in order.
 */
#include "game/solver/SolverLevel.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

namespace Tarnwick::Game {

namespace {

bool SameBlocks(const std::vector<SolverLevel::Block>& a, const std::vector<SolverLevel::Block>& b);

// Compares turn by turn without shifting, so alike tiles cover the same cells at the same
// orientation and anchor. Tiles that match only after a turn stay apart.
bool SameShapes(const SolverLevel::Tile& a, const SolverLevel::Tile& b)
{
    for (int orientation = 0; orientation < SolverLevel::Orientations; ++orientation) {
        if (!SameBlocks(a.shapes[static_cast<std::size_t>(orientation)], b.shapes[static_cast<std::size_t>(orientation)])) {
            return false;
        }
    }
    return true;
}

// The shape with its blocks moved so that its lowest row and leftmost column are 0, in a fixed
// order: two turns with equal normal forms cover the same cells once anchored to match.
std::vector<SolverLevel::Block> NormalForm(std::vector<SolverLevel::Block> shape)
{
    int left = 0;
    int bottom = 0;
    for (std::size_t index = 0; index < shape.size(); ++index) {
        // The first block seeds the minimum: starting from 0 would leave blocks at dx 2 and 3 in
        // place instead of moving them to 0 and 1.
        left = index == 0 ? shape[index].dx : std::min(left, shape[index].dx);
        bottom = index == 0 ? shape[index].dy : std::min(bottom, shape[index].dy);
    }
    for (SolverLevel::Block& block : shape) {
        block.dx -= left;
        block.dy -= bottom;
    }
    std::sort(shape.begin(), shape.end(), [](const SolverLevel::Block& a, const SolverLevel::Block& b) {
        return std::tie(a.dy, a.dx, a.color, a.drop) < std::tie(b.dy, b.dx, b.color, b.drop);
    });
    return shape;
}

// Compares in list order, which is why NormalForm sorts; lists of different lengths are unequal.
bool SameBlocks(const std::vector<SolverLevel::Block>& a, const std::vector<SolverLevel::Block>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const SolverLevel::Block& x, const SolverLevel::Block& y) {
        return x.dx == y.dx && x.dy == y.dy && x.color == y.color && x.drop == y.drop;
    });
}

// Keeps the lowest orientation of each form. With two like blocks, (0,0),(-1,0) shifts to
// (0,0),(1,0), so it is dropped if an earlier turn had that form.
void FindDistinctOrientations(SolverLevel::Tile& tile)
{
    tile.distinctOrientations.clear();
    std::vector<std::vector<SolverLevel::Block>> forms;
    for (int orientation = 0; orientation < SolverLevel::Orientations; ++orientation) {
        std::vector<SolverLevel::Block> form = NormalForm(tile.shapes[static_cast<std::size_t>(orientation)]);
        const bool seen = std::any_of(forms.begin(), forms.end(),
                                      [&form](const std::vector<SolverLevel::Block>& other) { return SameBlocks(form, other); });
        if (!seen) {
            tile.distinctOrientations.push_back(orientation);
            forms.push_back(std::move(form));
        }
    }
}

} // namespace

void SolverLevel::AssignLikeness()
{
    for (SolverLevel::Tile& tile : tiles) {
        FindDistinctOrientations(tile);
    }
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        // A class takes the index of its first tile, so tiles A, B, A get 0, 1, 0.
        tiles[index].likeness = static_cast<int>(index);
        for (std::size_t earlier = 0; earlier < index; ++earlier) {
            if (SameShapes(tiles[earlier], tiles[index])) {
                tiles[index].likeness = tiles[earlier].likeness;
                break;
            }
        }
    }
}

SolverState SolverLevel::InitialState() const
{
    SolverState state = board;
    state.hand.assign(static_cast<std::size_t>(handSpots), -1);
    state.orientations.assign(static_cast<std::size_t>(handSpots), 0);
    state.freeSpots.clear();
    // Deal takes from the back, so with 3 spots tile 0 goes to spot 2, tile 1 to spot 1 and tile 2
    // to spot 0.
    for (int spot = 0; spot < handSpots; ++spot) {
        state.freeSpots.push_back(static_cast<std::int8_t>(spot));
    }
    state.nextTile = 0;
    state.goals.assign(goals.size(), 0);
    state.movesLeft = moves;
    state.outcome = SolverState::Outcome::Playing;
    Deal(state);
    return state;
}

// Does not look at minHandToRefill, so when to refill is the caller's choice. Once the tiles run
// out, unfilled spots stay in freeSpots.
void SolverLevel::Deal(SolverState& state) const
{
    while (!state.freeSpots.empty() && state.nextTile < static_cast<int>(tiles.size())) {
        const int spot = state.freeSpots.back();
        state.freeSpots.pop_back();
        state.hand[static_cast<std::size_t>(spot)] = state.nextTile;
        state.orientations[static_cast<std::size_t>(spot)] =
            static_cast<std::int8_t>(tiles[static_cast<std::size_t>(state.nextTile)].orientation);
        ++state.nextTile;
    }
}

} // namespace Tarnwick::Game
