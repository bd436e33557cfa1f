/*
 * Opens the map scene over a prepared store and checks which level nodes it shows, how it scrolls
 * and what a tap starts. A test first fills the store, then calls Open, then drives the map with
 * scripted presses, moves and wheel turns that take effect when frames run. Results are read from
 * the map's scroll and nodes, from the name of the active scene and from the store. Nodes cover
 * just the part of the path in view, so tests look them up by level again after scrolling.
 */
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "framework/progress/LevelService.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/GameTypes.h"
#include "game/gameplay/GameplayTypes.h"
#include "game/journey/LevelMap.h"
#include "game/journey/LevelMapNode.h"
#include "game/journey/LevelRecords.h"
#include "game/journey/StarRow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Tarnwick::Game {
namespace {

// The map scene headless on a portrait phone, over a store the test fills first.
class LevelMapTest : public ::testing::Test {
protected:
    // The test's store becomes the current one before Open creates the application, so the map
    // reads the progress prepared here. The former store is kept for TearDown.
    void SetUp() override
    {
        RegisterGameTypes();
        RegisterGameplayTypes();
        _previous = Framework::KeyValueStores::SetCurrent(&store);
    }

    // The application goes first, while the test's store is still the current one; putting the
    // former store back earlier would let a closing scene reach the wrong store.
    void TearDown() override
    {
        app.reset();
        Framework::KeyValueStores::SetCurrent(_previous);
    }

    // Call it after filling the store. The reference belongs to the scene just loaded and must not
    // be used once another scene has replaced it.
    LevelMap& Open()
    {
        app = std::make_unique<Engine::Application>(backend, TARNWICK_CONTENT_DIR);
        app->Scenes().LoadScene("Map");
        app->RunFrames(2);
        return *Map();
    }

    // Gives nullptr when the active scene has no map, as after a level has been started.
    LevelMap* Map() const
    {
        for (const auto& object : app->Scenes().GetActiveScene()->Objects()) {
            if (LevelMap* map = object->GetComponent<LevelMap>()) {
                return map;
            }
        }
        return nullptr;
    }

    std::string SceneName() const { return app->Scenes().GetActiveScene()->GetName(); }

    // The node in view showing `level`, or nullptr.
    static LevelMapNode* NodeOf(const LevelMap& map, int level)
    {
        // An inactive node can still carry a level number, so both the activity and the number are
        // checked. After a scroll, a node found earlier need not show the same level any more.
        for (const auto& node : map.GetNodes()) {
            if (node.Get() != nullptr && node->GetSceneObject().IsActiveInHierarchy() && node->GetLevel() == level) {
                return node.Get();
            }
        }
        return nullptr;
    }

    static glm::vec2 CentreOf(const LevelMapNode& node)
    {
        return node.GetSceneObject().GetComponent<Engine::UiRect>()->GetScreenRect().Center();
    }

    // Press and release fall in separate frames at one point, so the map sees a tap and not a
    // drag. The frames after the release give a scene change time to happen before the caller
    // reads the scene name.
    void Tap(glm::vec2 point)
    {
        backend.PressAt(backend.NextFrame(), point);
        app->RunFrames(1);
        backend.ReleaseAt(backend.NextFrame());
        app->RunFrames(3);
    }

