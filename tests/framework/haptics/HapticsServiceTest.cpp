/*
 * Runs haptics services built from JSON content against a headless backend and checks what
 * vibrates and when. The fixture writes the content to a temporary folder and starts an
 * application over it; a test calls a service or a command, steps virtual time with RunSeconds,
 * and compares the patterns the backend recorded. Three pieces of state decide the outcome: the
 * flag kept in the key-value store, the static HapticFeedback switch, and the service's own memory
 * of the last gated vibration. Start() renews the application and with it the service, while the
 * store, the folder and the recorded patterns live on.
 */
#include "framework/haptics/HapticsServiceSO.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/haptics/HapticFeedback.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/reflection/ContentError.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/haptics/Haptics.h"
#include "framework/haptics/HapticsTypes.h"
#include "framework/haptics/SetHapticsStatusHapticsCommandSO.h"
#include "framework/haptics/ToggleHapticsCommandSO.h"
#include "framework/haptics/UserGameSettingsServiceSO.h"
#include "framework/valuestate/ValueStateTestSupport.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Framework {
namespace {

using Engine::HapticFeedback;
using Engine::LogCapture;
using Engine::LogLevel;
using Patterns = std::vector<std::vector<int>>;

// The patterns the preset engine is expected to hand to the backend. No two are equal, so a
// recorded pattern tells which kind of vibration was played.
const std::vector<int> kLight{10};
const std::vector<int> kMedium{20};
const std::vector<int> kHeavy{40};
const std::vector<int> kSuccess{15, 60, 30};
const std::vector<int> kFailure{40, 60, 40, 60, 40};

// Content with the player's settings (haptics on by default), a haptics service over the preset
// engine ("services/Haptics.json") and one over the logging engine ("services/LogHaptics.json"),
// both with the default delay, and the two commands. A headless game runs it at 20 frames a
// second of virtual time, over a fresh in-memory store; the library's switch starts on.
class HapticsServiceTest : public ::testing::Test {
protected:
    // The gaps used below are whole multiples of this step: 0.15 s is three frames, 0.25 s is
    // five.
    static constexpr double kFrameSeconds = 0.05;

    // The content names its types in "$type", so they have to be registered before the first Load.
    static void SetUpTestSuite() { RegisterHapticsTypes(); }

    void SetUp() override
    {
        // The switch is static and outlives a fixture, so it is set here as well as in TearDown; a
        // test that turned it off must not silence the next one.
        HapticFeedback::SetEnabled(true);
        folder.Write("values/Muted.json", R"({"$type": "BoolValuePersistentStateSO"})");
        folder.Write("values/HapticsOn.json", R"({"$type": "BoolValuePersistentStateSO", "_initialValue": true})");
        folder.Write("services/Settings.json", R"({"$type": "UserGameSettingsServiceSO",
            "_muteState": {"$ref": "values/Muted.json"}, "_hapticsState": {"$ref": "values/HapticsOn.json"}})");
        WriteService("services/Haptics.json", R"({"$type": "PresetHapticsEngine"})");
        WriteService("services/LogHaptics.json", R"({"$type": "Haptics"})");
        folder.Write("commands/Toggle.json", R"({"$type": "ToggleHapticsCommandSO",
            "_configService": {"$ref": "services/Settings.json"}})");
        folder.Write("commands/SetStatus.json", R"({"$type": "SetHapticsStatusHapticsCommandSO",
            "_hapticsService": {"$ref": "services/Haptics.json"}})");
        Start();
    }

    void TearDown() override
    {
        app.reset();
        HapticFeedback::SetEnabled(true);
    }

    // `engine` is pasted in unquoted as the JSON value of "_hapticsService", so a caller can pass
    // an object, null or a quoted string. `more` goes right after the last field and therefore has
    // to begin with its own comma.
    void WriteService(const std::string& path, const std::string& engine, const std::string& more = "")
    {
        folder.Write(path, R"({"$type": "HapticsServiceSO", "_hapticsService": )" + engine +
                               R"(, "_configService": {"$ref": "services/Settings.json"})" + more + "}");
    }

    // A (new) run of the game over the same store.
    void Start()
    {
        // Ending the old run discards its loaded assets, so the next Load builds new objects that
        // take their flags from the store. References taken before a Start() must be loaded again
        // after it.
        app.reset();
        app.emplace(backend, folder.Path());
        backend.SetFrameSeconds(kFrameSeconds);
    }

    template <class T>
    T& Load(const std::string& path)
    {
        return *app->Assets().Load<T>(path);
    }

    HapticsServiceSO& Service() { return Load<HapticsServiceSO>("services/Haptics.json"); }

    // Adding 0.5 rounds to the nearest frame count. Without it 0.15 / 0.05, which comes out just
    // below 3 in floating point, would be cut to 2 frames.
    void RunSeconds(double seconds) { app->RunFrames(static_cast<int>(seconds / kFrameSeconds + 0.5)); }

    // The list grows over the whole test, even across Start(), until ClearVibrationPatterns
    // empties it.
    const Patterns& Played() const { return backend.VibrationPatterns(); }

    // The order of these members matters. They are destroyed in reverse, so the application goes
    // first, while the backend, the folder and the store it works with still exist.
    Engine::MemoryKeyValueStore store;
    CurrentStore current{&store};
    Engine::TemporaryFolder folder;
    Engine::HeadlessBackend backend;
    std::optional<Engine::Application> app;
};

