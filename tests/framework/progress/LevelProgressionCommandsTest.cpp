/*
 * Runs the started, fail and completed level commands from JSON assets and checks what comes out
 * on three sides: the reports a recording back-end holds, the number stored under the level key,
 * and the payloads the completed command's list delivers. Assets refer to one another by path, so
 * loading a command brings in its services, and the tests then look at the same loaded objects by
 * loading those paths again. An asset must therefore be written, or replaced, before the first Run
 * that reaches it. The parameterized suites cover the normal cases and the missing references, and
 * the last test swaps the recorder for a real back-end.
 */
#include "engine/analytics/AnalyticsReporter.h"
#include "engine/analytics/MemoryAnalyticsEventLog.h"
#include "framework/analytics/RecordingAnalyticsServiceSO.h"
#include "framework/commands/CommandSO.h"
#include "ProgressTestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Framework::ProgressTesting {
namespace {

using Strings = std::vector<std::string>;
using AnalyticsTesting::RecordingAnalyticsServiceSO;

// The three level commands over a level service and an analytics service that passes level
// reports to a recording back-end; the completed command's list hands its record to the payload
// probe.
class LevelProgressionCommandsTest : public ProgressTest {
protected:
    // This static function hides the base one, so the base registration has to be called by hand.
    // The recorder's type is registered here because the assets below name it in "$type".
    static void SetUpTestSuite()
    {
        ProgressTest::SetUpTestSuite();
        RecordingAnalyticsServiceSO::Register();
    }

    // The base set-up runs first since this override replaces it. Nothing is loaded here, just
    // written, which lets a test overwrite one of these assets before its first Run.
    void SetUp() override
    {
        ProgressTest::SetUp();
        Write("probes/Payload.json", R"({"$type": "TestPayloadProbeSO"})");
        Write("services/Level.json", R"({"$type": "LevelServiceSO"})");
        Write("backends/Recorder.json", R"({"$type": "TestRecordingAnalyticsServiceSO"})");
        Write("analytics/Analytics.json", R"({"$type": "AnalyticsServiceSO", "_concreteServices": [
            {"Service": {"$ref": "backends/Recorder.json"}, "CanSentProgressionEvents": true}]})");
        // Two JSON members without the enclosing braces, so that the commands can share them: the
        // text before it supplies the opening brace and the type, and the text after it may add
        // more members before closing.
        const std::string services =
            R"("_analyticsService": {"$ref": "analytics/Analytics.json"}, "_levelService": {"$ref": "services/Level.json"})";
        Write("commands/Started.json", R"({"$type": "LevelStartedCommandSO", )" + services + "}");
        Write("commands/Fail.json", R"({"$type": "LevelFailCommandSO", )" + services + "}");
        Write("commands/Completed.json", R"({"$type": "LevelCompletedCommandSO", )" + services +
                                             R"(, "_onCompleteLevel": )" +
                                             List({Entry("probes/Payload.json", "Progression", "payload")}) + "}");
    }

    // Loads the command by its short name, so "Fail" becomes "commands/Fail.json". Whatever
    // Execute throws passes through to the test, which the exception tests rely on.
    void Run(const std::string& command) { Load<CommandSO<>>("commands/" + command + ".json")->Execute(); }

    // Loading a path again gives the object that is already loaded, so this is the recorder the
    // command reported to. After an unload it would be a new object without those reports.
    const Strings& Reports() { return Load<RecordingAnalyticsServiceSO>("backends/Recorder.json")->reports; }
    const std::vector<LevelProgressionData>& Progressions()
    {
        return Load<PayloadProbeSO>("probes/Payload.json")->progressions;
    }
};

// The largest int, where adding one to the level would overflow.
constexpr int Highest = std::numeric_limits<int>::max();

// The new level and stage come first, then the old ones, so Progressed(6, 3, 5, 3) means level 5
// became 6 while the stage stayed 3. Both progression types are None, which is what the completed
// command is expected to send.
LevelProgressionData Progressed(int level, int stage, int oldLevel, int oldStage)
{
    return LevelProgressionData{ProgressionType::None, ProgressionType::None, level, stage, oldLevel, oldStage};
}

// One run of commands against a prepared store. An empty optional leaves its key out of the store
// altogether, which is not the same as storing the starter value.
struct ProgressionCase {
    const char* name;
    std::optional<int> storedLevel;
    std::optional<int> storedStage;
    Strings commands;
    Strings expectedReports;
    int expectedLevel;
    std::vector<LevelProgressionData> expectedProgressions;
};

// GoogleTest finds this overload by the argument's type and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const ProgressionCase& progression, std::ostream* out)
{
    *out << progression.name;
}

