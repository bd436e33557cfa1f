/*
 * Drives the grid manager through the life of a carried tile: pick-up, drag, release, and the
 * terminal and match state that follows. The tests share one pattern: build a board from rows of
 * characters, make a tile of coloured blocks, move it, call the manager, then compare the board
 * with a picture in the same row form. Picking up marks the spots the tile could cover, dragging
 * records a last good position with its projections and glow, and a release uses that position if
 * there is one. Pictures join the rows with a bar, highest row first, so the last row is at z = 0.
 */
#include "BoardTestScene.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/board/Board.h"
#include "game/board/BoardGrid.h"
#include "game/board/Collectable.h"
#include "game/board/CollectableContainer.h"
#include "game/board/CollectableSO.h"
#include "game/level/BoardGridManager.h"
#include "game/match/MatchCollection.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Testing::BoardTestScene;
using Rows = std::vector<std::string>;

// Adds the few tile shapes these tests reuse to the shared board scene. A test must build its
// board before it uses the manager, and tests with a table build one for each case.
class BoardGridManagerTest : public BoardTestScene {
protected:
    enum class Shape { Single, Pair, RedPair, CornerL };

    // Makes a new tile at each call, so blocks that one drop left on a board are not shared with
    // the next tile. The last argument of the larger shapes is the size in cells: the corner shape
    // is two by two with three blocks.
    TileController& Make(Shape shape)
    {
        switch (shape) {
        case Shape::Single:
            return MakeTile({{"A", {0, 0}, 'r'}});
        case Shape::Pair:
            return MakeTile({{"A", {0, 0}, 'r'}, {"B", {1, 0}, 'b'}}, {2, 1, 1});
        case Shape::RedPair:
            return MakeTile({{"A", {0, 0}, 'r'}, {"B", {1, 0}, 'r'}}, {2, 1, 1});
        case Shape::CornerL:
            // Its tile cell (0, 0) holds no block.
            return MakeTile({{"A", {1, 0}, 'r'}, {"B", {0, 1}, 'r'}, {"C", {1, 1}, 'r'}}, {2, 1, 2});
        }
        // The switch has no default, and a function that returns a reference must not run off its
        // end, so a value outside the enumeration throws here.
        throw std::logic_error("unknown shape");
    }

