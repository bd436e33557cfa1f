/*
 * Drives the recorder component through real frames, in both directions: live pointer to stored
 * samples, and stored samples to a touch system. Each fixture test writes its assets and a
 * one-object scene as JSON, loads them and runs frames on the application of TouchFrameLoop. The
 * scene refers to the recorder asset by path, so a test can inspect the same object the component
 * works on. Assets are written before the scene that refers to them. The switch test at the end of
 * the mode checks needs no scene and uses a bare component.
 */
#include "TouchFrameLoop.h"

#include "engine/log/LogCapture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "framework/input/TouchInputSystemRecorder.h"
#include "framework/input/TouchStateRecorder.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Framework {
namespace {

using State = TouchState::State;

// The touch loop with a recorder asset and a scene holding one TouchStateRecorder.
class TouchStateRecorderTest : public TouchFrameLoop {
protected:
    // Writes the asset and loads it at once. `members` is spliced in after a comma when it is not
    // empty, so callers pass bare JSON members without a leading or trailing comma.
    TouchInputSystemRecorder& LoadRecorder(const std::string& members = "", const std::string& name = "Recorder")
    {
        const std::string path = "input/" + name + ".json";
        folder.Write(path, "{\"$type\": \"TouchInputSystemRecorder\"" + (members.empty() ? "" : ", " + members) + "}");
        return *app.Assets().Load<TouchInputSystemRecorder>(path);
    }

    // Loads the scene `name` with a TouchStateRecorder of the given members and returns it.
    TouchStateRecorder& LoadRecorderScene(const std::string& name, const std::string& members)
    {
        folder.Write("scenes/" + name + ".json",
                     R"({"$type": "Scene", "objects": [{"name": "Recorder", "components": [{"$type": "TouchStateRecorder", )" +
                         members + "}]}]}");
        app.Scenes().LoadScene(name);
        // The scene written above has exactly one object, so the front one carries the component.
        return *app.Scenes().GetActiveScene()->Objects().front()->GetComponent<TouchStateRecorder>();
    }

    // Gives the two reference members of the component, ready to splice into its JSON. For "Live"
    // they point to input/Live.json and input/Recorder.json, so assets with those names must be
    // loaded or written first.
    static std::string References(const std::string& system, const std::string& recorder = "Recorder")
    {
        return R"("touchInputSystem": {"$ref": "input/)" + system + R"(.json"}, "touchInputSystemRecorder": {"$ref": "input/)" +
               recorder + R"(.json"})";
    }
};

TEST_F(TouchStateRecorderTest, ThreeRecordedFramesReplayAsBeginHeldAndReleaseOnConsecutiveFramesAndLoop)
{
    LoadSystem("Live");
    TouchInputSystemRecorder& recorder = LoadRecorder();
    LoadRecorderScene("Record", R"("mode": "RECORDING", "recording": true, )" + References("Live"));
    // One event per frame: pressed in 1, moved in 2, released in 3. The release brings no position
    // of its own, so the third sample repeats 110, 220.
    backend.PressAt(1, {100, 200});
    backend.MoveTo(2, {110, 220});
    backend.ReleaseAt(3);
    app.RunFrames(3);
    EXPECT_EQ(recorder.TouchStates(), (std::vector<TouchState>{{{100, 200}, State::DOWN},
                                                               {{110, 220}, State::TOUCHING},
                                                               {{110, 220}, State::RELEASED}}));

    // Replayed into another system, which the live pointer (now up) leaves alone.
    TouchInputSystemSO& replayed = LoadSystem("Replayed");
    log.Follow(replayed);
    // Creating the component in reading mode rewinds the store, so replay starts at the first
    // sample although recording left the cursor at the end.
    LoadRecorderScene("Replay", R"("mode": "READING", "reading": true, )" + References("Replayed"));
    app.RunFrames(6);
    // The frame is 0 for now and filled in below. The movement from 100, 200 to 110, 220 gives 10,
    // 20, and the release still reports it.
    const TouchEvent begin{"Replayed", "begin", 0, {100, 200}, {0, 0}, {0, 0}};
    const TouchEvent held{"Replayed", "touching", 0, {110, 220}, {10, 20}, {10, 20}};
    const TouchEvent release{"Replayed", "release", 0, {110, 220}, {10, 20}, {10, 20}};
    std::vector<TouchEvent> expected;
    // The frame counter runs on from the three recorded frames. Six more frames play three samples
    // twice, so the events fall in frames 4 to 9 and the second begin comes in frame 7, with no
    // gap between the rounds.
    int frame = 4;
    for (int loop = 0; loop < 2; ++loop) {
        for (TouchEvent event : {begin, held, release}) {
            event.frame = frame++;
            expected.push_back(event);
        }
    }
    EXPECT_EQ(log.events, expected);
}

TEST_F(TouchStateRecorderTest, ReplayingAnEmptyStoreWarnsEachFrameAndFeedsUpSamples)
{
    TouchInputSystemSO& replayed = LoadSystem("Replayed");
    log.Follow(replayed);
    LoadRecorder();
    LoadRecorderScene("Replay", R"("mode": "READING", "reading": true, )" + References("Replayed"));
    Engine::LogCapture capture;
    app.RunFrames(3);
    // One warning for each of the three frames: an empty store is reported again every time,
    // unlike a missing reference.
    EXPECT_EQ(capture.CountOf(Engine::LogLevel::Warning), 3u);
    // Matched letter for letter against the logged text, so rewording the message means changing
    // this line too.
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Theres is no inputs recorded"));
    EXPECT_TRUE(log.events.empty());
    // The system still gets a sample, the default one: UP at the origin.
    EXPECT_EQ(replayed.FrameState(), TouchState());
}

