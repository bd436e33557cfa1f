/*
 * Checks the arithmetic that ties columns, rows and the flattened index together, from single
 * conversions to the neighbours of a cell. Neighbours are computed without regard to the grid's
 * edges, so a cross may contain cells that do not exist and whose index belongs to another cell.
 * Whether a position lies inside is a separate question answered from X and Y, and callers have to
 * ask it before they use a neighbour.
 */
#include "framework/grid/Grid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// The 32-bit value that a wider result wraps around to.
constexpr int Wrapped(long long value)
{
    // Converting to unsigned keeps the low 32 bits, and the second cast reads them as signed:
    // 2147483648 becomes -2147483648.
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

void ExpectPosition(const GridPosition& actual, int x, int y, int flatted)
{
    // All three values are compared one by one because == on positions would look at the index
    // only.
    EXPECT_EQ(actual.X(), x);
    EXPECT_EQ(actual.Y(), y);
    EXPECT_EQ(actual.FlattedPosition(), flatted);
}

TEST(GridConversions, IndexToCellAndCellToIndex)
{
    // Index 7 with 3 columns gives column 7 % 3 = 1 and row 7 / 3 = 2, and the way back is 1 + 2 *
    // 3 = 7.
    ExpectPosition(Grid<>::GetGridPosition(7, 3), 1, 2, 7);
    ExpectPosition(Grid<>::GetGridPosition(1, 2, 3), 1, 2, 7);

    // Negative indices divide toward zero: they convert to cells left of or below the grid.
    const struct {
        int flatted;
        int x;
        int y;
    } negative[] = {{-1, -1, 0}, {-3, 0, -1}, {-4, -1, -1}};
    // For -4 the quotient is -1 and the remainder -1, and -1 + -1 * 3 leads back to -4. Rounding
    // down instead would turn -1 into column 2 of row -1, a different cell with the same index.
    for (const auto& c : negative) {
        SCOPED_TRACE(c.flatted);
        ExpectPosition(Grid<>::GetGridPosition(c.flatted, 3), c.x, c.y, c.flatted);
    }
}

TEST(GridConversions, NeedPositiveColumns)
{
    // Zero columns would mean a division by zero in the first conversion. The second one only
    // multiplies, yet it refuses the same values, so both directions accept the same grids.
    for (int columns : {0, -2}) {
        SCOPED_TRACE(columns);
        EXPECT_THROW(Grid<>::GetGridPosition(5, columns), std::invalid_argument);
        EXPECT_THROW(Grid<>::GetGridPosition(1, 2, columns), std::invalid_argument);
    }
}

TEST(GridConstruction, RefusesSizesThatMakeNoGrid)
{
    // Columns must be positive because they are the divisor, while rows may be zero. In the last
    // row both sizes are acceptable on their own, but their product exceeds the largest int.
    const struct {
        int columns;
        int rows;
        const char* message;
    } cases[] = {
        {0, 3, "a grid needs a positive number of columns, not 0"},
        {-1, 3, "a grid needs a positive number of columns, not -1"},
        {3, -1, "a grid cannot have -1 rows"},
        {kMax, 2, "more cells than a grid can hold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " x " + std::to_string(c.rows));
        // The exception is caught by hand so that its text can be examined, which EXPECT_THROW
        // does not offer.
        try {
            Grid<> grid(c.columns, c.rows);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(Grid<>(3, 0).Size(), 0) << "a grid without rows is empty, not an error";
}

// An expected neighbour, with the index it gets even when it lies outside the grid, and whether
// the grid accepts it.
struct Neighbour {
    int x;
    int y;
    int flatted;
    bool valid;
};

struct CrossCase {
    const char* name;
    int columns;
    int rows;
    GridPosition center;
    Neighbour up;
    Neighbour right;
    Neighbour down;
    Neighbour left;
};

TEST(GridCross, NeighboursOfEveryKindOfCell)
{
    // A step to the side changes the index by 1 and a step up or down by the number of columns,
    // edges or not. In the last case the centre's index of 0 does not match its coordinates: the
    // upper neighbour wraps to -1, computed from its own X and Y, where adding 3 to the centre's
    // index would give 3.
    const CrossCase cases[] = {
        {"inner cell of 5 x 5", 5, 5, GridPosition(2, 3, 17), {2, 4, 22, true}, {3, 3, 18, true}, {2, 2, 12, true},
         {1, 3, 16, true}},
        {"bottom-left corner of 3 x 3", 3, 3, GridPosition(0, 0, 0), {0, 1, 3, true}, {1, 0, 1, true},
         {0, -1, -3, false}, {-1, 0, -1, false}},
        {"right edge wraps onto the next row's index", 3, 3, GridPosition(2, 0, 2), {2, 1, 5, true},
         {3, 0, 3, false}, {2, -1, -1, false}, {1, 0, 1, true}},
        {"left edge wraps onto the previous row's index", 3, 3, GridPosition(0, 1, 3), {0, 2, 6, true},
         {1, 1, 4, true}, {0, 0, 0, true}, {-1, 1, 2, false}},
        {"top-right corner of 3 x 3", 3, 3, GridPosition(2, 2, 8), {2, 3, 11, false}, {3, 2, 9, false},
         {2, 1, 5, true}, {1, 2, 7, true}},
        {"one-cell grid", 1, 1, GridPosition(0, 0, 0), {0, 1, 1, false}, {1, 0, 1, false}, {0, -1, -1, false},
         {-1, 0, -1, false}},
        // Far outside the grid the arithmetic wraps around on 32 bits instead of overflowing.
        {"largest coordinates", 3, 3, GridPosition(kMax, kMax, 0), {kMax, kMin, Wrapped(kMax + 3LL * kMin), false},
         {kMin, kMax, Wrapped(kMin + 3LL * kMax), false}, {kMax, kMax - 1, Wrapped(kMax + 3LL * (kMax - 1)), false},
         {kMax - 1, kMax, Wrapped(kMax - 1 + 3LL * kMax), false}},
    };
    for (const CrossCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Grid<> grid(c.columns, c.rows);
        const GridCross cross = grid.GetCross(c.center);
        EXPECT_EQ(cross.center.X(), c.center.X());
        EXPECT_EQ(cross.center.Y(), c.center.Y());
        EXPECT_EQ(cross.center.FlattedPosition(), c.center.FlattedPosition());
        // The order must match the cross's indexer, where 0 is the centre and the sides are 1 to
        // 4, hence the shift by one below.
        const Neighbour expected[] = {c.up, c.right, c.down, c.left};
        for (int side = 1; side <= 4; ++side) {
            SCOPED_TRACE(side);
            const Neighbour& n = expected[side - 1];
            ExpectPosition(cross[side], n.x, n.y, n.flatted);
            EXPECT_EQ(grid.IsValidPosition(cross[side]), n.valid);
        }
    }
}

TEST(GridCross, AWrappedNeighbourEqualsTheCellItLandsOnButIsNotValid)
{
    const Grid<> grid(3, 3);
    // Going right from (2, 0) gives (3, 0) with index 3, which is also the index of (0, 1).
    // Equality alone would therefore take it for a real cell.
    const GridPosition right = grid.GetCross(grid.GetPosition(2, 0)).right;
    EXPECT_TRUE(right == grid.GetPosition(0, 1));
    EXPECT_FALSE(grid.IsValidPosition(right));
}

TEST(GridValidity, LooksAtXAndYOnly)
{
    const Grid<> grid(3, 2);
    const struct {
        GridPosition position;
        bool valid;
    } cases[] = {
        {GridPosition(2, 1, 5), true},  {GridPosition(1, 1, 99), true}, {GridPosition(3, 0, 3), false},
        {GridPosition(0, 2, 0), false}, {GridPosition(-1, 0, 0), false}, {GridPosition(0, -1, 0), false},
    };
    // Position (1, 1) is accepted with index 99 although its cell has index 4, and (0, 2) is
    // refused although its index 0 exists.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position.ToString());
        EXPECT_EQ(grid.IsValidPosition(c.position), c.valid);
        EXPECT_EQ(grid.IsValidPosition(c.position.X(), c.position.Y()), c.valid);
    }
}

TEST(GridValidity, TryGetPositionGivesTheCellOrTheAllZeroPosition)
{
    const Grid<> grid(3, 2);
    const struct {
        int x;
        int y;
        bool found;
        int flatted;
    } cases[] = {{2, 1, true, 5}, {0, 0, true, 0}, {3, 0, false, 0}, {0, 2, false, 0}, {-1, 0, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        // Starting from values that are not zero shows that a failed lookup overwrites the output
        // as well.
        GridPosition position(7, 7, 7);
        EXPECT_EQ(grid.TryGetPosition(c.x, c.y, position), c.found);
        if (c.found) {
            ExpectPosition(position, c.x, c.y, c.flatted);
        } else {
            // The all-zero position is also the real cell (0, 0), so only the returned flag tells
            // a miss from a hit on that cell.
            ExpectPosition(position, 0, 0, 0);
        }
    }
}

} // namespace
} // namespace Tarnwick::Framework