    Engine::MemoryKeyValueStore store;
    // The pixel distances in the drag and wheel tests are tied to this size.
    Engine::HeadlessBackend backend{{1080, 1920}};
    std::unique_ptr<Engine::Application> app;

private:
    Engine::IKeyValueStore* _previous = nullptr;
};

TEST_F(LevelMapTest, AFreshJourneyShowsLevelOneCurrentAndAFewLockedLevels)
{
    LevelMap& map = Open();
    EXPECT_EQ(map.GetReached(), 1);
    // Three levels beyond the furthest one are shown: 1 + 3 = 4 here, and 700 + 3 = 703 in the
    // test with hundreds of levels.
    EXPECT_EQ(map.GetLastShown(), 4);
    LevelMapNode* first = NodeOf(map, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetState(), LevelMapNode::State::Current);
    EXPECT_TRUE(first->GetButton()->IsInteractable());
    for (int level = 2; level <= 4; ++level) {
        LevelMapNode* node = NodeOf(map, level);
        ASSERT_NE(node, nullptr) << level;
        EXPECT_EQ(node->GetState(), LevelMapNode::State::Locked);
        EXPECT_FALSE(node->GetButton()->IsInteractable()) << level;
    }
    EXPECT_EQ(NodeOf(map, 5), nullptr);

    // A locked level cannot be played; the current one can.
    Tap(CentreOf(*NodeOf(map, 3)));
    EXPECT_EQ(SceneName(), "Map");
    Tap(CentreOf(*first));
    EXPECT_EQ(SceneName(), "Gameplay");
    // The fallback of 0 tells a key that was never written from a stored level 1.
    EXPECT_EQ(store.GetInt(Framework::LevelService::Key, 0), 1);
}

TEST_F(LevelMapTest, WonLevelsShowTheirStarsAndTheCurrentOneIsCentred)
{
    // No furthest level is stored here, so the map has to take it from the level in play, 3.
    store.SetInt(Framework::LevelService::Key, 3);
    store.SetString(LevelRecords::RecordsKey, "1:3:3;2:2:4");
    LevelMap& map = Open();
    EXPECT_EQ(map.GetReached(), 3);
    EXPECT_FLOAT_EQ(map.GetScroll(), map.CentreScroll(3));
    const LevelMapNode* current = NodeOf(map, 3);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetState(), LevelMapNode::State::Current);
    // The scroll value alone does not prove where the node is drawn, so its screen position is
    // compared with the middle of the map too, within one pixel.
    EXPECT_NEAR(CentreOf(*current).y,
                Map()->GetSceneObject().GetComponent<Engine::UiRect>()->GetScreenRect().Center().y, 1.0f);
    // Level and stars, as in the first two numbers of each stored record. The first pair is
    // spelled out because it gives the braces after it their type.
    for (const auto& [level, stars] : {std::pair{1, 3}, {2, 2}}) {
        const LevelMapNode* node = NodeOf(map, level);
        ASSERT_NE(node, nullptr) << level;
        EXPECT_EQ(node->GetState(), LevelMapNode::State::Passed);
        const StarRow* row = node->GetSceneObject().GetComponentInChildren<StarRow>();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetStars(), stars) << level;
    }
}

TEST_F(LevelMapTest, ReplayingAWonLevelKeepsTheFurthestLevelAndPlayGoesBackToIt)
{
    store.SetInt(Framework::LevelService::Key, 5);
    store.SetString(LevelRecords::RecordsKey, "4:3:2");
    LevelMap& map = Open();
    Tap(CentreOf(*NodeOf(map, 4)));
    ASSERT_EQ(SceneName(), "Gameplay");
    EXPECT_EQ(store.GetInt(Framework::LevelService::Key, 0), 4);
    // This key was absent before the tap. Starting level 4 lowers the level in play, so the
    // furthest level has to be written down separately or 5 would be lost.
    EXPECT_EQ(store.GetInt(LevelRecords::ReachedKey, 0), 5);

    // Back on the map, level 5 is still the current one, and Play plays it.
    app->Scenes().LoadScene("Map");
    app->RunFrames(2);
    // Map() is called again because the reference from Open belonged to the scene that the tap
    // replaced.
    ASSERT_EQ(Map()->GetReached(), 5);
    Map()->PlayCurrent();
    app->RunFrames(1);
    EXPECT_EQ(SceneName(), "Gameplay");
    EXPECT_EQ(store.GetInt(Framework::LevelService::Key, 0), 5);
}

TEST_F(LevelMapTest, DraggingScrollsThePathAndPlaysNothing)
{
    store.SetInt(Framework::LevelService::Key, 9);
    LevelMap& map = Open();
    const float start = map.GetScroll();
    const LevelMapNode* node = NodeOf(map, 9);
    ASSERT_NE(node, nullptr);
    glm::vec2 point = CentreOf(*node);
    backend.PressAt(backend.NextFrame(), point);
    app->RunFrames(1);
    for (int step = 0; step < 6; ++step) {
        // Six steps of 60 make the 360 pixels checked below. Each step gets its own frame, so the
        // map sees a moving finger and not one jump.
        point.y += 60.0f;
        backend.MoveTo(backend.NextFrame(), point);
        app->RunFrames(1);
    }
    backend.ReleaseAt(backend.NextFrame());
    app->RunFrames(3);
    EXPECT_EQ(SceneName(), "Map") << "a drag that ends over a node does not play it";
    // Moving the finger up by 360 pixels (as many reference units at this size) scrolls down the path.
    EXPECT_NEAR(map.GetScroll(), start - 360.0f, 1.0f);
    EXPECT_NE(NodeOf(map, 6), nullptr) << "lower levels came into view";

    // Far past the first level, the scroll stops where level 1 is centred.
    map.SetScroll(-100000.0f);
    // The lower end is level 1. The upper end is the last level shown, 12 here, and not the
    // furthest level reached, 9.
    EXPECT_FLOAT_EQ(map.GetScroll(), map.CentreScroll(1));
    map.SetScroll(100000.0f);
    EXPECT_FLOAT_EQ(map.GetScroll(), map.CentreScroll(map.GetLastShown()));
}

