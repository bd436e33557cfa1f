/*
 * Follows an evaluation from the field that raises it to listeners set up in JSON and in code, and
 * checks that the types involved can be found in the registry. Probe components and code delegates
 * write to one shared call list, so a single comparison covers both who was reached and in what
 * order. Types have to be registered before the database loads content that names them.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/callbacks/Delegate.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/GameTypes.h"
#include "game/goals/BlockGoal.h"
#include "game/turn/MatchEvaluationEventData.h"
#include "game/turn/MatchEvaluationEventField.h"
#include "game/turn/MatchEvaluationEventSO.h"
#include "game/turn/TurnTypes.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

// Components created from JSON get no reference to the test, so they report through this
// function-level list. It outlives a single test, which is why SetUp clears it.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

std::string Describe(const std::string& who, const MatchEvaluationEventData& data)
{
    return who + ": " + std::to_string(data.matchEvaluation.Count()) + " results";
}

// A component whose method content binds to evaluation lists.
class EvaluationProbe : public Engine::Component {
public:
    // Logs under the name of the scene object, so the JSON names "Local" and "Channel" are what
    // tell two probes apart in the list.
    void Take(MatchEvaluationEventData data) { Calls().push_back(Describe(GetObjectName(), data)); }
};

// A component that raises an evaluation through the field it owns.
class EvaluationRaiser : public Engine::Component {
public:
    MatchEvaluationEventField _onEvaluated;
};

class MatchEvaluationEventTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The "$type" names and the "Take" binding in
    // the JSON below resolve through these registrations.
    static void SetUpTestSuite()
    {
        RegisterGameTypes();
        RegisterTurnTypes();
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        registry.RegisterObject<EvaluationProbe, Engine::Component>("TestEvaluationProbe")
            .Method("Take", &EvaluationProbe::Take);
        registry.RegisterObject<EvaluationRaiser, Engine::Component>("TestEvaluationRaiser")
            .Field("_onEvaluated", &EvaluationRaiser::_onEvaluated);
    }

    void SetUp() override { Calls().clear(); }

    static std::string Entries(const std::string& target)
    {
        // The target is spliced between two raw strings: Entries("#local") gives a list with one
        // entry whose "$ref" is "#local". The mode "payload" hands the raised data to Take.
        return R"({"entries": [{"target": {"$ref": ")" + target + R"("}, "method": "Take", "mode": "payload"}]})";
    }

    // The folder must stay declared before the database. Members are built in this order and
    // destroyed in reverse, so the path exists for as long as the database does.
    Engine::TemporaryFolder folder;
    Engine::AssetDatabase database{folder.Path()};
};

TEST_F(MatchEvaluationEventTest, AnEvaluationFieldReachesItsListThenItsChannelThenItsOwnSubscribers)
{
    // The reference "probes.json#probe" used by the channel combines this file's name with the
    // component's "$id".
    folder.Write("probes.json", R"({"$type": "Template", "root": {"name": "Channel",
        "components": [{"$type": "TestEvaluationProbe", "$id": "probe"}]}})");
    folder.Write("evaluated.json",
                 R"({"$type": "MatchEvaluationEventSO", "onDispatchWithData": )" + Entries("probes.json#probe") + "}");
    // The field is wired twice: "_event" points to the channel asset, and "_action" is its own
    // list. "#local" has no file name because it refers to a component in this same template.
    folder.Write("raiser.json", R"({"$type": "Template", "root": {"name": "Raiser",
        "components": [{"$type": "TestEvaluationRaiser", "_onEvaluated": {"_event": {"$ref": "evaluated.json"},
            "_action": )" + Entries("#local") + R"(}}],
        "children": [{"name": "Local", "components": [{"$type": "TestEvaluationProbe", "$id": "local"}]}]}})");
    const Engine::Ref<Engine::SceneObject> raiserObject = database.Load<Engine::SceneObject>("raiser.json");
    ASSERT_FALSE(raiserObject.IsNone());
    EvaluationRaiser& raiser = *raiserObject->GetComponent<EvaluationRaiser>();
    // The field reached this asset by its reference. The "channel code" call is seen only if
    // loading the path again gives the same channel object.
    const Engine::Ref<MatchEvaluationEventSO> channel = database.Load<MatchEvaluationEventSO>("evaluated.json");
    ASSERT_FALSE(channel.IsNone());
    const auto typed = Engine::Delegate<void(MatchEvaluationEventData)>::FromCallable(
        [](MatchEvaluationEventData data) { Calls().push_back(Describe("channel code", data)); });
    const auto own = Engine::Delegate<void(MatchEvaluationEventData)>::FromCallable(
        [](MatchEvaluationEventData data) { Calls().push_back(Describe("field code", data)); });
    channel->Subscribe(typed);
    raiser._onEvaluated.Subscribe(own);

    GoalEntryEvaluationResult results[2];
    results[0].goal = std::make_shared<BlockGoal>(nullptr, 3);
    results[1].goal = std::make_shared<BlockGoal>(nullptr, 4);
    // The expected calls give the order: the field's own list (Local), then the channel's list
    // (Channel) and its code subscriber, and last the field's code subscribers. Both results
    // arrive at each stop.
    raiser._onEvaluated.Invoke(MatchEvaluationEventData{MatchEvaluation(results, 2)});
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Local: 2 results", "Channel: 2 results", "channel code: 2 results",
                                                 "field code: 2 results"}));
}

TEST_F(MatchEvaluationEventTest, TheTurnTypesAreRegisteredForContent)
{
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    for (const char* name : {"MatchServiceSO", "MatchEvaluationEventSO", "MatchEvaluationEventField",
                             "EvaluateMatchSequenceCommandSO", "UseMovementCommandSO", "ProcessesMovementCommandSO"}) {
        EXPECT_NE(registry.Find(name), nullptr) << name;
    }
    // The payload is looked up by C++ type, not by text, so its name must be bound to the type
    // itself.
    EXPECT_EQ(registry.NameOf(typeid(MatchEvaluationEventData)), "MatchEvaluationEventData");
    // Template instances are registered under their full spelling, angle brackets included.
    EXPECT_NE(registry.Find("CommandSO<MatchEventData>"), nullptr);
}

} // namespace
} // namespace Tarnwick::Game
