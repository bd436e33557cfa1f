/*
 * Checks that a component applies its frame rate target to the running clock as it comes to life.
 * Most of the work goes through content: a scene file with the wanted value is written and loaded,
 * and the clock is read afterwards. Refused values and a missing clock must end in an error in the
 * log, with any rate already set left alone.
 */
#include "framework/tools/SetFramerateTarget.h"

#include "engine/log/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/tools/ToolTypes.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick::Framework {
namespace {

class SetFramerateTargetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterToolTypes(); }

    // Loads a new scene whose one object carries the component with the given frameTarget.
    void LoadWithTarget(int frameTarget)
    {
        // The counter gives each load a file of its own, Boot1.json, Boot2.json and so on, so one
        // test can load several targets.
        const std::string path = "scenes/Boot" + std::to_string(++loads) + ".json";
        folder.Write(path, R"({"$type": "Scene", "objects": [{"name": "Boot", "components": [
            {"$type": "SetFramerateTarget", "frameTarget": )" + std::to_string(frameTarget) + "}]}]}");
        app.Scenes().LoadScene(path);
    }

    Engine::TemporaryFolder folder;
    Engine::HeadlessBackend backend;
    // Built from the two members above it, so it must stay below them. It also provides the clock
    // that the component sets.
    Engine::Application app{backend, folder.Path()};
    int loads = 0;
};

TEST_F(SetFramerateTargetTest, SetsTheTargetFrameRateWhenCreated)
{
    struct Case {
        int frameTarget;
        int expected;
    };
    const Case cases[] = {{30, 30}, {120, 120}, {Engine::Time::kUnlimitedFrameRate, Engine::Time::kUnlimitedFrameRate}};
    for (const Case& c : cases) {
        // 45 is none of the expected rates, so a component that did nothing could not pass on a
        // value left from the previous case.
        app.GetTime().SetTargetFrameRate(45);
        LoadWithTarget(c.frameTarget);
        EXPECT_EQ(Engine::Time::Current().GetTargetFrameRate(), c.expected) << c.frameTarget;
    }
}

TEST_F(SetFramerateTargetTest, ARefusedRateIsReportedAndTheRateStays)
{
    for (int frameTarget : {0, -5}) {
        app.GetTime().SetTargetFrameRate(45);
        // Created before the load, because the component reports while the scene is being loaded.
        Engine::LogCapture capture;
        LoadWithTarget(frameTarget);
        EXPECT_EQ(Engine::Time::Current().GetTargetFrameRate(), 45) << frameTarget;
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error,
                                     "SetFramerateTarget on \"Boot\": frameTarget " + std::to_string(frameTarget) +
                                         " is refused"))
            << frameTarget;
    }
}

// Stands outside the fixture, whose application would bring a clock with it.
TEST(SetFramerateTargetWithoutClockTest, ReportsThatNoClockRuns)
{
    RegisterToolTypes();
    ASSERT_FALSE(Engine::Time::HasCurrent());
    Engine::Scene world("World", Engine::Scene::Mode::Running);
    Engine::LogCapture capture;
    // Adding the component to a running scene is enough to trigger the report. No frame has to
    // run.
    world.CreateObject("Boot").AddComponent<SetFramerateTarget>();
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "no clock runs"));
}

} // namespace
} // namespace Tarnwick::Framework