TEST_F(HapticsServiceTest, AGatedVibrationTooSoonAfterTheLastIsDropped)
{
    struct Case {
        double gapSeconds;
        std::size_t plays;
    };
    // `plays` counts both calls, so 1 means the second was dropped. A gap of 0.15 s is still too
    // short and 0.25 s is enough, which puts the default delay somewhere between the two.
    const Case cases[] = {{0.0, 1}, {0.1, 1}, {0.15, 1}, {0.25, 2}, {1.0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gapSeconds);
        // A new run gives each case a clock at 0 and a service that has not vibrated yet. The
        // backend is shared between the cases, so its record has to be cleared separately.
        Start();
        backend.ClearVibrationPatterns();
        HapticsServiceSO& service = Service();
        service.Light(); // before the first frame: the clock reads 0, and the first one still plays
        RunSeconds(c.gapSeconds);
        service.Light();
        EXPECT_EQ(Played(), Patterns(c.plays, kLight));
    }
}

TEST_F(HapticsServiceTest, TheDelayIsMeasuredFromTheLastVibrationThatPlayed)
{
    HapticsServiceSO& service = Service();
    RunSeconds(1.0);
    service.Heavy();   // plays at 1.0 s
    RunSeconds(0.15);
    service.Medium();  // dropped at 1.15 s: does not move the next activation
    RunSeconds(0.1);
    // This is 0.25 s after Heavy but 0.1 s after Medium. If the dropped Medium had counted as the
    // last vibration, Success would be dropped too.
    service.Success(); // plays at 1.25 s
    EXPECT_EQ(Played(), (Patterns{kHeavy, kSuccess}));
}

