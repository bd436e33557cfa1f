/*
 * Plays scripted touches on a single tile and checks what TileDragAndDrop makes of them: the
 * gestures logged, and the tile's final position or scale. Each table row holds a TouchScript,
 * whose steps Play hands to the backend under their frame numbers; RunThrough then runs those
 * frames while the fixture's log collects the gestures. The scene has to stand first: camera,
 * tile, then the component with its settings. The second table takes the same path but looks at
 * the scale alone.
 */
#include "game/level/TileDragAndDrop.h"

#include "DragAndDropFrameLoop.h"
#include "TouchScript.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using namespace Testing;

// The top camera sees tile "A" (a unit box) at `tilePosition`; the touch follows the script.
struct GestureCase {
    const char* name;
    TouchScript script;
    // Each entry gives the frame, the gesture, the tile, its position at that moment and the
    // position it had when the touch began, as in "3 release A (1, 0, 2) from (0, 0, 0)".
    std::vector<std::string> gestures;
    // Defaults to the origin, not to tilePosition, so a row that starts its tile elsewhere must
    // also say where it ends.
    glm::vec3 tileAfter{0.0f};
    glm::vec3 tilePosition{0.0f};
    // Compared with the squared pixel length of one tick's movement, so 100 stands for 10 pixels a
    // tick.
    float deadZone = TileDragAndDrop::DefaultDragDeadZone;
    glm::vec3 offset{0.0f};
};

// GoogleTest finds this overload through the argument's namespace and prints the name in place of
// the case's raw bytes.
void PrintTo(const GestureCase& test, std::ostream* out)
{
    *out << test.name;
}

class TileDragAndDropGestureTest : public DragAndDropFrameLoop, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(TileDragAndDropGestureTest, TurnsTheTouchIntoGestures)
{
    const GestureCase& test = GetParam();
    TopCamera();
    TileController& tile = MakeTile("A", test.tilePosition);
    MakeDragAndDrop({&tile}, [&](TileDragAndDrop& dragAndDrop) {
        SetField(dragAndDrop, "_dragDeadZone", test.deadZone);
        dragAndDrop.SetDragOffSet(test.offset);
    });
    Play(backend, test.script);
    // The extra frame matters when press and release share one: Press(1) with Release(1) is
    // reported as a tap in frame 2, one past LastFrame.
    RunThrough(LastFrame(test.script) + 1);

    // The whole list is compared, so an extra, missing or reordered gesture fails the case as
    // well.
    EXPECT_EQ(log.gestures, test.gestures);
    ExpectNear(tile.GetTransform().GetPosition(), test.tileAfter, "where the tile ends");
}

// Pixel takes x and z on the ground plane: a drag to Pixel(1, 2) puts the tile at (1, 0, 2). This
// stands ahead of the tables because globals in one file initialize in order of definition, and
// the rows copy its value.
const glm::vec2 Centre = Pixel(0.0f, 0.0f);

