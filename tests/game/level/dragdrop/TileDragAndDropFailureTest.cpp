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

const glm::vec2 Centre = Pixel(0, 0);

// A camera whose rays never meet the board plane in front of them: the tile under the centre of
// the screen is picked and its drag begins, but it never moves.
struct PlaneMissCase {
    const char* name;
    glm::vec3 cameraPosition;
    glm::quat cameraRotation;
    glm::vec3 tilePosition;
};

void PrintTo(const PlaneMissCase& test, std::ostream* out)
{
    *out << test.name;
}

class TileDragAndDropPlaneMissTest : public DragAndDropFrameLoop,
                                     public ::testing::WithParamInterface<PlaneMissCase> {};

TEST_P(TileDragAndDropPlaneMissTest, ADragStepWhoseRayMissesTheBoardMovesNothing)
{
    const PlaneMissCase& test = GetParam();
    MakeCamera("camera", test.cameraPosition, test.cameraRotation);
    TileController& tile = MakeTile("A", test.tilePosition);
    MakeDragAndDrop({&tile}, [&](TileDragAndDrop& dragAndDrop) {
        SetField(dragAndDrop, "_draggingTargetScale", 0.5f);
    });
    Play(backend, {Press(1, Centre), Move(2, Centre + glm::vec2(100.0f, 0.0f)), Move(3, Centre), Release(4)});
    RunThrough(5);

    const std::string at = Text(test.tilePosition);
    EXPECT_EQ(log.gestures, (std::vector<std::string>{"2 selected A " + at + " from " + at,
                                                       "4 release A " + at + " from " + at}));
    ExpectNear(tile.GetTransform().GetPosition(), test.tilePosition, "the tile stays");
    ExpectNear(tile.GetTransform().GetLocalScale(), glm::vec3(0.5f), "the scale change still applies");
}

PlaneMissCase PlaneMissCases[] = {
    // Looking along +z: every ray runs parallel to the board.
    {"ARayParallelToThePlane", {0, 0.5f, -10}, glm::quat(1, 0, 0, 0), {0, 0.5f, 0}},
    // Looking down from below the board: the plane lies behind every ray.
    {"APlaneBehindTheCamera", {0, -5, 0}, LookingDown(), {0, -8, 0}},
};

INSTANTIATE_TEST_SUITE_P(Cameras, TileDragAndDropPlaneMissTest, ::testing::ValuesIn(PlaneMissCases),
                         [](const ::testing::TestParamInfo<PlaneMissCase>& info) { return std::string(info.param.name); });

// Tile "A" under the centre is destroyed during its touch: the rest of that touch is ignored,
// and a tap on tile "B" afterwards is a plain tap.
struct DestroyCase {
    const char* name;
    TouchScript touchOnA;
    int destroyAfterFrame; // 0: an OnSelected subscriber destroys it at once
    std::vector<std::string> gesturesOfA;
};

void PrintTo(const DestroyCase& test, std::ostream* out)
{
    *out << test.name;
}

class TileDragAndDropDestroyTest : public DragAndDropFrameLoop, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(TileDragAndDropDestroyTest, ATileDestroyedMidTouchEndsItsGestures)
{
    const DestroyCase& test = GetParam();
    TopCamera();
    TileController& a = MakeTile("A", glm::vec3(0.0f));
    TileController& b = MakeTile("B", glm::vec3(2.0f, 0.0f, 0.0f));
    TileDragAndDrop& dragAndDrop = MakeDragAndDrop({&a, &b});
    Engine::SceneObject& aObject = a.GetSceneObject();
    if (test.destroyAfterFrame == 0) {
        dragAndDrop.OnSelected.Add(GestureLog::Handler::FromCallable([this, &aObject](const DragAndDropData& data) {
            if (&data.selected->GetSceneObject() == &aObject) {
                World().DestroyImmediate(aObject);
            }
        }));
    }
    const int end = LastFrame(test.touchOnA);
    Play(backend, test.touchOnA);
    Play(backend, {Press(end + 2, Pixel(2, 0)), Release(end + 3)});
    if (test.destroyAfterFrame > 0) {
        RunThrough(test.destroyAfterFrame);
        World().DestroyImmediate(aObject);
    }
    RunThrough(end + 1);
    EXPECT_EQ(log.gestures, test.gesturesOfA);
    EXPECT_TRUE(dragAndDrop.GetSelected().IsNone());
    EXPECT_FALSE(dragAndDrop.IsDragging()) << "the ignored release still ends the touch";

