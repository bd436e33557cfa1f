/*
 * Exercises the board layer: listing its cells, reading and writing them, and finding a cell's
 * neighbours. A cell can be addressed by flattened index, by column and row, or by a GridPosition
 * that carries both, where the index is row * columns + column. Listings fill an array supplied by
 * the caller and return how many entries they wrote. Reads treat a destroyed item like an empty
 * cell, and addresses outside the layer give nothing when read but throw when written.
 */
#include "game/board/BoardGrid.h"

#include "TestBlock.h"
#include "TestSpot.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/board/IBlock.h"
#include "game/board/ISpot.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Testing::TestBlock;
using Testing::TestSpot;

// Takes the flattened indices of the first `count` entries, since entries past the returned count
// are not results. `count` must not exceed the array's size, as the indexing is unchecked.
std::vector<int> Indices(const std::vector<GridPosition>& positions, int count)
{
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) {
        indices.push_back(positions[static_cast<std::size_t>(i)].FlattedPosition());
    }
    return indices;
}

TEST(BoardGridListing, OccupiedPositionsComeInFlattenedOrder)
{
    BoardGrid<IBlock> layer(2, 2);
    // Filled in the order 3, 1, so a result of 1, 3 cannot come from insertion order. With two
    // columns, index 3 is (1, 1) and index 1 is (1, 0).
    layer.SetCellValue(3, TestBlock::Make(3));
    layer.SetCellValue(1, TestBlock::Make(1));
    std::vector<GridPosition> output(4);

    ASSERT_EQ(layer.GetAllOccupiedPositions(output), 2);

    EXPECT_EQ(output[0].X(), 1);
    EXPECT_EQ(output[0].Y(), 0);
    EXPECT_EQ(output[0].FlattedPosition(), 1);
    EXPECT_EQ(output[1].X(), 1);
    EXPECT_EQ(output[1].Y(), 1);
    EXPECT_EQ(output[1].FlattedPosition(), 3);
}

TEST(BoardGridListing, OccupiedPositionsSkipItemsWhoseSceneObjectWasDestroyed)
{
    Engine::Scene scene("layer", Engine::Scene::Mode::Running);
    Engine::SceneObject& gone = scene.CreateObject("gone");
    BoardGrid<ISpot> layer(2, 2);
    layer.SetCellValue(0, Engine::Ref<ISpot>(gone.AddComponent<TestSpot>()));
    layer.SetCellValue(2, Engine::Ref<ISpot>(scene.CreateObject("kept").AddComponent<TestSpot>()));
    // Cell 0 is never cleared, yet its component is now destroyed, so the listing must pass over
    // it and report just index 2.
    scene.DestroyImmediate(gone);
    std::vector<GridPosition> output(4);

    const int count = layer.GetAllOccupiedPositions(output);

    EXPECT_EQ(Indices(output, count), (std::vector<int>{2}));
}

// One exclusion list and the flattened indices that should remain, in ascending order.
struct DistinctCase {
    const char* name;
    std::vector<GridPosition> exclude;
    std::vector<int> expected;
};

TEST(BoardGridListing, DistinctPositionsAreEveryCellNotExcluded)
{
    // Exclusions may repeat or lie off the board without effect on other cells. In the last case
    // (7, 7) is no cell of a 2 x 2 layer, but the index 1 it carries still removes cell 1.
    const DistinctCase cases[] = {
        {"one cell", {GridPosition(0, 1, 2)}, {0, 1, 3}},
        {"nothing", {}, {0, 1, 2, 3}},
        {"every cell", {GridPosition(0, 0, 0), GridPosition(1, 0, 1), GridPosition(0, 1, 2), GridPosition(1, 1, 3)}, {}},
        {"repeats and cells off the board", {GridPosition(0, 1, 2), GridPosition(0, 1, 2), GridPosition(-1, 0, -1),
                                             GridPosition(3, 3, 9)}, {0, 1, 3}},
        {"matched by flattened index alone", {GridPosition(7, 7, 1)}, {0, 2, 3}},
    };
    BoardGrid<IBlock> layer(2, 2);
    layer.SetCellValue(3, TestBlock::Make(3)); // empty or not, every cell counts
    for (const DistinctCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GridPosition> output(4);
        const int count = layer.GetDistinctPositions(c.exclude, output);
        EXPECT_EQ(Indices(output, count), c.expected);
    }
}

