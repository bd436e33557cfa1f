/*
 * Vibration components are driven against a recording backend to check which durations reach the
 * platform. The running case needs an Application: its persistent scene holds the component, and
 * accepted calls end up in the backend's list as milliseconds. Refused calls leave that list alone
 * and show up as logged errors instead.
 */
#include "engine/platform/Vibration.h"

#include "engine/EngineTypes.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tarnwick::Engine {
namespace {

// A platform that remembers how it was asked to vibrate.
class VibratingBackend final : public PlatformBackend {
public:
    // Frames are still produced by the headless backend, so only vibration differs from it.
    FrameInput BeginFrame(int targetFrameRate) override { return headless.BeginFrame(targetFrameRate); }
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }

    HeadlessBackend headless;
    std::vector<int> vibrations;
};

TEST(VibrationTest, ReachesTheRunningGamesPlatformWithinItsLimits)
{
    RegisterEngineTypes();
    TemporaryFolder folder;
    VibratingBackend backend;
    Application app(backend, folder.Path());
    Vibration* vibration = app.Scenes().PersistentScene().CreateObject("Buzzer").AddComponent<Vibration>();

    vibration->Vibrate();
    vibration->VibrateFor(Vibration::longestMilliseconds);
    LogCapture log;
    // Zero and one past the longest duration sit just outside the accepted range of 1 to 5000 ms.
    // Both log an error and add nothing to the backend's list.
    vibration->VibrateFor(0);
    vibration->VibrateFor(Vibration::longestMilliseconds + 1);

    EXPECT_EQ(backend.vibrations, (std::vector<int>{30, Vibration::longestMilliseconds}));
    EXPECT_EQ(log.CountOf(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "vibration on \"Buzzer\": 0 ms is not from 1 to 5000 ms"));
}

TEST(VibrationTest, WithoutARunningGameItIsReported)
{
    RegisterEngineTypes();
    // A running scene alone is not enough: no Application exists here, so the call has no platform
    // to reach.
    Scene scene("test", Scene::Mode::Running);
    Vibration* vibration = scene.CreateObject("Buzzer").AddComponent<Vibration>();
    LogCapture log;
    vibration->Vibrate();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "needs a running game"));
}

} // namespace
} // namespace Tarnwick::Engine
