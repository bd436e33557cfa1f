/*
 * Checks the two channels that carry progress data: one sends a progression record, the other a
 * built level. A channel is loaded from JSON with its bound lists, and a single Dispatch call
 * passes the payload to the probe in the list and, for the progression channel, to a subscriber
 * added in code.
 */
#include "engine/callbacks/Delegate.h"
#include "framework/progress/ILevelEventSO.h"
#include "framework/progress/LevelProgressionEventSO.h"
#include "framework/progress/recipes/SimpleLevel.h"
#include "ProgressTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Tarnwick::Framework::ProgressTesting {
namespace {

// A payload probe at "probes/Payload.json".
class ProgressChannelsTest : public ProgressTest {
protected:
    void SetUp() override
    {
        ProgressTest::SetUp();
        Write("probes/Payload.json", R"({"$type": "TestPayloadProbeSO"})");
    }
};

TEST_F(ProgressChannelsTest, ProgressionReachesTheBoundListThenTheSubscribersByValue)
{
    // Two lists on one channel: the first hands the payload to the probe, the second calls a
    // method that takes no data. Dispatching with data has to run both.
    Write("events/Progression.json",
          R"({"$type": "LevelProgressionEventSO", "onDispatchWithData": )" +
              List({Entry("probes/Payload.json", "Progression", "payload")}) + R"(, "onDispatch": )" +
              List({Entry(First, "Plain")}) + "}");
    Engine::Ref<LevelProgressionEventSO> channel = Load<LevelProgressionEventSO>("events/Progression.json");
    std::vector<LevelProgressionData> received;
    // The callable captures the local vector by reference, so the channel must not be dispatched
    // after this test has ended.
    channel->Subscribe(Engine::Delegate<void(LevelProgressionData)>::FromCallable([&](LevelProgressionData data) {
        received.push_back(data);
        // Changes the subscriber's own copy after it was recorded. If the data were shared, the
        // level 2 sent below could turn into -1 elsewhere.
        data.CurrenLevel = -1;
    }));

    const LevelProgressionData data{ProgressionType::Completed, ProgressionType::None, 2, 1, 1, 1};
    channel->Dispatch(data);

    EXPECT_EQ(Load<PayloadProbeSO>("probes/Payload.json")->progressions, std::vector<LevelProgressionData>{data});
    EXPECT_EQ(received, std::vector<LevelProgressionData>{data});
    EXPECT_EQ(Calls(), std::vector<std::string>{"First"});
}

// The level has no scene object, since the channel just passes the reference on. The comparison
// shows that the probe got this very level.
TEST_F(ProgressChannelsTest, LevelChannelCarriesTheBuiltLevel)
{
    Write("events/Level.json", R"({"$type": "ILevelEventSO", "onDispatchWithData": )" +
                                   List({Entry("probes/Payload.json", "Level", "payload")}) + "}");
    Engine::Ref<ILevelEventSO> channel = Load<ILevelEventSO>("events/Level.json");
    const Engine::Ref<ILevel> level(std::make_shared<SimpleLevel>(nullptr));

    channel->Dispatch(level);

    const std::vector<Engine::Ref<ILevel>>& received = Load<PayloadProbeSO>("probes/Payload.json")->levels;
    // Stops the test when nothing arrived, as the next line reads the first element.
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0], level);
}

} // namespace
} // namespace Tarnwick::Framework::ProgressTesting
