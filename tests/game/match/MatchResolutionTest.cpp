/*
 * Checks how BoardGridManager::Resolve finds a group of blocks that joins compatible terminals and
 * moves it from the board into a MatchCollection. Boards are drawn as rows of letters, and the
 * results are compared as pictures of the collection, the blocks left behind and the terminals'
 * connections. One call takes at most one match, so several groups need several calls. The last
 * tests build a very large board by hand and look at a new collection on its own.
 */
#include "game/level/BoardTestScene.h"

#include "engine/scene/SceneObject.h"
#include "game/board/Block.h"
#include "game/board/BoardGrid.h"
#include "game/board/BoardTerminal.h"
#include "game/board/Collectable.h"
#include "game/board/CollectableContainer.h"
#include "game/level/BoardGridManager.h"
#include "game/match/MatchCollection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Testing::BoardTestScene;
using Rows = std::vector<std::string>;

class MatchResolutionTest : public BoardTestScene {};

// 'L' is a left-to-right terminal, 'T' a top-to-bottom one, and lower-case letters are coloured
// blocks. In the collection picture, 'T' stands for a terminal of either kind and 'B' for a block.
// In the connection pictures, each '+' terminal has a block left beside it and each '-' terminal
// has none. The first string is the top row, but row 0 is the bottom one, which is why the lower
// of two complete groups is taken first.
TEST_F(MatchResolutionTest, ResolveTakesTheGroupThatJoinsCompatibleTerminalsOffTheBoard)
{
    struct Case {
        const char* name;
        // With no match, the blocks must stay where they were and the collection pointer must stay
        // null.
        Rows rows;
        // What the collection holds, or nullptr when there is no match.
        const char* collection;
        const char* blocksAfter;
        const char* connectionsAfter;
    };
    const Case cases[] = {
        {"a row between two left-to-right terminals", {"LrrrL"}, "TBBBT", ".....", "-...-"},
        {"a row that ends at a top-to-bottom terminal", {"LrrrT"}, nullptr, ".rrr.", "+...+"},
        {"a row that stops short", {"Lrr.L"}, nullptr, ".rr..", "+...-"},
        {"colours do not matter", {"LrbgL"}, "TBBBT", ".....", "-...-"},
        {"a column between two top-to-bottom terminals", {"T", "r", "r", "T"}, "T|B|B|T", ".|.|.|.", "-|.|.|-"},
        {"a third, incompatible terminal joins the match",
         {"  T  ", "LrrrL"},
         "..T..|TBBBT",
         ".....|.....",
         "..-..|-...-"},
        {"a side branch that leads nowhere goes too",
         {" r . ", "LrrrL"},
         ".B...|TBBBT",
         ".....|.....",
         ".....|-...-"},
        {"two compatible terminals side by side are no match", {"LL.."}, nullptr, "....", "--.."},
        {"a terminal next to the start terminal is not counted from it", {"LLrrL"}, ".TBBT", ".....", "--..-"},
        {"the first group in flattened order goes first",
         {"LyyyL", "  .  ", "LbbbL"},
         ".....|.....|TBBBT",
         ".yyy.|.....|.....",
         "+...+|.....|-...-"},
        {"a failed search leaves nothing in the next one's collection",
         {"LyyyL", "     ", "Lrr.T"},
         "TBBBT|.....|.....",
         ".....|.....|.rr..",
         "-...-|.....|+...-"},
    };
    for (const Case& test : cases) {
        BuildBoard(test.rows);
        // Resolve does not depend on this call, as the later tests show by leaving it out.
        manager->EvaluateTerminals();
        std::shared_ptr<MatchCollection> collection;
        const bool found = manager->Resolve(collection);
        EXPECT_EQ(found, test.collection != nullptr) << test.name;
        if (test.collection == nullptr) {
            // The pointer starts out null, so this shows that a failed Resolve does not hand out a
            // half-filled collection.
            EXPECT_EQ(collection, nullptr) << test.name;
        } else if (collection != nullptr) {
            // The null check above keeps a failed Resolve from crashing the loop. The mismatch has
            // already been reported through found, and the remaining cases still run.
            EXPECT_EQ(CollectionPicture(*collection), test.collection) << test.name;
        }
        EXPECT_EQ(BlockLayer(), test.blocksAfter) << test.name;
        EXPECT_EQ(Connections(), test.connectionsAfter) << test.name;
    }
}

TEST_F(MatchResolutionTest, TheOriginIsTheFirstTerminalWhoseSearchSucceeds)
{
    BuildBoard({"LLrrL"});
    std::shared_ptr<MatchCollection> collection;
    ASSERT_TRUE(manager->Resolve(collection));
    // The terminal at column 0 has only another terminal beside it, so its search finds no block.
    // The one at column 1 reaches column 4 through two blocks and becomes the origin.
    EXPECT_EQ(collection->GetOriginTerminal().Get(), TerminalAt(1, 0));
}

TEST_F(MatchResolutionTest, EachResolveRemovesOneMatch)
{
    BuildBoard({"LyyyL", "  .  ", "LbbbL"});
    std::shared_ptr<MatchCollection> first;
    std::shared_ptr<MatchCollection> second;
    std::shared_ptr<MatchCollection> third;
    ASSERT_TRUE(manager->Resolve(first));
    ASSERT_TRUE(manager->Resolve(second));
    // The bottom row goes with the first call and the top row with the second, whose origin is
    // therefore in row 2. With the board empty, the third call reports no match.
    EXPECT_FALSE(manager->Resolve(third));
    EXPECT_EQ(first->GetOriginTerminal().Get(), TerminalAt(0, 0));
    EXPECT_EQ(second->GetOriginTerminal().Get(), TerminalAt(0, 2));
    EXPECT_EQ(CollectionPicture(*second), "TBBBT|.....|.....");
    EXPECT_EQ(BlockLayer(), ".....|.....|.....");
}

