/*
 * Plays pointer scripts, built from JSON or by calls, and checks what each frame's sample holds.
 * Most playback goes through a HeadlessBackend, whose BeginFrame runs the next frame and returns
 * its pointer; one check calls Play directly with a sample for each frame. Frames count from 1,
 * and the pointer's state carries over from one frame to the next, while presses and releases
 * belong to a single frame. The other tests cover refusal: a malformed step, a broken file and a
 * missing file all surface as std::invalid_argument.
 */
#include "engine/input/PointerScript.h"

#include "engine/platform/HeadlessBackend.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Tarnwick::Engine {
namespace {

TEST(PointerScriptTest, PlaysPressesMovesAndReleasesByFrame)
{
    // The steps are listed out of frame order on purpose, with frame 5 first. Steps of the same
    // frame keep their listed order: in frame 7 the press comes before the release, so that frame
    // ends with the pointer up.
    const PointerScript script = PointerScript::FromJson(nlohmann::json::parse(R"([
        {"frame": 5, "release": true},
        {"frame": 2, "press": [10, 20]},
        {"frame": 3, "move": [15.5, 25]},
        {"frame": 7, "press": [1, 2]},
        {"frame": 7, "release": true}
    ])"),
                                                         "script.json");
    EXPECT_EQ(script.LastFrame(), 7);
    HeadlessBackend backend;
    backend.SetScript(script);
    struct Expected {
        bool down;
        glm::vec2 position;
        int presses, releases;
    };
    // Row i describes frame i + 1. Frame 4 has no step, so it repeats the state of frame 3 with no
    // transitions. A release carries no position, so frame 5 stays at (15.5, 25).
    const Expected frames[] = {{false, {0, 0}, 0, 0},     {true, {10, 20}, 1, 0}, {true, {15.5f, 25}, 0, 0},
                               {true, {15.5f, 25}, 0, 0}, {false, {15.5f, 25}, 0, 1}, {false, {15.5f, 25}, 0, 0},
                               {false, {1, 2}, 1, 1}};
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        const PointerSample sample = backend.BeginFrame(-1).pointer;
        EXPECT_EQ(sample.down, frames[i].down) << "frame " << i + 1;
        EXPECT_EQ(sample.position, frames[i].position) << "frame " << i + 1;
        EXPECT_EQ(sample.Presses(), frames[i].presses) << "frame " << i + 1;
        EXPECT_EQ(sample.Releases(), frames[i].releases) << "frame " << i + 1;
    }
}

// As a benchmark drags: each frame's step is added just before the frame runs, for thousands of
// frames. Every step plays in its frame, a step given for a frame already played never plays, and
// the last frame stays the script's last.
TEST(PointerScriptTest, StepsFedFrameByFramePlayInTheirFrames)
{
    HeadlessBackend backend;
    backend.PressAt(backend.NextFrame(), glm::vec2(1.0f, 1.0f));
    ASSERT_TRUE(backend.BeginFrame(-1).pointer.down);
    for (int step = 0; step < 5000; ++step) {
        // x wraps every 97 steps but y keeps growing, so no two steps share a position, and a step
        // played late or skipped shows up as a wrong position.
        const glm::vec2 position(static_cast<float>(step % 97), static_cast<float>(step));
        backend.MoveTo(backend.NextFrame(), position);
        if (step == 2500) {
            // Names the frame that has just been played. If this release were still carried out,
            // the checks below for a held pointer and no releases would fail.
            backend.ReleaseAt(backend.NextFrame() - 1);
        }
        const PointerSample sample = backend.BeginFrame(-1).pointer;
        ASSERT_TRUE(sample.down) << "step " << step;
        ASSERT_EQ(sample.position, position) << "step " << step;
        ASSERT_EQ(sample.Releases(), 0) << "step " << step;
    }
    // The same script type without a backend: the sample is renewed for each frame, so the count
    // after the loop is that of frame 9 alone. Having played every step does not lower LastFrame.
    PointerScript script;
    script.PressAt(3, glm::vec2(2.0f, 2.0f));
    script.ReleaseAt(9);
    PointerSample sample;
    for (int frame = 1; frame <= 9; ++frame) {
        sample = PointerSample();
        script.Play(frame, sample);
    }
    EXPECT_EQ(sample.Releases(), 1);
    EXPECT_EQ(script.LastFrame(), 9);
}

TEST(PointerScriptTest, MalformedScriptsAreRefusedNamingTheStep)
{
    struct Case {
        const char* json;
        const char* fragment;
    };
    // Steps are numbered from 0 in the messages, so the faulty second entry of a list is reported
    // as step 1. The wheel case sits just past its limit, 1001 against 1000.
    const Case cases[] = {
        {R"({"frame": 1})", "an array of steps"},
        {R"([3])", "step 0: expected an object"},
        {R"([{"press": [1, 2]}])", "step 0: \"frame\" needs a whole number"},
        {R"([{"frame": 0, "press": [1, 2]}])", "\"frame\" needs a whole number from 1"},
        {R"([{"frame": 1.5, "press": [1, 2]}])", "\"frame\" needs a whole number"},
        {R"([{"frame": 1, "press": [1, 2]}, {"frame": 2, "press": [1]}])", "step 1: \"press\" needs [x, y]"},
        {R"([{"frame": 1, "move": "left"}])", "\"move\" needs [x, y]"},
        {R"([{"frame": 1, "release": false}])", "\"release\" takes true"},
        {R"([{"frame": 1, "tap": [1, 2]}])", "unknown key \"tap\""},
        {R"([{"frame": 1}])", "exactly one of press, move, release or wheel"},
        {R"([{"frame": 1, "wheel": 1}])", "\"wheel\" needs [x, y] in wheel steps"},
        {R"([{"frame": 1, "wheel": [0, 1001]}])", "within 1000 of 0"},
        {R"([{"frame": 1, "press": [1, 2], "release": true}])", "exactly one of"},
    };
    for (const Case& c : cases) {
        try {
            // Each text must be valid JSON: a parse error from nlohmann is not a
            // std::invalid_argument, so it would pass the handler below and fail the test.
            PointerScript::FromJson(nlohmann::json::parse(c.json), "touches.json");
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const std::invalid_argument& error) {
            const std::string message = error.what();
            // Searching backwards from position 0 can only match at the very start, so this checks
            // that the message begins with the given name.
            EXPECT_EQ(message.rfind("touches.json: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
        }
    }
}

TEST(PointerScriptTest, LoadsAFileAndReportsAMissingOrBrokenOne)
{
    TemporaryFolder folder;
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(folder.Path() / "ok.json") << R"([{"frame": 1, "press": [3, 4]}])";
    std::ofstream(folder.Path() / "broken.json") << "[{";
    EXPECT_EQ(PointerScript::Load(folder.Path() / "ok.json").LastFrame(), 1);
    EXPECT_THROW(PointerScript::Load(folder.Path() / "broken.json"), std::invalid_argument);
    EXPECT_THROW(PointerScript::Load(folder.Path() / "missing.json"), std::invalid_argument);
}

} // namespace
} // namespace Tarnwick::Engine
