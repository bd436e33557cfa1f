#include "framework/events/GenericEventGenerator.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentBaker.h"
#include "engine/log/LogCapture.h"
#include "framework/FrameworkTypes.h"
#include "framework/events/EventGenerators.h"
#include "framework/events/GenericEventDefinition.h"
#include "framework/events/GenericEventSettingsSO.h"
#include "framework/events/GenericEventSource.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

namespace Tarnwick::Framework {
namespace {

using Generator = GenericEventGenerator;
using Strings = std::vector<std::string>;

constexpr const char* HeaderPath = "src/game/events/GenericEventCollection.g.h";

// A settings file with the given members; `events` is a JSON array of definitions.
std::string SettingsJson(const std::string& output, const std::string& events, const std::string& name = "Tarnwick.Game")
{
    return nlohmann::json{{"$type", "GenericEventSettingsSO"},
                          {"_output", output},
                          {"_namespace", name},
                          {"_events", nlohmann::json::parse(events)}}
        .dump(2);
}

constexpr const char* GrabEvents = R"([{"Name": "OnGrabTile1", "Id": 1211395608}, {"Name": "OnGrabTile2", "Id": 1211395609}])";

// A project folder: the content in "content/", generated headers under the project root.
class GenericEventGeneratorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterFrameworkTypes();
        RegisterEventGenerators();
    }

    void WriteSettings(const std::string& json) const { project.Write("content/events/Settings.json", json); }
    std::filesystem::path Content() const { return project / "content"; }

    std::vector<Generator::Outcome> GenerateAll(bool write) const { return Generator::GenerateAll(Content(), write); }

    // Settings made in code, named "Settings".
    static std::string Render(std::vector<GenericEventDefinition> events, std::string name = "Tarnwick.Game")
    {
        GenericEventSettingsSO settings;
        settings.SetName("Settings");
        settings.SetOutput("out");
        settings.SetNamespace(std::move(name));
        settings.SetEvents(std::move(events));
        return GenericEventSource::Render(settings);
    }

    Engine::TemporaryFolder project;
};

TEST_F(GenericEventGeneratorTest, WritesOneDeclarationPerDefinitionInsideTheNamespace)
{
    EXPECT_EQ(Render({{"OnGrabTile1", 1211395608}, {"Min", -2147483647 - 1}}, "Studio.Game.Events"),
              "// Auto-generated file. Do not edit.\n"
              "#pragma once\n"
              "\n"
              "#include \"framework/events/EmptyEvent.h\"\n"
              "#include \"framework/events/IGenericEvent.h\"\n"
              "\n"
              "#include <cstdint>\n"
              "#include <string_view>\n"
              "\n"
              "namespace Studio::Game::Events {\n"
              "\n"
              "struct OnGrabTile1Event final : Framework::IGenericEvent {\n"
              "    std::int32_t Id() const override { return 1211395608; }\n"
              "    std::string_view Name() const override { return \"OnGrabTile1\"; }\n"
              "    bool Equals(const Framework::EmptyEvent& other) const { return other.Id() == Id(); }\n"
              "};\n"
              "\n"
              "struct MinEvent final : Framework::IGenericEvent {\n"
              "    std::int32_t Id() const override { return -2147483647 - 1; }\n"
              "    std::string_view Name() const override { return \"Min\"; }\n"
              "    bool Equals(const Framework::EmptyEvent& other) const { return other.Id() == Id(); }\n"
              "};\n"
              "\n"
              "} // namespace Studio::Game::Events\n");
}

TEST_F(GenericEventGeneratorTest, IdenticalDefinitionsAreDeclaredOnceInFirstOrder)
{
    const std::string text = Render({{"B", 2}, {"A", 1}, {"B", 2}, {"C", 3}, {"A", 1}});
    EXPECT_EQ(text.find("struct BEvent", text.find("struct BEvent") + 1), std::string::npos);
    EXPECT_EQ(text.find("struct AEvent", text.find("struct AEvent") + 1), std::string::npos);
    EXPECT_LT(text.find("struct BEvent"), text.find("struct AEvent"));
    EXPECT_LT(text.find("struct AEvent"), text.find("struct CEvent"));
}

