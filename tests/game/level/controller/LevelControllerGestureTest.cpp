/*
 * Drives a mounted level controller through select, drag, release and tap, and checks what happens
 * to the hand, the board, the tile and the controller's events. Most tests describe a board and
 * the tiles to deal, mount the level, perform gestures and compare short text pictures. Tiles are
 * numbered from 1 in dealing order, while the hand picture lists spots from 0, and dealing starts
 * at the last spot: three tiles in three spots read "3 2 1". The later tests cover refilling,
 * matches, running out of moves, and gestures that arrive without a level, a pick-up or a tile.
 */
#include "LevelControllerScene.h"

#include "game/board/BoardSpotHighlightState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Testing::PositionText;

class LevelControllerGestureTest : public Testing::LevelControllerScene {
protected:
    std::vector<HandSet> Singles(int count, const std::string& color = "r")
    {
        return std::vector<HandSet>(static_cast<std::size_t>(count), Deal("Single", color));
    }

    // The tile's own events: "grabbed", "released", "board".
    std::vector<std::string>& FollowTile(TileController& tile)
    {
        // The handlers write to the fixture's list without naming the tile, so following two tiles
        // in one test would mix their events.
        const auto record = [this](Framework::EventField& field, std::string name) {
            field.Subscribe(Engine::Delegate<void()>::FromCallable([this, name] { tileEvents.push_back(name); }));
        };
        record(tile.GetOnGrabbed(), "grabbed");
        record(tile.GetOnReleased(), "released");
        record(tile.GetOnBoard(), "board");
        return tileEvents;
    }

    // Per cell, 'x' for a block on it, '.' for none; rows top first, joined by '|'.
    std::string Blocks() const
    {
        // Reads the block layer of the mounted board, so a level must be mounted first. A cell
        // whose block has left the layer shows as '.'.
        const std::shared_ptr<IBoardGrid<IBlock>> blocks = MountedBoard()->GetLayer<IBlock>();
        std::string text;
        for (int y = blocks->Rows() - 1; y >= 0; --y) {
            for (int x = 0; x < blocks->Columns(); ++x) {
                const IBlock* block = blocks->GetCellValue(x, y).Get();
                text += block == nullptr ? '.' : 'x';
            }
            text += y > 0 ? "|" : "";
        }
        return text;
    }

    // The cell must hold a spot; the cast to a reference throws std::bad_cast when that spot is
    // not a BoardSpot. Row 0 is the bottom row.
    BoardSpotHighlightState HighlightAt(int x, int y) const
    {
        const auto& spot = dynamic_cast<const BoardSpot&>(*MountedBoard()->GetLayer<ISpot>()->GetCellValue(x, y));
        return spot.GetHighlightStateField().GetState();
    }

    std::vector<std::string> tileEvents;
};

TEST_F(LevelControllerGestureTest, PickingATileUpFreesItsSpotAndShowsWhereItCanGo)
{
    // The red block is in column 1 and column 3 has no spot. For a blue tile, columns 0 and 2 are
    // ruled out by their red neighbour and column 1 is taken, which leaves column 4.
    SetLevel({"g gr g - g"}, Singles(2, "b"), 2);
    Mount();
    FollowTile(Tile(1));

    Select(Tile(1));

    // Tile 1 was in the last spot, which is now free, while tile 2 keeps its own.
    EXPECT_EQ(HandPicture(), "2 -");
    EXPECT_EQ(hand->GetCount(), 1);
    EXPECT_EQ(Tile(1).GetTransform().GetParent(), nullptr) << "the tile left the hand";
    EXPECT_EQ(events, (std::vector<std::string>{"mounted", "selected"}));
    EXPECT_EQ(tileEvents, std::vector<std::string>{"grabbed"});
    // A blue block may not land next to the red one.
    EXPECT_EQ(HighlightAt(0, 0), BoardSpotHighlightState::INACTIVE);
    EXPECT_EQ(HighlightAt(1, 0), BoardSpotHighlightState::INACTIVE);
    EXPECT_EQ(HighlightAt(2, 0), BoardSpotHighlightState::INACTIVE);
    EXPECT_EQ(HighlightAt(4, 0), BoardSpotHighlightState::NORMAL);
}

