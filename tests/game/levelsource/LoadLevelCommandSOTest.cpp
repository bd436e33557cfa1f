/*
 * Checks that running a load-level command finds the source of the player's current level and
 * hands it to the listeners bound in content, and that a level-created event passes its level on
 * in the same way. The tests write JSON assets to a temporary folder, load them and read back what
 * a probe asset or component noted. The first fixture works on a bare asset database; the second
 * runs the command in an application with a loaded scene, where the level travels from command to
 * channel to listener to component. Types are registered once per suite, before any content names
 * them.
 */
#include "LevelSourceTestSupport.h"

#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/levelsource/LevelCreatedEventField.h"
#include "game/levelsource/LevelCreatedEventSO.h"
#include "game/levelsource/LevelLoadedEventSO.h"
#include "game/levelsource/LoadLevelCommandSO.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using LevelSourceTesting::LevelSourceTest;
using LevelSourceTesting::RefTo;
using LevelSourceTesting::TestLevelProbeSO;

// A scene component with the signature content connects to the level-loaded list.
class TestMountProbe final : public Engine::Component {
public:
    void Mount(Engine::Ref<LevelPrototypeSO> level) { mounted.push_back(level); }

    std::vector<Engine::Ref<LevelPrototypeSO>> mounted;
};

// Notes the levels of the level-created payloads content passes to it.
class TestCreatedProbeSO final : public Engine::AssetObject {
public:
    void Created(LevelCreatedEventData data) { created.push_back(data.Level); }

    std::vector<Engine::Ref<LevelPrototypeSO>> created;
};

void RegisterProbes()
{
    // A suite's own SetUpTestSuite hides the one in LevelSourceTest, and the wiring suite does not
    // derive from that class at all, so the shared types have to be registered from here. Both
    // suites call this function, so a full run registers the same types twice.
    LevelSourceTesting::RegisterTestTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    registry.RegisterObject<TestMountProbe, Engine::Component>("TestMountProbe").Method("Mount", &TestMountProbe::Mount);
    registry.RegisterObject<TestCreatedProbeSO, Engine::AssetObject>("TestCreatedProbeSO")
        .Method("Created", &TestCreatedProbeSO::Created);
}

// One editor-bound entry calling `method` on the object at `target` with the payload ("payload")
// or without ("none").
std::string List(const std::string& target, const std::string& method, const std::string& mode = "payload")
{
    // `target` goes in as raw JSON, so it can be the result of RefTo or an object-local reference
    // such as {"$ref": "#controller"}; `method` and `mode` are put in quotes here. Nothing is
    // escaped.
    return R"({"entries": [{"target": )" + target + R"(, "method": ")" + method + R"(", "mode": ")" + mode + R"("}]})";
}

// A run of members without the outer braces, to be spliced into a command's JSON. The caller
// supplies the comma before it.
const std::string Services = R"("_levelLoaderService": {"$ref": "services/Loader.json"},
    "_levelService": {"$ref": "services/Level.json"})";

class LoadLevelCommandSOTest : public LevelSourceTest {
protected:
    static void SetUpTestSuite() { RegisterProbes(); }

    void SetUp() override
    {
        // The base writes services/Level.json, which Services and several cases refer to.
        LevelSourceTest::SetUp();
        WriteLevels("levels/L", 5);
        Write("services/Loader.json", R"({"$type": "LevelLoaderServiceSO", "_levels": )" + RefList("levels/L", 5) + "}");
        Write("probes/Probe.json", R"({"$type": "TestLevelProbeSO"})");
    }

    // `members` must start with a comma or be empty, since it follows the "$type" member directly.
    // The path is the same on every call, so a test that needs a second command has to unload the
    // first one.
    LoadLevelCommandSO& Command(const std::string& members)
    {
        Write("commands/Load.json", R"({"$type": "LoadLevelCommandSO")" + members + "}");
        return *Load<LoadLevelCommandSO>("commands/Load.json");
    }

    std::vector<std::string> Loaded()
    {
        std::vector<std::string> names;
        for (const Engine::Ref<LevelPrototypeSO>& level : Load<TestLevelProbeSO>("probes/Probe.json")->loaded) {
            names.push_back(level.IsNone() ? "<none>" : level->GetName());
        }
        return names;
    }
};

TEST_F(LoadLevelCommandSOTest, InvokesItsListWithTheSourceOfTheCurrentLevel)
{
    LoadLevelCommandSO& command =
        Command(", " + Services + R"(, "_onLevelLoadedEvent": )" + List(RefTo("probes/Probe.json"), "Loaded"));
    // The command is loaded once and run at two level numbers, so the level must be looked up on
    // each run. Level 3 gives index 2, hence L2. Level 9 gives index 8, past the five entries, and
    // the last one, L4, is served; wrapping round would give 8 % 5 = 3, hence L3.
    SetLevel(3);
    command.Execute();
    SetLevel(9);
    command.Execute();
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"L2", "L4"}));
}

