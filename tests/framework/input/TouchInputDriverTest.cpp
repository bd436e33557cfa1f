/*
 * Tests the driver that ticks the enabled touch input systems early in the frame. Most tests load
 * systems from content files, script the pointer by frame number, run frames and compare the
 * logged events with the expected list. Enabling a system puts it on the driver's list, and
 * disabling or unloading it takes it off, so the list and the enabled flag are checked side by
 * side. The last two tests cover what happens when no application is running.
 */
#include "TouchFrameLoop.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <stdexcept>

namespace Tarnwick::Framework {
namespace {

using Driver = TouchInputSystemSO::TouchInputManager;

// A touch begins without movement, so both deltas are zero and only system, frame and position
// vary.
TouchEvent Begin(const char* system, int frame, glm::vec2 position)
{
    return TouchEvent{system, "begin", frame, position, {0, 0}, {0, 0}};
}

// Counts by address instead of stopping at the first match, so a system registered twice shows up
// as 2.
std::size_t Occurrences(const Driver& driver, const TouchInputSystemSO& system)
{
    std::size_t count = 0;
    for (const auto& listed : driver._touchInputSystems) {
        count += listed.Get() == &system ? 1 : 0;
    }
    return count;
}

class TouchInputDriverTest : public TouchFrameLoop {};

TEST_F(TouchInputDriverTest, SettingEnabledToTheValueItHasNeitherRegistersNorUnregisters)
{
    struct Case {
        std::vector<bool> settings;
        std::size_t listed;
    };
    // The expected count follows the last setting and is at most 1: {true, true} must not list the
    // system twice, and {true, false, true} must list it again.
    const Case cases[] = {
        {{true}, 1},
        {{true, true}, 1},
        {{true, false, true}, 1},
        {{true, false, true, true}, 1},
        {{true, false}, 0},
        {{true, true, false}, 0},
        {{false, false}, 0},
    };
    int index = 0;
    for (const Case& c : cases) {
        // A fresh asset for each row keeps earlier settings out of it. The index has already moved
        // on when the messages print it, so the row using Touch0 is reported as case 1.
        TouchInputSystemSO& system = LoadSystem("Touch" + std::to_string(index++), R"("_startEnabled": false)");
        for (bool setting : c.settings) {
            system.SetEnabled(setting);
        }
        EXPECT_EQ(Occurrences(Driver::Instance(), system), c.listed) << "case " << index;
        EXPECT_EQ(system.Enabled(), c.settings.back()) << "case " << index;
    }
}

TEST_F(TouchInputDriverTest, LoadingEnablesTheSystemUnlessStartEnabledIsOff)
{
    // Existing only looks for a driver, while Instance makes one when there is none. Calling
    // Instance here would spoil the checks that follow.
    EXPECT_EQ(Driver::Existing(), nullptr);
    TouchInputSystemSO& off = LoadSystem("Off", R"("_startEnabled": false)");
    EXPECT_FALSE(off.Enabled());
    EXPECT_EQ(Driver::Existing(), nullptr) << "a system that stays disabled makes no driver";

    TouchInputSystemSO& on = LoadSystem("On");
    EXPECT_TRUE(on.Enabled());
    ASSERT_NE(Driver::Existing(), nullptr);
    EXPECT_EQ(Occurrences(*Driver::Existing(), on), 1u);
    EXPECT_EQ(Occurrences(*Driver::Existing(), off), 0u);
}

TEST_F(TouchInputDriverTest, SystemsAreTickedInTheOrderTheyWereEnabledWithOneSample)
{
    TouchInputSystemSO& first = LoadSystem("A", R"("_startEnabled": false)");
    TouchInputSystemSO& second = LoadSystem("B", R"("_startEnabled": false)");
    log.Follow(first);
    log.Follow(second);
    // Enabled in the opposite order to loading, so B coming first can only stem from the order of
    // enabling.
    second.SetEnabled(true);
    first.SetEnabled(true);
    backend.PressAt(2, {100, 200});
    app.RunFrames(2);
    EXPECT_EQ(log.events, (std::vector<TouchEvent>{Begin("B", 2, {100, 200}), Begin("A", 2, {100, 200})}));
}

TEST_F(TouchInputDriverTest, ASystemEnabledDuringATickIsTickedInTheSameFrame)
{
    TouchInputSystemSO& first = LoadSystem("A");
    TouchInputSystemSO& late = LoadSystem("C", R"("_startEnabled": false)");
    // Enabling C from inside A's handler makes the driver's list grow while it is being walked.
    // The walk has to cope with that and still reach the new entry, or C would miss the press of
    // frame 2 and log no begin.
    first.OnTouchBegin.Add(Engine::Delegate<void(TouchInput)>::FromCallable([&](TouchInput) { late.SetEnabled(true); }));
    log.Follow(first);
    log.Follow(late);
    backend.PressAt(2, {100, 200});
    app.RunFrames(2);
    EXPECT_EQ(log.events, (std::vector<TouchEvent>{Begin("A", 2, {100, 200}), Begin("C", 2, {100, 200})}));
}

TEST_F(TouchInputDriverTest, TheDriverLivesInThePersistentSceneAndSurvivesSceneLoads)
{
    TouchInputSystemSO& system = LoadSystem("Touch");
    log.Follow(system);
    Driver& driver = Driver::Instance();
    EXPECT_EQ(driver.GetScene(), &app.Scenes().PersistentScene());
    EXPECT_EQ(driver.GetObjectName(), "TouchInputManager");
    EXPECT_EQ(&Driver::Instance(), &driver);

    folder.Write("scenes/Level.json", R"({"$type": "Scene", "objects": [{"name": "Board"}]})");
    app.Scenes().LoadScene("Level");
    app.Scenes().LoadScene("Level");
    backend.PressAt(1, {100, 200});
    app.RunFrames(1);
    // The same address after both loads shows that the driver was kept and not made anew.
    EXPECT_EQ(Driver::Existing(), &driver);
    EXPECT_EQ(log.events, (std::vector<TouchEvent>{Begin("Touch", 1, {100, 200})}));
}

TEST_F(TouchInputDriverTest, ADestroyedDriverLeavesTheFrameAndItsSuccessorStartsWithNoSystems)
{
    TouchInputSystemSO& system = LoadSystem("Touch");
    log.Follow(system);
    // Counted after loading, when the driver has already subscribed, so destroying it must lower
    // the count by exactly one.
    const std::size_t earlySubscribers = app.earlyUpdate.Count();
    app.Scenes().PersistentScene().DestroyImmediate(Driver::Instance().GetSceneObject());
    EXPECT_EQ(Driver::Existing(), nullptr);
    EXPECT_EQ(app.earlyUpdate.Count(), earlySubscribers - 1);

    // Still enabled, but not carried over to a new driver until enabled again.
    EXPECT_TRUE(system.Enabled());
    // This call creates the successor, so frames 1 and 2 do run with a driver, but one that has
    // nothing to tick.
    EXPECT_TRUE(Driver::Instance()._touchInputSystems.empty());
    backend.PressAt(1, {100, 200});
    backend.ReleaseAt(2);
    backend.PressAt(3, {300, 400});
    app.RunFrames(2);
    EXPECT_TRUE(log.events.empty());
    // Enabling alone would do nothing, since the flag is still true. Switching it off first makes
    // the next call register with the new driver, in time for the press of frame 3.
    system.SetEnabled(false);
    system.SetEnabled(true);
    app.RunFrames(1);
    EXPECT_EQ(log.events, (std::vector<TouchEvent>{Begin("Touch", 3, {300, 400})}));
}

TEST_F(TouchInputDriverTest, AnUnloadedSystemLeavesTheDriver)
{
    TouchInputSystemSO& kept = LoadSystem("Kept");
    LoadSystem("Gone");
    log.Follow(kept);
    // The entry has to leave the list now, or the next frame would tick an unloaded system.
    app.Assets().Unload("input/Gone.json");
    ASSERT_EQ(Driver::Instance()._touchInputSystems.size(), 1u);
    EXPECT_EQ(Driver::Instance()._touchInputSystems[0].Get(), &kept);
    backend.PressAt(1, {100, 200});
    app.RunFrames(1);
    EXPECT_EQ(log.events, (std::vector<TouchEvent>{Begin("Kept", 1, {100, 200})}));
}

// Counts its updates, to show that the frame went on.
class UpdateCounter : public Engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

TEST_F(TouchInputDriverTest, AFailingHandlerIsLoggedAndTheFrameAndLaterTicksGoOn)
{
    TouchInputSystemSO& system = LoadSystem("Touch");
    // Added before the log, so the exception keeps the log's own begin handler from running. That
    // is why no begin is expected below.
    system.OnTouchBegin.Add(
        Engine::Delegate<void(TouchInput)>::FromCallable([](TouchInput) { throw std::runtime_error("boom"); }));
    log.Follow(system);
    UpdateCounter& counter = *app.Scenes().PersistentScene().CreateObject("Counter").AddComponent<UpdateCounter>();
    backend.PressAt(1, {100, 200});
    // The move is {110, 220} minus {100, 200}, or {10, 20}. Seeing that delta in frame 2 shows the
    // press position was stored although the handler threw.
    backend.MoveTo(2, {110, 220});
    Engine::LogCapture capture;
    app.RunFrames(2);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "EarlyUpdate failed: boom"));
    // Two updates in two frames: the error in the early part of frame 1 did not cost that frame
    // its Update.
    EXPECT_EQ(counter.updates, 2);
    // The begin ended at the failing handler; the next frame's tick carries on from the press.
    EXPECT_EQ(log.events, (std::vector<TouchEvent>{{"Touch", "touching", 2, {110, 220}, {10, 20}, {10, 20}}}));
}