TEST_F(LevelControllerGestureTest, ATapTurnsTheTileInItsSpotAndIsNoMove)
{
    SetLevel({"g g g"}, {Deal("Pair", "rr"), Deal("Single", "r")}, 2);
    Mount();
    FollowTile(Tile(1));
    const glm::vec3 before = Tile(1).GetTransform().GetPosition();

    Tap(Tile(1));

    // One tap takes the tile from the orientation it was dealt in to this one.
    EXPECT_EQ(Tile(1).GetOrientation(), TileOrientation::VERTICAL_270);
    EXPECT_EQ(HandPicture(), "2 1");
    EXPECT_EQ(PositionText(Tile(1).GetTransform().GetPosition()), PositionText(before));
    // No selection or release is reported, neither by the controller nor by the tile, so listeners
    // that count moves do not see a tap.
    EXPECT_EQ(events, std::vector<std::string>{"mounted"});
    EXPECT_TRUE(tileEvents.empty());
    EXPECT_EQ(Blocks(), "...");
}

// One release that must be rejected: the board, the colour of the tiles, and the place where the
// tile is let go.
struct ReturnCase {
    const char* name;
    std::vector<std::string> board;
    const char* color;
    // Where the tile is released, as a board cell, or far off the board.
    bool overCell;
    // The column in row 0; not used when the tile is released off the board.
    int x;
};

void PrintTo(const ReturnCase& test, std::ostream* out)
{
    *out << test.name;
}

class LevelControllerReturnTest : public LevelControllerGestureTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(LevelControllerReturnTest, ATileThatDoesNotFitGoesBackToItsSpotWhereItWasTouched)
{
    const ReturnCase& test = GetParam();
    SetLevel(test.board, Singles(3, test.color), 3);
    Mount();
    TileController& tile = Tile(2);
    FollowTile(tile);
    // Position and board are recorded before the pick-up, because the drag moves the tile away
    // from where it was touched.
    const glm::vec3 touched = tile.GetTransform().GetPosition();
    const std::string blocks = Blocks();

    Select(tile);
    // The far position is well outside the row of three cells, so no cell lies under the tile.
    DragTo(tile, test.overCell ? CellPosition(test.x, 0) : glm::vec3(20.0f, 0.0f, 20.0f));
    Release(tile);

    EXPECT_EQ(HandPicture(), "3 2 1") << "back in its own spot";
    EXPECT_EQ(PositionText(tile.GetTransform().GetPosition()), PositionText(touched));
    EXPECT_EQ(tile.GetTransform().GetParent(), &hand->GetTransform());
    EXPECT_EQ(hand->GetCount(), 3);
    EXPECT_EQ(TargetsPicture(), "1 2 3") << "still pickable";
    EXPECT_EQ(Blocks(), blocks) << "the board is unchanged";
    EXPECT_EQ(events, (std::vector<std::string>{"mounted", "selected", "released"}));
    EXPECT_EQ(tileEvents, (std::vector<std::string>{"grabbed", "released"}));
    EXPECT_EQ(HighlightAt(0, 0), BoardSpotHighlightState::NORMAL) << "the board looks normal again";
}

// Three different reasons for a rejection: no cell under the tile, a free cell beside a block of
// another colour, and a cell that is taken. In the last case the colours match, so only the
// occupied cell can be the reason.
INSTANTIATE_TEST_SUITE_P(Releases, LevelControllerReturnTest,
                         ::testing::Values(ReturnCase{"OffTheBoard", {"g g g"}, "r", false, 0},
                                           ReturnCase{"NextToABlockOfAnotherColour", {"g gr g"}, "b", true, 2},
                                           ReturnCase{"OnABlock", {"g gr g"}, "r", true, 1}),
                         [](const ::testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.name); });