// The room needed is the layer's cell count, not the number of results: one item in a 2 x 2 layer
// still needs an array of four.
TEST(BoardGridListing, OutputMustHoldEveryCell)
{
    BoardGrid<IBlock> layer(2, 2);
    layer.SetCellValue(0, TestBlock::Make(0));
    std::vector<GridPosition> tooShort(3);
    try {
        layer.GetAllOccupiedPositions(tooShort);
        // Without this line the test would pass silently if the call did not throw.
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "GetAllOccupiedPositions needs room for 4 positions, the array holds 3");
    }
    EXPECT_THROW(layer.GetDistinctPositions({}, tooShort), std::invalid_argument);

    // A longer array is accepted, and the returned count is still the number of results, 1 and 4,
    // not the array's length 9.
    std::vector<GridPosition> longer(9);
    EXPECT_EQ(layer.GetAllOccupiedPositions(longer), 1);
    EXPECT_EQ(layer.GetDistinctPositions({}, longer), 4);
}

// Reads of a 3 x 2 layer holding block 3 at (0, 1), flattened index 3, and nothing elsewhere.
struct ReadCase {
    const char* name;
    std::function<bool(const BoardGrid<IBlock>&, Engine::Ref<IBlock>&)> tryRead;
    std::function<const Engine::Ref<IBlock>&(const BoardGrid<IBlock>&)> read; // empty: no plain read
    // Also picks the expected id: 3 when the item is found, -1 when the value is none.
    bool found;
};

TEST(BoardGridRead, TryGetCellValueFindsOnlyCellsInsideTheLayer)
{
    using Layer = BoardGrid<IBlock>;
    using Out = Engine::Ref<IBlock>;
    using Value = const Engine::Ref<IBlock>&;
    // Column 3 of row 0 would flatten to 0 * 3 + 3 = 3, the item's own index, so the column must
    // be checked before flattening or the read would wrap into the next row. The right neighbour
    // of index 2 steps over the same edge. A position carrying index 99 is refused even though its
    // coordinates (0, 1) are the item's.
    const ReadCase cases[] = {
        {"index of the item", [](const Layer& l, Out& o) { return l.TryGetCellValue(3, o); },
         [](const Layer& l) -> Value { return l.GetCellValue(3); }, true},
        {"index of an empty cell", [](const Layer& l, Out& o) { return l.TryGetCellValue(0, o); },
         [](const Layer& l) -> Value { return l.GetCellValue(0); }, false},
        {"index -1", [](const Layer& l, Out& o) { return l.TryGetCellValue(-1, o); },
         [](const Layer& l) -> Value { return l.GetCellValue(-1); }, false},
        {"index Size", [](const Layer& l, Out& o) { return l.TryGetCellValue(6, o); },
         [](const Layer& l) -> Value { return l.GetCellValue(6); }, false},
        {"column and row of the item", [](const Layer& l, Out& o) { return l.TryGetCellValue(0, 1, o); },
         [](const Layer& l) -> Value { return l.GetCellValue(0, 1); }, true},
        {"column past the edge whose index is the item's", [](const Layer& l, Out& o) { return l.TryGetCellValue(3, 0, o); },
         [](const Layer& l) -> Value { return l.GetCellValue(3, 0); }, false},
        {"row above the layer", [](const Layer& l, Out& o) { return l.TryGetCellValue(0, 2, o); },
         [](const Layer& l) -> Value { return l.GetCellValue(0, 2); }, false},
        {"position of the item", [](const Layer& l, Out& o) { return l.TryGetCellValue(GridPosition(0, 1, 3), o); },
         nullptr, true},
        {"wrapped right neighbour of (2, 0)",
         [](const Layer& l, Out& o) { return l.TryGetCellValue(l.GetGridCross(2).right, o); }, nullptr, false},
        {"position inside with an index outside",
         [](const Layer& l, Out& o) { return l.TryGetCellValue(GridPosition(0, 1, 99), o); }, nullptr, false},
        {"position left of the layer", [](const Layer& l, Out& o) { return l.TryGetCellValue(GridPosition(-1, 0, -1), o); },
         nullptr, false},
    };
    Layer layer(3, 2);
    layer.SetCellValue(0, 1, TestBlock::Make(3));
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as block 42, so a failed read that left the out value alone would show 42 instead
        // of -1.
        Out value = TestBlock::Make(42);
        EXPECT_EQ(c.tryRead(layer, value), c.found);
        EXPECT_EQ(TestBlock::IdOf(value), c.found ? 3 : -1) << "a failed read clears the out value";
        // An empty std::function tests false, which skips the plain read for the GridPosition
        // cases.
        if (c.read) {
            EXPECT_EQ(TestBlock::IdOf(c.read(layer)), c.found ? 3 : -1);
        }
    }
}

