/*
 * Records touch sessions from a scripted headless platform, replays them on a different one and
 * demands the same frames. Record wraps its platform in a recording backend and runs an
 * application for ten frames; Replay wraps another platform in a replay backend and runs a second
 * application over the same content folder. In both, a watcher component and an event log fill a
 * Seen, and the tests compare the two. The current key-value store is shared by the process, so
 * the fixture swaps it and restores it. Seed and start values have to be in place before the scene
 * loads.
 */
#include "TouchFrameLoop.h"

#include "engine/input/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/util/Random.h"
#include "framework/FrameworkTypes.h"
#include "framework/input/TouchRecordingBackend.h"
#include "framework/input/TouchReplayBackend.h"
#include "framework/input/TouchSession.h"
#include "framework/input/TouchSessionRecording.h"
#include "framework/valuestate/KeyValueStores.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <vector>

namespace Tarnwick::Framework {
namespace {

// What a reader saw in one frame: the clock, the screen, the pointer as buttons read it, and a
// draw of the engine's random source.
struct FrameSeen {
    int frame = 0;
    float deltaSeconds = 0.0f;
    glm::ivec2 screen{0, 0};
    bool pressed = false;
    bool held = false;
    bool released = false;
    bool cancelled = false;
    glm::vec2 position{0.0f};
    glm::vec2 wheel{0.0f};
    // Each draw moves the random source on, so one extra or missing draw in either run shifts the
    // later frames.
    std::uint32_t draw = 0;

    // Floats are compared exactly: a replay has to give the same values, not close ones.
    bool operator==(const FrameSeen&) const = default;
};

// GoogleTest prints frames with this when a comparison fails. The four flags run together in the
// order pressed, held, released, cancelled, so 1100 is a press still held.
std::ostream& operator<<(std::ostream& out, const FrameSeen& seen)
{
    return out << "frame " << seen.frame << ": " << seen.deltaSeconds << " s, " << seen.screen.x << "x" << seen.screen.y
               << ", pointer " << seen.pressed << seen.held << seen.released << seen.cancelled << " at (" << seen.position.x << ", "
               << seen.position.y << "), wheel (" << seen.wheel.x << ", " << seen.wheel.y << "), draw " << seen.draw;
}

class FrameWatcher final : public Engine::Component {
public:
    // Not owned. It must be set before the first frame and outlive the application, as Update
    // writes through it.
    std::vector<FrameSeen>* seen = nullptr;

protected:
    void Update() override
    {
        const Engine::Time& time = Engine::Time::Current();
        const Engine::Pointer& pointer = Engine::Pointer::Primary();
        seen->push_back(FrameSeen{time.GetFrameCount(), time.GetUnscaledDeltaTime(),
                                  {Engine::Screen::GetWidth(), Engine::Screen::GetHeight()}, pointer.WasPressedThisFrame(),
                                  pointer.IsPressed(), pointer.WasReleasedThisFrame(), pointer.WasCancelledThisFrame(),
                                  pointer.Position(), pointer.Wheel(), Engine::Random::NextBits()});
    }
};

struct Seen {
    std::vector<FrameSeen> frames;
    TouchEventLog touches;
};

struct ScriptCase {
    const char* name;
    // Schedules the whole input before the application starts, each call naming the frame it takes
    // effect in.
    std::function<void(Engine::HeadlessBackend&)> script;
};

// Frames count from 1. The last script turns the wheel in this very frame, so a recording that
// lost its final frame would show.
constexpr int Frames = 10;

const ScriptCase Scripts[] = {
    {"a tap within one frame", [](Engine::HeadlessBackend& b) { b.PressAt(3, {100, 200}); b.ReleaseAt(3); }},
    {"press and release on consecutive frames", [](Engine::HeadlessBackend& b) { b.PressAt(2, {100, 200}); b.ReleaseAt(3); }},
    {"a drag", [](Engine::HeadlessBackend& b) {
         b.PressAt(2, {100, 200});
         for (int frame = 3; frame <= 6; ++frame) {
             b.MoveTo(frame, {100.0f + 15.0f * static_cast<float>(frame), 200.0f - 5.0f * static_cast<float>(frame)});
         }
         b.ReleaseAt(7);
     }},
    {"a drag the platform cancels", [](Engine::HeadlessBackend& b) {
         b.PressAt(2, {100, 200});
         b.MoveTo(3, {140, 230});
         b.CancelAt(5);
         b.ReleaseAt(6);
     }},
    {"two touches", [](Engine::HeadlessBackend& b) {
         b.PressAt(2, {100, 200});
         b.ReleaseAt(4);
         b.PressAt(6, {300, 400});
         b.MoveTo(7, {320, 410});
         b.ReleaseAt(8);
     }},
    {"wheel turns around a tap", [](Engine::HeadlessBackend& b) {
         // Two turns fall in frame 2, while a recording takes one entry per frame, so they have to
         // arrive there as one.
         b.WheelAt(2, {0.0f, -1.0f});
         b.WheelAt(2, {0.0f, -0.25f});
         b.PressAt(3, {100, 200});
         b.WheelAt(4, {0.5f, 2.0f});
         b.ReleaseAt(5);
         b.WheelAt(Frames, {0.0f, 3.0f});
     }},
};

// Uneven frame times, as a native window gives.
const double FrameTimes[] = {1.0 / 60.0, 1.0 / 45.0, 1.0 / 144.0, 0.1, 1.0 / 30.0};

// A content folder with the level service, a touch system and an empty scene; sessions are
// recorded from, and replayed into, an application over the headless backend.
class TouchSessionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterFrameworkTypes(); }