TEST_F(LevelControllerGestureTest, APlacedTileJoinsTheBoardAndIsNoLongerPickable)
{
    SetLevel({"g g g"}, Singles(3), 3);
    Mount();
    TileController& tile = Tile(1);
    FollowTile(tile);

    Place(tile, 2, 0);

    EXPECT_EQ(Blocks(), "..x");
    EXPECT_EQ(events, (std::vector<std::string>{"mounted", "selected", "putted"}));
    // A placed tile reports the board first and its release after that, whereas a rejected one
    // reports the release alone. The controller likewise raises "putted" in place of "released".
    EXPECT_EQ(tileEvents, (std::vector<std::string>{"grabbed", "board", "released"}));
    // Two tiles are left, so the freed spot stays empty.
    EXPECT_EQ(HandPicture(), "3 2 -");
    EXPECT_EQ(TargetsPicture(), "2 3");
    EXPECT_EQ(hand->GetCount(), 2);
    EXPECT_EQ(controller->GetHandQueueAux()->HandAmount(), 2);
}

TEST_F(LevelControllerGestureTest, AnEmptiedHandIsRefilledMostRecentlyFreedSpotFirst)
{
    // Tiles 1 to 3 go to spots 2, 1 and 0; tiles 4 and 5 wait in the queue.
    SetLevel({"g g g g g"}, Singles(5), 3);
    Mount();

    Place(Tile(1), 0, 0); // from spot 2
    Place(Tile(2), 2, 0); // from spot 1
    EXPECT_EQ(HandPicture(), "3 - -") << "nothing dealt while a tile is left";
    EXPECT_EQ(TargetsPicture(), "3");
    // A tile that waits in the queue already exists, but is inactive until it is dealt.
    EXPECT_FALSE(Tile(4).GetSceneObject().IsActiveSelf());

    Place(Tile(3), 4, 0); // from spot 0

    // The spots were freed in the order 2, 1, 0 and are filled in reverse: tile 4 goes to spot 0
    // and tile 5 to spot 1. Spot 2 stays empty because the queue has run out.
    EXPECT_EQ(HandPicture(), "4 5 -");
    EXPECT_EQ(TargetsPicture(), "4 5");
    EXPECT_TRUE(Tile(4).GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(Tile(5).GetSceneObject().IsActiveSelf());
    EXPECT_EQ(controller->GetHandQueueAux()->QueueSize(), 0);
    EXPECT_EQ(Blocks(), "x.x.x");
    EXPECT_EQ(events, (std::vector<std::string>{"mounted", "selected", "putted", "selected", "putted", "selected",
                                                "putted"}));
}

TEST_F(LevelControllerGestureTest, WithAThresholdAboveZeroTheTilesLeftInTheHandStayPickable)
{
    SetLevel({"g g g g g"}, Singles(5), 3);
    // With a threshold of 1 the refill starts while one tile is still in the hand; the value is
    // set before the level is mounted.
    MakeController([](LevelController& target) { target.SetMinAmountToRefill(1); });
    Mount();

    Place(Tile(1), 0, 0);
    // Two tiles are left, which is above the threshold, so nothing is dealt yet.
    EXPECT_EQ(HandPicture(), "3 2 -");
    Place(Tile(2), 2, 0);

    // Tile 3 was left alone in spot 0. Spot 1 gets tile 4 and spot 2 gets tile 5, the reverse of
    // the order in which they were freed.
    EXPECT_EQ(HandPicture(), "3 4 5") << "spot 1 was freed last";
    EXPECT_EQ(TargetsPicture(), "3 4 5");
}

TEST_F(LevelControllerGestureTest, APlacementThatMakesAMatchRaisesItOnceWithTheFrameOfTheDrop)
{
    // Two complete paths between terminals from the start; the spots on the right take the tiles.
    SetLevel({"L gr gr gr L g", "- - - - - -", "L gr gr gr L g"}, Singles(2), 2);
    Mount();
    // Moves the clock to a known frame, so the number in the match event can be told from a
    // default.
    RunClockTo(7);

    Place(Tile(1), 5, 0);

    // The match is reported in place of "putted", and once, although two paths are complete.
    EXPECT_EQ(events, (std::vector<std::string>{"mounted", "selected", "match 7"}));
    ASSERT_EQ(matches.size(), 1u);
    const MatchCollection& collection = *matches[0].GetCollection();
    // Counts the cells of the match's block layer that have content: the three blocks between the
    // terminals of row 0. The tile just placed in column 5 is not among them.
    int matchedBlocks = 0;
    for (int cell = 0; cell < collection.GetBlockLayer().Size(); ++cell) {
        matchedBlocks += collection.GetBlockLayer().GetContent(cell).HasContent() ? 1 : 0;
    }
    EXPECT_EQ(matchedBlocks, 3) << "the first path only";
    EXPECT_EQ(Blocks(), ".xxx..|......|.....x") << "the bottom path left the board; the top one stays";

    RunClockTo(9);
    // This tile touches neither path's blocks either; its placement merely starts the next search,
    // which takes the blocks of row 2.
    Place(Tile(2), 5, 2);

    EXPECT_EQ(events, (std::vector<std::string>{"mounted", "selected", "match 7", "selected", "match 9"}));
    EXPECT_EQ(Blocks(), ".....x|......|.....x") << "the next placement finds the path left behind";
}

// A hand and a board for one placement, and whether the controller should then report that no
// movement is left.
struct MovementCase {
    const char* name;
    std::vector<std::string> board;
    std::vector<const char*> tiles; // dealt in order; tile 1 is placed
    int spots;
    // The cell where tile 1 is dropped, with row 0 at the bottom.
    int x, y;
    bool noMovements;
};

void PrintTo(const MovementCase& test, std::ostream* out)
{
    *out << test.name;
}

class LevelControllerMovementTest : public LevelControllerGestureTest,
                                    public ::testing::WithParamInterface<MovementCase> {};

TEST_P(LevelControllerMovementTest, NoMoreMovementsOnlyWhenNoTileInTheHandFitsInAnyOrientation)
{
    const MovementCase& test = GetParam();
    std::vector<HandSet> sets;
    for (const char* tile : test.tiles) {
        // The colour text has one letter per block, so Straight3 gets "rrr" and a Single gets "r".
        // Comparing with a std::string compares the characters rather than the pointers.
        sets.push_back(Deal(tile, std::string(tile == std::string("Straight3") ? 3 : 1, 'r')));
    }
    SetLevel(test.board, sets, test.spots);
    Mount();

    Place(Tile(1), test.x, test.y);

    std::vector<std::string> expected{"mounted", "selected", "putted"};
    // The report comes after the placement event, since it depends on the board and hand that the
    // placement leaves.
    if (test.noMovements) {
        expected.push_back("no movements");
    }
    EXPECT_EQ(events, expected);
}

// In the column of four the Single takes the top row, and rows 0 to 2 still hold a turned
// Straight3. In the column of three it takes the middle, leaving two separate cells, so nothing
// fits. In the third case the last tile is gone, and an empty hand raises no report. In the fourth
// two free cells are too few for the Straight3 but enough for the remaining Single.
INSTANTIATE_TEST_SUITE_P(
    Hands, LevelControllerMovementTest,
    ::testing::Values(
        // Straight3 lies along x; the free column fits it only turned.
        MovementCase{"ATileThatFitsOnlyTurnedIsAMovement", {"g", "g", "g", "g"}, {"Single", "Straight3"}, 2, 0, 3, false},
        MovementCase{"NoTileFitsAnywhere", {"g", "g", "g"}, {"Single", "Straight3"}, 2, 0, 1, true},
        MovementCase{"AnEmptyHandIsNotReported", {"g g"}, {"Single"}, 1, 0, 0, false},
        // Spot 0 holds the Straight3, which does not fit; the Single in spot 1 does.
        MovementCase{"AnotherTileInTheHandFits", {"g g g"}, {"Single", "Single", "Straight3"}, 3, 0, 0, false}),
    [](const ::testing::TestParamInfo<MovementCase>& info) { return std::string(info.param.name); });

TEST_F(LevelControllerGestureTest, GesturesBeforeALevelIsMountedChangeNothing)
{
    SetLevel({"g g"}, Singles(1), 1);
    MakeController();
    // Without a mounted level no tile has been dealt, so one is cloned straight from its template.
    TileController& tile = *scene.Instantiate(*fixtures.Load<Engine::SceneObject>("tiles/Single.json"))
                                .GetComponent<TileController>();
    FollowTile(tile);

    Select(tile);
    DragTo(tile, glm::vec3(1.0f, 0.0f, 0.0f));
    Release(tile);
    Tap(tile);

    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(tileEvents.empty());
    EXPECT_EQ(tile.GetOrientation(), TileOrientation::VERTICAL_270) << "a tap still turns the tile";
}

TEST_F(LevelControllerGestureTest, ATilePlacedWithoutAPickUpStillLeavesItsSpot)
{
    SetLevel({"g g g"}, Singles(3), 3);
    Mount();
    TileController& tile = Tile(1);

    // The controller hears the release only, as when it started listening in the middle of a drag.
    tile.GetTransform().SetPosition(CellPosition(0, 0));
    // No selection came before, so the tile is still registered in its spot; the release has to
    // take it out of the hand as well as put it on the board.
    Release(tile);

    EXPECT_EQ(Blocks(), "x..");
    EXPECT_EQ(HandPicture(), "3 2 -");
    EXPECT_EQ(controller->GetHandQueueAux()->HandAmount(), 2);
    EXPECT_EQ(TargetsPicture(), "2 3");
}

TEST_F(LevelControllerGestureTest, GesturesAboutATileThatIsGoneAreIgnored)
{
    SetLevel({"g g"}, Singles(2), 2);
    Mount();
    // A gesture whose tile reference is none, as a listener would get it for a tile that no longer
    // exists.
    const DragAndDropData gone{glm::vec3(0.0f), glm::vec3(0.0f), Engine::Ref<TileController>()};

    // The four events are raised directly, because the gesture helpers need a live tile.
    dragAndDrop->OnSelected.Invoke(gone);
    dragAndDrop->OnDrag.Invoke(gone);
    dragAndDrop->OnRelease.Invoke(gone);
    dragAndDrop->OnTap.Invoke(gone);

    EXPECT_EQ(events, std::vector<std::string>{"mounted"});
    EXPECT_EQ(HandPicture(), "2 1");
}

TEST_F(LevelControllerGestureTest, TheGestureSubscriptionsFollowTheComponentAndEndWithTheController)
{
    MakeController();
    // Four counts in the order drag, selected, release, tap, joined to one text: "1111" means one
    // handler on each event.
    const auto subscribers = [](const TileDragAndDrop& target) {
        return std::to_string(target.OnDrag.Count()) + std::to_string(target.OnSelected.Count()) +
               std::to_string(target.OnRelease.Count()) + std::to_string(target.OnTap.Count());
    };
    EXPECT_EQ(subscribers(*dragAndDrop), "1111");

    Engine::SceneObject& other = NewObject("Other input");
    other.SetActive(false);
    auto* replacement = other.AddComponent<TileDragAndDrop>();
    // Setting another component must move the four handlers over; one left on the old component
    // would make the controller react to both.
    controller->SetTileDragAndDrop(Engine::Ref<TileDragAndDrop>(replacement));
    EXPECT_EQ(subscribers(*dragAndDrop), "0000");
    EXPECT_EQ(subscribers(*replacement), "1111");

    scene.DestroyImmediate(controller->GetSceneObject());
    EXPECT_EQ(subscribers(*replacement), "0000") << "no handler is left behind to call a destroyed controller";
}

TEST_F(LevelControllerGestureTest, AControllerWithoutADragAndDropComponentReportsIt)
{
    Engine::SceneObject& object = NewObject("Level");
    // The object is inactive while the component is added, which puts off its wake-up to the
    // SetActive call below, where the exception is expected.
    object.SetActive(false);
    auto* target = object.AddComponent<LevelController>();
    EXPECT_THROW(object.SetActive(true), std::logic_error) << "waking up needs _tileDragAndDrop";
    // The failed wake-up leaves the controller without a hand queue.
    EXPECT_EQ(target->GetHandQueueAux(), nullptr);
}

} // namespace
} // namespace Tarnwick::Game