TEST(BoardGridRead, TryGetCellValueOfADestroyedItemIsFalse)
{
    Engine::Scene scene("layer", Engine::Scene::Mode::Running);
    Engine::SceneObject& object = scene.CreateObject("spot");
    BoardGrid<ISpot> layer(3, 3);
    // In a layer three columns wide, (1, 2) is index 2 * 3 + 1 = 7, so the three kinds of address
    // below all reach this cell.
    layer.SetCellValue(1, 2, Engine::Ref<ISpot>(object.AddComponent<TestSpot>()));
    scene.DestroyImmediate(object);

    Engine::Ref<ISpot> spot;
    EXPECT_FALSE(layer.TryGetCellValue(7, spot));
    EXPECT_FALSE(layer.TryGetCellValue(1, 2, spot));
    EXPECT_FALSE(layer.TryGetCellValue(layer.GetPosition(7), spot));
    EXPECT_TRUE(spot.IsNone());
    // The plain read does not throw for a destroyed item; it yields a reference that reports
    // itself as none.
    EXPECT_TRUE(layer.GetCellValue(7).IsNone());
}

TEST(BoardGridGeometry, CrossByIndexIsTheCrossOfThatCell)
{
    // Index 17 in a 5 x 5 layer is column 2, row 3. Up adds a row of five, giving 22, and down
    // takes one away, giving 12, so rows grow upwards. Left and right differ by one.
    const BoardGrid<IBlock> layer(5, 5);
    const GridCross byIndex = layer.GetGridCross(17);
    EXPECT_TRUE(byIndex == layer.GetGridCross(layer.GetPosition(17)));
    EXPECT_EQ(byIndex.up.FlattedPosition(), 22);
    EXPECT_EQ(byIndex.right.FlattedPosition(), 18);
    EXPECT_EQ(byIndex.down.FlattedPosition(), 12);
    EXPECT_EQ(byIndex.left.FlattedPosition(), 16);
    EXPECT_EQ(layer.Size(), 25);
    EXPECT_EQ(layer.Columns(), 5);
    EXPECT_EQ(layer.Rows(), 5);
}

TEST(BoardGridWrite, WritesOutsideTheLayerThrow)
{
    // Valid indices run from 0 to 5. Writing at (3, 0) must throw too, although it would flatten
    // to 3, which is a valid index.
    BoardGrid<IBlock> layer(3, 2);
    EXPECT_THROW(layer.SetCellValue(6, TestBlock::Make(1)), std::out_of_range);
    EXPECT_THROW(layer.SetCellValue(-1, TestBlock::Make(1)), std::out_of_range);
    EXPECT_THROW(layer.SetCellValue(3, 0, TestBlock::Make(1)), std::out_of_range);
    EXPECT_THROW(layer.SetCellValue(0, 2, TestBlock::Make(1)), std::out_of_range);
    std::vector<GridPosition> output(6);
    // Shows that no refused write reached a cell, for instance by wrapping (3, 0) into index 3.
    EXPECT_EQ(layer.GetAllOccupiedPositions(output), 0);
}

} // namespace
} // namespace Tarnwick::Game
