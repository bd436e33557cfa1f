/*
 * Follows one match event to everyone who can hear it: the list bound in a field, the shared
 * channel asset the field points to, and code subscribed to either. Probes and delegates all write
 * lines to one shared list, so a single comparison covers who was called, in what order and with
 * which match. Further tests check that copies of the event data share one collection and that the
 * types can be found in the registry.
 */
#include "engine/assets/AssetDatabase.h"
#include "engine/callbacks/Delegate.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/GameTypes.h"
#include "game/match/Match.h"
#include "game/match/MatchCollection.h"
#include "game/match/MatchEventData.h"
#include "game/match/MatchEventField.h"
#include "game/match/MatchEventSO.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

// One list for the whole program, because components created from content have no other way to
// reach the test. It keeps its lines between tests until SetUp clears it.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

// Gives lines such as "Local: match 17 of 4 columns". A match without a collection is described as
// "of none", so the null pointer is not followed.
std::string Describe(const std::string& who, const MatchEventData& data)
{
    const MatchCollection* collection = data.Match.GetCollection().get();
    return who + ": match " + std::to_string(data.Match.GetId()) + " of " +
           (collection == nullptr ? std::string("none") : std::to_string(collection->GetBlockLayer().Columns()) + " columns");
}

// A component whose method content binds to match lists.
class MatchProbe : public Engine::Component {
public:
    // The object's name goes into the line, which is how the probe in the channel's list is told
    // apart from the one in the field's list.
    void Take(MatchEventData data) { Calls().push_back(Describe(GetObjectName(), data)); }
};

// A component that raises a match through the field it owns.
class MatchRaiser : public Engine::Component {
public:
    MatchEventField _onMatch;
};

class MatchEventTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The game's types are registered once for the suite, ahead of the two test components
        // that content refers to by name.
        RegisterGameTypes();
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        registry.RegisterObject<MatchProbe, Engine::Component>("TestMatchProbe").Method("Take", &MatchProbe::Take);
        registry.RegisterObject<MatchRaiser, Engine::Component>("TestMatchRaiser").Field("_onMatch", &MatchRaiser::_onMatch);
    }

    void SetUp() override { Calls().clear(); }

    // Builds an action list with one entry that calls Take with the match data. The target is
    // either "#local", an id in the same asset, or "probes.json#probe", an id in another one.
    static std::string Entries(const std::string& target)
    {
        return R"({"entries": [{"target": {"$ref": ")" + target + R"("}, "method": "Take", "mode": "payload"}]})";
    }

    Engine::TemporaryFolder folder;
    Engine::AssetDatabase database{folder.Path()};
};

TEST_F(MatchEventTest, AMatchFieldReachesItsListThenItsChannelThenItsOwnSubscribers)
{
    folder.Write("probes.json", R"({"$type": "Template", "root": {"name": "Channel",
        "components": [{"$type": "TestMatchProbe", "$id": "probe"}]}})");
    folder.Write("match.json", R"({"$type": "MatchEventSO", "onDispatchWithData": )" + Entries("probes.json#probe") + "}");
    // This asset refers to match.json, which refers to probes.json, so all three are written
    // before the first load.
    folder.Write("raiser.json", R"({"$type": "Template", "root": {"name": "Raiser",
        "components": [{"$type": "TestMatchRaiser", "_onMatch": {"_event": {"$ref": "match.json"}, "_action": )" +
                                    Entries("#local") + R"(}}],
        "children": [{"name": "Local", "components": [{"$type": "TestMatchProbe", "$id": "local"}]}]}})");
    const Engine::Ref<Engine::SceneObject> raiserObject = database.Load<Engine::SceneObject>("raiser.json");
    ASSERT_FALSE(raiserObject.IsNone());
    MatchRaiser& raiser = *raiserObject->GetComponent<MatchRaiser>();
    // Has to be the same object that the raiser's field refers to. Otherwise the two subscriptions
    // made on it below would not be reached by the raised match.
    const Engine::Ref<MatchEventSO> channel = database.Load<MatchEventSO>("match.json");
    ASSERT_FALSE(channel.IsNone());

    const auto typed = Engine::Delegate<void(MatchEventData)>::FromCallable(
        [](MatchEventData data) { Calls().push_back(Describe("channel code", data)); });
    const auto plain = Engine::Delegate<void()>::FromCallable([] { Calls().push_back("channel code: plain"); });
    const auto own = Engine::Delegate<void(MatchEventData)>::FromCallable(
        [](MatchEventData data) { Calls().push_back(Describe("field code", data)); });
    channel->Subscribe(typed);
    channel->Subscribe(plain);
    raiser._onMatch.Subscribe(own);

    const auto collection = std::make_shared<MatchCollection>(nullptr, 4, 2);
    // One Invoke gives five calls: the field's bound list, the channel's bound list, the channel's
    // typed subscriber and its plain one, and last the field's own subscriber. The plain one gets
    // no data, so its line names no match.
    raiser._onMatch.Invoke(MatchEventData{Match(17, collection)});
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Local: match 17 of 4 columns", "Channel: match 17 of 4 columns",
                                                 "channel code: match 17 of 4 columns", "channel code: plain",
                                                 "field code: match 17 of 4 columns"}));
}

// The data is passed by value to the subscriber, but the copy holds the same collection pointer. A
// change made to the collection by one audience is therefore seen by the others.
TEST_F(MatchEventTest, EveryAudienceSharesTheMatchsCollection)
{
    MatchEventField field;
    std::vector<const MatchCollection*> seen;
    const auto note = Engine::Delegate<void(MatchEventData)>::FromCallable(
        [&seen](MatchEventData data) { seen.push_back(data.Match.GetCollection().get()); });
    field.Subscribe(note);
    field.Action().AddListener([&seen](const MatchEventData& data) { seen.push_back(data.Match.GetCollection().get()); });

    const auto collection = std::make_shared<MatchCollection>(nullptr, 1, 1);
    field.Invoke(MatchEventData{Match(3, collection)});
    EXPECT_EQ(seen, (std::vector<const MatchCollection*>{collection.get(), collection.get()}));
    // A default match is the "no match" value: a null collection and id 0. Readers have to check
    // the collection before using it.
    EXPECT_EQ(Match().GetCollection(), nullptr);
    EXPECT_EQ(Match().GetId(), 0);
}

TEST_F(MatchEventTest, TheFamilyIsRegisteredForContent)
{
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    EXPECT_NE(registry.Find("MatchEventSO"), nullptr);
    EXPECT_NE(registry.Find("MatchEventField"), nullptr);
    // The payload is looked up by its C++ type here, not by a string as the two types above are.
    EXPECT_EQ(registry.NameOf(typeid(MatchEventData)), "MatchEventData");
}

} // namespace
} // namespace Tarnwick::Game