TEST_F(GenericEventGeneratorTest, NamesThatCannotBeCppNamesAreRefusedNamingTheAssetAndEntry)
{
    struct Case {
        std::vector<GenericEventDefinition> events;
        std::string name;
        std::string message;
    };
    const Case cases[] = {
        {{{"Good", 1}, {"Bad Name", 2}}, "Tarnwick.Game", "Settings: _events[1]: the name \"Bad Name\" is not a C++ identifier"},
        {{{"1st", 1}}, "Tarnwick.Game", "Settings: _events[0]: the name \"1st\""},
        {{{"", 0}}, "Tarnwick.Game", "Settings: _events[0]: the name \"\""},
        {{{"X { }; int injected; struct Y", 1}}, "Tarnwick.Game", "Settings: _events[0]"},
        {{{"Caf\xC3\xA9", 1}}, "Tarnwick.Game", "Settings: _events[0]"},
        {{{"Twice", 1}, {"Twice", 2}}, "Tarnwick.Game", "Settings: _events[1]: the name \"Twice\" is listed before with another id"},
        {{{"Good", 1}}, "Tarnwick..Game", "Settings: _namespace: \"Tarnwick..Game\""},
        {{{"Good", 1}}, "Tarnwick.Game { } int x; namespace Z", "Settings: _namespace"},
        {{{"Good", 1}}, "", "Settings: _namespace: \"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            Render(c.events, c.name);
            ADD_FAILURE() << "rendered";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST_F(GenericEventGeneratorTest, GeneratingWritesTheHeaderUnderTheProjectRootAndLogsIt)
{
    WriteSettings(SettingsJson("src/game/events", GrabEvents));
    Engine::LogCapture log;
    const std::vector<Generator::Outcome> outcomes = GenerateAll(true);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].status, Generator::Status::Written);
    EXPECT_EQ(outcomes[0].path, HeaderPath);
    Generator::Log(outcomes[0]);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, std::string("Generated: ") + HeaderPath));
    const std::string header = project.Read(HeaderPath);
    EXPECT_EQ(header.rfind("// Auto-generated file. Do not edit.\n", 0), 0u);
    EXPECT_NE(header.find("struct OnGrabTile2Event final"), std::string::npos);

    EXPECT_EQ(GenerateAll(false)[0].status, Generator::Status::UpToDate);
}

TEST_F(GenericEventGeneratorTest, AnEmptyOutputOnlyWarns)
{
    WriteSettings(SettingsJson("", GrabEvents));
    Engine::LogCapture log;
    const std::vector<Generator::Outcome> outcomes = GenerateAll(true);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].status, Generator::Status::NoOutput);
    Generator::Log(outcomes[0]);
    EXPECT_EQ(log.Entries(), (std::vector<Engine::LogEntry>{{Engine::LogLevel::Warning, "Output path is not set for Settings"}}));
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(project.Path()),
                            std::filesystem::recursive_directory_iterator()),
              3); // content/, content/events/ and the settings file
}

TEST_F(GenericEventGeneratorTest, AnOutputThatCouldLeaveTheProjectIsRefusedAndNothingIsWritten)
{
    const std::string outside = (project / "elsewhere").generic_string();
    for (const std::string& output : {outside, std::string("../elsewhere"), std::string("src/../../elsewhere"),
                                      std::string("C:/elsewhere"), std::string("src\\elsewhere")}) {
        SCOPED_TRACE(output);
        WriteSettings(SettingsJson(output, GrabEvents));
        Engine::LogCapture log;
        const std::vector<Generator::Outcome> outcomes = GenerateAll(true);
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0].status, Generator::Status::Failed);
        EXPECT_EQ(outcomes[0].message.rfind("Failed to generate file at ", 0), 0u) << outcomes[0].message;
        EXPECT_NE(outcomes[0].message.find("events/Settings.json: _output"), std::string::npos) << outcomes[0].message;
        Generator::Log(outcomes[0]);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Failed to generate file at "));
        EXPECT_FALSE(std::filesystem::exists(project / "elsewhere"));
        EXPECT_FALSE(std::filesystem::exists(project.Path().parent_path() / "elsewhere"));
    }
}