    // Checks the direct parent of each block, which tells a tile that still owns its blocks from
    // one whose blocks were handed to the board. A tile without blocks counts as under any parent.
    static bool IsUnder(const TileController& tile, const Engine::Transform& parent)
    {
        for (const Engine::Ref<TileBlockController>& block : tile.GetBlocks()) {
            if (block->GetTransform().GetParent() != &parent) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(BoardGridManagerTest, RefusesABoardWithoutTheLayersPlacementNeeds)
{
    struct Case {
        const char* missing;
        bool blocks;
        bool spots;
        bool containers;
    };
    const Case cases[] = {
        {"block", false, true, true},
        {"spot", true, false, true},
        {"collectable-container", true, true, false},
    };
    // Leaves out one layer at a time, so the error has a single layer to name.
    for (const Case& test : cases) {
        auto layout = std::make_shared<Board>(2, 2);
        if (test.blocks) {
            layout->AddLayer<IBlock>(std::make_shared<BoardGrid<IBlock>>(2, 2));
        }
        if (test.spots) {
            layout->AddLayer<ISpot>(std::make_shared<BoardGrid<ISpot>>(2, 2));
        }
        if (test.containers) {
            layout->AddLayer<ICollectableContainer>(std::make_shared<BoardGrid<ICollectableContainer>>(2, 2));
        }
        // Reaching the line after the constructor means the board was accepted, which is the
        // failure. An exception of another type is not caught here and fails the test as well.
        try {
            BoardGridManager refused(layout);
            ADD_FAILURE() << test.missing << ": accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("no ") + test.missing + " layer"), std::string::npos)
                << error.what();
        }
    }
    EXPECT_THROW(BoardGridManager(nullptr), std::invalid_argument);
}

TEST_F(BoardGridManagerTest, ABoardWithoutTerminalsIsAccepted)
{
    BuildBoard({"r."});
    manager->EvaluateTerminals();
    std::shared_ptr<MatchCollection> collection;
    // With no terminal to start from there is no match, so the answer is false and the collection
    // passed in stays null.
    EXPECT_FALSE(manager->Resolve(collection));
    EXPECT_EQ(collection, nullptr);
}

TEST_F(BoardGridManagerTest, SelectingShowsTheSpotsSomePlacementWouldCover)
{
    struct Case {
        const char* name;
        Rows rows;
        Shape shape;
        const char* highlights;
    };
    const Case cases[] = {
        {"an empty board takes a block anywhere", {"...", "..."}, Shape::Single, "NNN|NNN"},
        {"a blue neighbour turns red away", {"..b.."}, Shape::Single, "NIIIN"},
        {"a red neighbour welcomes red", {"r.."}, Shape::Single, "INN"},
        {"red and blue neighbours accept nothing", {"r.b"}, Shape::Single, "III"},
        {"terminals hold no spot", {"L..T"}, Shape::Single, " NN "},
        {"each block of a pair by its own colour", {"r..b"}, Shape::Pair, "INNI"},
        {"a pair the wrong way round", {"b..r"}, Shape::Pair, "IIII"},
        {"an empty tile corner may lie over a cell without a spot", {"..", " ."}, Shape::CornerL, "NN| N"},
        {"an empty tile corner over a spot", {"..", ".."}, Shape::CornerL, "NN|IN"},
    };
    for (const Case& test : cases) {
        BuildBoard(test.rows);
        // Only the orientation the tile has now counts. The pair is red then blue, so "b..r" gives
        // IIII, although the same pair turned half round would fit there.
        manager->SelectTile(Make(test.shape));
        EXPECT_EQ(Highlights(), test.highlights) << test.name;
    }
}

// Unlike the highlights, this answer covers all turns of the tile: the flat pair fits a board one
// cell wide and two high only when turned upright.
TEST_F(BoardGridManagerTest, CanDropTileTriesEveryOrientation)
{
    struct Case {
        const char* name;
        Rows rows;
        Shape shape;
        bool fits;
    };
    const Case cases[] = {
        {"an empty board", {"."}, Shape::Single, true},
        {"every free spot touches blue", {"b.b"}, Shape::Single, false},
        {"a full board", {"rr"}, Shape::Single, false},
        {"a pair fits only turned", {".", "."}, Shape::Pair, true},
        {"a pair fits no way", {"."}, Shape::Pair, false},
        {"an empty corner over a missing spot", {"..", " ."}, Shape::CornerL, true},
        {"an empty corner over a taken spot", {"..", "r."}, Shape::CornerL, true},
        {"no room for the shape", {". ", " ."}, Shape::CornerL, false},
        {"an empty corner over a spot", {"..", ".."}, Shape::CornerL, true},
    };
    for (const Case& test : cases) {
        BuildBoard(test.rows);
        TileController& tile = Make(test.shape);
        EXPECT_EQ(manager->CanDropTile(tile), test.fits) << test.name;
        // Trying the turns must not show on the tile, which has to keep the orientation the player
        // gave it.
        EXPECT_EQ(tile.GetOrientation(), TileOrientation::HORIZONTAL_0) << test.name;
    }
}

// In the connection pictures + is a lit terminal, - a dark one and a dot a cell without one. A
// block released at x = 1.3 lands on cell 1, next to the left terminal, and lights that one alone.
TEST_F(BoardGridManagerTest, ADropStandsEachBlockOnItsSpotAndLightsTheTerminalsNextToIt)
{
    struct Case {
        float x;
        const char* blocks;
        const char* connections;
    };
    const Case cases[] = {
        {1.3f, ".r...", "+...-"},
        {2.0f, "..r..", "-...-"},
        {2.7f, "...r.", "-...+"},
    };
    for (const Case& test : cases) {
        BuildBoard({"L...L"});
        TileController& tile = Make(Shape::Single);
        MoveTile(tile, test.x, 0.2f);
        ASSERT_TRUE(manager->TryDropTile(tile)) << test.x;
        EXPECT_EQ(BlockLayer(), test.blocks) << test.x;
        EXPECT_EQ(Connections(), test.connections) << test.x;

        // The tile still lists its block after the drop, although the block's parent is now the
        // board's and no longer the tile.
        const Engine::Transform& block = tile.GetBlocks().front()->GetTransform();
        EXPECT_EQ(block.GetParent(), &BoardParent()) << test.x;
        // Adding a half and cutting off the fraction gives the nearest cell for positions from
        // zero up: 1.3 becomes 1 and 2.7 becomes 3.
        const int cell = static_cast<int>(test.x + 0.5f);
        EXPECT_EQ(block.GetLocalPosition(), SpotAt(cell, 0)->GetTransform().GetLocalPosition()) << test.x;
    }
}

// A refusal has to be complete: no block enters the layer, no block changes its parent and the
// tile stays where it was let go. The pair at x = 1 on two cells tests this with its red block
// over cell 1 and its blue one past the edge.
TEST_F(BoardGridManagerTest, ARefusedDropChangesNothing)
{
    struct Case {
        const char* name;
        Rows rows;
        Shape shape;
        float x;
    };
    const Case cases[] = {
        {"next to a blue block", {"..b"}, Shape::Single, 1},
        {"on an occupied spot of its own colour", {".r."}, Shape::Single, 1},
        {"between red and blue", {"r.b"}, Shape::Single, 1},
        {"partly off the board", {".."}, Shape::Pair, 1},
        {"over a terminal", {"L.."}, Shape::Single, 0},
        {"far from the board", {".."}, Shape::Single, 10},
    };
    for (const Case& test : cases) {
        BuildBoard(test.rows);
        const std::string before = BlockLayer();
        TileController& tile = Make(test.shape);
        MoveTile(tile, test.x, 0);
        EXPECT_FALSE(manager->TryDropTile(tile)) << test.name;
        EXPECT_EQ(BlockLayer(), before) << test.name;
        EXPECT_TRUE(IsUnder(tile, tile.GetTransform())) << test.name;
        EXPECT_EQ(tile.GetTransform().GetPosition(), glm::vec3(test.x, 0, 0)) << test.name;
    }
}

TEST_F(BoardGridManagerTest, ATileWithANoneBlockFitsNowhereAndIsNeverPlaced)
{
    BuildBoard({"...."});
    TileController& tile = Make(Shape::Single);
    // The good block stays in front and would fit alone at x = 1, so a check that stopped at the
    // first block would wrongly accept this tile.
    tile.SetBlocks({tile.GetBlocks().front(), Engine::Ref<TileBlockController>()});
    MoveTile(tile, 1, 0);
    EXPECT_FALSE(manager->CanDropTile(tile));
    manager->SelectTile(tile);
    EXPECT_EQ(Highlights(), "IIII");
    manager->DragTile(tile);
    EXPECT_FALSE(manager->GetLastDragGoodPosition().IsValid);
    EXPECT_FALSE(manager->TryDropTile(tile));
    EXPECT_EQ(BlockLayer(), "....");
}

TEST_F(BoardGridManagerTest, APairJoinsTheColoursItMatchesOnEitherSide)
{
    BuildBoard({"r..b"});
    TileController& tile = Make(Shape::Pair);
    MoveTile(tile, 1, 0);
    ASSERT_TRUE(manager->TryDropTile(tile));
    EXPECT_EQ(BlockLayer(), "rrbb");
    // The pair filled the last two free cells, so not even a single block has a place left.
    EXPECT_FALSE(manager->CanDropTile(Make(Shape::Single)));
}

TEST_F(BoardGridManagerTest, TwoBlocksOverTheSameSpotTakeTwoCells)
{
    // Boxes two cells wide: both blocks are over spot 0 first; the second takes the next cell it
    // is over instead of replacing the first in the layer.
    BuildBoard({"..."});
    TileController& tile = Make(Shape::RedPair);
    for (const Engine::Ref<TileBlockController>& block : tile.GetBlocks()) {
        // Each box reaches one cell to either side of its block: from -1 to 1 for the first and
        // from 0 to 2 for the second, so both take in spot 0.
        block->SetBounds(Engine::Bounds(glm::vec3(0.0f), glm::vec3(2, 1, 2)));
    }
    MoveTile(tile, 0, 0);
    ASSERT_TRUE(manager->TryDropTile(tile));
    EXPECT_EQ(BlockLayer(), "rr.");
    // The picture would also read "rr." if one block were stored in both cells, so the two entries
    // are compared as well.
    EXPECT_NE(BlockAt(0, 0), BlockAt(1, 0));
}

TEST_F(BoardGridManagerTest, ADragProjectsEachBlockOnTheSpotUnderIt)
{
    BuildBoard({"....", "...."});
    TileController& tile = Make(Shape::Pair);

    MoveTile(tile, 1, 1);
    manager->DragTile(tile);
    EXPECT_EQ(Projections(), ".rb.|....");
    EXPECT_TRUE(manager->GetLastDragGoodPosition().IsValid);

    // A block on the boundary between two spots projects on both; the spot that two blocks
    // project on shows the later block's colour.
    MoveTile(tile, 0.5f, 0);
    manager->DragTile(tile);
    // Red at 0.5 is over spots 0 and 1, blue at 1.5 over spots 1 and 2. Spot 1 turns from red to
    // blue, which gives "rbb.".
    EXPECT_EQ(Projections(), "....|rbb.");
    // The position kept is the tile's own, not one rounded to a cell.
    EXPECT_EQ(manager->GetLastDragGoodPosition().Position, glm::vec3(0.5f, 0, 0));

    // Only one block over the board: the last good position and its projections stay.
    MoveTile(tile, 3, 0);
    // At x = 3 red is over the last spot and blue is past the edge. That is not a good position,
    // but it does not erase the earlier one as leaving the board altogether does.
    manager->DragTile(tile);
    EXPECT_EQ(Projections(), "....|rbb.");
    EXPECT_TRUE(manager->GetLastDragGoodPosition().IsValid);

    // The release snaps the tile back to the last good position, and each block takes the first
    // spot it is over there.
    ASSERT_TRUE(manager->TryDropTile(tile));
    // From 0.5 red takes spot 0, and blue takes spot 1, the first of its two, so the result
    // differs from the projection "rbb.".
    EXPECT_EQ(BlockLayer(), "....|rb..");
    EXPECT_EQ(tile.GetTransform().GetPosition(), glm::vec3(0.5f, 0, 0));

    manager->Clear();
    EXPECT_EQ(Projections(), "....|....");
    // Clearing returns each spot to N, the two now taken included, so N says that a spot is
    // available only while a tile is selected.
    EXPECT_EQ(Highlights(), "NNNN|NNNN");
}

TEST_F(BoardGridManagerTest, DraggingOffTheBoardClearsThePreviewAndTheReleaseFails)
{
    BuildBoard({"Lr..rL"});
    TileController& tile = Make(Shape::RedPair);
    MoveTile(tile, 2, 0);
    manager->DragTile(tile);
    // An assertion that the glow is on first, since otherwise finding it off later would prove
    // nothing.
    ASSERT_EQ(TileGlow(tile), "**");

    MoveTile(tile, 2, 5);
    // No block is over the board any more, so the good position goes, and with it the projections
    // and the glow.
    manager->DragTile(tile);
    EXPECT_EQ(Projections(), " .... ");
    EXPECT_EQ(Glows(), ".o..o.");
    EXPECT_EQ(TileGlow(tile), "oo");
    EXPECT_FALSE(manager->GetLastDragGoodPosition().IsValid);

    EXPECT_FALSE(manager->TryDropTile(tile));
    EXPECT_EQ(BlockLayer(), ".r..r.");
    // With no good position to return to, the refused tile stays at the point of release.
    EXPECT_EQ(tile.GetTransform().GetPosition(), glm::vec3(2, 0, 5));
}

TEST_F(BoardGridManagerTest, APreviewThatCompletesAMatchMakesTheTileAndTheMatchedBlocksGlow)
{
    BuildBoard({
        "  g   ",
        "  .   ",
        "Lr..rL",
    });
    // The green block is not part of the match and starts lit, so the preview has to turn it off
    // as well as light the matched ones. The cast is needed because the layer hands out the block
    // interface.
    dynamic_cast<TileBlockController*>(BlockAt(2, 2))->SetGlowState(true);
    TileController& tile = Make(Shape::RedPair);
    MoveTile(tile, 2, 0);
    manager->DragTile(tile);
    EXPECT_EQ(TileGlow(tile), "**");
    // A star is a glowing block, an o a dark one and a dot a cell without a block. The two red
    // neighbours glow, and the green one went dark.
    EXPECT_EQ(Glows(), "..o...|......|.*..*.");
    EXPECT_EQ(Projections(), "  .   |  .   | .rr. ");
    // The preview worked on a trial copy: the board is as it was.
    EXPECT_EQ(BlockLayer(), "..g...|......|.r..r.");

    ASSERT_TRUE(manager->TryDropTile(tile));
    EXPECT_EQ(TileGlow(tile), "oo");
    // The drop ends the preview, so the glow goes out. The four matched blocks are still on the
    // board: the drop does not take them away.
    EXPECT_EQ(Glows(), "..o...|......|.oooo.");
    std::shared_ptr<MatchCollection> collection;
    ASSERT_TRUE(manager->Resolve(collection));
    // Resolving reports the whole chain, both terminals (T) and the four blocks between them (B).
    EXPECT_EQ(CollectionPicture(*collection), "......|......|TBBBBT");
}

// The pair would fill cells 2 and 3 and leave cell 4 open, so the chain never reaches the right
// terminal. The projections appear all the same, since they need only a good position.
TEST_F(BoardGridManagerTest, APreviewWithoutAMatchLeavesEverythingDark)
{
    BuildBoard({"Lr...L"});
    TileController& tile = Make(Shape::RedPair);
    MoveTile(tile, 2, 0);
    manager->DragTile(tile);
    EXPECT_EQ(TileGlow(tile), "oo");
    EXPECT_EQ(Glows(), ".o....");
    EXPECT_EQ(Projections(), " .rr. ");
}

TEST_F(BoardGridManagerTest, APickUpForgetsTheGoodPositionOfAnEarlierDrag)
{
    BuildBoard({"...."});
    TileController& first = Make(Shape::Pair);
    manager->SelectTile(first);
    MoveTile(first, 1, 0);
    manager->DragTile(first);
    ASSERT_TRUE(manager->TryDropTile(first));

    // The first drag left a good position at x = 1. If it outlived this pick-up, the second tile
    // would snap there when released instead of going to x = 0.
    TileController& second = Make(Shape::Single);
    manager->SelectTile(second);
    EXPECT_FALSE(manager->GetLastDragGoodPosition().IsValid);
    MoveTile(second, 0, 0);
    // Released without a drag, so the tile's own position decides where it lands.
    ASSERT_TRUE(manager->TryDropTile(second));
    EXPECT_EQ(second.GetTransform().GetPosition(), glm::vec3(0, 0, 0));
    EXPECT_EQ(BlockLayer(), "rrb.");
}

TEST_F(BoardGridManagerTest, AnEmptyTileCornerOverNoSpotCanStillBeDroppedWhereReleased)
{
    BuildBoard({"..", " ."});
    TileController& tile = Make(Shape::CornerL);
    MoveTile(tile, 0, 0);
    // No drag came before, so this release cannot lean on a recorded position. The missing spot
    // lies under the corner that has no block and must not count against the drop.
    ASSERT_TRUE(manager->TryDropTile(tile));
    EXPECT_EQ(BlockLayer(), "rr|.r");
}

TEST_F(BoardGridManagerTest, ATileOverMoreSpotsThanTheGoodPositionListsLeavesNoProjectionBehind)
{
    BuildBoard(Rows(7, "......."));
    TileController& tile = Make(Shape::Single);
    // A box nine wide centred on cell 3 runs from -1.5 to 7.5 and so covers all 49 spots of the
    // board.
    tile.GetBlocks().front()->SetBounds(Engine::Bounds(glm::vec3(0.0f), glm::vec3(9, 1, 9)));
    MoveTile(tile, 3, 3);
    ASSERT_NO_THROW(manager->DragTile(tile));
    const std::string shown = Projections();
    // Of the 49 spots under the block 32 show it. The surplus must be left dark and not merely
    // unlisted, because a projection on an unlisted spot would stay when the tile moves away.
    EXPECT_EQ(static_cast<int>(std::count(shown.begin(), shown.end(), 'r')), 32);

    MoveTile(tile, 30, 30);
    manager->DragTile(tile);
    EXPECT_EQ(Projections(), ".......|.......|.......|.......|.......|.......|.......");
}

TEST_F(BoardGridManagerTest, CarriedCollectablesStayOnTheirCells)
{
    BuildBoard({"..."});
    const Engine::Ref<CollectableSO> gem = NewKind("gem");
    const Engine::Ref<CollectableSO> coin = NewKind("coin");
    // Hangs a collectable of the given kind on a block, with the block itself as the drop's
    // parent, and returns it so that a test can follow where it goes.
    const auto carry = [&](TileBlockController& block, const Engine::Ref<CollectableSO>& kind) {
        SetField(block, "_dropParent", Engine::Ref<Engine::Transform>(&block.GetTransform()));
        Engine::SceneObject& object = NewObject("collectable");
        auto* collectable = object.AddComponent<Collectable>();
        SetField(*collectable, "_collectable", kind);
        block.SetDrop(Engine::Ref<Engine::SceneObject>(&object));
        return collectable;
    };

    // A cell without a container gets a new one under the board.
    TileController& first = Make(Shape::Single);
    Collectable* carried = carry(*first.GetBlocks().front(), gem);
    MoveTile(first, 1, 0);
    ASSERT_TRUE(manager->TryDropTile(first));
    const auto layer = board->GetLayer<ICollectableContainer>();
    // The plain pointer is kept to show later that the second drop found this same container and
    // did not replace it.
    ICollectableContainer* container = layer->GetCellValue(1).Get();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetCollectables(), (std::vector<Engine::Ref<CollectableSO>>{gem}));
    EXPECT_EQ(container->GetTransform().GetParent(), &BoardParent());
    EXPECT_EQ(container->GetTransform().GetSceneObject().GetName(), CollectableContainer::objectName);
    // The collectable leaves its block for the board and stands on the cell, so it can remain
    // there when the block is gone.
    EXPECT_EQ(carried->GetTransform().GetParent(), &BoardParent());
    EXPECT_EQ(carried->GetTransform().GetPosition(), glm::vec3(1, 0, 0));

    // The block leaves in a match; a later block brings its collectable to the same container.
    board->GetLayer<IBlock>()->SetCellValue(1, Engine::Ref<IBlock>());
    TileController& second = Make(Shape::Single);
    carry(*second.GetBlocks().front(), coin);
    MoveTile(second, 1, 0);
    ASSERT_TRUE(manager->TryDropTile(second));
    EXPECT_EQ(layer->GetCellValue(1).Get(), container);
    // The kinds are listed in the order they arrived, and the second adds to the first.
    EXPECT_EQ(container->GetCollectables(), (std::vector<Engine::Ref<CollectableSO>>{gem, coin}));
    // A container is made for the cell that receives a collectable, not for its neighbours.
    EXPECT_EQ(layer->GetCellValue(0).Get(), nullptr);
}

TEST_F(BoardGridManagerTest, EvaluateTerminalsLightsTerminalsNextToABlockAndTurnsNoneOff)
{
    BuildBoard({
        " T  ",
        "L.rL",
        " T  ",
    });
    // This terminal is the lower T, whose only neighbour on the board's spots is the empty one
    // above it. It is lit by hand to show that evaluating does not turn it off.
    BoardTerminal* lit = TerminalAt(1, 0);
    lit->SetConnectState(true);
    manager->EvaluateTerminals();
    // The block at (2, 1) lights the terminal to its right. The upper T at (1, 2) touches it only
    // at a corner and stays dark, so diagonal neighbours do not count.
    EXPECT_EQ(Connections(), ".-..|-..+|.+..");
}

} // namespace
} // namespace Tarnwick::Game