TEST_F(TouchStateRecorderTest, PausedRecordingResumesAtTheCursor)
{
    LoadSystem("Live");
    TouchInputSystemRecorder& recorder = LoadRecorder();
    TouchStateRecorder& component =
        LoadRecorderScene("Record", R"("mode": "RECORDING", "recording": true, )" + References("Live"));
    backend.PressAt(1, {100, 200});
    backend.MoveTo(2, {110, 220});
    backend.MoveTo(3, {120, 240});
    app.RunFrames(1);
    // Frame 2 runs with recording paused, so its sample at 110, 220 is never stored. Frame 3 is
    // stored directly behind frame 1, leaving no hole and overwriting nothing.
    component.SetRecordingActive(false);
    app.RunFrames(1);
    component.SetRecordingActive(true);
    app.RunFrames(1);
    EXPECT_EQ(recorder.TouchStates(),
              (std::vector<TouchState>{{{100, 200}, State::DOWN}, {{120, 240}, State::TOUCHING}}));
}

TEST_F(TouchStateRecorderTest, CreatingTheComponentEmptiesTheStoreToRecordOrRewindsItToReplay)
{
    struct Case {
        const char* mode;
        std::size_t samplesLeft;
        int cursor;
    };
    // Both cases start with two samples and the cursor at 1. Recording drops the samples but
    // leaves the cursor alone; reading keeps them and sets the cursor to -1, before the first
    // sample.
    const Case cases[] = {{"RECORDING", 0, 1}, {"READING", 2, -1}};
    int index = 0;
    for (const Case& c : cases) {
        // Gives each case assets and a scene of its own, so the second does not meet a store the
        // first has emptied.
        const std::string suffix = std::to_string(index);
        LoadSystem("Live" + suffix);
        TouchInputSystemRecorder& recorder = LoadRecorder(
            R"("currentCursor": 1, "touchStates": [{"state": "DOWN"}, {"state": "UP"}])", "Recorder" + suffix);
        // No frame is run afterwards, so what is checked below happens while the scene loads.
        LoadRecorderScene("Scene" + suffix, std::string("\"mode\": \"") + c.mode + "\", " +
                                                References("Live" + suffix, "Recorder" + suffix));
        EXPECT_EQ(recorder.TouchStates().size(), c.samplesLeft) << c.mode;
        EXPECT_EQ(recorder.CurrentCursor(), c.cursor) << c.mode;
        ++index;
    }
}

TEST(TouchStateRecorderSwitchTest, EachSwitchWorksOnlyInItsOwnMode)
{
    using Mode = TouchStateRecorder::Mode;
    struct Case {
        Mode mode;
        bool recordingSet;
        bool readingSet;
        bool recording;
        bool reading;
    };
    // The first two rows turn both switches on, and only the one belonging to the mode takes
    // effect. The last two show that neither mode starts anything by itself.
    const Case cases[] = {
        {Mode::RECORDING, true, true, true, false},
        {Mode::READING, true, true, false, true},
        {Mode::RECORDING, false, false, false, false},
        {Mode::READING, false, false, false, false},
    };
    for (const Case& c : cases) {
        TouchStateRecorder component;
        component.SetMode(c.mode);
        component.SetRecordingActive(c.recordingSet);
        component.SetReadingActive(c.readingSet);
        EXPECT_EQ(component.IsRecording(), c.recording) << static_cast<int>(c.mode);
        EXPECT_EQ(component.IsReading(), c.reading) << static_cast<int>(c.mode);
        // Switching off works in either mode.
        component.SetRecordingActive(false);
        component.SetReadingActive(false);
        EXPECT_FALSE(component.IsRecording());
        EXPECT_FALSE(component.IsReading());
    }
}

TEST_F(TouchStateRecorderTest, AMissingReferenceIsReportedOnceAndNothingRuns)
{
    struct Case {
        const char* members;
        const char* missing;
    };
    LoadSystem("Live");
    // Holds a sample, so the reading case cannot be stopped by an empty store; the missing system
    // is the sole reason.
    LoadRecorder(R"("touchStates": [{"state": "DOWN"}])");
    const Case cases[] = {
        {R"("mode": "READING", "reading": true, "touchInputSystemRecorder": {"$ref": "input/Recorder.json"})",
         "touchInputSystem is not set"},
        {R"("mode": "RECORDING", "recording": true, "touchInputSystem": {"$ref": "input/Live.json"})",
         "touchInputSystemRecorder is not set"},
    };
    int index = 0;
    for (const Case& c : cases) {
        // Created before the scene loads, so an error logged during loading is counted too, and
        // renewed per case so counts do not add up.
        Engine::LogCapture capture;
        LoadRecorderScene("Broken" + std::to_string(index++), c.members);
        app.RunFrames(3);
        // Three frames but one error: the report must not repeat with each frame.
        EXPECT_EQ(capture.CountOf(Engine::LogLevel::Error), 1u) << c.members;
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, c.missing)) << c.members;
    }
}

} // namespace
} // namespace Tarnwick::Framework
