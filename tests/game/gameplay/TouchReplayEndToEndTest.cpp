#include "engine/analytics/AnalyticsReporter.h"
#include "engine/analytics/MemoryAnalyticsEventLog.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "framework/input/HeadlessTouchReplay.h"
#include "framework/input/TouchRecordingBackend.h"
#include "framework/input/TouchSession.h"
#include "framework/input/TouchSessionRecording.h"
#include "framework/progress/LevelService.h"
#include "framework/progress/LevelServiceSO.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/GameTypes.h"
#include "game/gameplay/GameplayTypes.h"
#include "game/journey/LevelMap.h"
#include "game/journey/LevelMapNode.h"
#include "game/journey/LevelRecords.h"
#include "game/level/LevelController.h"
#include "game/level/LevelHand.h"
#include "game/level/TileDragAndDrop.h"
#include "game/levelsource/LevelSolutionSO.h"
#include "game/tile/TileController.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

// Uneven frame times, as a native window gives; tweens and timers follow them.
const double FrameTimes[] = {1.0 / 60.0, 1.0 / 45.0, 1.0 / 144.0, 1.0 / 30.0, 1.0 / 75.0};
// Longest wait for something the scene shows or reports, in frames.
constexpr int MaxWaitFrames = 1200;

// Returns the first match in the scene's object order, or null. Components that are disabled or
// sit on inactive objects are passed over.
template <class T>
T* FindActive(const Engine::Scene& scene)
{
    for (const std::shared_ptr<Engine::SceneObject>& object : scene.Objects()) {
        T* component = object->GetComponent<T>();
        if (component != nullptr && component->IsActiveAndEnabled()) {
            return component;
        }
    }
    return nullptr;
}

// The replay runs at another time than the recording, so report lines can be compared only once
// their time is taken out.
std::vector<std::string> WithoutTimes(const std::vector<std::string>& lines)
{
    std::vector<std::string> reports;
    for (const std::string& line : lines) {
        reports.push_back(Framework::HeadlessTouchReplay::WithoutTime(line));
    }
    return reports;
}