TEST_F(GenericEventGeneratorTest, ABadNameFailsTheGenerationAndLeavesTheOldHeader)
{
    project.Write(HeaderPath, "old");
    WriteSettings(SettingsJson("src/game/events", R"([{"Name": "Ok"}, {"Name": "Not ok"}])"));
    const Generator::Outcome outcome = GenerateAll(true).at(0);
    EXPECT_EQ(outcome.status, Generator::Status::Failed);
    EXPECT_EQ(outcome.message, std::string("Failed to generate file at ") + HeaderPath +
                                   ": events/Settings.json: _events[1]: the name \"Not ok\" is not a C++ identifier "
                                   "(letters, digits and '_', not starting with a digit)");
    EXPECT_EQ(project.Read(HeaderPath), "old");
}

TEST_F(GenericEventGeneratorTest, TheBakeReportsAStaleHeaderAndWritesItWithIdsFromTheNames)
{
    project.Write(HeaderPath, "stale");
    WriteSettings(SettingsJson("src/game/events", R"([{"Name": "OnGrabTile1", "Id": 0}, {"Name": "OnGrabTile3"}])"));

    Engine::ContentBaker::Result check = Engine::ContentBaker::Bake(Content(), false);
    EXPECT_TRUE(check.errors.empty());
    EXPECT_EQ(check.staleFiles, (Strings{"events/Settings.json", HeaderPath}));
    EXPECT_EQ(project.Read(HeaderPath), "stale");

    Engine::ContentBaker::Result bake = Engine::ContentBaker::Bake(Content(), true);
    EXPECT_TRUE(bake.errors.empty());
    EXPECT_EQ(bake.staleFiles, (Strings{"events/Settings.json", HeaderPath}));
    EXPECT_NE(project.Read(HeaderPath).find("return 1211395610;"), std::string::npos);
    const nlohmann::json saved = nlohmann::json::parse(project.Read("content/events/Settings.json"));
    EXPECT_EQ(saved["_events"][0]["Id"], 1211395608);
    EXPECT_EQ(saved["_events"][1]["Id"], 1211395610);

    EXPECT_TRUE(Engine::ContentBaker::Bake(Content(), false).Clean());
}

TEST_F(GenericEventGeneratorTest, TheBakeListsAFailedGenerationAsAnError)
{
    WriteSettings(SettingsJson("../outside", GrabEvents));
    Engine::ContentBaker::Result check = Engine::ContentBaker::Bake(Content(), false);
    ASSERT_EQ(check.errors.size(), 1u);
    EXPECT_NE(check.errors[0].find("Failed to generate file at ../outside/GenericEventCollection.g.h"), std::string::npos)
        << check.errors[0];
}

TEST(GenericEventDefinitionTest, SavingDerivesTheIdFromANonEmptyName)
{
    GenericEventDefinition named{"OnGrabTile2", 7};
    named.OnBeforeSave();
    EXPECT_EQ(named.Id, 1211395609);
    GenericEventDefinition unnamed{"", 7};
    unnamed.OnBeforeSave();
    EXPECT_EQ(unnamed.Id, 7);
}

TEST(GenericEventDefinitionTest, EqualityComparesBothMembersAndTheHashIsTheId)
{
    EXPECT_EQ((GenericEventDefinition{"A", 1}), (GenericEventDefinition{"A", 1}));
    EXPECT_NE((GenericEventDefinition{"A", 1}), (GenericEventDefinition{"A", 2}));
    EXPECT_NE((GenericEventDefinition{"A", 1}), (GenericEventDefinition{"B", 1}));
    EXPECT_EQ((GenericEventDefinition{"A", 42}).GetHashCode(), 42);
    const std::unordered_set<GenericEventDefinition> set{{"A", 1}, {"B", 1}, {"A", 1}};
    EXPECT_EQ(set.size(), 2u);
}

} // namespace
} // namespace Tarnwick::Framework
