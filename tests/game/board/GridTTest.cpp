/*
 * Checks how the grid and its cells behave for reads and writes inside and outside the bounds, for
 * two kinds of content. Reads outside return an empty cell, whereas writes outside throw and leave
 * the grid as it was. Most checks use blocks numbered by cell index, so a read that lands in the
 * wrong cell gives itself away. References can be empty or lose their target, while plain values
 * count as content from the start.
 */
#include "framework/grid/GridT.h"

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

namespace Tarnwick::Game {

using Framework::GridPosition;
using Framework::GridContent;
using Framework::Grid;
namespace {

using Testing::TestBlock;
using Testing::TestSpot;

// A 3 x 3 grid whose every cell holds the block with the cell's flattened index as id.
Grid<IBlock> FullGrid()
{
    Grid<IBlock> grid(3, 3);
    for (int index = 0; index < grid.Size(); ++index) {
        grid.SetContent(TestBlock::Make(index), index);
    }
    return grid;
}

TEST(GridContent, CellsStartEmpty)
{
    const Grid<IBlock> grid(2, 3);
    EXPECT_EQ(grid.Size(), 6);
    for (int index = 0; index < grid.Size(); ++index) {
        EXPECT_FALSE(grid.GetContent(index).HasContent()) << index;
    }
    // The shared empty cell is what a failed read can hand out, so it must report no content
    // itself.
    EXPECT_FALSE(GridContent<IBlock>::Empty.HasContent());
}

TEST(GridContent, ReadsInsideTheGridFindTheCellEveryWay)
{
    const Grid<IBlock> grid = FullGrid();
    for (int index = 0; index < grid.Size(); ++index) {
        SCOPED_TRACE(index);
        // Cells are numbered row by row: index 5 in this grid is column 2 of row 1, as 1 * 3 + 2 =
        // 5. The reads by index, by column and row, and by position must all reach that one cell.
        const GridPosition position = grid.GetPosition(index);
        EXPECT_EQ(TestBlock::IdOf(grid.GetContent(index).Content()), index);
        EXPECT_EQ(TestBlock::IdOf(grid.GetContent(position.X(), position.Y()).Content()), index);
        EXPECT_EQ(TestBlock::IdOf(grid.GetContent(position).Content()), index);
        Engine::Ref<IBlock> content;
        EXPECT_TRUE(grid.TryGetContent(position.X(), position.Y(), content));
        EXPECT_EQ(TestBlock::IdOf(content), index);
    }
}

// The reader returns a reference, so each lambda spells out its return type. Without it the lambda
// would return a copy, and the reference would be left pointing to a destroyed temporary.
struct OutsideRead {
    const char* name;
    std::function<const GridContent<IBlock>&(const Grid<IBlock>&)> read;
};

// Every cell of the grid is full, so any read that reaches a cell would show content.
TEST(GridContent, ReadsOutsideTheGridAreEmptyEvenWhenTheFlattenedIndexLandsInside)
{
    // Checking the flattened index alone would let several of these through. Column 3 of row 0
    // flattens to 3, which is the full cell (0, 1), and column -1 of row 1 flattens to 2, which is
    // (2, 0). The neighbours taken from GetCross run into the same two cells. The last case is the
    // reverse: column and row are valid but the index 9 is not.
    const OutsideRead cases[] = {
        {"index -3", [](const Grid<IBlock>& g) -> const GridContent<IBlock>& { return g.GetContent(-3); }},
        {"index Size", [](const Grid<IBlock>& g) -> const GridContent<IBlock>& { return g.GetContent(9); }},
        {"column past the right edge", [](const Grid<IBlock>& g) -> const GridContent<IBlock>& { return g.GetContent(3, 0); }},
        {"column left of the grid", [](const Grid<IBlock>& g) -> const GridContent<IBlock>& { return g.GetContent(-1, 1); }},
        {"row above the grid", [](const Grid<IBlock>& g) -> const GridContent<IBlock>& { return g.GetContent(0, 3); }},
        {"right neighbour of a right-edge cell",
         [](const Grid<IBlock>& g) -> const GridContent<IBlock>& { return g.GetContent(g.GetCross(g.GetPosition(2, 0)).right); }},
        {"left neighbour of a left-edge cell",
         [](const Grid<IBlock>& g) -> const GridContent<IBlock>& { return g.GetContent(g.GetCross(g.GetPosition(0, 1)).left); }},
        {"cell inside, index outside",
         [](const Grid<IBlock>& g) -> const GridContent<IBlock>& { return g.GetContent(GridPosition(0, 0, 9)); }},
    };
    const Grid<IBlock> grid = FullGrid();
    for (const OutsideRead& c : cases) {
        SCOPED_TRACE(c.name);
        const GridContent<IBlock>& content = c.read(grid);
        EXPECT_FALSE(content.HasContent());
        EXPECT_TRUE(content.Content().IsNone());
    }
}

TEST(GridContent, TryGetContentOutsideTheGridClearsTheOutValue)
{
    const Grid<IBlock> grid = FullGrid();
    // The third number is the flattened index that belongs to the coordinates: 3, 1 * 3 - 1 = 2, 3
    // * 3 = 9 and -1 * 3 = -3. The first two would land on full cells.
    const GridPosition outside[] = {GridPosition(3, 0, 3), GridPosition(-1, 1, 2), GridPosition(0, 3, 9),
                                    GridPosition(0, -1, -3)};
    for (const GridPosition& position : outside) {
        SCOPED_TRACE(position.ToString());
        // Starts with a block in it, so the empty value afterwards shows that the failed read
        // cleared it and did not just leave it alone.
        Engine::Ref<IBlock> content = TestBlock::Make(42);
        EXPECT_FALSE(grid.TryGetContent(position, content));
        EXPECT_TRUE(content.IsNone());
        // Filled again because the call above has already emptied it, which would make the second
        // check pass without proving anything.
        content = TestBlock::Make(42);
        EXPECT_FALSE(grid.TryGetContent(position.X(), position.Y(), content));
        EXPECT_TRUE(content.IsNone());
    }
}

TEST(GridContent, AnItemWhoseSceneObjectWasDestroyedReadsAsEmpty)
{
    Engine::Scene scene("grid", Engine::Scene::Mode::Running);
    Engine::SceneObject& object = scene.CreateObject("spot");
    auto* spot = object.AddComponent<TestSpot>();
    Grid<ISpot> grid(2, 2);
    // Column 1 of row 1 in a 2 x 2 grid is index 3, the cell read below.
    grid.SetContent(Engine::Ref<ISpot>(spot), 1, 1);
    // Makes sure the spot was stored, or the empty reads after the destruction would prove
    // nothing.
    ASSERT_TRUE(grid.GetContent(3).HasContent());

    scene.DestroyImmediate(object);

    // Nothing wrote to the grid in between. HasContent looks at whether the item still exists at
    // the time of the call, so its answer can change on its own.
    EXPECT_FALSE(grid.GetContent(3).HasContent());
    Engine::Ref<ISpot> content;
    EXPECT_FALSE(grid.TryGetContent(1, 1, content));
    EXPECT_TRUE(content.IsNone());
}

struct OutsideWrite {
    const char* name;
    std::function<void(Grid<IBlock>&, Engine::Ref<IBlock>)> write;
    const char* message;
};

TEST(GridContent, WritesOutsideTheGridThrowAndChangeNothing)
{
    // The wording follows the overload used: column and row, plain index, or a whole position. The
    // wrapped neighbour (3, 0) would fall on cell (0, 1) by its index 3 and must still be refused.
    // The last case has valid coordinates with index 9, so both parts of a position are checked
    // before writing.
    const OutsideWrite cases[] = {
        {"column past the right edge", [](Grid<IBlock>& g, Engine::Ref<IBlock> b) { g.SetContent(b, 3, 0); },
         "cell (3, 0) is outside the 3 x 3 grid"},
        {"negative row", [](Grid<IBlock>& g, Engine::Ref<IBlock> b) { g.SetContent(b, 0, -1); },
         "cell (0, -1) is outside the 3 x 3 grid"},
        {"index Size", [](Grid<IBlock>& g, Engine::Ref<IBlock> b) { g.SetContent(b, 9); },
         "cell index 9 is outside the 3 x 3 grid (indices 0 to 8)"},
        {"negative index", [](Grid<IBlock>& g, Engine::Ref<IBlock> b) { g.SetContent(b, -1); },
         "cell index -1 is outside"},
        {"wrapped neighbour", [](Grid<IBlock>& g, Engine::Ref<IBlock> b) { g.SetContent(b, GridPosition(3, 0, 3)); },
         "Grid Position X: 3, Y: 0, Flatted: 3 is outside the 3 x 3 grid"},
        {"cell inside, index outside",
         [](Grid<IBlock>& g, Engine::Ref<IBlock> b) { g.SetContent(b, GridPosition(0, 0, 9)); }, "is outside"},
    };
    for (const OutsideWrite& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts empty for each case, so a block found afterwards can only come from the refused
        // write.
        Grid<IBlock> grid(3, 3);
        try {
            c.write(grid, TestBlock::Make(1));
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        // Looks at all nine cells, because a wrapped write would land in another cell than the one
        // it named.
        for (int index = 0; index < grid.Size(); ++index) {
            EXPECT_FALSE(grid.GetContent(index).HasContent()) << index;
        }
    }
}

TEST(GridContent, WritesReplaceAndNoneClears)
{
    Grid<IBlock> grid(3, 3);
    // Column 1 of row 1 is index 1 * 3 + 1 = 4, so the next write hits the same cell through the
    // index overload and replaces block 1.
    grid.SetContent(TestBlock::Make(1), 1, 1);
    grid.SetContent(TestBlock::Make(2), 4);
    EXPECT_EQ(TestBlock::IdOf(grid.GetContent(1, 1).Content()), 2);
    // Writing an empty reference is how a cell is cleared, and here it goes through the overload
    // that takes a position.
    grid.SetContent(nullptr, grid.GetPosition(4));
    EXPECT_FALSE(grid.GetContent(4).HasContent());
}

TEST(GridContent, ValueCellsAlwaysHaveContent)
{
    // A grid position is a plain value with no empty state, so a cell nobody has written already
    // has content, namely the default value. HasContent cannot tell a written cell from an
    // unwritten one here.
    Grid<GridPosition> grid(2, 2);
    EXPECT_TRUE(grid.GetContent(0).HasContent());
    EXPECT_TRUE(grid.GetContent(0).Content() == GridPosition());
    EXPECT_TRUE(GridContent<GridPosition>::Empty.HasContent());

    // The stored position is mere content and need not match the cell, which is column 1 of row 0,
    // index 1.
    grid.SetContent(GridPosition(5, 6, 7), 1, 0);
    EXPECT_EQ(grid.GetContent(1).Content().X(), 5);
    GridPosition content(9, 9, 9);
    // Success depends on the bounds and not on HasContent, which is true even for the shared empty
    // cell. The out value is reset to the default, as a value has no empty form to return.
    EXPECT_FALSE(grid.TryGetContent(2, 0, content)) << "outside the grid is still outside";
    EXPECT_TRUE(content == GridPosition());
    content = GridPosition(9, 9, 9);
    // Index 4 is the first one past the end of a 2 x 2 grid, so the index overload has to fail and
    // reset the value in the same way.
    EXPECT_FALSE(grid.TryGetContent(4, content));
    EXPECT_TRUE(content == GridPosition());
}

} // namespace
} // namespace Tarnwick::Game