// Movement is judged tick by tick, not as a sum. A tick of (0.5, 0.5) pixels has the squared
// length 0.25 + 0.25 = 0.5 and still counts as a tap, while 40 pixels against a dead zone of 100
// gives 1600 and drags; at 200 pixels a unit the tile then moves 0.2. Fields are filled by
// position, so a row with its own dead zone must spell out tileAfter and tilePosition too.
GestureCase Cases[] = {
    {"APressReleasedInTheNextFrameIsATap",
     {Press(1, Centre), Release(2)},
     {"2 tap A (0, 0, 0) from (0, 0, 0)"}},
    {"APressAndItsReleaseInOneFrameAreATapInTheNextFrame",
     {Press(1, Centre), Release(1)},
     {"2 tap A (0, 0, 0) from (0, 0, 0)"}},
    {"ACancelledDragRaisesCancelAndNeverRelease",
     {Press(1, Centre), Move(2, Pixel(1, 2)), Cancel(3), Release(4), Press(6, Pixel(1, 2)), Release(7)},
     {"2 selected A (0, 0, 0) from (0, 0, 0)", "2 drag A (1, 0, 2) from (0, 0, 0)", "3 cancel A (1, 0, 2) from (0, 0, 0)",
      "7 tap A (1, 0, 2) from (1, 0, 2)"},
     {1, 0, 2}},
    {"ACancelledTouchThatNeverDraggedRaisesNothing",
     {Press(1, Centre), Cancel(2), Press(4, Centre), Release(5)},
     {"5 tap A (0, 0, 0) from (0, 0, 0)"}},
    {"ASlowDriftStaysATapHoweverFarItGoes",
     // 0.7 pixels a tick (0.49 squared) for 40 ticks: 28 pixels in all.
     Joined(Drift(1, Centre, 40, {0.7f, 0.0f}), {Release(42)}),
     {"42 tap A (0, 0, 0) from (0, 0, 0)"}},
    {"ATickOfExactlyTheDeadZoneStaysATap",
     Joined(Drift(1, Centre, 3, {0.5f, 0.5f}), {Release(5)}),
     {"5 tap A (0, 0, 0) from (0, 0, 0)"}},
    {"TheFirstTickAboveTheDeadZoneSelectsThenDragsInTheSameTick",
     {Press(1, Centre), Move(2, Pixel(1, 2)), Release(3)},
     {"2 selected A (0, 0, 0) from (0, 0, 0)", "2 drag A (1, 0, 2) from (0, 0, 0)", "3 release A (1, 0, 2) from (0, 0, 0)"},
     {1, 0, 2}},
    {"ADriftThenOneFastTickSelectsAtTheFastTick",
     Joined(Drift(1, Centre, 4, {0.7f, 0.0f}), {Move(6, Pixel(-1, 1)), Release(7)}),
     {"6 selected A (0, 0, 0) from (0, 0, 0)", "6 drag A (-1, 0, 1) from (0, 0, 0)",
      "7 release A (-1, 0, 1) from (0, 0, 0)"},
     {-1, 0, 1}},
    {"EveryHeldTickOfADragDragsAlsoWithoutMovement",
     {Press(1, Centre), Move(2, Pixel(1, 0)), Move(4, Pixel(1, -1)),
      Release(5)},
     {"2 selected A (0, 0, 0) from (0, 0, 0)", "2 drag A (1, 0, 0) from (0, 0, 0)", "3 drag A (1, 0, 0) from (0, 0, 0)",
      "4 drag A (1, 0, -1) from (0, 0, 0)", "5 release A (1, 0, -1) from (0, 0, 0)"},
     {1, 0, -1}},
    {"TheDraggedTileFollowsThePlaneThroughTheOriginFromAboveIt",
     {Press(1, Centre), Move(2, Pixel(1, 0)), Release(3)},
     {"2 selected A (0, 2, 0) from (0, 2, 0)", "2 drag A (1, 0, 0) from (0, 2, 0)", "3 release A (1, 0, 0) from (0, 2, 0)"},
     {1, 0, 0},
     {0, 2, 0}},
    {"TheDragOffsetPlacesTheTileBeyondTheTouch",
     {Press(1, Centre), Move(2, Pixel(1, 0)), Release(3)},
     {"2 selected A (0, 0, 0) from (0, 0, 0)", "2 drag A (1, 0, 1) from (0, 0, 0)", "3 release A (1, 0, 1) from (0, 0, 0)"},
     {1, 0, 1},
     {0, 0, 0},
     TileDragAndDrop::DefaultDragDeadZone,
     {0, 0, 1}},
    {"AWiderDeadZoneKeepsTicksAtItsSizeATap",
     // 10 pixels a tick: 100 squared, not above the dead zone.
     Joined(Drift(1, Centre, 5, {0.0f, 10.0f}), {Release(7)}),
     {"7 tap A (0, 0, 0) from (0, 0, 0)"},
     {0, 0, 0},
     {0, 0, 0},
     100.0f},
    {"AWiderDeadZoneDragsOnATickBeyondIt",
     {Press(1, Centre), Move(2, Centre + glm::vec2(0.0f, 40.0f)), Release(3)},
     {"2 selected A (0, 0, 0) from (0, 0, 0)", "2 drag A (0, 0, 0.2) from (0, 0, 0)",
      "3 release A (0, 0, 0.2) from (0, 0, 0)"},
     {0, 0, 0.2f},
     {0, 0, 0},
     100.0f},
    {"ATouchThatBeginsOnEmptySpaceAndMovesRaisesNothing",
     {Press(1, Pixel(2, 2)), Move(2, Centre), Move(3, Pixel(1, 1)),
      Release(4)},
     {}},
    {"AfterADragEndsTheNextTouchStartsIdle",
     {Press(1, Centre), Move(2, Pixel(1, 0)), Release(3),
      Press(5, Pixel(1, 0)), Release(6)},
     {"2 selected A (0, 0, 0) from (0, 0, 0)", "2 drag A (1, 0, 0) from (0, 0, 0)", "3 release A (1, 0, 0) from (0, 0, 0)",
      "6 tap A (1, 0, 0) from (1, 0, 0)"},
     {1, 0, 0}},
    {"AfterATapTheNextTouchCanDrag",
     {Press(1, Centre), Release(2), Press(4, Centre), Move(5, Pixel(0, 1)), Release(6)},
     {"2 tap A (0, 0, 0) from (0, 0, 0)", "5 selected A (0, 0, 0) from (0, 0, 0)", "5 drag A (0, 0, 1) from (0, 0, 0)",
      "6 release A (0, 0, 1) from (0, 0, 0)"},
     {0, 0, 1}},
};

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Touches, TileDragAndDropGestureTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<GestureCase>& info) { return std::string(info.param.name); });