// A plain TEST, because the fixture would bring a running application with it. The types therefore
// have to be registered by hand.
TEST(TouchInputDriverWithoutApplicationTest, MakingTheDriverFailsClearlyAndTheSystemStaysDisabled)
{
    ASSERT_EQ(Engine::Application::Current(), nullptr);
    RegisterInputTypes();
    try {
        Driver::Instance();
        ADD_FAILURE() << "a driver was made without an application";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("no application is running"), std::string::npos) << error.what();
    }
    const auto system = std::make_shared<TouchInputSystemSO>();
    // Enabling needs the driver, and making the driver fails. The flag must stay false, otherwise
    // the system would count as enabled without being on any list.
    EXPECT_THROW(system->SetEnabled(true), std::logic_error);
    EXPECT_FALSE(system->Enabled());
}

TEST(TouchInputDriverWithoutApplicationTest, LoadingWithoutAnApplicationLeavesTheSystemDisabled)
{
    ASSERT_EQ(Engine::Application::Current(), nullptr);
    RegisterInputTypes();
    Engine::TemporaryFolder folder;
    folder.Write("input/Touch.json", R"({"$type": "TouchInputSystemSO", "_startEnabled": true})");
    Engine::AssetDatabase assets(folder.Path());
    Engine::LogCapture capture;
    // Unlike SetEnabled, loading with the start flag on neither throws nor logs an error here. The
    // system just stays disabled and no driver appears.
    const Engine::Ref<TouchInputSystemSO> system = assets.Load<TouchInputSystemSO>("input/Touch.json");
    EXPECT_FALSE(system->Enabled());
    EXPECT_EQ(Driver::Existing(), nullptr);
    EXPECT_EQ(capture.CountOf(Engine::LogLevel::Error), 0u);
}

} // namespace
} // namespace Tarnwick::Framework