    log.gestures.clear();
    RunThrough(end + 3);
    EXPECT_EQ(log.gestures,
              (std::vector<std::string>{std::to_string(end + 3) + " tap B (2, 0, 0) from (2, 0, 0)"}));
}

DestroyCase DestroyCases[] = {
    {"BeforeItsDragBegan",
     {Press(1, Centre), Move(3, Pixel(1, 0)), Release(4)},
     2,
     {}},
    {"InTheMiddleOfItsDrag",
     {Press(1, Centre), Move(2, Pixel(1, 0)), Move(4, Pixel(1, 1)),
      Release(5)},
     3,
     {"2 selected A (0, 0, 0) from (0, 0, 0)", "2 drag A (1, 0, 0) from (0, 0, 0)", "3 drag A (1, 0, 0) from (0, 0, 0)"}},
    {"ByAnOnSelectedSubscriber",
     {Press(1, Centre), Move(2, Pixel(1, 0)), Release(3)},
     0,
     {"2 selected A (0, 0, 0) from (0, 0, 0)"}},
};

INSTANTIATE_TEST_SUITE_P(Moments, TileDragAndDropDestroyTest, ::testing::ValuesIn(DestroyCases),
                         [](const ::testing::TestParamInfo<DestroyCase>& info) { return std::string(info.param.name); });

class TileDragAndDropUnreleasedTouchTest : public DragAndDropFrameLoop {
protected:
    void SetUp() override
    {
        DragAndDropFrameLoop::SetUp();
        TopCamera();
        a = &MakeTile("A", glm::vec3(0.0f));
        b = &MakeTile("B", glm::vec3(2.0f, 0.0f, 0.0f));
        dragAndDrop = &MakeDragAndDrop({a, b});
    }

    TileController* a = nullptr;
    TileController* b = nullptr;
    TileDragAndDrop* dragAndDrop = nullptr;
};

// A touch whose release the touch system never heard (it was switched off meanwhile) leaves the
// tile picked, and a later touch that hits no tile carries it on.
TEST_F(TileDragAndDropUnreleasedTouchTest, ATileLeftPickedIsDraggedByATouchThatMissesEveryTile)
{
    Play(backend, {Press(1, Centre), Release(2), Press(3, Pixel(-1, 2)), Move(4, Pixel(-1, 1)), Release(5)});
    RunThrough(1);
    touch->SetEnabled(false);
    RunThrough(2);
    touch->SetEnabled(true);
    EXPECT_TRUE(log.gestures.empty());
    ASSERT_FALSE(dragAndDrop->GetSelected().IsNone());

    RunThrough(6);
    EXPECT_EQ(log.gestures, (std::vector<std::string>{"4 selected A (0, 0, 0) from (0, 0, 0)",
                                                       "4 drag A (-1, 0, 1) from (0, 0, 0)",
                                                       "5 release A (-1, 0, 1) from (0, 0, 0)"}));
}

// A drag whose release never came (the touch system was switched off meanwhile) does not turn
// the next touch that picks a tile into a drag: that touch starts as a tap.
TEST_F(TileDragAndDropUnreleasedTouchTest, ATouchThatPicksATileStartsAsATapAfterAnUnreleasedDrag)
{
    Play(backend, {Press(1, Centre), Move(2, Pixel(1, 0)), Release(4), Press(6, Pixel(2, 0)), Release(7)});
    RunThrough(2);
    touch->SetEnabled(false);
    RunThrough(4);
    touch->SetEnabled(true);
    ASSERT_TRUE(dragAndDrop->IsDragging());

    RunThrough(8);
    EXPECT_EQ(log.gestures, (std::vector<std::string>{"2 selected A (0, 0, 0) from (0, 0, 0)",
                                                       "2 drag A (1, 0, 0) from (0, 0, 0)",
                                                       "7 tap B (2, 0, 0) from (2, 0, 0)"}));
}

} // namespace
} // namespace Tarnwick::Game
