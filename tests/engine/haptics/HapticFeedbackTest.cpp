/*
 * Plays haptic presets through the static HapticFeedback calls and reads back what reached the
 * headless backend. The calls take no application, so they depend on one running: the fixture
 * keeps it in an optional that a test can empty. The on/off switch is shared by the whole process,
 * which is why the fixture sets it around each test.
 */
#include "engine/haptics/HapticFeedback.h"

#include "engine/log/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace Tarnwick::Engine {
namespace {

using Patterns = std::vector<std::vector<int>>;

// A running headless game; the library's switch is on at the start of each test and again after.
class HapticFeedbackTest : public ::testing::Test {
protected:
    void SetUp() override { HapticFeedback::SetEnabled(true); }
    // Runs even after a failed assertion, so a test that stops while the switch is off doesn't
    // silence the next one.
    void TearDown() override { HapticFeedback::SetEnabled(true); }

    TemporaryFolder folder;
    HeadlessBackend backend;
    // Declared last so that it is destroyed first, before the backend and the folder it was built
    // with.
    std::optional<Application> app{std::in_place, backend, folder.Path()};
};

TEST_F(HapticFeedbackTest, EachPresetPlaysItsPatternOnThePlatform)
{
    struct Case {
        HapticPreset preset;
        std::vector<int> pattern;
    };
    const Case cases[] = {
        {HapticPreset::LightImpact, {10}},
        {HapticPreset::MediumImpact, {20}},
        {HapticPreset::HeavyImpact, {40}},
        {HapticPreset::Success, {15, 60, 30}},
        {HapticPreset::Failure, {40, 60, 40, 60, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.preset));
        // The backend collects patterns across calls; clearing lets the comparison below prove
        // that one Play gives exactly one pattern.
        backend.ClearVibrationPatterns();
        HapticFeedback::Play(c.preset);
        EXPECT_EQ(backend.VibrationPatterns(), Patterns{c.pattern});
    }
}

TEST_F(HapticFeedbackTest, TheSwitchOffSilencesEveryPresetUntilItIsOnAgain)
{
    HapticFeedback::SetEnabled(false);
    EXPECT_FALSE(HapticFeedback::IsEnabled());
    HapticFeedback::Play(HapticPreset::HeavyImpact);
    HapticFeedback::Play(HapticPreset::Success);
    EXPECT_TRUE(backend.VibrationPatterns().empty());

    HapticFeedback::SetEnabled(true);
    HapticFeedback::Play(HapticPreset::LightImpact);
    // The two presets asked for while the switch was off are dropped, not kept for later.
    EXPECT_EQ(backend.VibrationPatterns(), (Patterns{{10}}));
}

TEST_F(HapticFeedbackTest, WithoutARunningGameNothingPlays)
{
    app.reset();
    // Starts after the game has ended, so it records just what Play logs. A missing game is a
    // silent case, unlike a value that is no preset.
    LogCapture log;
    HapticFeedback::Play(HapticPreset::MediumImpact);
    EXPECT_TRUE(backend.VibrationPatterns().empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(HapticFeedbackTest, AValueThatIsNoPresetIsReportedAndPlaysNothing)
{
    LogCapture log;
    HapticFeedback::Play(static_cast<HapticPreset>(9));
    EXPECT_TRUE(backend.VibrationPatterns().empty());
    EXPECT_TRUE(HapticFeedback::PatternOf(static_cast<HapticPreset>(9)).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "9 is not a haptic preset"));
}

} // namespace
} // namespace Tarnwick::Engine