TEST_F(LoadLevelCommandSOTest, AMissingServiceOrSourceFailsTheCallAndInvokesNothing)
{
    Write("services/Empty.json", R"({"$type": "LevelLoaderServiceSO"})");
    const std::string list = R"(, "_onLevelLoadedEvent": )" + List(RefTo("probes/Probe.json"), "Loaded");
    struct Case {
        std::string members;
        const char* message;
    };
    // Each case takes away one thing the lookup needs, while the list stays bound so that a wrong
    // call would reach the probe.
    const Case cases[] = {
        {R"(, "_levelService": {"$ref": "services/Level.json"})" + list, "_levelLoaderService is not set"},
        {R"(, "_levelLoaderService": {"$ref": "services/Loader.json"})" + list, "_levelService is not set"},
        {R"(, "_levelLoaderService": {"$ref": "services/Empty.json"}, "_levelService": {"$ref": "services/Level.json"})" +
             list,
         "_levels is empty"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        // Without this the database could hand back the command of the case before, and the new
        // JSON would go unread.
        database.Unload("commands/Load.json");
        try {
            Command(test.members).Execute();
            // Reached only if Execute returns normally. An exception of a type other than
            // std::logic_error is not caught here and fails the test too.
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find(test.message), std::string::npos) << error.what();
        }
    }
    // Checked once after the loop, as the same probe serves all three cases.
    EXPECT_TRUE(Loaded().empty());
}

TEST_F(LoadLevelCommandSOTest, AListThatRunsTheCommandAgainEndsInAnErrorInsteadOfOverflowingTheStack)
{
    // The command's one entry points back at the command itself, and mode "none" fits because
    // Execute takes no arguments.
    LoadLevelCommandSO& command = Command(", " + Services + R"(, "_onLevelLoadedEvent": )" +
                                          List(RefTo("commands/Load.json"), "Execute", "none"));
    EXPECT_THROW(command.Execute(), std::runtime_error);
    // With the entry gone, the next Execute goes one level deep. It would still throw if the error
    // had left the depth count raised.
    Load<LoadLevelCommandSO>("commands/Load.json")->OnLevelLoadedEvent().RemoveAllPersistentCallbacks();
    EXPECT_NO_THROW(command.Execute()) << "the depth is counted back out after the error";
}

TEST_F(LoadLevelCommandSOTest, TheLevelCreatedFieldPassesItsLevelToTheChannelsBoundEntries)
{
    Write("probes/Created.json", R"({"$type": "TestCreatedProbeSO"})");
    Write("events/Created.json", R"({"$type": "LevelCreatedEventSO", "onDispatchWithData": )" +
                                     List(RefTo("probes/Created.json"), "Created") + "}");
    LevelCreatedEventField field;
    field.SetChannel(Load<LevelCreatedEventSO>("events/Created.json"));
    const Engine::Ref<LevelPrototypeSO> level = Load<LevelPrototypeSO>("levels/L3.json");
    field.Invoke(LevelCreatedEventData{level});
    EXPECT_EQ(Load<TestCreatedProbeSO>("probes/Created.json")->created, std::vector<Engine::Ref<LevelPrototypeSO>>{level});
}

// The way the running scene hears the command: the command's list raises the level-loaded channel
// asset, and a listener in the scene passes the source on to a component (the level controller's
// Mount in the game).
class LevelLoadedWiringTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterProbes(); }

    void SetUp() override
    {
        folder.Write("services/Level.json", R"({"$type": "LevelServiceSO"})");
        folder.Write("levels/L0.json", LevelSourceTesting::HandMadeLevel(0));
        folder.Write("levels/L1.json", LevelSourceTesting::HandMadeLevel(1));
        folder.Write("services/Loader.json", R"({"$type": "LevelLoaderServiceSO",
            "_levels": [{"$ref": "levels/L0.json"}, {"$ref": "levels/L1.json"}]})");
        // The channel has no entries of its own; the scene's listener names it in _eventToListen.
        folder.Write("events/LevelLoaded.json", R"({"$type": "LevelLoadedEventSO"})");
        folder.Write("commands/Load.json", R"({"$type": "LoadLevelCommandSO", )" + Services +
                                               R"(, "_onLevelLoadedEvent": )" +
                                               List(RefTo("events/LevelLoaded.json"), "DispatchData") + "}");
        // "$id" names the probe inside the scene file, and "#controller" in the listener's entry
        // resolves to that same component.
        folder.Write("scenes/Gameplay.json", R"({"$type": "Scene", "objects": [{"name": "Level", "components": [
            {"$type": "TestMountProbe", "$id": "controller"},
            {"$type": "LevelLoadedEventListener", "_eventToListen": {"$ref": "events/LevelLoaded.json"},
             "_onEventListener": )" + List(R"({"$ref": "#controller"})", "Mount") + "}]}]}");
    }

    // The order of these members matters: `current` points at `store`, and `app` is built from
    // `backend` and the folder's path, so each is declared after what it uses and destroyed before
    // it.
    Engine::MemoryKeyValueStore store;
    Framework::CurrentStore current{&store};
    Engine::TemporaryFolder folder;
    Engine::HeadlessBackend backend;
    Engine::Application app{backend, folder.Path()};
};

TEST_F(LevelLoadedWiringTest, TheSceneComponentMountsTheSourceTheCommandLoaded)
{
    // The scene comes first so that its listener exists when the command raises the channel.
    app.Scenes().LoadScene("Gameplay");
    // Level 2 is index 1, so L1 is expected; a lookup that fell back to the first entry would give
    // L0 and be noticed.
    store.SetInt("LEVEL", 2);
    app.Assets().Load<LoadLevelCommandSO>("commands/Load.json")->Execute();

    const TestMountProbe* controller = app.Scenes().GetActiveScene()->FindObject("Level")->GetComponent<TestMountProbe>();
    // An assertion that stops the test, because the next line indexes the list. The count also
    // shows that one run mounts one level.
    ASSERT_EQ(controller->mounted.size(), 1U);
    EXPECT_EQ(controller->mounted[0], Engine::Ref<LevelPrototypeSO>(app.Assets().Load<LevelPrototypeSO>("levels/L1.json")));
}

} // namespace
} // namespace Tarnwick::Game
