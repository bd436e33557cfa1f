/*
 * Checks which tile a touch selects. The table test builds tiles, hands some of them to
 * TileDragAndDrop as an ordered target list, presses in frame 1 and inspects the selection, then
 * releases in frame 2 and inspects the gesture log. The split matters, since the selection is
 * examined while the touch is still held. The last test moves one UI panel around over the same
 * kind of scene to see when it keeps a press from reaching the tile.
 */
#include "game/level/TileDragAndDrop.h"

#include "DragAndDropFrameLoop.h"
#include "TouchScript.h"

#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using namespace Testing;

struct TileSpec {
    // Also the key under which the test finds the tile again, so names within a case must differ.
    const char* name;
    glm::vec3 position;
};

// Unit-box tiles seen by the top camera; `targets` names them in list order ("none" for an empty
// entry), `destroyed` names tiles destroyed before the touch. The touch is a tap at `touch`.
struct PickCase {
    const char* name;
    std::vector<TileSpec> tiles;
    std::vector<std::string> targets;
    glm::vec2 touch;
    std::string picked; // empty when nothing is
    std::vector<std::string> destroyed = {};
};

void PrintTo(const PickCase& test, std::ostream* out)
{
    *out << test.name;
}

class TileDragAndDropPickTest : public DragAndDropFrameLoop, public ::testing::WithParamInterface<PickCase> {};

TEST_P(TileDragAndDropPickTest, PicksTheFirstTargetWhoseBoxTheTouchHits)
{
    const PickCase& test = GetParam();
    TopCamera();
    std::map<std::string, TileController*> tiles;
    for (const TileSpec& spec : test.tiles) {
        tiles[spec.name] = &MakeTile(spec.name, spec.position);
    }
    std::vector<TileController*> targets;
    for (const std::string& name : test.targets) {
        // at() throws on a name that no tile carries, so a typo in the table fails the case and
        // does not pass as an empty entry.
        targets.push_back(name == "none" ? nullptr : tiles.at(name));
    }
    TileDragAndDrop& dragAndDrop = MakeDragAndDrop(targets);
    for (const std::string& name : test.destroyed) {
        // Destroyed only after the component has its list, so the list really holds an entry whose
        // object is gone. A case must not expect such a tile as picked, because its pointer is
        // followed further down.
        World().DestroyImmediate(tiles.at(name)->GetSceneObject());
    }
    Play(backend, {Press(1, test.touch), Release(2)});

    RunThrough(1);
    if (test.picked.empty()) {
        EXPECT_TRUE(dragAndDrop.GetSelected().IsNone());
    } else {
        // Has to be an ASSERT: the next line follows the selection, which must not be empty there.
        ASSERT_FALSE(dragAndDrop.GetSelected().IsNone());
        EXPECT_EQ(dragAndDrop.GetSelected()->GetObjectName(), test.picked);
        // The start of the touch is kept as a fraction of the 1000 x 2000 screen; a press at pixel
        // (250, 500) would read (0.25, 0.25).
        EXPECT_EQ(dragAndDrop.GetInitialTouchPosition(), test.touch / glm::vec2(1000.0f, 2000.0f));
    }
    RunThrough(2);
    std::vector<std::string> expected;
    if (!test.picked.empty()) {
        // A tap leaves the tile in place, so the same text serves as its present and its starting
        // position.
        const std::string where = Text(tiles.at(test.picked)->GetTransform().GetPosition());
        expected.push_back("2 tap " + test.picked + " " + where + " from " + where);
    }
    // With nothing picked, `expected` stays empty and the log must be empty too.
    EXPECT_EQ(log.gestures, expected);
}

const glm::vec2 Centre = Pixel(0, 0);