// Looks for plain text inside a line, not for JSON fields, so a fragment has to give neighbouring
// fields in the order in which the report writes them.
bool Reported(const std::vector<std::string>& lines, const std::string& fragment)
{
    for (const std::string& line : lines) {
        if (line.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Records a session of the game's Gameplay scene as the native game records one (TouchSession
// over a TouchRecordingBackend), from a fresh store, played with scripted touches: level 1's
// known solution dragged onto the board, then the next-level button tapped.
class TouchReplayEndToEndTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterGameTypes();
        RegisterGameplayTypes();
    }

    void SetUp() override
    {
        auto log = std::make_unique<Engine::MemoryAnalyticsEventLog>();
        _log = log.get();
        _reporter.SetEventLog(std::move(log));
        _previousStore = Framework::KeyValueStores::SetCurrent(&_store);
        _previousReporter = Engine::AnalyticsReporter::SetCurrent(&_reporter);
        _reporter.FinishInitialization(true, true);
    }

    // Starts the recorded session in `scene` from what the store holds now.
    void Begin(const std::string& scene)
    {
        _app = std::make_unique<Engine::Application>(_backend, TARNWICK_CONTENT_DIR);
        Framework::TouchSession::BeginRecording(*_app, recording, scene, 20240501u, _store.Values());
        _app->Scenes().LoadScene(scene);
        RunFrames(2);
    }

    void TearDown() override
    {
        // The application goes first, while the store and reporter it ran with are still current.
        // A test may already have closed it; resetting an empty pointer does nothing.
        _app.reset();
        Engine::AnalyticsReporter::SetCurrent(_previousReporter);
        Framework::KeyValueStores::SetCurrent(_previousStore);
    }

    void RunFrames(int count)
    {
        for (int i = 0; i < count; ++i) {
            // The frame number picks the time, not the loop counter, so the pattern of five runs
            // on across calls. One round takes about 0.0925 seconds.
            _platform.SetFrameSeconds(FrameTimes[static_cast<std::size_t>(_platform.NextFrame()) % std::size(FrameTimes)]);
            _app->RunFrame();
        }
    }

    // Runs frames until `done` holds; false when it never did.
    template <class F>
    bool RunUntil(F done)
    {
        // The condition is tested before each frame and once more after the last, so it can hold
        // at once without a frame being run. With these frame times, 1200 frames come to about 22
        // seconds of game time.
        for (int frame = 0; frame < MaxWaitFrames; ++frame) {
            if (done()) {
                return true;
            }
            RunFrames(1);
        }
        return done();
    }

    glm::vec2 ScreenPoint(const glm::vec3& world) const
    {
        const glm::vec3 point = Engine::Camera::Main()->WorldToScreenPoint(world);
        return glm::vec2(point.x, point.y);
    }

    // Drags the tile of a hand spot so that its origin lands on a board cell, then lets the turn
    // play out.
    void Place(const LevelSolutionPlacement& placement)
    {
        // A failed ASSERT leaves this method but not the test that called it, so the caller's loop
        // would go on to the next placement.
        ASSERT_EQ(placement.taps, 0) << "level 1 is solved without turning tiles";
        const LevelController& controller = *FindActive<LevelController>(*_app->Scenes().GetActiveScene());
        const TileController& tile =
            *controller.GetLevelHand()->GetHandTiles().at(static_cast<std::size_t>(placement.handSpot));
        // Columns run along x and rows along z, counted from the board parent's position.
        const glm::vec3 cell = controller.GetBoardParent()->GetPosition() +
                               glm::vec3(static_cast<float>(placement.column), 0.0f, static_cast<float>(placement.row));
        const glm::vec2 from = ScreenPoint(tile.GetTransform().GetPosition());
        // The pointer aims at the cell less the drag offset; with the offset added back, the
        // tile's origin comes to the cell.
        const glm::vec2 to = ScreenPoint(cell - controller.GetTileDragAndDrop()->GetDragOffSet());
        _platform.PressAt(_platform.NextFrame(), from);
        RunFrames(1);
        constexpr int steps = 8;
        for (int step = 1; step <= steps; ++step) {
            // Each frame moves the pointer by an eighth of the way, and step 8 gives exactly `to`.
            // The cast matters: whole-number division would yield 0 for steps 1 to 7.
            _platform.MoveTo(_platform.NextFrame(), from + (to - from) * (static_cast<float>(step) / steps));
            RunFrames(1);
        }
        _platform.ReleaseAt(_platform.NextFrame());
        // 240 frames are 48 rounds of the frame times, about 4.4 seconds, from whichever time the
        // round starts.
        RunFrames(240);
    }

    void TapButton(const Engine::Button& button)
    {
        Tap(button.GetSceneObject().GetComponent<Engine::UiRect>()->GetScreenRect().Center());
    }

    void Tap(glm::vec2 centre)
    {
        _platform.PressAt(_platform.NextFrame(), centre);
        _platform.ReleaseAt(_platform.NextFrame());
        RunFrames(1);
    }

    // Reads through the application's assets, so it has to be called before _app is reset.
    int StoredLevel() const
    {
        return _app->Assets().Load<Framework::LevelServiceSO>(Framework::TouchSession::LevelServicePath)->CurrentLevel();
    }

    const std::vector<std::string>& Reports() const { return _log->Lines(); }

    // Plays level 1's known solution and waits for its win to be reported.
    void WinLevelOne()
    {
        const auto& placements = _app->Assets().Load<LevelSolutionSO>("levels/solutions/Level01.json")->GetPlacements();
        for (const LevelSolutionPlacement& placement : placements) {
            Place(placement);
        }
        ASSERT_TRUE(RunUntil([this] { return Reported(Reports(), R"("report":"levelFinished","level":1,"completed":true)"); }))
            << "level 1 was not completed";
    }

    // Ends the session as the game closes, saves the recording and replays it from the file
    // headless, as the tool does (the replay is then the only application).
    Framework::HeadlessTouchReplay::Result EndAndReplay()
    {
        _app.reset();
        const std::filesystem::path file = folder.Path() / "session.json";
        recording->SaveFile(file);
        const std::shared_ptr<Framework::TouchSessionRecording> loaded = Framework::TouchSessionRecording::LoadFile(file);
        Framework::HeadlessTouchReplay replay(TARNWICK_CONTENT_DIR, *loaded);
        return replay.Run();
    }

    Engine::MemoryKeyValueStore& Store() { return _store; }
    void TurnWheel(glm::vec2 steps) { _platform.WheelAt(_platform.NextFrame(), steps); }

    Engine::TemporaryFolder folder;
    std::shared_ptr<Framework::TouchSessionRecording> recording = std::make_shared<Framework::TouchSessionRecording>();
    // Declared ahead of the backends, so by member order it would be destroyed after them.
    // TearDown therefore resets it explicitly.
    std::unique_ptr<Engine::Application> _app;

private:
    Engine::MemoryKeyValueStore _store;
    Engine::MemoryAnalyticsEventLog* _log = nullptr;
    Engine::AnalyticsReporter _reporter;
    Engine::HeadlessBackend _platform{{1080, 1920}};
    // Built from _platform and *recording, so both have to be declared above it.
    Framework::TouchRecordingBackend _backend{_platform, *recording};
    Engine::IKeyValueStore* _previousStore = nullptr;
    Engine::AnalyticsReporter* _previousReporter = nullptr;
};

TEST_F(TouchReplayEndToEndTest, ARecordedSessionReplaysToTheSameStoredLevelAndAnalytics)
{
    Begin("Gameplay");
    EXPECT_EQ(recording->GetStoredLevel(), 1) << "a fresh store starts at level 1";
    WinLevelOne();
    // The win shows the next-level button; tapping it reloads the scene into level 2.
    Engine::Button* next = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        const Engine::SceneObject* object = _app->Scenes().GetActiveScene()->FindObject("Next Level Button");
        next = object != nullptr && object->IsActiveInHierarchy() ? object->GetComponent<Engine::Button>() : nullptr;
        return next != nullptr;
    }));
    TapButton(*next);
    ASSERT_TRUE(RunUntil([this] { return Reported(Reports(), R"("report":"levelStarted","level":2)"); }))
        << "the next-level button was not taken";
    RunFrames(30);
    const int storedLevel = StoredLevel();
    const std::vector<std::string> reports = WithoutTimes(Reports());
    EXPECT_EQ(storedLevel, 2);
    const Framework::HeadlessTouchReplay::Result result = EndAndReplay();
    EXPECT_EQ(result.frames, recording->FrameCount());
    EXPECT_EQ(result.storedLevel, storedLevel);
    EXPECT_EQ(WithoutTimes(result.analytics), reports);
}

