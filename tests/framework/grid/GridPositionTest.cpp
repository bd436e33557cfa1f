/*
 * Establishes what makes two grid positions the same: the flattened index alone decides equality
 * and hash, while X and Y are merely carried along. GridCross builds on that rule by comparing its
 * five cells through their indices, and offers the cells by number as well as by name. Code that
 * cares about the actual column and row therefore has to compare X and Y itself.
 */
#include "framework/grid/GridCross.h"
#include "framework/grid/GridPosition.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_set>

namespace Tarnwick::Framework {
namespace {

struct EqualityCase {
    const char* name;
    GridPosition a;
    GridPosition b;
    bool equal;
};

TEST(GridPosition, EqualityComparesTheFlattenedIndexOnly)
{
    // With 3 columns the index is x + y * 3, so (3, 0) and (0, 1) both come to 3 and count as
    // equal, although the first lies outside the grid.
    const EqualityCase cases[] = {
        {"same cell", GridPosition(1, 2, 7), GridPosition(1, 2, 7), true},
        {"beyond the right edge of 3 columns and the next row's first cell", GridPosition(3, 0, 3),
         GridPosition(0, 1, 3), true},
        {"same X and Y, other index", GridPosition(1, 2, 7), GridPosition(1, 2, 8), false},
        {"default is the all-zero position", GridPosition(), GridPosition(0, 0, 0), true},
    };
    for (const EqualityCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
        if (c.equal) {
            // Hashed containers rely on this: equal keys with different hashes could both be
            // stored.
            EXPECT_EQ(c.a.GetHashCode(), c.b.GetHashCode()) << "equal positions must hash alike";
        }
    }
}

TEST(GridPosition, EqualPositionsAreOneKeyOfAHashedSet)
{
    std::unordered_set<GridPosition> cells;
    cells.insert(GridPosition(3, 0, 3));
    cells.insert(GridPosition(0, 1, 3));
    EXPECT_EQ(cells.size(), 1u);

    std::unordered_set<int> hashes;
    // The range from -50 to 9999 holds 10050 indices, including negative ones, which belong to
    // cells outside a grid.
    for (int index = -50; index < 10000; ++index) {
        hashes.insert(GridPosition(0, 0, index).GetHashCode());
    }
    EXPECT_EQ(hashes.size(), 10050u) << "distinct cells never share a hash";
}

TEST(GridPosition, TextFormNamesXYAndTheFlattenedIndex)
{
    EXPECT_EQ(GridPosition(1, 2, 7).ToString(), "Grid Position X: 1, Y: 2, Flatted: 7");
    EXPECT_EQ(GridPosition(-1, 0, -1).ToString(), "Grid Position X: -1, Y: 0, Flatted: -1");
}

TEST(GridCross, IndexerGivesCentreUpRightDownLeftAndTheCentreForAnyOtherIndex)
{
    // The arguments run centre, up, right, down, left. The indices fit a grid of 5 columns: up and
    // down are 17 plus and minus 5, right and left 17 plus and minus 1.
    const GridCross cross(GridPosition(2, 3, 17), GridPosition(2, 4, 22), GridPosition(3, 3, 18),
                          GridPosition(2, 2, 12), GridPosition(1, 3, 16));
    EXPECT_EQ(GridCross::Count(), 5);
    const struct {
        int index;
        int flatted;
    } cases[] = {{0, 17}, {1, 22}, {2, 18}, {3, 12}, {4, 16}, {5, 17}, {7, 17}, {-1, 17}};
    // An index out of range is neither an error nor wrapped around: 7 modulo 5 would select the
    // right cell with 18, but the centre's 17 is expected.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(cross[c.index].FlattedPosition(), c.flatted);
    }
}

TEST(GridCross, EqualityComparesAllFiveFlattenedIndices)
{
    const GridCross base(GridPosition(1, 1, 4), GridPosition(1, 2, 7), GridPosition(2, 1, 5), GridPosition(1, 0, 1),
                         GridPosition(0, 1, 3));
    for (int changed = 0; changed < GridCross::Count(); ++changed) {
        SCOPED_TRACE(changed);
        GridPosition cells[5] = {base.center, base.up, base.right, base.down, base.left};
        // One cell at a time gets a foreign index while its X and Y stay the same, so each of the
        // five comparisons is shown to matter by itself.
        cells[changed] = GridPosition(cells[changed].X(), cells[changed].Y(), 99);
        EXPECT_FALSE(base == GridCross(cells[0], cells[1], cells[2], cells[3], cells[4]));
    }
    // Here it is the other way round: X and Y are changed everywhere and the indices kept, so the
    // crosses remain equal.
    const GridCross sameIndicesOtherXY(GridPosition(9, 9, 4), GridPosition(9, 9, 7), GridPosition(9, 9, 5),
                                       GridPosition(9, 9, 1), GridPosition(9, 9, 3));
    EXPECT_TRUE(base == sameIndicesOtherXY);
}

} // namespace
} // namespace Tarnwick::Framework
