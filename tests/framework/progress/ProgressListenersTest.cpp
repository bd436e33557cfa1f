/*
 * Runs listener components read from content against the two progress channels. Each test loads a
 * scene with one listener, dispatches on the channel's asset, and reads what the bound target
 * recorded. Two tests bind to the payload probe, which keeps the values it is given, and the third
 * binds one field of the record to a method in the scene. SetUp writes the channel and probe files
 * first, because the listeners refer to them by path.
 */
#include "framework/listeners/ListenerProbe.h"
#include "framework/progress/ILevelEventSO.h"
#include "framework/progress/LevelProgressionEventSO.h"
#include "framework/progress/recipes/SimpleLevel.h"
#include "ProgressTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Tarnwick::Framework::ProgressTesting {
namespace {

// The level and progression channels, the payload probe, and a scene with the listener probe
// "Target" and the object "Listener" holding the component given.
class ProgressListenersTest : public ListenerTests::ListenerSceneTest {
public:
    static void SetUpTestSuite()
    {
        ListenerSceneTest::SetUpTestSuite();
        RegisterProgressTypes();
        RegisterPayloadProbe();
    }

    void SetUp() override
    {
        ListenerSceneTest::SetUp();
        Write("events/Level.json", R"({"$type": "ILevelEventSO"})");
        Write("events/Progression.json", R"({"$type": "LevelProgressionEventSO"})");
        Write("probes/Payload.json", R"({"$type": "TestPayloadProbeSO"})");
    }

    // The component is spliced into the scene's JSON as it stands, so it must be one complete
    // object.
    void LoadListener(const std::string& component)
    {
        LoadScene({ListenerTests::ProbeObject("Target"), R"({"name": "Listener", "components": [)" + component + "]}"});
    }

    // Reads the probe through its path, and so relies on getting the same instance that the loaded
    // listener calls.
    PayloadProbeSO& Payload() { return *Asset<PayloadProbeSO>("probes/Payload.json"); }
};

const LevelProgressionData Completed{ProgressionType::Completed, ProgressionType::None, 2, 1, 1, 1};

TEST_F(ProgressListenersTest, ALevelListenerPassesTheBuiltLevelOn)
{
    LoadListener(R"({"$type": "ILevelEventListener", "_eventToListen": {"$ref": "events/Level.json"},
        "_onEventListener": )" + List({Entry("probes/Payload.json", "Level", "payload")}) + "}");
    // The test compares the reference itself, so the level needs no content of its own.
    const Engine::Ref<ILevel> level(std::make_shared<SimpleLevel>(nullptr));

    Asset<ILevelEventSO>("events/Level.json")->Dispatch(level);

    EXPECT_EQ(Payload().levels, std::vector<Engine::Ref<ILevel>>{level});
}

TEST_F(ProgressListenersTest, AProgressionListenerPassesTheRecordOn)
{
    LoadListener(R"({"$type": "LevelProgressionEventListener", "_eventToListen": {"$ref": "events/Progression.json"},
        "_onEventListener": )" + List({Entry("probes/Payload.json", "Progression", "payload")}) + "}");

    Asset<LevelProgressionEventSO>("events/Progression.json")->Dispatch(Completed);

    EXPECT_EQ(Payload().progressions, std::vector<LevelProgressionData>{Completed});
}

TEST_F(ProgressListenersTest, AnObserverPassesAFieldOfTheProgression)
{
    // The argument is a path into the payload, not the whole payload. The record holds 2 and then
    // three 1s, so "Target: 1" also shows that the 2 was not the value picked.
    LoadListener(R"({"$type": "EventsObserver", "_observers": [{"_event": {"$ref": "events/Progression.json"},
        "_target": {"$ref": "#TargetObject"}, "_eventDataType": "LevelProgressionData", "_targetMethod": "Int",
        "_targetScriptType": "TestListenerProbe", "_targetArgument": {"methodPath": "progression/OldLevel", "type": "int",
        "methodPathArray": ["progression", "OldLevel"]}}]})");

    Asset<LevelProgressionEventSO>("events/Progression.json")->Dispatch(Completed);

    EXPECT_EQ(ListenerTests::Calls(), ListenerTests::Strings{"Target: 1"});
}

} // namespace
} // namespace Tarnwick::Framework::ProgressTesting
