/*
 * Plays a recording of three touch frames through a headless replay over a temporary content
 * folder and checks what the run hands back: the frame count, the stored level and the analytics
 * lines. Runs that cannot be replayed have to throw, with a message that names the reason. The
 * function that strips the time from an analytics line is tested on its own, since the replay test
 * relies on it to compare text exactly.
 */
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "framework/FrameworkTypes.h"
#include "framework/input/HeadlessTouchReplay.h"
#include "framework/input/TouchSessionRecording.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {
namespace {

// A content folder with the level service and an empty scene, and a recording of three frames.
class HeadlessTouchReplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterFrameworkTypes(); }

    void SetUp() override
    {
        folder.Write("services/LevelService.json", R"({"$type": "LevelServiceSO"})");
        folder.Write("scenes/Empty.json", R"({"$type": "Scene", "objects": [{"name": "Nothing"}]})");
        recording.SetScene("Empty");
        recording.SetStoredLevel(6);
        for (int frame = 0; frame < 3; ++frame) {
            recording.AddFrame(1.0f / 60.0f, {540, 960});
            // The default sample is a pointer that is up at the origin, so no touch happens in the
            // whole run.
            recording.Write(TouchState());
        }
    }

    Engine::TemporaryFolder folder;
    TouchSessionRecording recording;
};

TEST_F(HeadlessTouchReplayTest, PlaysEveryRecordedFrameFromTheRecordedLevel)
{
    const HeadlessTouchReplay::Result result = HeadlessTouchReplay(folder.Path(), recording).Run();
    EXPECT_EQ(result.frames, 3);
    EXPECT_EQ(result.storedLevel, 6);
    // Stops the test here on a wrong count, because the next check indexes the first line.
    ASSERT_EQ(result.analytics.size(), 1u) << "the reporter finishes initialising, as the games' does";
    EXPECT_EQ(HeadlessTouchReplay::WithoutTime(result.analytics[0]),
              R"({"report":"initialized","succeeded":true,"consentGiven":true})");
    ASSERT_EQ(result.storedValues.count("LEVEL"), 1u);
}

TEST_F(HeadlessTouchReplayTest, RefusesToRunWhatItCannotReplay)
{
    struct Case {
        const char* what;
        const char* scene;
        bool otherApplication;
        bool runTwice;
        const char* fragment;
    };
    const Case cases[] = {
        {"no scene", "", false, false, "names no scene"},
        {"another application", "Empty", true, false, "only application"},
        {"a second run", "Empty", false, true, "runs once"},
    };
    for (const Case& c : cases) {
        // Set before the replay is made from the recording.
        recording.SetScene(c.scene);
        Engine::HeadlessBackend backend;
        std::unique_ptr<Engine::Application> other;
        HeadlessTouchReplay replay(folder.Path(), recording);
        if (c.runTwice) {
            // Runs outside the try, so a failure of the first run is not mistaken for the expected
            // refusal of the second.
            replay.Run();
        }
        if (c.otherApplication) {
            // Made after the replay and outside the try, so the refusal has to come from Run and
            // not from a constructor.
            other = std::make_unique<Engine::Application>(backend, folder.Path());
        }
        try {
            replay.Run();
            ADD_FAILURE() << c.what << " was replayed";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

TEST(HeadlessTouchReplayTimeTest, ALineLosesOnlyItsTime)
{
    struct Case {
        const char* line;
        const char* expected;
    };
    // Only a time member at the top level goes, and the other members keep their order. A nested
    // one stays, and text that is not a JSON object comes back unchanged.
    const Case cases[] = {
        {R"({"time":"2024-05-01T09:30:12Z","report":"levelStarted","level":4})", R"({"report":"levelStarted","level":4})"},
        {R"({"report":"customEvent","parameters":{"time":"kept"}})", R"({"report":"customEvent","parameters":{"time":"kept"}})"},
        {"not json", "not json"},
        {"[1, 2]", "[1, 2]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HeadlessTouchReplay::WithoutTime(c.line), c.expected) << c.line;
    }
}

} // namespace
} // namespace Tarnwick::Framework