class LevelProgressionCaseTest : public LevelProgressionCommandsTest,
                                 public ::testing::WithParamInterface<ProgressionCase> {};

TEST_P(LevelProgressionCaseTest, ReportsAndAdvancesTheStoredLevel)
{
    const ProgressionCase& progression = GetParam();
    // Keys are written before the first command runs, because the commands read the level from the
    // store.
    if (progression.storedLevel) {
        store.SetInt("LEVEL", *progression.storedLevel);
    }
    if (progression.storedStage) {
        store.SetInt("STAGE", *progression.storedStage);
    }

    for (const std::string& command : progression.commands) {
        Run(command);
    }

    EXPECT_EQ(Reports(), progression.expectedReports);
    // The fallback 1 equals the default starter level, so a case that never writes the key would
    // also read as level 1.
    EXPECT_EQ(store.GetInt("LEVEL", 1), progression.expectedLevel);
    EXPECT_EQ(Progressions(), progression.expectedProgressions);
    // The commands must neither create nor remove the stage key, even though the payload carries a
    // stage: with no stored stage it reports the starter 1 and the key stays absent.
    EXPECT_EQ(store.HasKey("STAGE"), progression.storedStage.has_value());
}

// Reports carry the level as it was before the step up. In TwoCompletedInARow the first command
// reports 1 and stores 2, and the second reports 2 and stores 3. In APlayedLevel the failure
// leaves level 1 in place, so the retry starts at 1 again and the start after the completion
// reports 2. At the highest int the level stays put, and the payload then shows the same level as
// old and new.
INSTANTIATE_TEST_SUITE_P(
    Commands, LevelProgressionCaseTest,
    ::testing::Values(
        ProgressionCase{"CompletedOnAFreshInstall", {}, {}, {"Completed"}, {"LevelComplete 1 0"}, 2,
                        {Progressed(2, 1, 1, 1)}},
        ProgressionCase{"TwoCompletedInARow",
                        {},
                        {},
                        {"Completed", "Completed"},
                        {"LevelComplete 1 0", "LevelComplete 2 0"},
                        3,
                        {Progressed(2, 1, 1, 1), Progressed(3, 1, 2, 1)}},
        ProgressionCase{"CompletedKeepsTheStage", 5, 3, {"Completed"}, {"LevelComplete 5 0"}, 6, {Progressed(6, 3, 5, 3)}},
        ProgressionCase{"FailLeavesTheLevel", 5, 3, {"Fail"}, {"LevelFail 5 0"}, 5, {}},
        ProgressionCase{"StartedReportsTheLevel", 5, {}, {"Started"}, {"LevelStart 5 0"}, 5, {}},
        ProgressionCase{"APlayedLevel",
                        {},
                        {},
                        {"Started", "Fail", "Started", "Completed", "Started"},
                        {"LevelStart 1 0", "LevelFail 1 0", "LevelStart 1 0", "LevelComplete 1 0", "LevelStart 2 0"},
                        2,
                        {Progressed(2, 1, 1, 1)}},
        ProgressionCase{"TheLevelStopsAtTheHighestNumber",
                        Highest,
                        {},
                        {"Completed"},
                        {"LevelComplete " + std::to_string(Highest) + " 0"},
                        Highest,
                        {Progressed(Highest, 1, Highest, 1)}}),
    [](const ::testing::TestParamInfo<ProgressionCase>& info) { return info.param.name; });

// With nothing stored, the command counts on from the asset's starter: 10 becomes 11, and the
// starter stage 2 shows up on both sides of the payload.
TEST_F(LevelProgressionCommandsTest, TheLevelKeyAndStartersAreTheLevelServices)
{
    // Replaces the file from SetUp, which works because no command has loaded the service yet.
    Write("services/Level.json",
          R"({"$type": "LevelServiceSO", "LevelKey": "WORLD", "_starterLevel": 10, "_starterStage": 2})");
    Run("Completed");
    EXPECT_EQ(store.GetInt("WORLD", 0), 11);
    EXPECT_FALSE(store.HasKey("LEVEL"));
    EXPECT_EQ(Progressions(), std::vector<LevelProgressionData>{Progressed(11, 2, 10, 2)});
}