TEST_F(LevelMapTest, TheWheelScrollsThePathWithinItsEndsAndPlaysNothing)
{
    store.SetInt(Framework::LevelService::Key, 9);
    LevelMap& map = Open();
    const float start = map.GetScroll();
    // A notch away from the player (up the page) brings later levels into view; trackpad
    // scrolls come as fractions of one.
    backend.WheelAt(backend.NextFrame(), {0.0f, 1.0f});
    app->RunFrames(1);
    // One whole notch moves the path by 120 units.
    EXPECT_NEAR(map.GetScroll(), start + 120.0f, 0.01f);
    backend.WheelAt(backend.NextFrame(), {0.0f, -0.25f});
    backend.WheelAt(backend.NextFrame(), {0.0f, -0.5f});
    app->RunFrames(1);
    // The two turns make -0.75 of a notch, which is -90 units: 120 - 90 leaves 30 above the start.
    // Taking just the last turn would leave 60.
    EXPECT_NEAR(map.GetScroll(), start + 30.0f, 0.01f) << "the turns of one frame add up";
    backend.WheelAt(backend.NextFrame(), {3.0f, 0.0f});
    app->RunFrames(1);
    EXPECT_NEAR(map.GetScroll(), start + 30.0f, 0.01f) << "a sideways scroll does not move the upward path";

    // Many notches stop at the ends: the last level shown, then level 1, centred.
    backend.WheelAt(backend.NextFrame(), {0.0f, 500.0f});
    app->RunFrames(1);
    EXPECT_FLOAT_EQ(map.GetScroll(), map.CentreScroll(map.GetLastShown()));
    backend.WheelAt(backend.NextFrame(), {0.0f, -500.0f});
    app->RunFrames(1);
    EXPECT_FLOAT_EQ(map.GetScroll(), map.CentreScroll(1));
    EXPECT_NE(NodeOf(map, 1), nullptr) << "the nodes follow the scroll";
    EXPECT_EQ(SceneName(), "Map");

    // A press on a node that the wheel then moves is a drag: releasing it plays nothing.
    const LevelMapNode* node = NodeOf(map, 2);
    ASSERT_NE(node, nullptr);
    const glm::vec2 point = CentreOf(*node);
    // The press is held while the wheel turns, with the map still resting on level 1 from the step
    // before. Half a notch then moves the node 60 units away from the finger.
    backend.PressAt(backend.NextFrame(), point);
    app->RunFrames(1);
    backend.WheelAt(backend.NextFrame(), {0.0f, 0.5f});
    app->RunFrames(1);
    EXPECT_NEAR(map.GetScroll(), map.CentreScroll(1) + 60.0f, 0.01f);
    backend.ReleaseAt(backend.NextFrame());
    app->RunFrames(3);
    EXPECT_EQ(SceneName(), "Map") << "a press the wheel scrolled away from its node does not play it";
    // A held press that worked out the scroll from where it began would pull the map back to level
    // 1 here.
    EXPECT_NEAR(map.GetScroll(), map.CentreScroll(1) + 60.0f, 0.01f) << "the held press did not undo the wheel's scroll";
}

TEST_F(LevelMapTest, HundredsOfLevelsCostOnlyTheNodesInView)
{
    store.SetInt(Framework::LevelService::Key, 700);
    LevelMap& map = Open();
    EXPECT_EQ(map.GetReached(), 700);
    EXPECT_EQ(map.GetLastShown(), 703);
    // The limit of 12 holds at level 700 and again after the jump to level 1, so the number of
    // nodes depends neither on the length of the path nor on how far it was scrolled.
    EXPECT_LT(map.GetNodes().size(), 12u);
    ASSERT_NE(NodeOf(map, 700), nullptr);
    map.SetScroll(map.CentreScroll(1));
    // The nodes are looked up after a frame has run, which lets them follow the new scroll.
    app->RunFrames(1);
    EXPECT_NE(NodeOf(map, 1), nullptr);
    EXPECT_EQ(NodeOf(map, 700), nullptr);
    EXPECT_LT(map.GetNodes().size(), 12u);
}

} // namespace
} // namespace Tarnwick::Game
