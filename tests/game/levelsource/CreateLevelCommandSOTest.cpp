/*
 * Runs the create-level command against content written to files. The stored level number goes
 * through the loader to a level source, the source's moves and goals become a new level in the
 * match service, and an event then carries the source to a probe that notes it. The services are
 * wired through JSON members, so a test can leave one out and watch the call fail.
 */
#include "LevelSourceTestSupport.h"

#include "engine/log/LogCapture.h"
#include "game/goals/BlockGoal.h"
#include "game/goals/Level.h"
#include "game/goals/MatchGoal.h"
#include "game/levelsource/CreateLevelCommandSO.h"
#include "game/turn/MatchServiceSO.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using LevelSourceTesting::LevelSourceTest;
using LevelSourceTesting::RefTo;

// Notes the levels of the level-created payloads content passes to it.
class TestCreatedLevelsSO final : public Engine::AssetObject {
public:
    void Created(LevelCreatedEventData data) { created.push_back(data.Level); }

    std::vector<Engine::Ref<LevelPrototypeSO>> created;
};

class CreateLevelCommandSOTest : public LevelSourceTest {
protected:
    static void SetUpTestSuite()
    {
        LevelSourceTesting::RegisterTestTypes();
        // The JSON below refers to the probe by these registered names, both in its "$type" and in
        // the event's "method" entry, so they have to match exactly.
        Engine::TypeRegistry::Instance()
            .RegisterObject<TestCreatedLevelsSO, Engine::AssetObject>("TestCreatedLevelsSO")
            .Method("Created", &TestCreatedLevelsSO::Created);
    }

    void SetUp() override
    {
        LevelSourceTest::SetUp();
        Write("goals/Blocks.json", R"({"$type": "BlockGoalSO"})");
        Write("goals/Matches.json", R"({"$type": "MatchGoalSO"})");
        Write("levels/First.json", R"({"$type": "HandMadeLevelPrototypeSO", "moves": 4,
            "_goals": [{"GoalPrototype": {"$ref": "goals/Blocks.json"}, "target": 12},
                       {"GoalPrototype": {"$ref": "goals/Matches.json"}, "target": 2}]})");
        // The first goal set names no goal asset, so a level made from this source ends up with
        // one goal instead of two.
        Write("levels/Second.json", R"({"$type": "HandMadeLevelPrototypeSO", "moves": 9,
            "_goals": [{"GoalPrototype": null, "target": 3},
                       {"GoalPrototype": {"$ref": "goals/Matches.json"}, "target": 5}]})");
        // List order is level order: First serves level 1 and Second level 2.
        Write("services/Loader.json", R"({"$type": "LevelLoaderServiceSO", "_levels": [)" + RefTo("levels/First.json") +
                                          ", " + RefTo("levels/Second.json") + "]}");
        Write("services/Matches.json", R"({"$type": "MatchServiceSO"})");
        Write("probes/Created.json", R"({"$type": "TestCreatedLevelsSO"})");
        // The payload mode passes the data of the event on to the method, which is how the probe
        // learns the level source.
        Write("events/Created.json", R"({"$type": "LevelCreatedEventSO", "onDispatchWithData": {"entries": [
            {"target": {"$ref": "probes/Created.json"}, "method": "Created", "mode": "payload"}]}})");
    }

    // The members are pasted in right after the "$type" value, so each piece has to begin with a
    // comma.
    CreateLevelCommandSO& Command(const std::string& members)
    {
        Write("commands/Create.json", R"({"$type": "CreateLevelCommandSO")" + members + "}");
        // The Ref is gone when this returns, so the reference relies on the database keeping the
        // asset loaded. It must not be used after the path is unloaded.
        return *Load<CreateLevelCommandSO>("commands/Create.json");
    }

    static std::string AllServices()
    {
        return R"(, "_levelService": {"$ref": "services/Level.json"},
            "_levelLoader": {"$ref": "services/Loader.json"},
            "_matchRepository": {"$ref": "services/Matches.json"},
            "_levelCreatedEvent": {"_event": {"$ref": "events/Created.json"}})";
    }

    // Loading a path that is already loaded gives the same asset, so this reads the very service
    // that the command wrote to. The returned reference follows later runs of the command.
    const std::shared_ptr<Level>& Current() { return Load<MatchServiceSO>("services/Matches.json")->GetCurrentMatch(); }
    const std::vector<Engine::Ref<LevelPrototypeSO>>& Created()
    {
        return Load<TestCreatedLevelsSO>("probes/Created.json")->created;
    }
};

TEST_F(CreateLevelCommandSOTest, MakesTheLevelOfTheStoredNumberWithItsMovesAndGoalsAndAnnouncesIt)
{
    CreateLevelCommandSO& command = Command(AllServices());
    SetLevel(1);
    command.Execute();

    // A copy and not a reference, because the second run replaces the service's pointer. The copy
    // also keeps the first level alive, so the new one cannot land at the same address and compare
    // equal.
    const std::shared_ptr<Level> first = Current();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetMovements(), 4);
    ASSERT_EQ(first->GoalsCount(), 2);
    // The cast gives null for a goal of another type, so this checks which kind of goal the asset
    // made and that the goals keep the order of the file.
    EXPECT_NE(dynamic_cast<const BlockGoal*>(first->GetGoal(0).Goal.get()), nullptr);
    EXPECT_EQ(first->GetGoal(0).GoalState.GetTargetValue(), 12);
    EXPECT_NE(dynamic_cast<const MatchGoal*>(first->GetGoal(1).Goal.get()), nullptr);
    EXPECT_EQ(first->GetGoal(1).GoalState.GetTargetValue(), 2);
    EXPECT_EQ(Created(), std::vector<Engine::Ref<LevelPrototypeSO>>{Load<LevelPrototypeSO>("levels/First.json")});

    SetLevel(7); // past the end: the last source
    Engine::LogCapture log;
    command.Execute();
    EXPECT_NE(Current(), first) << "a new level replaces the one in play";
    EXPECT_EQ(Current()->GetMovements(), 9);
    ASSERT_EQ(Current()->GoalsCount(), 1) << "the goal set without a goal asset is left out";
    EXPECT_EQ(Current()->GetGoal(0).GoalState.GetTargetValue(), 5);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Second: _goals[0].GoalPrototype is not set"));
    // One entry came from the first run and one from this run, so an error about a goal set does
    // not hold back the announcement.
    EXPECT_EQ(Created().size(), 2u);
}

TEST_F(CreateLevelCommandSOTest, AMissingServiceFailsTheCallBeforeAnythingIsCreated)
{
    const std::string level = R"(, "_levelService": {"$ref": "services/Level.json"})";
    const std::string loader = R"(, "_levelLoader": {"$ref": "services/Loader.json"})";
    const std::string matches = R"(, "_matchRepository": {"$ref": "services/Matches.json"})";
    struct Case {
        std::string members;
        const char* message;
    };
    // Each case wires two of the three services, so the message can be tied to the one that is
    // left out.
    const Case cases[] = {
        {loader + matches, "_levelService is not set"},
        {level + matches, "_levelLoader is not set"},
        {level + loader, "_matchRepository is not set"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        // All cases write the same path. Without unloading it, Load would return the command of
        // the case before, with that case's services.
        database.Unload("commands/Create.json");
        try {
            Command(test.members).Execute();
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find(test.message), std::string::npos) << error.what();
        }
    }
    // Looks at the match service after all the failed runs together: none of them left a level
    // behind.
    EXPECT_EQ(Current(), nullptr);
    EXPECT_TRUE(Created().empty());
}

} // namespace
} // namespace Tarnwick::Game