// The first list entry throws, so the payload entry after it is not reached. The report and the
// stored level come before the list and are not rolled back.
TEST_F(LevelProgressionCommandsTest, AnExceptionFromTheListReachesTheInvokerAfterTheLevelAdvanced)
{
    Write("commands/Completed.json", R"({"$type": "LevelCompletedCommandSO",
        "_analyticsService": {"$ref": "analytics/Analytics.json"}, "_levelService": {"$ref": "services/Level.json"},
        "_onCompleteLevel": )" + List({Entry(First, "Throw"), Entry("probes/Payload.json", "Progression", "payload")}) +
                                         "}");

    EXPECT_THROW(Run("Completed"), std::runtime_error);

    EXPECT_EQ(Reports(), Strings{"LevelComplete 1 0"});
    EXPECT_EQ(store.GetInt("LEVEL", 0), 2);
    EXPECT_TRUE(Progressions().empty());
}

// A command with one of its two services set. The name of the other one has to appear in the error
// text.
struct MissingCase {
    const char* name;
    const char* type;
    const char* presentField;
    const char* presentTarget;
    const char* missingField;
};

void PrintTo(const MissingCase& missing, std::ostream* out)
{
    *out << missing.name;
}

class LevelCommandMissingTest : public LevelProgressionCommandsTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(LevelCommandMissingTest, FailsNamingTheFieldBeforeAnythingHappens)
{
    const MissingCase& missing = GetParam();
    // For FailWithoutAnalytics this gives a LevelFailCommandSO whose one reference is
    // "_levelService", pointing at "services/Level.json".
    Write("commands/Faulty.json", std::string(R"({"$type": ")") + missing.type + R"(", ")" + missing.presentField +
                                      R"(": {"$ref": ")" + missing.presentTarget + R"("}})");
    try {
        Run("Faulty");
        // Reached when nothing was thrown. An exception that is not a logic_error is not caught
        // here and fails the test by itself.
        ADD_FAILURE() << "the command ran without " << missing.missingField;
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find(missing.missingField), std::string::npos) << error.what();
    }
    // Both references have to be checked before the first effect. Otherwise a completed command
    // without its level service could already have sent a report, or one without analytics could
    // have moved the level.
    EXPECT_TRUE(Reports().empty());
    EXPECT_FALSE(store.HasKey("LEVEL"));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, LevelCommandMissingTest,
    ::testing::Values(
        MissingCase{"CompletedWithoutAnalytics", "LevelCompletedCommandSO", "_levelService", "services/Level.json",
                    "_analyticsService"},
        MissingCase{"CompletedWithoutLevels", "LevelCompletedCommandSO", "_analyticsService", "analytics/Analytics.json",
                    "_levelService"},
        MissingCase{"StartedWithoutLevels", "LevelStartedCommandSO", "_analyticsService", "analytics/Analytics.json",
                    "_levelService"},
        MissingCase{"FailWithoutAnalytics", "LevelFailCommandSO", "_levelService", "services/Level.json",
                    "_analyticsService"}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return info.param.name; });

// The same path with a real back-end: the report ends up as one JSON line in an in-memory event
// log.
TEST_F(LevelProgressionCommandsTest, ThePublishersLibraryHearsLevelFourFinished)
{
    // The reporter takes ownership of the log, so a plain pointer is kept for reading it
    // afterwards. It stays valid as long as the local reporter lives, which is to the end of the
    // test.
    auto memory = std::make_unique<Engine::MemoryAnalyticsEventLog>();
    Engine::MemoryAnalyticsEventLog* log = memory.get();
    Engine::AnalyticsReporter reporter(std::move(memory));
    // The current reporter is shared by the whole process, so the previous one is kept and put
    // back below.
    Engine::AnalyticsReporter* previous = Engine::AnalyticsReporter::SetCurrent(&reporter);
    Write("backends/Pavane.json", R"({"$type": "PavaneAnalyticsServicesSO"})");
    Write("analytics/Analytics.json", R"({"$type": "AnalyticsServiceSO", "_concreteServices": [
        {"Service": {"$ref": "backends/Pavane.json"}, "CanSentProgressionEvents": true}]})");
    store.SetInt("LEVEL", 4);

    Run("Completed");
    // The assets are unloaded while this test's reporter is still current, and before it goes out
    // of scope.
    database.UnloadAll();
    Engine::AnalyticsReporter::SetCurrent(previous);

    ASSERT_EQ(log->Lines().size(), 1U);
    nlohmann::json report = nlohmann::json::parse(log->Lines()[0]);
    // The time differs from run to run, so it is removed before the exact comparison of the
    // remaining fields.
    report.erase("time");
    EXPECT_EQ(report, (nlohmann::json{{"report", "levelFinished"}, {"level", 4}, {"completed", true}, {"score", 0}}));
    EXPECT_EQ(store.GetInt("LEVEL", 0), 5);
}

} // namespace
} // namespace Tarnwick::Framework::ProgressTesting
