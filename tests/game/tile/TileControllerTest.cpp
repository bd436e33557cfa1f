/*
 * Builds tile templates in code, clones them and checks how a tile lays out its blocks, turns,
 * raises its events and refuses bad input. Cloning runs the bake, so a test that varies a baked
 * setting has to write it to the template first. After that, Rotate and SetOrientation switch to a
 * grid and box that already exist. The transform follows at once or, on a tap with a duration,
 * through a tween manager: the injected one or that of the running application. The turn tests
 * inject their own manager and move its time by hand, so they can look at a tile in the middle of
 * a turn.
 */
#include "game/tile/TileController.h"

#include "TileTestScene.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/tween/TweenManager.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Orientation = TileOrientation;

// Expected lists in the tests follow this order and are indexed by the enum's value, from 0 to 3.
constexpr Orientation AllOrientations[] = {Orientation::HORIZONTAL_0, Orientation::VERTICAL_90,
                                           Orientation::HORIZONTAL_180, Orientation::VERTICAL_270};

class TileControllerTest : public Testing::TileTestScene {
protected:
    // A straight three along x with its origin at the middle block and an authored 3 × 1 × 1 box.
    Engine::SceneObject& Straight() { return BuildTemplate({{"A", {-1, 0}}, {"B", {0, 0}}, {"C", {1, 0}}}, {3, 1, 1}); }

    // Gives the four grids as text in the order of AllOrientations, with "none" for an orientation
    // that has no grid.
    std::vector<std::string> Layouts(const TileController& tile) const
    {
        std::vector<std::string> layouts;
        for (const Orientation orientation : AllOrientations) {
            layouts.push_back(Layout(tile.GetColorGridByOrientation(orientation)));
        }
        return layouts;
    }
};

