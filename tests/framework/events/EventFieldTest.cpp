/*
 * Raises event fields and compares the notes left in Calls() with the expected order. A raise runs
 * the field's local action list, then the assigned channel, then the field's own code subscribers.
 * Most tests load a raiser template whose field refers to a channel file: local entries call the
 * probe on the child "Local", channel entries the one on "Channel", so each note's prefix tells
 * which receiver ran. The remaining tests build a field in code, with or without a channel.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "framework/events/BooleanEventField.h"
#include "framework/events/EventField.h"
#include "framework/events/FloatEventField.h"
#include "framework/events/FloatRangeEventSO.h"
#include "framework/events/IntEventField.h"
#include "framework/events/IntEventSO.h"
#include "EventProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Framework {
namespace {

using Strings = std::vector<std::string>;

// A component that raises notifications through the event fields it owns.
class EventRaiser : public Engine::Component {
public:
    // The members are registered under these same names in SetUpTestSuite, and the JSON passed to
    // LoadRaiser uses them as keys.
    EventField _onRaised;
    IntEventField _onScored;
    BooleanEventField _onChecked;
    FloatEventField _onMoved;
};

// A channel file whose typed list calls the probe's `method` and whose payload-less list calls
// "Plain".
std::string ChannelJson(const std::string& type, const std::string& method, const std::string& extra = "")
{
    // `extra` is spliced in just before the closing brace, so when it is not empty it has to bring
    // its own leading comma, as the "_range" case does.
    return R"({"$type": ")" + type + R"(", "onDispatch": )" + ProbeEntries("Plain", false) +
           R"(, "onDispatchWithData": )" + ProbeEntries(method, true) + extra + "}";
}

// An entry list calling the method of the raiser template's own probe ("#local").
std::string LocalEntries(const std::string& method, bool payload)
{
    // "#local" has no file part, so it refers to the "$id" inside the same template. Instantiating
    // the template therefore gives the copy a target of its own.
    return R"({"entries": [{"target": {"$ref": "#local"}, "method": ")" + method + R"(", "mode": ")" +
           (payload ? "payload" : "none") + R"("}]})";
}

// The template "raiser.json": "Raiser" with the raiser component, whose members are `fields`,
// and a child "Local" with a probe that the fields' own lists call.
std::string RaiserTemplate(const std::string& fields)
{
    // `fields` follows the comma after "$id", so it must be at least one complete JSON member
    // without a leading or trailing comma.
    return R"({"$type": "Template", "root": {"name": "Raiser",
        "components": [{"$type": "TestEventRaiser", "$id": "raiser", )" +
           fields + R"(}],
        "children": [{"name": "Local", "components": [{"$type": "TestEventProbe", "$id": "local"}]}]}})";
}

class EventFieldTest : public EventContentTest {
protected:
    static void SetUpTestSuite()
    {
        // This method hides the base one, which registers the framework types and the probe, so it
        // has to be called explicitly.
        EventContentTest::SetUpTestSuite();
        Engine::TypeRegistry::Instance()
            .RegisterObject<EventRaiser, Engine::Component>("TestEventRaiser")
            .Field("_onRaised", &EventRaiser::_onRaised)
            .Field("_onScored", &EventRaiser::_onScored)
            .Field("_onChecked", &EventRaiser::_onChecked)
            .Field("_onMoved", &EventRaiser::_onMoved);
    }

    EventRaiser& LoadRaiser(const std::string& fields)
    {
        // The Ref returned by Load is a temporary, so the reference depends on the database
        // keeping the object and must not be used after UnloadAll.
        return *Load<Engine::SceneObject>("raiser.json", RaiserTemplate(fields))->GetComponent<EventRaiser>();
    }
};

// Raises a field without a payload on channels that carry one. The int channel answers with its
// payload-less dispatch alone, so its typed subscriber leaves no note. The range channel supplies
// a payload from its own "_range": with min 1 and max 2 its typed list and subscriber note "[1,
// 2]" before the plain ones run.
TEST_F(EventFieldTest, APayloadLessFieldRunsTheChannelsPayloadLessDispatch)
{
    struct Case {
        const char* name;
        std::string channel;
        std::function<void(Engine::AssetDatabase&)> subscribe; // typed code subscribers of the channel
        Strings expected;
    };
    const Case cases[] = {
        {"IntChannel", ChannelJson("IntEventSO", "Int"),
         [](Engine::AssetDatabase& database) { database.Load<IntEventSO>("channel.json")->Subscribe(TypedNote<int>()); },
         {"Local: plain", "Channel: plain", "code: plain", "shadow: plain"}},
        {"RangeChannel", ChannelJson("FloatRangeEventSO", "Range", R"(, "_range": {"min": 1, "max": 2})"),
         [](Engine::AssetDatabase& database) {
             database.Load<FloatRangeEventSO>("channel.json")->Subscribe(TypedNote<FloatRange>());
         },
         {"Local: plain", "Channel: [1, 2]", "code: [1, 2]", "Channel: plain", "code: plain", "shadow: plain"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp clears the calls once per test, so each case has to drop the notes of the one
        // before.
        Calls().clear();
        folder.Write("channel.json", c.channel);
        EventRaiser& raiser = LoadRaiser(R"("_onRaised": {"_event": {"$ref": "channel.json"}, "_action": )" +
                                         LocalEntries("Plain", false) + "}");
        c.subscribe(database);
        // The same channel is loaded through its payload-less base, which takes a subscriber
        // without an argument.
        database.Load<EventSO<>>("channel.json")->Subscribe(PlainNote());
        raiser._onRaised.Subscribe(PlainNote("shadow"));

        raiser._onRaised.Invoke();
        EXPECT_EQ(Calls(), c.expected);
        // The next case writes another channel type to the same path, so the loaded one has to go
        // first or it could be returned again.
        database.UnloadAll();
    }
}

// The value passes through the local list, the channel's typed list and subscribers, the channel's
// plain list and subscribers, and the field's own subscribers. The pass or fail list comes last,
// so its methods run after everyone has seen the value.
TEST_F(EventFieldTest, ABooleanFieldRaisesThenRunsPassOrFail)
{
    struct Case {
        bool value;
        Strings expected;
    };
    const Case cases[] = {
        {false,
         {"Local: false", "Channel: false", "code: false", "Channel: plain", "code: plain", "shadow: false", "Local: fail"}},
        {true, {"Local: true", "Channel: true", "code: true", "Channel: plain", "code: plain", "shadow: true", "Local: pass"}},
    };
    folder.Write("bool.json", ChannelJson("BoolEventSO", "Flag"));
    EventRaiser& raiser = LoadRaiser(R"("_onChecked": {"_event": {"$ref": "bool.json"}, "_action": )" +
                                     LocalEntries("Flag", true) + R"(, "_onPass": )" + LocalEntries("Pass", false) +
                                     R"(, "_onFail": )" + LocalEntries("Fail", false) + "}");
    // The channel and its subscribers are set up once and serve both cases; the loop resets just
    // the recorded calls.
    Engine::Ref<BoolEventSO> channel = database.Load<BoolEventSO>("bool.json");
    channel->Subscribe(TypedNote<bool>());
    channel->Subscribe(PlainNote());
    raiser._onChecked.Subscribe(TypedNote<bool>("shadow"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Calls().clear();
        raiser._onChecked.Invoke(c.value);
        EXPECT_EQ(Calls(), c.expected);
    }
}

TEST_F(EventFieldTest, AFieldWithNothingAssignedReachesOnlyItsOwnSubscribers)
{
    IntEventField field;
    // With no channel, no local entries and no subscribers, a raise is a harmless no-op.
    EXPECT_NO_THROW(field.Invoke(1));
    field.Subscribe(TypedNote<int>("shadow"));
    field.Invoke(3);
    EXPECT_EQ(Calls(), Strings{"shadow: 3"});
}

TEST_F(EventFieldTest, ClearDropsOnlyTheFieldsOwnSubscribers)
{
    folder.Write("int.json", ChannelJson("IntEventSO", "Int"));
    EventRaiser& raiser =
        LoadRaiser(R"("_onScored": {"_event": {"$ref": "int.json"}, "_action": )" + LocalEntries("Int", true) + "}");
    raiser._onScored.Subscribe(TypedNote<int>("shadow"));
    // Clear removes the shadow subscriber. The local list and the channel come from content and
    // stay, so raising 4 still notes both, followed by the channel's plain list.
    raiser._onScored.Clear();
    raiser._onScored.Invoke(4);
    EXPECT_EQ(Calls(), (Strings{"Local: 4", "Channel: 4", "Channel: plain"}));
}

TEST_F(EventFieldTest, TheEventAddsAndRemovesOwnSubscribers)
{
    FloatEventField field;
    // One delegate is kept in a variable so that adding and removing refer to the same subscriber.
    const Engine::Delegate<void(float)> shadow = TypedNote<float>("shadow");
    field.Event() += shadow;
    field.Event() += shadow;
    // Removing takes away a single occurrence: two additions less one removal leave one call,
    // hence one "shadow: 0.5".
    field.Event() -= shadow;
    field.Invoke(0.5F);
    EXPECT_EQ(Calls(), Strings{"shadow: 0.5"});
}

TEST_F(EventFieldTest, AnExceptionFromTheChannelStopsTheRaiseAndReachesTheCaller)
{
    auto channel = std::make_shared<IntEventSO>();
    // The channel runs before the field's own subscribers, so this throw leaves Invoke before the
    // shadow subscriber gets its turn.
    channel->Subscribe(Engine::Delegate<void(int)>::FromCallable([](int) { throw std::runtime_error("failed"); }));
    IntEventField field;
    field.SetChannel(channel);
    field.Subscribe(TypedNote<int>("shadow"));
    EXPECT_THROW(field.Invoke(1), std::runtime_error);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(EventFieldTest, ACopyTakesTheChannelAndLocalListButNotTheSubscribers)
{
    auto channel = std::make_shared<IntEventSO>();
    channel->Subscribe(TypedNote<int>("channel"));
    IntEventField original;
    original.SetChannel(channel);
    original.Subscribe(TypedNote<int>("original shadow"));

    // Copy construction shares the channel but starts with no subscribers, so raising 1 notes
    // "channel: 1" and no "original shadow".
    IntEventField copy = original;
    copy.Invoke(1);
    EXPECT_EQ(Calls(), Strings{"channel: 1"});

    // Assigning keeps the target's own subscribers.
    IntEventField target;
    // Subscribed before the assignment, so the test shows that assigning neither drops this
    // subscriber nor brings over the original's.
    target.Subscribe(TypedNote<int>("target shadow"));
    target = original;
    Calls().clear();
    target.Invoke(2);
    EXPECT_EQ(Calls(), (Strings{"channel: 2", "target shadow: 2"}));
}

TEST_F(EventFieldTest, AnInstantiatedOwnerRaisesThroughTheSameChannelAndItsOwnLocalList)
{
    folder.Write("int.json", ChannelJson("IntEventSO", "Int"));
    EventRaiser& original =
        LoadRaiser(R"("_onScored": {"_event": {"$ref": "int.json"}, "_action": )" + LocalEntries("Int", true) + "}");
    // This subscriber belongs to the template's field. Its note is absent from the expected calls
    // because instantiating does not carry it over.
    original._onScored.Subscribe(TypedNote<int>("template shadow"));

    Engine::Scene scene("Game", Engine::Scene::Mode::Running);
    Engine::SceneObject& copy = scene.Instantiate(original.GetSceneObject());
    EventRaiser& raiser = *copy.GetComponent<EventRaiser>();
    // The template gives "Raiser" a single child, so the front child of the copy is its "Local"
    // object.
    EventProbe* local = copy.GetTransform().Children().front()->GetSceneObject().GetComponent<EventProbe>();

    EXPECT_EQ(raiser._onScored.Channel().Get(), database.Load<IntEventSO>("int.json").Get());
    ASSERT_EQ(raiser._onScored.Action().PersistentCallbacks().Count(), 1u);
    // Compared by pointer because the template's probe sits on an object also named "Local", so
    // the notes alone could not tell the two apart.
    EXPECT_EQ(raiser._onScored.Action().PersistentCallbacks()[0].Target().Get(), local);
    raiser._onScored.Invoke(7);
    EXPECT_EQ(Calls(), (Strings{"Local: 7", "Channel: 7", "Channel: plain"}));
}

TEST_F(EventFieldTest, AFieldPointedAtAChannelOfAnotherTypeFailsTheLoad)
{
    folder.Write("range.json", ChannelJson("FloatRangeEventSO", "Range"));
    // The mismatch between the int field and the range channel surfaces while loading, before any
    // raise.
    EXPECT_THROW(LoadRaiser(R"("_onScored": {"_event": {"$ref": "range.json"}})"), Engine::ContentError);
}

} // namespace
} // namespace Tarnwick::Framework