TEST_F(HapticsServiceTest, EachEntryPlaysThePresetOfItsKind)
{
    struct Case {
        const char* entry;
        std::function<void(IHaptics&)> call;
        std::vector<int> pattern;
    };
    const Case cases[] = {
        {"Light", [](IHaptics& h) { h.Light(); }, kLight},
        {"Medium", [](IHaptics& h) { h.Medium(); }, kMedium},
        {"Heavy", [](IHaptics& h) { h.Heavy(); }, kHeavy},
        {"Success", [](IHaptics& h) { h.Success(); }, kSuccess},
        {"Failure", [](IHaptics& h) { h.Failure(); }, kFailure},
        {"Trigger(LIGHT)", [](IHaptics& h) { h.Trigger(HapticType::LIGHT); }, kLight},
        {"Trigger(MEDIUM)", [](IHaptics& h) { h.Trigger(HapticType::MEDIUM); }, kMedium},
        {"Trigger(HEAVY)", [](IHaptics& h) { h.Trigger(HapticType::HEAVY); }, kHeavy},
        {"Trigger(SUCCESS)", [](IHaptics& h) { h.Trigger(HapticType::SUCCESS); }, kSuccess},
        {"Trigger(FAIL)", [](IHaptics& h) { h.Trigger(HapticType::FAIL); }, kFailure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        backend.ClearVibrationPatterns();
        // A full second is longer than the delay, so the gated entries pass although the previous
        // case has just vibrated in the same run.
        RunSeconds(1.0);
        c.call(Service());
        EXPECT_EQ(Played(), Patterns{c.pattern});
    }
}

TEST_F(HapticsServiceTest, TriggerIsNotGatedByTheDelay)
{
    HapticsServiceSO& service = Service();
    service.Light();
    // No frame runs between these calls. A gated entry would be dropped here, so both HEAVY
    // patterns show that Trigger skips the time check, even straight after itself.
    service.Trigger(HapticType::HEAVY);
    service.Trigger(HapticType::HEAVY);
    EXPECT_EQ(Played(), (Patterns{kLight, kHeavy, kHeavy}));
}

TEST_F(HapticsServiceTest, WithTheFlagOffNoGatedEntryPlaysButTriggerStillReachesTheEngine)
{
    HapticsServiceSO& service = Service();
    // The service is loaded before the flag changes, so it has to notice a change made while it is
    // in use.
    Load<ToggleHapticsCommandSO>("commands/Toggle.json").Execute(false);
    for (const auto& entry : {&IHaptics::Light, &IHaptics::Medium, &IHaptics::Heavy, &IHaptics::Success,
                              &IHaptics::Failure}) {
        // Waiting out the delay leaves the flag as the one reason for the silence.
        RunSeconds(1.0);
        (service.*entry)();
    }
    EXPECT_TRUE(Played().empty());

    service.Trigger(HapticType::SUCCESS);
    EXPECT_EQ(Played(), Patterns{kSuccess});

    // Dropped calls left no trace: switched on again, the next entry plays at once.
    Load<ToggleHapticsCommandSO>("commands/Toggle.json").Execute(true);
    // No frame has run since the dropped Failure and the played Trigger. That this call plays
    // shows that neither of them set the time the gate measures from.
    service.Failure();
    EXPECT_EQ(Played(), (Patterns{kSuccess, kFailure}));
}

TEST_F(HapticsServiceTest, TheToggledFlagIsStoredAndSwitchesTheEngineAtTheNextStart)
{
    for (const bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        Start();
        Load<ToggleHapticsCommandSO>("commands/Toggle.json").Execute(flag);
        // The fallback of -1 tells a flag stored as 0 from one that was not stored.
        EXPECT_EQ(store.GetInt("HapticsOn", -1), flag ? 1 : 0);

        // The switch is first set to the opposite value, so the check below passes only if the new
        // run and the loading of the service really set it from the stored flag.
        HapticFeedback::SetEnabled(!flag);
        Start();
        Service();
        EXPECT_EQ(HapticFeedback::IsEnabled(), flag);
        // The logging service shares the settings asset, so its engine must carry the same flag.
        // The cast yields null for any other engine type, and the assertion stops the test before
        // the pointer is used.
        auto* logEngine = dynamic_cast<Haptics*>(Load<HapticsServiceSO>("services/LogHaptics.json").GetHapticsService());
        ASSERT_NE(logEngine, nullptr);
        EXPECT_EQ(logEngine->IsActive(), flag);
    }
}

TEST_F(HapticsServiceTest, SetActiveSwitchesTheEngineButNotTheStoredFlag)
{
    HapticsServiceSO& service = Service();
    Load<SetHapticsStatusHapticsCommandSO>("commands/SetStatus.json").Execute(false);
    EXPECT_FALSE(HapticFeedback::IsEnabled());
    EXPECT_TRUE(Load<UserGameSettingsServiceSO>("services/Settings.json").IsHapticsActive());
    // The fallback comes back, so nothing was written: SetActive reaches the engine and leaves the
    // player's setting alone.
    EXPECT_EQ(store.GetInt("HapticsOn", -1), -1);

    service.Light(); // passes the gate, but the engine is off
    EXPECT_TRUE(Played().empty());

    Load<SetHapticsStatusHapticsCommandSO>("commands/SetStatus.json").Execute(true);
    // The silent Light above may count as the last vibration, so the delay is waited out before
    // the next one.
    RunSeconds(1.0);
    service.Light();
    EXPECT_EQ(Played(), Patterns{kLight});
}

TEST_F(HapticsServiceTest, ContentRunsTheEntriesByName)
{
    // The entries run in list order and within one frame. Success passes the gate as the first
    // vibration, and Trigger needs no gap after it. The integer 2 reaches Trigger as a HapticType
    // and plays the heavy pattern.
    folder.Write("commands/Buzz.json", R"({"$type": "GameCommandSO", "_onExecute": {"entries": [
        {"target": {"$ref": "services/Haptics.json"}, "method": "Success", "mode": "none"},
        {"target": {"$ref": "services/Haptics.json"}, "method": "Trigger", "mode": "int", "value": 2}]}})");
    Load<CommandSO<>>("commands/Buzz.json").Execute();
    EXPECT_EQ(Played(), (Patterns{kSuccess, kHeavy}));
}