TEST_F(MatchResolutionTest, TheCollectionRefersToTheBoardsItems)
{
    BuildBoard({"LrrL"});
    IBlock* left = BlockAt(1, 0);
    IBlock* right = BlockAt(2, 0);
    Engine::SceneObject& object = NewObject("collectable");
    auto* collectable = object.AddComponent<Collectable>();
    const auto container = std::make_shared<CollectableContainer>(Engine::Ref<Collectable>(collectable),
                                                                  glm::vec3(2, 0, 0), &BoardParent());
    // The board has a single row, so index 2 is column 2, the cell of the right block.
    board->GetLayer<ICollectableContainer>()->SetCellValue(2, Engine::Ref<ICollectableContainer>(container));

    std::shared_ptr<MatchCollection> collection;
    ASSERT_TRUE(manager->Resolve(collection));
    EXPECT_EQ(collection->GetBlockLayer().GetContent(1).Content().Get(), left);
    EXPECT_EQ(collection->GetBlockLayer().GetContent(2).Content().Get(), right);
    EXPECT_EQ(collection->GetTerminalLayer().GetContent(3).Content().Get(), TerminalAt(3, 0));
    EXPECT_EQ(collection->GetCollectableLayer().GetContent(2).Content().Get(), container.get());
    // The container is moved, not copied: the collection now refers to it and the board's cell is
    // empty. The shared pointer held by the test keeps it alive for the comparison above.
    EXPECT_EQ(board->GetLayer<ICollectableContainer>()->GetCellValue(2).Get(), nullptr);
    EXPECT_EQ(collection->GetBlockLayer().Columns(), 4);
    EXPECT_EQ(collection->GetBlockLayer().Rows(), 1);
}

TEST_F(MatchResolutionTest, AGroupOfTenThousandBlocksIsOneMatch)
{
    // Every cell between the two terminals holds a block: the walk goes ten thousand cells deep.
    constexpr int columns = 102;
    constexpr int rows = 100;
    board = std::make_shared<Board>(columns, rows);
    auto blocks = std::make_shared<BoardGrid<IBlock>>(columns, rows);
    board->AddLayer<IBlock>(blocks);
    board->AddLayer<ICollectableContainer>(std::make_shared<BoardGrid<ICollectableContainer>>(columns, rows));
    Engine::SceneObject& place = NewObject("cell");
    board->AddItem<ISpot>(1, Engine::Ref<ISpot>(place.AddComponent<Testing::RecordingSpot>()));
    // One block object stands in all the cells, so the walk has to tell cells apart by position
    // and not by the block found there.
    const auto block = std::make_shared<Block>(Color('r'), place.GetTransform());
    for (int y = 0; y < rows; ++y) {
        for (int x = 1; x < columns - 1; ++x) {
            blocks->SetCellValue(x, y, Engine::Ref<IBlock>(block));
        }
    }
    for (const int x : {0, columns - 1}) {
        auto* terminal = NewObject("terminal", glm::vec3(x, 0, 0)).AddComponent<BoardTerminal>();
        terminal->SetConnectionType(TerminalConnection::LeftToRight);
        // An index below the column count lies in row 0, so both terminals sit at the ends of the
        // bottom row and touch the group with one block each.
        board->AddItem<ITerminal>(x, Engine::Ref<ITerminal>(terminal));
    }
    manager = std::make_unique<BoardGridManager>(board);

    std::shared_ptr<MatchCollection> collection;
    ASSERT_TRUE(manager->Resolve(collection));
    int matched = 0;
    for (int index = 0; index < columns * rows; ++index) {
        matched += collection->GetBlockLayer().GetContent(index).HasContent() ? 1 : 0;
    }
    EXPECT_EQ(matched, 10000);
    // Has room for every cell of the board, so the count of occupied positions cannot be limited
    // by the buffer.
    std::vector<GridPosition> occupied(static_cast<std::size_t>(columns * rows));
    EXPECT_EQ(blocks->GetAllOccupiedPositions(occupied), 0);
}

TEST_F(MatchResolutionTest, AMatchCollectionStartsEmpty)
{
    BuildBoard({"L."});
    MatchCollection collection(Engine::Ref<ITerminal>(TerminalAt(0, 0)), 3, 2);
    EXPECT_EQ(collection.GetOriginTerminal().Get(), TerminalAt(0, 0));
    for (int index = 0; index < 6; ++index) {
        EXPECT_FALSE(collection.GetBlockLayer().GetContent(index).HasContent());
        // The origin terminal is only remembered: it is not placed in the terminal layer by the
        // constructor.
        EXPECT_FALSE(collection.GetTerminalLayer().GetContent(index).HasContent());
        EXPECT_FALSE(collection.GetCollectableLayer().GetContent(index).HasContent());
    }
    // A collection needs at least one column, so a size of 0 is refused with an exception instead
    // of giving an empty grid.
    EXPECT_THROW(MatchCollection(nullptr, 0, 2), std::invalid_argument);
}

} // namespace
} // namespace Tarnwick::Game
