/*
 * Drives the shared coroutine runner through an application with a headless backend and checks
 * when its routines run and stop. Each routine writes the current frame count into a vector owned
 * by the test, so the vector shows exactly in which frames it ran. The helper belongs to the
 * persistent scene of the current application, so an application has to exist before the helper is
 * asked for. Frames advance only through RunFrames, which keeps the expected frame numbers exact.
 */
#include "framework/tools/CoroutineHelper.h"

#include "engine/assets/AssetObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/time/WaitFrames.h"
#include "framework/tools/AssetObjectExtensions.h"
#include "framework/tools/CoroutineHelper.Helper.h"
#include "framework/tools/ToolTypes.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace Tarnwick::Framework {
namespace {

// Records the frames it runs in: once when started, then once per frame it resumes.
Engine::Routine Ticker(std::vector<int>& frames, int steps)
{
    // With n steps the routine writes n + 1 entries, because one more follows the loop. Started in
    // frame 0 with 2 steps it writes 0, 1 and 2. The vector is held by reference, so it must
    // outlive the routine.
    for (int step = 0; step < steps; ++step) {
        frames.push_back(Engine::Time::Current().GetFrameCount());
        co_await Engine::WaitFrames(1);
    }
    frames.push_back(Engine::Time::Current().GetFrameCount());
}

// An asset that runs a routine of its own through the shared runner.
class CountdownSO final : public Engine::AssetObject {
public:
    Engine::RoutineHandle Begin(std::vector<int>& frames)
    {
        return AssetObjectExtensions::StartCoroutine(*this, Ticker(frames, 2));
    }
};

class CoroutineHelperTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterToolTypes(); }

    std::unique_ptr<Engine::Application> StartApplication()
    {
        return std::make_unique<Engine::Application>(backend, folder.Path());
    }

    // These outlive each application, since the tests keep it in a local that is destroyed before
    // the fixture's members.
    Engine::TemporaryFolder folder;
    Engine::HeadlessBackend backend;
};

TEST_F(CoroutineHelperTest, TheOneHelperLivesInThePersistentSceneAndSurvivesLoads)
{
    auto app = StartApplication();
    CoroutineHelper::Helper& helper = CoroutineHelper::Instance();
    EXPECT_EQ(&CoroutineHelper::Instance(), &helper);
    EXPECT_EQ(helper.GetScene(), &app->Scenes().PersistentScene());
    EXPECT_EQ(helper.GetObjectName(), "CoroutineHelper");

    folder.Write("scenes/Level.json", R"({"$type": "Scene", "objects": [{"name": "Board"}]})");
    app->Scenes().LoadScene("Level");
    app->Scenes().LoadScene("Level");
    EXPECT_EQ(&CoroutineHelper::Instance(), &helper);
    // The count proves that neither the repeated Instance calls nor the loads left a second helper
    // behind.
    EXPECT_EQ(app->Scenes().PersistentScene().Objects().size(), 1u);
}

TEST_F(CoroutineHelperTest, RoutinesRunOnTheApplicationsFrameLoopUntilStopped)
{
    auto app = StartApplication();
    std::vector<int> finished;
    std::vector<int> stopped;
    CoroutineHelper::StartCoroutine(Ticker(finished, 2));
    const Engine::RoutineHandle handle = CoroutineHelper::StartCoroutine(Ticker(stopped, 5));
    // The 0 is already there before a frame has run: starting a routine runs it up to its first
    // wait.
    EXPECT_EQ(finished, (std::vector<int>{0}));
    EXPECT_TRUE(CoroutineHelper::Instance().IsRunning(handle));

    app->RunFrames(1);
    // At this point the routine has written 0 and 1 and waits for frame 2. Stopping it here means
    // the next three frames add nothing, although it had steps left.
    CoroutineHelper::StopCoroutine(handle);
    EXPECT_FALSE(CoroutineHelper::Instance().IsRunning(handle));
    app->RunFrames(3);
    EXPECT_EQ(finished, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(stopped, (std::vector<int>{0, 1}));

    CoroutineHelper::StopCoroutine(handle); // an ended routine is ignored
    CoroutineHelper::StopCoroutine({});
    // A routine without a coroutine behind it starts nothing and gives back an invalid handle.
    EXPECT_FALSE(CoroutineHelper::StartCoroutine(Engine::Routine()).IsValid());
}

TEST_F(CoroutineHelperTest, AnAssetRunsItsRoutineOnTheSharedRunner)
{
    auto app = StartApplication();
    auto countdown = std::make_shared<CountdownSO>();
    std::vector<int> frames;
    const Engine::RoutineHandle handle = countdown->Begin(frames);
    EXPECT_TRUE(CoroutineHelper::Instance().IsRunning(handle));
    app->RunFrames(2);
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(CoroutineHelper::Instance().IsRunning(handle));
}

TEST_F(CoroutineHelperTest, ANewApplicationGetsANewHelper)
{
    auto first = StartApplication();
    CoroutineHelper::Instance();
    // The first application is destroyed before the second is made, taking its persistent scene
    // and helper with it.
    first.reset();

    auto second = StartApplication();
    CoroutineHelper::Helper& helper = CoroutineHelper::Instance();
    EXPECT_EQ(helper.GetScene(), &second->Scenes().PersistentScene());
    std::vector<int> frames;
    CoroutineHelper::StartCoroutine(Ticker(frames, 1));
    second->RunFrames(1);
    // The frame count starts at 0 again with the new application.
    EXPECT_EQ(frames, (std::vector<int>{0, 1}));
}

TEST_F(CoroutineHelperTest, WithoutAnApplicationNothingRuns)
{
    // Guards the precondition: an application left over from another test would make the calls
    // below succeed.
    ASSERT_EQ(Engine::Application::Current(), nullptr);
    std::vector<int> frames;
    EXPECT_THROW(CoroutineHelper::Instance(), std::logic_error);
    EXPECT_THROW(CoroutineHelper::StartCoroutine(Ticker(frames, 1)), std::logic_error);
    // The refusal comes before the routine's first step, or a frame number would be in here.
    EXPECT_TRUE(frames.empty());
}

} // namespace
} // namespace Tarnwick::Framework
