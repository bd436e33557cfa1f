/*
 * Checks how a board keeps one layer per item type, makes a layer when the first item of a type
 * arrives, and refuses layers, cells and sizes that do not fit. Items go in through AddItem and
 * are read back through the typed layer, which shows both the choice of layer and the choice of
 * cell. The refusal tests also check what the error says or what the failed call leaves behind.
 */
#include "game/board/Board.h"

#include "TestBlock.h"
#include "TestSpot.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/board/BoardGrid.h"
#include "game/board/IBlock.h"
#include "game/board/ISpot.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Tarnwick::Game {
namespace {

using Testing::TestBlock;
using Testing::TestSpot;

class BoardTest : public ::testing::Test {
protected:
    Engine::Ref<ISpot> NewSpot() { return Engine::Ref<ISpot>(scene.CreateObject("spot").AddComponent<TestSpot>()); }

    // Declared before the board and therefore destroyed after it, so the spots made in the scene
    // outlive the board that refers to them.
    Engine::Scene scene{"board", Engine::Scene::Mode::Running};
    // Four columns by three rows give 12 cells, with valid indices 0 to 11.
    Board board{4, 3};
};

TEST_F(BoardTest, AddItemWithoutALayerCreatesOneOfTheBoardSize)
{
    const Engine::Ref<ISpot> spot = NewSpot();
    // Asking for a missing layer returns null and does not create one, so the layer found below
    // can only come from AddItem.
    ASSERT_EQ(board.GetLayer<ISpot>(), nullptr);

    board.AddItem<ISpot>(5, spot);

    const auto layer = board.GetLayer<ISpot>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->Columns(), 4);
    EXPECT_EQ(layer->Rows(), 3);
    EXPECT_EQ(layer->Size(), 12);
    EXPECT_TRUE(layer->GetCellValue(5) == spot);
}

TEST_F(BoardTest, ASecondItemInTheSameCellReplacesTheFirst)
{
    const Engine::Ref<ISpot> first = NewSpot();
    const Engine::Ref<ISpot> second = NewSpot();
    // Column 1 of row 2 has index 2 * 4 + 1 = 9, so this call and the next one name the same cell
    // in two ways.
    board.AddItem<ISpot>(GridPosition(1, 2, 9), first);
    board.AddItem<ISpot>(9, second);

    const auto layer = board.GetLayer<ISpot>();
    EXPECT_TRUE(layer->GetCellValue(1, 2) == second);
    // Room for all 12 cells, so the count of 1 reflects the layer's content and not the size of
    // the buffer.
    std::vector<GridPosition> occupied(12);
    EXPECT_EQ(layer->GetAllOccupiedPositions(occupied), 1);
}

TEST_F(BoardTest, EachItemTypeKeepsItsOwnLayer)
{
    const Engine::Ref<ISpot> spot = NewSpot();
    board.AddItem<ISpot>(0, spot);
    board.AddItem<IBlock>(0, TestBlock::Make(7));

    // Both items went to index 0. Each is still there because the item type selects the layer
    // before the index selects the cell.
    EXPECT_TRUE(board.GetLayer<ISpot>()->GetCellValue(0) == spot);
    EXPECT_EQ(TestBlock::IdOf(board.GetLayer<IBlock>()->GetCellValue(0)), 7);
}

TEST_F(BoardTest, AddItemFillsARegisteredLayer)
{
    const auto blocks = std::make_shared<BoardGrid<IBlock>>(4, 3);
    board.AddLayer<IBlock>(blocks);

    board.AddItem<IBlock>(GridPosition(3, 0, 3), TestBlock::Make(3));

    // Compares the pointers: AddItem must fill the layer that was registered, not swap in one of
    // its own.
    EXPECT_EQ(board.GetLayer<IBlock>(), blocks);
    EXPECT_EQ(TestBlock::IdOf(blocks->GetCellValue(3)), 3);
}

TEST_F(BoardTest, TryGetLayerTellsWhetherTheBoardHasOne)
{
    const auto blocks = std::make_shared<BoardGrid<IBlock>>(4, 3);
    board.AddLayer<IBlock>(blocks);

    std::shared_ptr<IBoardGrid<IBlock>> found;
    EXPECT_TRUE(board.TryGetLayer<IBlock>(found));
    EXPECT_EQ(found, blocks);

    // Starts as a real layer, so the null afterwards proves that a failed lookup clears the out
    // value.
    std::shared_ptr<IBoardGrid<ISpot>> missing = std::make_shared<BoardGrid<ISpot>>(4, 3);
    EXPECT_FALSE(board.TryGetLayer<ISpot>(missing));
    EXPECT_EQ(missing, nullptr);
}

struct RefusedLayer {
    const char* name;
    std::function<void(Board&)> add;
    const char* message;
};

TEST_F(BoardTest, AddLayerRefusesASecondMisfitOrMissingLayer)
{
    // Each message is only a part of the expected text. The first case adds a fitting layer before
    // the refused one, so its first call must succeed. The 3 x 3 and 4 x 4 layers each break one
    // dimension, so columns and rows are both shown to be checked.
    const RefusedLayer cases[] = {
        {"second layer of a type",
         [](Board& b) {
             b.AddLayer<ISpot>(std::make_shared<BoardGrid<ISpot>>(4, 3));
             b.AddLayer<ISpot>(std::make_shared<BoardGrid<ISpot>>(4, 3));
         },
         "the board already has a layer of Tarnwick::Game::ISpot"},
        {"other column count", [](Board& b) { b.AddLayer<IBlock>(std::make_shared<BoardGrid<IBlock>>(3, 3)); },
         "the 3 x 3 layer of Tarnwick::Game::IBlock does not fit a 4 x 3 board"},
        {"other row count", [](Board& b) { b.AddLayer<IBlock>(std::make_shared<BoardGrid<IBlock>>(4, 4)); },
         "does not fit a 4 x 3 board"},
        {"none", [](Board& b) { b.AddLayer<IBlock>(nullptr); },
         "the layer of Tarnwick::Game::IBlock given to the board is none"},
    };
    for (const RefusedLayer& c : cases) {
        SCOPED_TRACE(c.name);
        // A new board per case, or a layer accepted in one case would make a later one fail as a
        // duplicate.
        Board fresh(4, 3);
        try {
            c.add(fresh);
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST_F(BoardTest, AddItemOutsideTheBoardThrowsAndAddsNoLayer)
{
    // With 12 cells the last index is 11, so 12 is the first one past the end.
    EXPECT_THROW(board.AddItem<ISpot>(12, NewSpot()), std::out_of_range);
    EXPECT_THROW(board.AddItem<ISpot>(-1, NewSpot()), std::out_of_range);
    // The index has to be checked before the layer is made, otherwise a failed add would leave an
    // empty layer behind.
    EXPECT_EQ(board.GetLayer<ISpot>(), nullptr);
}

TEST(BoardSize, RefusesSizesThatMakeNoBoard)
{
    EXPECT_THROW(Board(0, 3), std::invalid_argument);
    EXPECT_THROW(Board(3, -1), std::invalid_argument);
    const Board board(5, 2);
    EXPECT_EQ(board.Columns(), 5);
    EXPECT_EQ(board.Rows(), 2);
}

} // namespace
} // namespace Tarnwick::Game