// A session recorded on the map of a journey that had gone further than the level in play (a won
// level replayed): the map opens on the furthest level reached, with the won levels' stars, and a
// tap on level 1's node plays it. The replay must open the same map, or the tap lands elsewhere.
TEST_F(TouchReplayEndToEndTest, ASessionRecordedOnTheMapReplaysFromTheSameJourney)
{
    Store().SetInt(Framework::LevelService::Key, 1);
    Store().SetInt(LevelRecords::ReachedKey, 3);
    Store().SetString(LevelRecords::RecordsKey, "1:2:4;2:1:9");
    Begin("Map");
    const LevelMap* map = FindActive<LevelMap>(*_app->Scenes().GetActiveScene());
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->GetReached(), 3);
    // The wheel brings level 1 into view, as the player scrolled to it.
    TurnWheel({0.0f, -2.0f});
    RunFrames(1);
    const LevelMapNode* first = nullptr;
    for (const auto& node : map->GetNodes()) {
        if (node->GetSceneObject().IsActiveInHierarchy() && node->GetLevel() == 1) {
            first = node.Get();
        }
    }
    ASSERT_NE(first, nullptr);
    Tap(first->GetSceneObject().GetComponent<Engine::UiRect>()->GetScreenRect().Center());
    ASSERT_TRUE(RunUntil([this] { return Reported(Reports(), R"("report":"levelStarted","level":1)"); }))
        << "the tap on level 1 did not play it";
    RunFrames(2);
    WinLevelOne();
    RunFrames(30);
    const Engine::KeyValueMap stored = Store().Values();
    const std::vector<std::string> reports = WithoutTimes(Reports());

    const Framework::HeadlessTouchReplay::Result result = EndAndReplay();
    EXPECT_EQ(result.frames, recording->FrameCount());
    EXPECT_EQ(WithoutTimes(result.analytics), reports);
    EXPECT_EQ(result.storedValues, stored) << "the replay ends with the journey the session ended with";
}

} // namespace
} // namespace Tarnwick::Game