    void SetUp() override
    {
        folder.Write("services/LevelService.json", R"({"$type": "LevelServiceSO"})");
        folder.Write("input/Touch.json", R"({"$type": "TouchInputSystemSO"})");
        folder.Write("scenes/Touches.json", R"({"$type": "Scene", "objects": [{"name": "Nothing"}]})");
        // Stays current for the test except while a replay runs. The store replaced here is put
        // back in TearDown, since recordedStore is destroyed with the fixture.
        _previousStore = KeyValueStores::SetCurrent(&recordedStore);
    }
    void TearDown() override { KeyValueStores::SetCurrent(_previousStore); }

    // Loads the scene and starts watching what the frames bring.
    void Watch(Engine::Application& app, Seen& seen)
    {
        app.Scenes().LoadScene("Touches");
        seen.touches.Follow(*app.Assets().Load<TouchInputSystemSO>("input/Touch.json"));
        // Added before the first frame runs, so the list gets one entry per frame and index 0 is
        // frame 1.
        app.Scenes().PersistentScene().CreateObject("Watcher").AddComponent<FrameWatcher>()->seen = &seen.frames;
    }

    std::shared_ptr<TouchSessionRecording> Record(const ScriptCase& script, Seen& seen)
    {
        Engine::HeadlessBackend platform{{800, 1200}};
        script.script(platform);
        auto recording = std::make_shared<TouchSessionRecording>();
        TouchRecordingBackend backend(platform, *recording);
        Engine::Application app(backend, folder.Path());
        // Comes before Watch loads the scene, as BeginReplay does in Replay, so both scenes load
        // with the seed and the values already set. The 99 is the seed the tests look for.
        TouchSession::BeginRecording(app, recording, "Touches", 99, recordedStore.Values());
        Watch(app, seen);
        for (int frame = 1; frame <= Frames; ++frame) {
            // Set before the frame that uses it. The five times repeat: frame 1 gets 1/45, frame 5
            // gets 1/60, frame 6 gets 1/45 again.
            platform.SetFrameSeconds(FrameTimes[static_cast<std::size_t>(frame) % std::size(FrameTimes)]);
            // The turn in frame 5 forces a second screen size into the recording.
            platform.SetScreenSize(frame >= 5 ? glm::ivec2(1200, 800) : glm::ivec2(800, 1200));
            app.RunFrame();
        }
        return recording;
    }

    // Replays on a platform of another size and frame time, whose own pointer follows `live`.
    void Replay(const TouchSessionRecording& recording, Seen& seen, int frames,
                const std::function<void(Engine::HeadlessBackend&)>& live = {})
    {
        // Starts empty, so the values BeginReplay leaves in it come from the recording. It has to
        // be current before that call.
        Engine::MemoryKeyValueStore store;
        KeyValueStores::SetCurrent(&store);
        Engine::HeadlessBackend platform{{1080, 1920}, 1.0 / 60.0};
        if (live) {
            live(platform);
        }
        TouchReplayBackend backend(platform, recording);
        Engine::Application app(backend, folder.Path());
        TouchSession::BeginReplay(app, recording);
        // Copied between BeginReplay and the loading of the scene, as code run by the scene may
        // write to the store afterwards.
        const Engine::KeyValueMap startValues = store.Values();
        Watch(app, seen);
        app.RunFrames(frames);
        // Read while the replay's store is still current. That store is local, so the fixture's
        // own is made current again before it goes.
        replayedLevel = KeyValueStores::Current().GetInt("LEVEL", 0);
        replayedValues = startValues;
        replayFinished = backend.Finished();
        KeyValueStores::SetCurrent(&recordedStore);
    }