TEST_F(TileControllerTest, TheBakeLaysTheBlocksOutInEveryOrientationAndEndsInTheFirst)
{
    struct Case {
        const char* name;
        std::vector<BlockSpec> blocks;
        glm::vec3 box;
        glm::vec3 origin;
        std::vector<std::string> layouts; // HORIZONTAL_0 to VERTICAL_270
        std::vector<std::string> blocksAfter;
    };
    // Five cases share this list: block order, small offsets, the tile's position and the authored
    // box must not change the layout of a straight three.
    const std::vector<std::string> straight = {"3x3 A(0,0) B(1,0) C(2,0)", "3x3 A(0,0) B(0,1) C(0,2)",
                                               "3x3 C(0,0) B(1,0) A(2,0)", "3x3 C(0,0) B(0,1) A(0,2)"};
    // Positions are rounded to the nearest cell, so -1.03 counts as -1, and cells are then counted
    // from the lowest corner. In the case with "low" at (0, 0), "upLeft" at (-1, 1) and "up" at
    // (0, 1), that corner is (-1, 0), so "low" is in cell (1, 0), "upLeft" in (0, 1) and "up" in
    // (1, 1).
    const Case cases[] = {
        {"a straight three", {{"A", {-1, 0}}, {"B", {0, 0}}, {"C", {1, 0}}}, {3, 1, 1}, {0, 0, 0}, straight,
         {"A", "B", "C"}},
        {"blocks listed out of order", {{"C", {1, 0}}, {"A", {-1, 0}}, {"B", {0, 0}}}, {3, 1, 1}, {0, 0, 0}, straight,
         {"A", "B", "C"}},
        {"blocks placed a little off the cells", {{"A", {-1.03f, 0.02f}}, {"B", {0.04f, -0.03f}}, {"C", {0.98f, 0}}},
         {3, 1, 1}, {0, 0, 0}, straight, {"A", "B", "C"}},
        {"a tile created away from the origin", {{"A", {-1, 0}}, {"B", {0, 0}}, {"C", {1, 0}}}, {3, 1, 1}, {5, 2, -7},
         straight, {"A", "B", "C"}},
        {"an authored box too small for the shape", {{"A", {-1, 0}}, {"B", {0, 0}}, {"C", {1, 0}}}, {1, 1, 1},
         {0, 0, 0}, straight, {"A", "B", "C"}},
        {"blocks above and left of the lowest one",
         {{"low", {0, 0}}, {"upLeft", {-1, 1}}, {"up", {0, 1}}},
         {2, 1, 2},
         {0, 0, 0},
         {"2x2 low(1,0) upLeft(0,1) up(1,1)", "2x2 upLeft(0,0) up(0,1) low(1,1)", "2x2 up(0,0) upLeft(1,0) low(0,1)",
          "2x2 low(0,0) up(1,0) upLeft(1,1)"},
         {"low", "upLeft", "up"}},
        {"a square of four", {{"d", {1, 1}}, {"c", {0, 1}}, {"b", {1, 0}}, {"a", {0, 0}}}, {2, 1, 2}, {0, 0, 0},
         {"2x2 a(0,0) b(1,0) c(0,1) d(1,1)", "2x2 c(0,0) a(1,0) d(0,1) b(1,1)", "2x2 d(0,0) c(1,0) b(0,1) a(1,1)",
          "2x2 b(0,0) d(1,0) a(0,1) c(1,1)"},
         {"a", "b", "c", "d"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TileController& tile = Clone(BuildTemplate(test.blocks, test.box, test.origin));

        EXPECT_EQ(Layouts(tile), test.layouts);
        // The bake also sorts the block list by the first grid, along x and then by row, so blocks
        // listed as C, A, B come out as A, B, C.
        EXPECT_EQ(BlockNames(tile), test.blocksAfter);
        EXPECT_EQ(tile.GetOrientation(), Orientation::HORIZONTAL_0);
        EXPECT_EQ(Layout(tile.GetColorsGrid()), test.layouts[0]);
        // The bake goes through the other orientations too, so it has to bring the transform back
        // to no rotation at the end.
        ExpectRotation(tile.GetTransform().GetRotation(), glm::quat(1, 0, 0, 0));
        ExpectNear(tile.GetTransform().GetPosition(), test.origin, "the tile stays where it was created");
    }
}

TEST_F(TileControllerTest, EachOrientationKeepsTheBoxAroundItsBlocksInTheTilesFrame)
{
    struct Case {
        const char* name;
        glm::vec3 origin;
        float boundsScaler;
    };
    const Case cases[] = {
        {"at the origin", {0, 0, 0}, TileController::DefaultBoundsScaler},
        {"away from the origin", {4, 1, -3}, TileController::DefaultBoundsScaler},
        {"with no margin", {0, 0, 0}, 0.0f},
    };
    // A pair of blocks with the tile's origin on the first: the box always holds the origin.
    const glm::vec3 centres[] = {{0.5f, 0, 0}, {0, 0, 0.5f}, {-0.5f, 0, 0}, {0, 0, -0.5f}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Engine::SceneObject& original = BuildTemplate({{"A", {0, 0}}, {"B", {1, 0}}}, {2, 1, 1}, test.origin);
        // The margin goes into the template because the boxes are worked out during cloning; the
        // clone starts with them finished.
        SetField(TileOf(original), "_boundsScaler", test.boundsScaler);
        TileController& tile = Clone(original);
        const float margin = test.boundsScaler;

        for (const Orientation orientation : AllOrientations) {
            SCOPED_TRACE(TileOrientationName(orientation));
            tile.SetOrientation(orientation);
            const Engine::Bounds& local = AreaOf(tile).GetLocalBounds();
            const bool alongX = orientation == Orientation::HORIZONTAL_0 || orientation == Orientation::HORIZONTAL_180;
            // The block centres are 1 apart, so the long side is 1 plus the margin and the other
            // two are the margin alone. With no margin the box is 1 long and has no height or
            // depth.
            const glm::vec3 size = alongX ? glm::vec3(1 + margin, margin, margin) : glm::vec3(margin, margin, 1 + margin);
            ExpectNear(local.GetCenter(), centres[static_cast<int>(orientation)], "local centre");
            ExpectNear(local.GetSize(), size, "local size");
            // The local box is already laid out for the orientation, so the world box adds the
            // tile's position and does not apply the rotation a second time. At (4, 1, -3) in
            // VERTICAL_90 the centre is (4, 1, -2.5).
            ExpectNear(tile.GetBounds().GetCenter(), test.origin + centres[static_cast<int>(orientation)], "world centre");
        }
    }
}

TEST_F(TileControllerTest, WritingTheOrientationSwitchesToTheBakedGridAndBox)
{
    TileController& tile = Clone(Straight());
    // This keeps a handle to the grid, so the later comparison asks whether it is the same grid
    // and not whether an equal one was built.
    const TileController::ColorGrid baked = tile.GetColorGridByOrientation(Orientation::VERTICAL_90);
    tile.SetOrientation(Orientation::VERTICAL_90);
    // The box is copied by value; a reference to the area's bounds would follow the next switch
    // and compare the box with itself.
    const Engine::Bounds bakedBox = AreaOf(tile).GetLocalBounds();
    // The tile has to leave VERTICAL_90 first, because writing the orientation it already has does
    // nothing.
    tile.SetOrientation(Orientation::HORIZONTAL_0);

    tile.SetOrientation(Orientation::VERTICAL_90);

    EXPECT_EQ(tile.GetOrientation(), Orientation::VERTICAL_90);
    EXPECT_EQ(tile.GetColorsGrid(), baked) << "the grid is shared, not rebuilt";
    EXPECT_EQ(AreaOf(tile).GetLocalBounds(), bakedBox);
    ExpectRotation(tile.GetTransform().GetRotation(), TileController::RotationOf(Orientation::VERTICAL_90));
    EXPECT_EQ(BlockNames(tile), (std::vector<std::string>{"A", "B", "C"})) << "later switches keep the block order";
}

TEST_F(TileControllerTest, WritingTheCurrentOrientationChangesNothing)
{
    TileController& tile = Clone(Straight());
    int rotated = 0;
    tile.GetOnRotate().Action().AddListener([&] { ++rotated; });
    // The odd rotation and the odd box below are markers: if the write applied the orientation
    // again, it would replace them with the baked values.
    const glm::quat tilted = glm::angleAxis(0.3f, glm::vec3(0, 1, 0));
    tile.GetTransform().SetRotation(tilted);
    BoundsArea& area = *tile.GetSceneObject().GetComponent<BoundsArea>();
    const Engine::Bounds odd(glm::vec3(9, 9, 9), glm::vec3(1, 2, 3));
    area.SetBounds(odd);

    tile.SetOrientation(Orientation::HORIZONTAL_0);

    ExpectRotation(tile.GetTransform().GetRotation(), tilted);
    EXPECT_EQ(area.GetLocalBounds(), odd);
    EXPECT_EQ(rotated, 0);
}

TEST_F(TileControllerTest, TapsTurnAQuarterEachWayAndFourBringTheTileBack)
{
    TileController& tile = Clone(Straight());
    int rotated = 0;
    tile.GetOnRotate().Action().AddListener([&] { ++rotated; });
    const TileController::ColorGrid startGrid = tile.GetColorsGrid();
    const Engine::Bounds startBox = AreaOf(tile).GetLocalBounds();
    // A tap takes the orientation's number to (number + 3) % 4, so from 0 the tile passes through
    // 3, 2 and 1 and returns to 0.
    const Orientation taps[] = {Orientation::VERTICAL_270, Orientation::HORIZONTAL_180, Orientation::VERTICAL_90,
                                Orientation::HORIZONTAL_0};
    const char* layouts[] = {"3x3 C(0,0) B(0,1) A(0,2)", "3x3 C(0,0) B(1,0) A(2,0)", "3x3 A(0,0) B(0,1) C(0,2)",
                             "3x3 A(0,0) B(1,0) C(2,0)"};

    for (int tap = 0; tap < 4; ++tap) {
        SCOPED_TRACE(tap + 1);
        tile.Rotate();
        EXPECT_EQ(tile.GetOrientation(), taps[tap]);
        EXPECT_EQ(Layout(tile.GetColorsGrid()), layouts[tap]);
        EXPECT_EQ(rotated, tap + 1);
        // With no tween manager and no running game the turn happens at once.
        ExpectRotation(tile.GetTransform().GetRotation(), TileController::RotationOf(taps[tap]));
    }

    // After four taps the tile holds the very grid it started with, as turning picks from the
    // baked grids.
    EXPECT_EQ(tile.GetColorsGrid(), startGrid);
    EXPECT_EQ(AreaOf(tile).GetLocalBounds(), startBox);
}

TEST_F(TileControllerTest, ATapTurnsPlusNinetyDegreesOfYaw)
{
    // Three quarters one way and one quarter the other way end in the same place, so VERTICAL_270
    // is reached by +90 degrees of yaw. C at (1, 0, 0) ends at (0, 0, -1), which agrees with its
    // cell (0, 0) in the VERTICAL_270 grid.
    TileController& tile = Clone(Straight());
    Engine::Transform& c = *tile.GetTransform().Find("C");

    tile.Rotate();

    // +90 degrees of yaw turns the world's +x axis towards -z: C, at +x, ends at -z.
    ExpectNear(c.GetPosition(), {0, 0, -1}, "C after one tap");
}

TEST_F(TileControllerTest, EachEventOperationRaisesItsOwnFieldOnly)
{
    struct Case {
        const char* name;
        void (TileController::*operation)();
        int expected[4]; // grabbed, rotate, released, board
    };
    const Case cases[] = {
        {"Grab", &TileController::Grab, {1, 0, 0, 0}},
        {"Rotate", &TileController::Rotate, {0, 1, 0, 0}},
        {"Release", &TileController::Release, {0, 0, 1, 0}},
        {"OnBoard", &TileController::OnBoard, {0, 0, 0, 1}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TileController& tile = Clone(Straight());
        int counts[4] = {};
        // The order has to match the columns of expected: grabbed, rotate, released, board.
        Framework::EventField* fields[] = {&tile.GetOnGrabbed(), &tile.GetOnRotate(), &tile.GetOnReleased(),
                                           &tile.GetOnBoard()};
        for (int index = 0; index < 4; ++index) {
            // The index is captured by value because the loop changes it; by reference, the
            // listeners would read a variable that is gone when the event is raised.
            fields[index]->Action().AddListener([&counts, index] { ++counts[index]; });
        }

        (tile.*test.operation)();

        for (int index = 0; index < 4; ++index) {
            EXPECT_EQ(counts[index], test.expected[index]) << "field " << index;
        }
    }
}

// Gives the tests a straight tile with a 0.1 s turn on a tween manager of their own. Its time
// moves when a test calls Tick, so the rotation can be checked at a chosen moment.
class TileTurnTest : public TileControllerTest {
protected:
    void SetUp() override
    {
        Engine::SceneObject& original = Straight();
        SetField(TileOf(original), "_rotateDuration", 0.1f);
        tile = &Clone(original);
        // Without this the tile would look for a running game's tweens, find none here and turn at
        // once.
        tile->SetTweenManager(&tweens);
    }

    glm::quat Rotation() const { return tile->GetTransform().GetRotation(); }

    // The yaw angle in degrees, in (-180, 180].
    float Yaw() const
    {
        // Turns the +z axis and measures its angle in the xz plane. At +90 degrees of yaw +z
        // becomes +x, so atan2(1, 0) gives 90.
        const glm::vec3 forward = Rotation() * glm::vec3(0, 0, 1);
        return glm::degrees(std::atan2(forward.x, forward.z));
    }

    Engine::TweenManager tweens;
    TileController* tile = nullptr;
};

TEST_F(TileTurnTest, TheGridSwitchesAtOnceAndTheTransformTurnsOverTheDuration)
{
    tile->Rotate();

    EXPECT_EQ(tile->GetOrientation(), Orientation::VERTICAL_270);
    EXPECT_EQ(Layout(tile->GetColorsGrid()), "3x3 C(0,0) B(0,1) A(0,2)");
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f) << "the turn starts where the tile stood";

    // Half of the 0.1 s has passed. The wide limits ask that the turn is under way without fixing
    // how fast it runs at this point.
    tweens.Tick(0.05f, 0.05f);
    EXPECT_GT(Yaw(), 10.0f);
    EXPECT_LT(Yaw(), 80.0f);

    tweens.Tick(0.05f, 0.05f);
    ExpectRotation(Rotation(), TileController::RotationOf(Orientation::VERTICAL_270));
    // A finished turn has to leave the manager, or it would go on counting as active.
    EXPECT_EQ(tweens.GetActiveCount(), 0u);
}

TEST_F(TileTurnTest, ATapDuringATurnStartsFromWhereTheTileIsAndEndsLast)
{
    tile->Rotate();
    tweens.Tick(0.05f, 0.05f);
    // The second turn has to start from this angle; starting from 90, where the first turn would
    // have ended, would make the tile jump.
    const float halfway = Yaw();

    tile->Rotate();

    EXPECT_EQ(tile->GetOrientation(), Orientation::HORIZONTAL_180);
    EXPECT_EQ(Layout(tile->GetColorsGrid()), "3x3 C(0,0) B(1,0) A(2,0)");
    EXPECT_NEAR(Yaw(), halfway, 1e-3f) << "the second turn starts from the first one's current rotation";
    EXPECT_EQ(tweens.GetActiveCount(), 2u) << "the first turn is not stopped";

    // At 0.1 s the first turn ends at its target of 90 degrees while the second is halfway to 180.
    // If progress were even, the first tick would reach 45 and this one 45 + 67.5 = 112.5. A yaw
    // above 90 shows that the older turn's last value does not win.
    tweens.Tick(0.05f, 0.05f);
    EXPECT_EQ(tweens.GetActiveCount(), 1u) << "the first turn has ended";
    EXPECT_GT(Yaw(), 90.0f) << "the later turn still leads the transform";
    EXPECT_LT(Yaw(), 180.0f);

    // The second turn began at 0.05 s, so it ends at 0.15 s, after the first, and decides the
    // final rotation.
    tweens.Tick(0.05f, 0.05f);
    ExpectRotation(Rotation(), TileController::RotationOf(Orientation::HORIZONTAL_180));
    EXPECT_EQ(tweens.GetActiveCount(), 0u);
}

TEST_F(TileTurnTest, ATurnThatCannotBeAnimatedHappensAtOnce)
{
    struct Case {
        const char* name;
        float duration;
        bool logged;
    };
    // Zero is a valid way to ask for no animation and is not logged. The negative and the NaN
    // duration are logged as errors, yet the tile still turns. NaN needs its own case because a
    // comparison such as duration < 0 is false for it.
    const Case cases[] = {
        {"no duration", 0.0f, false},
        {"a negative duration", -1.0f, true},
        {"a duration that is no number", std::numeric_limits<float>::quiet_NaN(), true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The duration is set on the live clone: it is read at each tap and is not part of the
        // bake.
        SetField(*tile, "_rotateDuration", test.duration);
        // The cases share one tile, so the expected orientation is worked out from the current
        // one, one step back around the four.
        const Orientation next = static_cast<Orientation>((static_cast<int>(tile->GetOrientation()) + 3) % 4);
        int rotated = 0;
        const Engine::ListenerHandle listener = tile->GetOnRotate().Action().AddListener([&] { ++rotated; });
        // A new capture for each case keeps an error from an earlier case out of this one's check.
        LogCapture log;

        tile->Rotate();

        EXPECT_EQ(tile->GetOrientation(), next);
        ExpectRotation(Rotation(), TileController::RotationOf(next));
        EXPECT_EQ(tweens.GetActiveCount(), 0u);
        EXPECT_EQ(rotated, 1);
        EXPECT_EQ(log.Contains(LogLevel::Error, "_rotateDuration"), test.logged);
        // The listener holds a reference to this round's counter. Left in place, it would write to
        // a variable that no longer exists when the next case turns the same tile.
        tile->GetOnRotate().Action().RemoveListener(listener);
    }
}

TEST_F(TileControllerTest, WithoutAnInjectedManagerTheTurnPlaysOnTheRunningGamesTweens)
{
    Engine::TemporaryFolder folder;
    Engine::HeadlessBackend backend;
    // The application is declared after the backend and the folder it is given, so it is destroyed
    // before them.
    Engine::Application app(backend, folder.Path());
    Engine::SceneObject& original = Straight();
    SetField(TileOf(original), "_rotateDuration", 0.1f);
    TileController& tile = Clone(original);

    // No tween manager is set on this tile. The unchanged rotation and the one active tween show
    // that the turn was handed to the application's manager and has not begun to move.
    tile.Rotate();
    ExpectRotation(tile.GetTransform().GetRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(app.Tweens().GetActiveCount(), 1u);

    app.RunFrames(8); // 8/60 s, more than the turn's 0.1 s

    ExpectRotation(tile.GetTransform().GetRotation(), TileController::RotationOf(Orientation::VERTICAL_270));
    EXPECT_EQ(app.Tweens().GetActiveCount(), 0u);
}

TEST_F(TileControllerTest, ATileWithoutBlocksTurnsButHasNoGrids)
{
    TileController& tile = Clone(BuildTemplate({}, {1, 1, 1}));
    // With no blocks there is nothing to fit a box around, so the authored box has to survive both
    // the bake and the turn.
    const Engine::Bounds authored = AreaOf(tile).GetLocalBounds();

    tile.Rotate();

    EXPECT_EQ(tile.GetOrientation(), Orientation::VERTICAL_270);
    ExpectRotation(tile.GetTransform().GetRotation(), TileController::RotationOf(Orientation::VERTICAL_270));
    // The orientation and the transform work without grids, so code that reads a tile's grid has
    // to expect null even after a turn.
    EXPECT_EQ(Layouts(tile), std::vector<std::string>(4, "none"));
    EXPECT_EQ(tile.GetColorsGrid(), nullptr);
    EXPECT_EQ(AreaOf(tile).GetLocalBounds(), authored);
}

TEST_F(TileControllerTest, ATileThatCannotBeLaidOutGetsNoGridsAndSaysWhy)
{
    struct Case {
        const char* name;
        std::vector<BlockSpec> blocks;
        glm::vec3 box;
        bool dropBounds;
        bool noneBlock;
        const char* message;
    };
    // In the first case (1.2, 0.1) rounds to the cell (1, 0) that B already holds. The limit of 64
    // cells applies both to the distance of a block, here 500, and to the width of the authored
    // box, here 1e9. The numbers in the messages are positions in the block list, counted from 0.
    const Case cases[] = {
        {"two blocks in one cell", {{"A", {0, 0}}, {"B", {1, 0}}, {"C", {1.2f, 0.1f}}}, {2, 1, 1}, false, false,
         "block 1 (\"B\") and block 2 (\"C\") fall into the same cell (1, 0)"},
        {"a none entry in _blocks", {{"A", {0, 0}}, {"B", {1, 0}}}, {2, 1, 1}, false, true, "block 1 of _blocks is none"},
        {"no bounds area", {{"A", {0, 0}}}, {1, 1, 1}, true, false, "it has no _bounds set"},
        {"blocks too far apart", {{"A", {0, 0}}, {"B", {500, 0}}}, {1, 1, 1}, false, false,
         "block 1 (\"B\") lies more than 64 cells"},
        {"a box far too wide", {{"A", {0, 0}}}, {1e9f, 1, 1}, false, false, "a tile is at most 64 cells wide"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Engine::SceneObject& original = BuildTemplate(test.blocks, test.box);
        TileController& source = TileOf(original);
        if (test.dropBounds) {
            SetField(source, "_bounds", Engine::Ref<BoundsArea>());
        }
        if (test.noneBlock) {
            // The list is copied, its last entry is emptied and the whole list is written back.
            // With two blocks that is entry 1, the one the message names.
            std::vector<Engine::Ref<TileBlockController>> blocks = source.GetBlocks();
            blocks.back().Reset();
            source.SetBlocks(blocks);
        }
        // The capture has to start before the clone is made, because the bake reports its errors
        // during cloning.
        LogCapture log;

        TileController& tile = Clone(original);

        EXPECT_EQ(Layouts(tile), std::vector<std::string>(4, "none"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, test.message)) << (log.Entries().empty() ? "" : log.Entries()[0].text);
        // The error names the orientation at which the bake gave up; the tile then has no grid for
        // the other three either.
        EXPECT_TRUE(log.Contains(LogLevel::Error, "TileController on \"tile\": cannot lay out VERTICAL_90"));
        // The sorting by cell must not touch the list when the layout fails, so it is compared
        // with the template's.
        EXPECT_EQ(BlockNames(tile), BlockNames(source)) << "the block list is left as it was";
        EXPECT_EQ(tile.GetOrientation(), Orientation::HORIZONTAL_0);
        // A failed bake must not leave the tile standing in the orientation it was trying.
        ExpectRotation(tile.GetTransform().GetRotation(), glm::quat(1, 0, 0, 0));
    }
}

TEST_F(TileControllerTest, ATileAuthoredInAnotherOrientationStillBakesAllFour)
{
    Engine::SceneObject& original = BuildTemplate({{"A", {0, 0}}, {"B", {1, 0}}}, {2, 1, 1});
    // Block positions are read as those of HORIZONTAL_0 whatever the template says. The same four
    // grids come out as for a pair authored in the first orientation, and the tile ends in
    // HORIZONTAL_0.
    SetField(TileOf(original), "_orientation", Orientation::VERTICAL_270);

    TileController& tile = Clone(original);

    EXPECT_EQ(Layouts(tile), (std::vector<std::string>{"2x2 A(0,0) B(1,0)", "2x2 A(0,0) B(0,1)", "2x2 B(0,0) A(1,0)",
                                                       "2x2 B(0,0) A(0,1)"}));
    EXPECT_EQ(tile.GetOrientation(), Orientation::HORIZONTAL_0);
    EXPECT_EQ(BlockNames(tile), (std::vector<std::string>{"A", "B"}));
    ExpectRotation(tile.GetTransform().GetRotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(TileControllerTest, AnOrientationOutsideTheFourIsRefused)
{
    TileController& tile = Clone(Straight());
    // The casts make values on either side of the valid range 0 to 3, which the enum's own names
    // cannot express.
    const auto beyond = static_cast<Orientation>(4);
    const auto negative = static_cast<Orientation>(-1);

    EXPECT_THROW(tile.GetColorGridByOrientation(beyond), std::out_of_range);
    EXPECT_THROW(tile.GetColorGridByOrientation(negative), std::out_of_range);
    // Reading a grid and writing the orientation refuse with different exception types, so a
    // caller that handles both has to catch both.
    EXPECT_THROW(tile.SetOrientation(beyond), std::invalid_argument);
    EXPECT_THROW(tile.SetOrientation(negative), std::invalid_argument);

    // The refusal comes before any change, so the tile keeps its orientation and rotation.
    EXPECT_EQ(tile.GetOrientation(), Orientation::HORIZONTAL_0);
    ExpectRotation(tile.GetTransform().GetRotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(TileControllerTest, TheBoundsAreTheWorldBoxOfTheBoundsArea)
{
    TileController& tile = Clone(Straight());
    // Moving and scaling need no new bake, as the world box follows the transform. The local box
    // is 3.5 × 1.5 × 1.5 around the origin, so a scale of 2 gives 7 × 3 × 3 and the centre is the
    // tile's position.
    tile.GetTransform().SetPosition({2, 0, 3});
    tile.GetTransform().SetLocalScale(glm::vec3(2.0f));

    EXPECT_EQ(tile.GetBounds(), AreaOf(tile).GetBounds());
    ExpectNear(tile.GetBounds().GetCenter(), {2, 0, 3}, "centre");
    ExpectNear(tile.GetBounds().GetSize(), {7, 3, 3}, "size");

    // A component added by hand has no bounds area, and asking it for its box throws instead of
    // giving an empty one.
    Engine::SceneObject& bare = templates.CreateObject("bare");
    TileController& unset = *bare.AddComponent<TileController>();
    EXPECT_THROW(unset.GetBounds(), std::logic_error);
}

} // namespace
} // namespace Tarnwick::Game