// The dragged tile takes _draggingTargetScale from the first drag tick on; a tap leaves it.
struct ScaleCase {
    const char* name;
    // When false, the component keeps its own default and `scale` is ignored.
    bool setScale;
    float scale;
    glm::vec3 startScale;
    TouchScript script;
    glm::vec3 scaleAfter;
};

void PrintTo(const ScaleCase& test, std::ostream* out)
{
    *out << test.name;
}

class TileDragAndDropScaleTest : public DragAndDropFrameLoop, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TileDragAndDropScaleTest, TheDraggedTileTakesTheDraggingScale)
{
    const ScaleCase& test = GetParam();
    TopCamera();
    TileController& tile = MakeTile("A", glm::vec3(0.0f));
    tile.GetTransform().SetLocalScale(test.startScale);
    MakeDragAndDrop({&tile}, [&](TileDragAndDrop& dragAndDrop) {
        if (test.setScale) {
            SetField(dragAndDrop, "_draggingTargetScale", test.scale);
        }
    });
    Play(backend, test.script);
    RunThrough(LastFrame(test.script) + 1);
    // Read after the release, so a dragged tile is expected to keep the dragging scale once it is
    // let go.
    ExpectNear(tile.GetTransform().GetLocalScale(), test.scaleAfter, "the tile's scale");
}

const TouchScript ADrag = {Press(1, Centre), Move(2, Pixel(1, 0)), Release(3)};

// The default case starts at 2 because a start of 1 could not be told from a tile whose scale was
// never touched. The tap case sets 0.8 and still expects 1, which shows that setting the field
// alone changes nothing.
ScaleCase ScaleCases[] = {
    {"TheDefaultIsOne", false, 0.0f, glm::vec3(2.0f), ADrag, glm::vec3(1.0f)},
    {"ASetScale", true, 0.8f, glm::vec3(1.0f), ADrag, glm::vec3(0.8f)},
    {"ATapKeepsTheScale", true, 0.8f, glm::vec3(1.0f), {Press(1, Centre), Release(2)}, glm::vec3(1.0f)},
};

INSTANTIATE_TEST_SUITE_P(Scales, TileDragAndDropScaleTest, ::testing::ValuesIn(ScaleCases),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Tarnwick::Game