PickCase Cases[] = {
    {"TheEarlierOfTwoOverlappingTilesThoughFartherFromTheCamera",
     {{"Low", {0, 0, 0}}, {"High", {0, 3, 0}}},
     {"Low", "High"},
     Centre,
     "Low"},
    {"TheNearerOfTwoOverlappingTilesWhenItComesFirst",
     {{"Low", {0, 0, 0}}, {"High", {0, 3, 0}}},
     {"High", "Low"},
     Centre,
     "High"},
    {"TheOnlyTileUnderTheTouch",
     {{"Left", {-1, 0, 0}}, {"Right", {1, 0, 0}}},
     {"Left", "Right"},
     Pixel(1, 0),
     "Right"},
    {"ATileTouchedNearTheCornerOfItsBox", {{"A", {0, 0, 0}}}, {"A"}, Pixel(0.45f, -0.45f), "A"},
    {"NothingJustOutsideTheBox", {{"A", {0, 0, 0}}}, {"A"}, Pixel(0.55f, 0), ""},
    {"NothingForATileThatIsNotATarget",
     {{"A", {0, 0, 0}}, {"B", {2, 0, 0}}},
     {"B"},
     Centre,
     ""},
    {"EmptyEntriesAreSkipped", {{"A", {0, 0, 0}}}, {"none", "A"}, Centre, "A"},
    {"DestroyedTargetsAreSkipped",
     {{"A", {0, 0, 0}}, {"B", {0, 1, 0}}},
     {"A", "B"},
     Centre,
     "B",
     {"A"}},
    {"NothingWithNoTargets", {{"A", {0, 0, 0}}}, {}, Centre, ""},
};

INSTANTIATE_TEST_SUITE_P(Picks, TileDragAndDropPickTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

// A tile at the screen's centre under a UI panel of 200 x 200 pixels centred at `panelAt`: a
// press there picks the tile only when the panel does not block the pointer or lies elsewhere.
TEST_F(DragAndDropFrameLoop, ATouchThatBeginsOnBlockingUiPicksNoTile)
{
    TopCamera();
    TileController& tile = MakeTile("Tile", {0, 0, 0});
    TileDragAndDrop& dragAndDrop = MakeDragAndDrop({&tile});
    Engine::SceneObject& canvas = World().CreateObject("Canvas");
    canvas.AddComponent<Engine::UiCanvas>()->SetReferenceShortSide(1000.0f); // 1 unit = 1 pixel
    Engine::SceneObject& panelObject = World().CreateObject("Panel");
    panelObject.GetTransform().SetParent(&canvas.GetTransform());
    auto* panel = panelObject.AddComponent<Engine::UiRect>();
    // Both anchors in the same corner, with one unit a pixel, let the panel be placed with the
    // same pixel values as the touch.
    panel->SetAnchors({0, 0}, {0, 0});
    panel->SetSizeDelta({200, 200});
    const struct {
        const char* name;
        glm::vec2 panelAt;
        bool blocks;
        bool picked;
    } cases[] = {
        {"a blocking panel over the tile", Centre, true, false},
        {"a panel over the tile that lets touches through", Centre, false, true},
        {"a blocking panel elsewhere", Pixel(2, 2), true, true},
    };
    // The cases share one scene, so each sets both panel properties anew and inherits nothing from
    // the case before it.
    for (const auto& c : cases) {
        panel->SetAnchoredPosition(c.panelAt);
        panel->SetBlocksPointer(c.blocks);
        log.gestures.clear();
        // Frames already run cannot be scripted again, so each touch is placed from the next frame
        // onwards.
        const int start = backend.NextFrame();
        Play(backend, {Press(start, Centre), Release(start + 1)});
        RunThrough(start);
        EXPECT_EQ(!dragAndDrop.GetSelected().IsNone(), c.picked) << c.name;
        RunThrough(start + 1);
        // A press that the panel blocks must not turn into a tap on release either.
        EXPECT_EQ(log.gestures.size(), c.picked ? 1u : 0u) << c.name;
    }
}

} // namespace
} // namespace Tarnwick::Game