    Engine::TemporaryFolder folder;
    Engine::MemoryKeyValueStore recordedStore;
    int replayedLevel = 0;
    // What the replay's store held as its scene began to load.
    Engine::KeyValueMap replayedValues;
    bool replayFinished = false;

private:
    Engine::IKeyValueStore* _previousStore = nullptr;
};

TEST_F(TouchSessionTest, AReplayBringsEveryFrameWhatItsRecordingSaw)
{
    for (const ScriptCase& script : Scripts) {
        Seen recorded;
        const std::shared_ptr<TouchSessionRecording> recording = Record(script, recorded);
        ASSERT_EQ(recording->FrameCount(), Frames) << script.name;
        ASSERT_EQ(recording->TouchStates().size(), static_cast<std::size_t>(Frames)) << script.name;
        // Guards the comparison below: two empty logs would be equal too.
        ASSERT_FALSE(recorded.touches.events.empty()) << script.name;
        // Through the file, as a replay reads it.
        const std::filesystem::path file = folder.Path() / "session.json";
        recording->SaveFile(file);
        const std::shared_ptr<TouchSessionRecording> loaded = TouchSessionRecording::LoadFile(file);

        Seen replayed;
        Replay(*loaded, replayed, Frames);
        EXPECT_EQ(replayed.frames, recorded.frames) << script.name;
        EXPECT_EQ(replayed.touches.events, recorded.touches.events) << script.name;
        // The backend counts as finished right after the last recorded frame, without one more
        // being run.
        EXPECT_TRUE(replayFinished) << script.name;
    }
}

TEST_F(TouchSessionTest, TheRecordingCarriesTheStoredValuesAndTheSeedToTheReplay)
{
    recordedStore.SetInt("LEVEL", 4);
    recordedStore.SetInt("REACHED", 7);
    recordedStore.SetFloat("VOLUME", 0.25f);
    recordedStore.SetString("RESULTS", "1:3:5;2:1:9");
    Seen recorded;
    const std::shared_ptr<TouchSessionRecording> recording = Record(Scripts[0], recorded);
    EXPECT_EQ(recording->GetScene(), "Touches");
    EXPECT_EQ(recording->GetStoredLevel(), 4);
    EXPECT_EQ(recording->GetRandomSeed(), 99u);
    const std::filesystem::path file = folder.Path() / "session.json";
    recording->SaveFile(file);
    Seen replayed;
    // One frame is enough: its draw already tells whether the seed arrived.
    Replay(*TouchSessionRecording::LoadFile(file), replayed, 1);
    EXPECT_EQ(replayedLevel, 4);
    EXPECT_EQ(replayedValues, recordedStore.Values()) << "the replay starts from every value the recording began with";
    ASSERT_EQ(replayed.frames.size(), 1u);
    EXPECT_EQ(replayed.frames[0].draw, recorded.frames[0].draw);
}

TEST_F(TouchSessionTest, AfterTheLastRecordedFrameThePlatformsOwnInputComesThrough)
{
    Seen recorded;
    const std::shared_ptr<TouchSessionRecording> recording = Record(Scripts[0], recorded);
    Seen replayed;
    Replay(*recording, replayed, Frames + 2, [](Engine::HeadlessBackend& live) {
        // In recorded frames: not seen.
        live.PressAt(2, {50, 60});
        live.ReleaseAt(3);
        // Frame 12, two after the last recorded one. The live pointer was lifted in frame 3, so
        // this is a fresh press.
        live.PressAt(Frames + 2, {700, 800});
    });
    ASSERT_EQ(replayed.frames.size(), static_cast<std::size_t>(Frames + 2));
    EXPECT_EQ(std::vector<FrameSeen>(replayed.frames.begin(), replayed.frames.begin() + Frames), recorded.frames);
    const FrameSeen& last = replayed.frames.back();
    EXPECT_TRUE(last.pressed);
    EXPECT_EQ(last.position, glm::vec2(700, 800));
    // Clock and screen are the platform's own again as well: 1/60 s and 1080 by 1920, where the
    // recording ended on 1200 by 800.
    EXPECT_FLOAT_EQ(last.deltaSeconds, 1.0f / 60.0f);
    EXPECT_EQ(last.screen, glm::ivec2(1080, 1920));
    EXPECT_EQ(replayed.touches.events.back(), (TouchEvent{"Touch", "begin", Frames + 2, {700, 800}, {0, 0}, {0, 0}}));
}

} // namespace
} // namespace Tarnwick::Framework
