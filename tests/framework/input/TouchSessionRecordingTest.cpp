/*
 * Pins down the file format of recorded touch sessions by saving them, loading them back and
 * feeding in damaged ones. A recording of eight frames, built in code, passes through SaveFile and
 * LoadFile and must return with equal values; it is also loaded through an asset database as a
 * plain touch recorder. A table of faulty texts then checks that loading throws an error with the
 * file, the JSON path and the reason. Frames count from 1, while JSON paths and vectors count from
 * 0. The input types have to be registered before anything is loaded.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/reflection/ContentError.h"
#include "engine/storage/AtomicFileWriter.h"
#include "framework/input/InputTypes.h"
#include "framework/input/TouchSessionRecording.h"
#include "framework/input/WheelTurn.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Framework {
namespace {

using State = TouchState::State;

class TouchSessionRecordingTest : public ::testing::Test {
protected:
    // Runs once per suite. FaultyRecordingTest inherits it and is a suite of its own, so
    // registration happens more than once in a process and has to bear that.
    static void SetUpTestSuite() { RegisterInputTypes(); }

    // Frame times a native window gives: uneven, and not all of them short decimals.
    static std::vector<float> FrameTimes()
    {
        // Zero is the smallest time a recording accepts. Values such as 1/3 show whether enough
        // digits are written: 0.333333 would read back as another float.
        return {1.0f / 60.0f, 0.1f, 1.0f / 144.0f, 0.0f, 0.25f, 1.0f / 3.0f, 1e-7f, 0.033333335f};
    }

    // Builds the same session on each call, as a fresh object, so no test sees another's changes.
    // Every frame gets AddFrame first, then one touch sample; eight times and eight states keep
    // the two counts equal, which loading demands.
    static std::shared_ptr<TouchSessionRecording> Made()
    {
        auto made = std::make_shared<TouchSessionRecording>();
        TouchSessionRecording& recording = *made;
        recording.SetScene("Gameplay");
        recording.SetStoredLevel(7);
        // Larger than 2147483647, so a seed squeezed through a signed 32-bit integer would not
        // survive.
        recording.SetRandomSeed(4000000000u);
        const std::vector<float> times = FrameTimes();
        const State states[] = {State::UP, State::DOWN, State::TOUCHING, State::TOUCHING,
                                State::RELEASED, State::UP, State::DOWN, State::UP};
        for (std::size_t i = 0; i < times.size(); ++i) {
            // A resize in the fourth frame and back in the sixth.
            const glm::ivec2 size = i == 3 || i == 4 ? glm::ivec2(960, 540) : glm::ivec2(540, 960);
            // Called with the size in each frame, though only a change is kept: eight calls leave
            // entries for frames 1, 4 and 6.
            recording.AddFrame(times[i], size);
            recording.Write(TouchState({10.5f * static_cast<float>(i), 0.1f + static_cast<float>(i)}, states[i]));
            // The wheel turns in the second and the fifth frame.
            recording.AddWheelTurn(i == 1 ? glm::vec2(0.0f, -1.0f / 3.0f) : i == 4 ? glm::vec2(2.5f, 1.0f) : glm::vec2(0.0f));
        }
        // Holds ints, a float and a string; the start values are compared whole after loading, so
        // each has to come back with its value intact.
        recording.SetStartValues({{"LEVEL", 7}, {"REACHED", 9}, {"VOLUME", 1.0f / 3.0f}, {"LEVEL_RECORDS", "1:3:4;2:1:8"}});
        return made;
    }

    std::filesystem::path Write(const std::string& name, const std::string& text)
    {
        folder.Write(name, text);
        return folder.Path() / name;
    }

    Engine::TemporaryFolder folder;
};

TEST_F(TouchSessionRecordingTest, AFileReadsBackEveryValueExactly)
{
    const std::shared_ptr<TouchSessionRecording> made = Made();
    // Nothing creates the `bugs` folder beforehand, so SaveFile has to.
    const std::filesystem::path file = folder.Path() / "bugs" / "session.json";
    made->SaveFile(file);
    const std::shared_ptr<TouchSessionRecording> read = TouchSessionRecording::LoadFile(file);
    EXPECT_EQ(read->GetScene(), "Gameplay");
    EXPECT_EQ(read->GetStoredLevel(), 7);
    EXPECT_EQ(read->GetRandomSeed(), 4000000000u);
    EXPECT_EQ(read->TouchStates(), made->TouchStates());
    EXPECT_EQ(read->FrameSeconds(), FrameTimes()) << "frame times must come back as the very same floats";
    EXPECT_EQ(read->ScreenSizes(), (std::vector<ScreenSizeChange>{{1, 540, 960}, {4, 960, 540}, {6, 540, 960}}));
    EXPECT_EQ(read->WheelTurns(), (std::vector<WheelTurn>{{2, {0.0f, -1.0f / 3.0f}}, {5, {2.5f, 1.0f}}}));
    EXPECT_EQ(read->StartValues(), made->StartValues());
    ASSERT_EQ(read->StartValues().size(), 4u);
    EXPECT_EQ(read->WheelTurnOf(5), glm::vec2(2.5f, 1.0f));
    EXPECT_EQ(read->WheelTurnOf(3), glm::vec2(0.0f)) << "a frame without a turn";
    // A finished save must not leave the writer's temporary file behind.
    EXPECT_FALSE(std::filesystem::exists(Engine::AtomicFileWriter::TemporaryPathFor(file)));
}

TEST_F(TouchSessionRecordingTest, TheScreenSizeOfAFrameIsTheLastChangeAtOrBeforeIt)
{
    const std::shared_ptr<TouchSessionRecording> made = Made();
    // Follows from the changes at frames 1, 4 and 6: frame 5 has no entry and takes 960 by 540
    // from frame 4; frame 8 takes 540 by 960 from frame 6.
    const std::vector<glm::ivec2> expected = {{540, 960}, {540, 960}, {540, 960}, {960, 540},
                                              {960, 540}, {540, 960}, {540, 960}, {540, 960}};
    for (int frame = 1; frame <= made->FrameCount(); ++frame) {
        EXPECT_EQ(made->ScreenSizeOf(frame), expected[static_cast<std::size_t>(frame - 1)]) << "frame " << frame;
    }
    // With no entry to go back to, the answer is 0 by 0 instead of an error.
    EXPECT_EQ(TouchSessionRecording().ScreenSizeOf(1), glm::ivec2(0, 0));
}

TEST_F(TouchSessionRecordingTest, SavingAgainReplacesTheFile)
{
    const std::filesystem::path file = folder.Path() / "session.json";
    // The first text is the longer one, eight frames against one, so remains of it after the
    // second save would spoil the JSON or the counts.
    Made()->SaveFile(file);
    TouchSessionRecording shorter;
    shorter.SetScene("Pieces");
    shorter.AddFrame(0.5f, {100, 100});
    // One sample for the one frame; loading refuses a recording where the two counts differ.
    shorter.Write(TouchState());
    shorter.SaveFile(file);
    const std::shared_ptr<TouchSessionRecording> read = TouchSessionRecording::LoadFile(file);
    EXPECT_EQ(read->GetScene(), "Pieces");
    EXPECT_EQ(read->FrameCount(), 1);
    EXPECT_EQ(read->TouchStates().size(), 1u);
}

TEST_F(TouchSessionRecordingTest, TheFileIsATouchRecorderAssetForAnyAssetDatabase)
{
    Made()->SaveFile(folder.Path() / "input" / "Session.json");
    Engine::AssetDatabase assets(folder.Path());
    // The file's $type is TouchSessionRecording, yet it is asked for as TouchInputSystemRecorder;
    // a session has to pass as one.
    TouchInputSystemRecorder& recorder = *assets.Load<TouchInputSystemRecorder>("input/Session.json");
    recorder.Reset();
    // After Reset the first Read gives the first sample, here UP at (0, 0.1).
    EXPECT_EQ(recorder.Read(), Made()->TouchStates().front());
}

struct FaultCase {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores, and each name just once.
    const char* name;
    std::string members;
    std::string path;
    const char* message;
};

// "/0" `count` times: the path of the innermost of nested arrays.
std::string ZeroPath(std::size_t count)
{
    std::string path;
    for (std::size_t i = 0; i < count; ++i) {
        path += "/0";
    }
    return path;
}

class FaultyRecordingTest : public TouchSessionRecordingTest, public ::testing::WithParamInterface<FaultCase> {};

// A valid recording of one frame, with `members` added or replacing its own.
std::string RecordingText(const std::string& members)
{
    // `members` follows a comma, so it must hold at least one member or the text is no longer
    // JSON.
    return R"({"$type": "TouchSessionRecording", "scene": "Gameplay", )" + members + "}";
}

TEST_P(FaultyRecordingTest, IsRefusedNamingTheFileAndTheValue)
{
    const FaultCase& c = GetParam();
    const std::filesystem::path file = Write("session.json", RecordingText(c.members));
    try {
        TouchSessionRecording::LoadFile(file);
        // Reached only when LoadFile returns. An exception of another type leaves the test body,
        // and GoogleTest reports that as a failure too.
        ADD_FAILURE() << "the recording was accepted";
    } catch (const Engine::ContentError& error) {
        EXPECT_EQ(error.File(), file.string());
        EXPECT_EQ(error.JsonPath(), c.path);
        EXPECT_NE(error.Message().find(c.message), std::string::npos) << error.what();
    }
}

const char* const OneFrame = R"("touchStates": [{"state": "UP"}], "frameSeconds": [0.016])";

// The expected path points at the offending value: the negative time is the second of its array,
// hence /frameSeconds/1. A fault of a whole list, such as too few samples, is reported at the
// list. For the deep nesting, count the root object as level 1 and the frameSeconds array as level
// 2; 255 more steps then reach level 257, the first beyond 256. That text nests 100000 arrays,
// enough to exhaust the stack of a reader that recursed without a limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, FaultyRecordingTest,
    ::testing::Values(
        FaultCase{"NegativeFrameTime",
                  R"("touchStates": [{"state": "UP"}, {"state": "UP"}], "frameSeconds": [0.016, -0.016],
                     "screenSizes": [{"frame": 1, "width": 540, "height": 960}])",
                  "/frameSeconds/1", "a frame time must be a finite number of seconds, 0 or more"},
        FaultCase{"FewerSamplesThanFrames",
                  R"("touchStates": [], "frameSeconds": [0.016], "screenSizes": [{"frame": 1, "width": 540, "height": 960}])",
                  "/touchStates", "holds 0 touch samples for 1 frames"},
        FaultCase{"AStateOutsideTheEnumeration",
                  R"("touchStates": [{"state": 7}], "frameSeconds": [0.016], "screenSizes": [{"frame": 1, "width": 540, "height": 960}])",
                  "/touchStates/0/state", "7 is not a value of TouchState.State"},
        FaultCase{"NoScreenSize", OneFrame, "/screenSizes", "needs the screen size of frame 1"},
        FaultCase{"AFirstScreenSizeAfterFrameOne",
                  R"("touchStates": [{"state": "UP"}], "frameSeconds": [0.016], "screenSizes": [{"frame": 2, "width": 540, "height": 960}])",
                  "/screenSizes/0/frame", "must be the one of frame 1"},
        FaultCase{"ScreenSizesOutOfOrder",
                  R"("touchStates": [{"state": "UP"}], "frameSeconds": [0.016],
                     "screenSizes": [{"frame": 1, "width": 540, "height": 960}, {"frame": 1, "width": 960, "height": 540}])",
                  "/screenSizes/1/frame", "in frame order"},
        FaultCase{"AnEmptyScreen",
                  R"("touchStates": [{"state": "UP"}], "frameSeconds": [0.016], "screenSizes": [{"frame": 1, "width": 0, "height": 960}])",
                  "/screenSizes/0", "from 1 by 1 to 16384 by 16384 pixels"},
        FaultCase{"AScreenOfGigapixels",
                  R"("touchStates": [{"state": "UP"}], "frameSeconds": [0.016], "screenSizes": [{"frame": 1, "width": 65536, "height": 65536}])",
                  "/screenSizes/0", "found 65536 by 65536"},
        FaultCase{"ATouchFarOffTheScreen",
                  R"("touchStates": [{"state": "DOWN", "mousePosition": {"x": 1e30, "y": 5}}], "frameSeconds": [0.016],
                     "screenSizes": [{"frame": 1, "width": 540, "height": 960}])",
                  "/touchStates/0/mousePosition", "finite pixels within 100000 of 0"},
        FaultCase{"ATouchBeyondAnyFloat",
                  R"("touchStates": [{"state": "DOWN", "mousePosition": {"x": 5, "y": -1e300}}], "frameSeconds": [0.016],
                     "screenSizes": [{"frame": 1, "width": 540, "height": 960}])",
                  "/touchStates/0/mousePosition", ""},
        FaultCase{"FrameTimesNestedDeep", "\"frameSeconds\": " + std::string(100000, '[') + std::string(100000, ']'),
                  "/frameSeconds" + ZeroPath(255), "nests deeper than 256 levels"},
        FaultCase{"AStoredLevelBelowOne", R"("storedLevel": 0)", "/storedLevel", "1 or more"},
        FaultCase{"AWheelTurnAfterTheLastFrame",
                  R"("touchStates": [{"state": "UP"}], "frameSeconds": [0.016], "screenSizes": [{"frame": 1, "width": 540, "height": 960}],
                     "wheelTurns": [{"frame": 2, "steps": [0, 1]}])",
                  "/wheelTurns/0/frame", "within the 1 recorded frames, found frame 2"},
        FaultCase{"TwoWheelTurnsInOneFrame",
                  R"("touchStates": [{"state": "UP"}], "frameSeconds": [0.016], "screenSizes": [{"frame": 1, "width": 540, "height": 960}],
                     "wheelTurns": [{"frame": 1, "steps": [0, 1]}, {"frame": 1, "steps": [0, 1]}])",
                  "/wheelTurns/1/frame", "in frame order, one per frame"},
        FaultCase{"AWheelSpunTooFar",
                  R"("touchStates": [{"state": "UP"}], "frameSeconds": [0.016], "screenSizes": [{"frame": 1, "width": 540, "height": 960}],
                     "wheelTurns": [{"frame": 1, "steps": [0, 1e9]}])",
                  "/wheelTurns/0/steps", "finite steps within 1000 of 0"},
        FaultCase{"AStartValueWithoutAKey", R"("startValues": [{"kind": "int", "int": 3}])", "/startValues/0/key",
                  "needs a key"},
        FaultCase{"AStartValueOfAnUnknownKind", R"("startValues": [{"key": "LEVEL", "kind": "bool"}])",
                  "/startValues/0/kind", "found \"bool\""},
        FaultCase{"AStartValueTwice",
                  R"("startValues": [{"key": "LEVEL", "int": 3}, {"key": "LEVEL", "int": 4}])",
                  "/startValues/1/key", "given twice"},
        FaultCase{"AnUnknownField", R"("frames": 3)", "/frames", "unknown field"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST_F(TouchSessionRecordingTest, AFileThatIsNoRecordingIsRefusedClearly)
{
    struct Case {
        const char* name;
        const char* text; // nullptr: no such file
        const char* fragment;
    };
    // session.txt holds well-formed JSON, so the complaint has to come from its extension. For
    // broken.json the fragment is the file name, which leaves the parser's wording open.
    const Case cases[] = {
        {"missing.json", nullptr, "does not exist"},
        {"session.txt", "{}", "is not a .json file"},
        {"system.json", R"({"$type": "TouchInputSystemSO"})", "expected TouchSessionRecording"},
        {"broken.json", R"({"$type": "TouchSessionRecording", )", "broken.json"},
    };
    for (const Case& c : cases) {
        // Without a text the file is not created, only its path is formed, which gives the
        // missing-file case.
        const std::filesystem::path file = c.text == nullptr ? folder.Path() / c.name : Write(c.name, c.text);
        try {
            TouchSessionRecording::LoadFile(file);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const std::exception& error) {
            const std::string text = error.what();
            // Whichever exception type is thrown, its text has to carry the full path, so the
            // check is on what() rather than on ContentError's fields.
            EXPECT_NE(text.find(file.string()), std::string::npos) << text;
            EXPECT_NE(text.find(c.fragment), std::string::npos) << text;
        }
    }
}

} // namespace
} // namespace Tarnwick::Framework
