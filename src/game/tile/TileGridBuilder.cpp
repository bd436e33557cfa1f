/*
 * Turns the world positions of a tile's blocks into grid cells in stages: positions relative to
 * the origin, a reference block, whole-cell offsets from it, the extent of those offsets, and a
 * square grid holding at most one block per cell. The reading and sizing helpers stop at the first
 * problem with a fault text, which Build wraps in a result that has no grid. The order of the
 * stages matters, since later ones dereference blocks that the first has checked for none.
 */
#include "game/tile/TileGridBuilder.h"

#include "engine/scene/Transform.h"
#include "game/board/TileBlockController.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Tarnwick::Game {

namespace {

using BlockRef = TileGridBuilder::BlockRef;

struct Offset {
    int column;
    int row;
};

// The nearest integer, an exact half going to the even neighbour (the default rounding mode).
double RoundHalfEven(float value)
{
    return std::nearbyint(static_cast<double>(value));
}

// Whether a block at `candidate` (x, z) lies below the reference: a lower z, or the same z and a
// lower x, both compared at a resolution of 0.1 units.
bool LiesBelow(const glm::vec2& candidate, const glm::vec2& reference)
{
    // Heights of 0.04 and 0.0 both round to 0 here, so the two blocks count as one row and x
    // decides. Compared unrounded, the block at 0.04 would lose even if it stood further left.
    const double z = RoundHalfEven(10.0f * candidate.y);
    const double referenceZ = RoundHalfEven(10.0f * reference.y);
    if (z != referenceZ) {
        return z < referenceZ;
    }
    return RoundHalfEven(10.0f * candidate.x) < RoundHalfEven(10.0f * reference.x);
}

std::string Describe(const std::vector<BlockRef>& blocks, std::size_t index)
{
    return "block " + std::to_string(index) + " (\"" + blocks[index]->GetObjectName() + "\")";
}

TileGridBuilder::Result Fail(std::string fault)
{
    TileGridBuilder::Result result;
    result.fault = std::move(fault);
    return result;
}

// The blocks' (x, z) relative to the origin; false and the fault when an entry is none.
bool ReadPositions(const std::vector<BlockRef>& blocks, const glm::vec3& origin, std::vector<glm::vec2>& positions,
                   std::string& fault)
{
    positions.reserve(blocks.size());
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        const TileBlockController* block = blocks[index].Get();
        if (block == nullptr) {
            fault = "block " + std::to_string(index) + " of _blocks is none";
            return false;
        }
        const glm::vec3 position = block->GetTransform().GetPosition() - origin;
        positions.emplace_back(position.x, position.z);
    }
    return true;
}

glm::vec2 FindReference(const std::vector<glm::vec2>& positions)
{
    // The start is a far corner that gives way to a block comparing below it. A block whose z is
    // NaN cannot become the reference, because comparisons with NaN are false.
    glm::vec2 reference(999.0f, 999.0f);
    for (const glm::vec2& position : positions) {
        if (LiesBelow(position, reference)) {
            reference = position;
        }
    }
    return reference;
}

// Each block's whole-cell offset from the reference; false and the fault for one that lies too
// far away (or at no number at all).
bool ReadOffsets(const std::vector<BlockRef>& blocks, const std::vector<glm::vec2>& positions,
                 std::vector<Offset>& offsets, std::string& fault)
{
    const glm::vec2 reference = FindReference(positions);
    offsets.reserve(positions.size());
    for (std::size_t index = 0; index < positions.size(); ++index) {
        const double column = RoundHalfEven(positions[index].x - reference.x);
        const double row = RoundHalfEven(positions[index].y - reference.y);
        // The test is negated so that NaN, which fails the comparison, ends in the fault too. It
        // has to precede the casts below, as converting a double outside the range of int is
        // undefined.
        if (!(std::fabs(column) <= TileGridBuilder::MaxSide && std::fabs(row) <= TileGridBuilder::MaxSide)) {
            fault = Describe(blocks, index) + " lies more than " + std::to_string(TileGridBuilder::MaxSide) +
                    " cells from the tile's lowest block";
            return false;
        }
        offsets.push_back(Offset{static_cast<int>(column), static_cast<int>(row)});
    }
    return true;
}