TEST_F(HapticsServiceTest, AServiceWithoutItsPartsFailsClearly)
{
    WriteService("services/NoEngine.json", "null");
    folder.Write("services/NoSettings.json", R"({"$type": "HapticsServiceSO", "_hapticsService": {"$type": "Haptics"}})");

    HapticsServiceSO& noEngine = Load<HapticsServiceSO>("services/NoEngine.json");
    // With a null engine these two calls must return without throwing. The log capture starts
    // after them, so the error it finds first comes from SetActive.
    noEngine.Light();
    noEngine.Trigger(HapticType::HEAVY);
    LogCapture log;
    noEngine.SetActive(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "_hapticsService is not set"));

    // The missing settings are reported as soon as the service loads, yet the load succeeds. The
    // exception comes later, when a gated entry needs the flag.
    HapticsServiceSO& noSettings = Load<HapticsServiceSO>("services/NoSettings.json");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "_configService is not set"));
    EXPECT_THROW(noSettings.Medium(), std::logic_error);
    EXPECT_TRUE(Played().empty());
}

TEST_F(HapticsServiceTest, WithoutAGameClockAGatedVibrationIsDroppedAndReported)
{
    // Ending the application leaves no game clock, and the service is then loaded through a bare
    // database. The logging engine would write "Light" if the call got through, so the absence of
    // that line shows the vibration was dropped.
    app.reset();
    Engine::AssetDatabase database(folder.Path());
    HapticsServiceSO& service = *database.Load<HapticsServiceSO>("services/LogHaptics.json");
    LogCapture log;
    service.Light();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no game clock is running"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Light"));
}

TEST_F(HapticsServiceTest, AnEngineContentCannotNameFailsTheLoad)
{
    struct Case {
        const char* engine;
        const char* message;
    };
    // In turn: a type name that is not an engine, an object without a type, a string where an
    // object is expected, and a field the engine does not have.
    const Case cases[] = {
        {R"({"$type": "Rumble"})", "\"Rumble\" is not a haptics engine"},
        {R"({"_active": true})", "without a \"$type\""},
        {R"("PresetHapticsEngine")", "expected a haptics engine"},
        {R"({"$type": "Haptics", "_strength": 3})", "unknown field \"_strength\" of Haptics"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.engine);
        // The same path is rewritten within one run, so a failed load must leave nothing behind
        // for it; otherwise the next case would not see its own content.
        WriteService("services/Faulty.json", c.engine);
        try {
            Load<HapticsServiceSO>("services/Faulty.json");
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases
            // still run.
            ADD_FAILURE() << "expected a content error";
        } catch (const Engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
            // The message must also name the field, so that whoever edits the content can find the
            // faulty place.
            EXPECT_NE(std::string(error.what()).find("_hapticsService"), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace Tarnwick::Framework