// The grid's side: the shape's extent, or the box's integer side when that is larger.
bool ChooseSide(int shapeSide, float boxSide, int& side, std::string& fault)
{
    side = shapeSide;
    // For a shape 2 cells wide, a box side of 3.7 gives side 3, while 2.9 leaves it at 2. A NaN or
    // infinite box side is ignored and the shape alone decides.
    if (std::isfinite(boxSide) && std::floor(boxSide) > side) {
        if (std::floor(boxSide) > TileGridBuilder::MaxSide) {
            fault = "its box is " + std::to_string(boxSide) + " units wide";
        } else {
            side = static_cast<int>(boxSide);
        }
    }
    // Blocks that each passed the distance limit can still span too much together: columns -40 to
    // 40 make 81 cells.
    if (side > TileGridBuilder::MaxSide) {
        fault = "its blocks span " + std::to_string(side) + " cells";
    }
    // The fault text doubles as the failure flag, so the caller must pass it in empty.
    if (!fault.empty()) {
        fault += "; a tile is at most " + std::to_string(TileGridBuilder::MaxSide) + " cells wide";
        return false;
    }
    return true;
}

} // namespace

TileGridBuilder::Result TileGridBuilder::Build(const std::vector<BlockRef>& blocks, const glm::vec3& origin,
                                               float boxSide)
{
    std::string fault;
    std::vector<glm::vec2> positions;
    std::vector<Offset> offsets;
    if (!ReadPositions(blocks, origin, positions, fault) || !ReadOffsets(blocks, positions, offsets, fault)) {
        return Fail(std::move(fault));
    }
    // An empty block list passes both readers, and front() below needs at least one offset.
    if (offsets.empty()) {
        return Fail("it has no blocks");
    }
    // The reference has the lowest z but need not be leftmost, so columns can be negative. Blocks
    // at (1, 0), (0, 1) and (1, 1) have offsets (0, 0), (-1, 1) and (0, 1); low becomes (-1, 0),
    // high (0, 1), the side is 2, and subtracting low gives back cells (1, 0), (0, 1) and (1, 1).
    Offset low = offsets.front();
    Offset high = offsets.front();
    for (const Offset& offset : offsets) {
        low = Offset{std::min(low.column, offset.column), std::min(low.row, offset.row)};
        high = Offset{std::max(high.column, offset.column), std::max(high.row, offset.row)};
    }
    int side = 0;
    if (!ChooseSide(std::max(high.column - low.column, high.row - low.row) + 1, boxSide, side, fault)) {
        return Fail(std::move(fault));
    }

    Result result;
    result.grid = std::make_shared<ColorGrid>(side, side);
    // Holds the block index for each cell, -1 meaning empty, at x + y * side. It detects
    // collisions and, walked from front to back below, yields the blocks row by row whatever order
    // they came in.
    std::vector<int> occupant(static_cast<std::size_t>(side * side), -1);
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        const int x = offsets[index].column - low.column;
        const int y = offsets[index].row - low.row;
        int& cell = occupant[static_cast<std::size_t>(x + y * side)];
        if (cell >= 0) {
            return Fail(Describe(blocks, static_cast<std::size_t>(cell)) + " and " + Describe(blocks, index) +
                        " fall into the same cell (" + std::to_string(x) + ", " + std::to_string(y) + ")");
        }
        cell = static_cast<int>(index);
        result.grid->SetContent(blocks[index], x, y);
    }
    result.blocks.reserve(blocks.size());
    for (const int index : occupant) {
        if (index >= 0) {
            result.blocks.push_back(blocks[static_cast<std::size_t>(index)]);
        }
    }
    return result;
}

} // namespace Tarnwick::Game
