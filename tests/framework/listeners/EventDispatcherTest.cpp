/*
 * Covers components that send on event channels: typed dispatchers, the payload-less dispatcher
 * and a string trigger. Code subscribers and probe entries write to one shared call list, so its
 * order shows that the channel is served before the dispatcher's own list. A missing channel is
 * handled in two ways: the integer dispatcher and the string trigger throw std::logic_error, while
 * the payload-less dispatcher quietly does nothing. Subscribers have to be added after the channel
 * files are written and before the dispatch under test.
 */
#include "framework/listeners/EventDispatcher.h"

#include "engine/callbacks/Delegate.h"
#include "framework/events/GameEventSO.h"
#include "framework/events/IntEventSO.h"
#include "framework/events/SceneObjectEventSO.h"
#include "framework/events/StringEventSO.h"
#include "framework/listeners/IntEventDispatcher.h"
#include "framework/listeners/SceneObjectEventDispatcher.h"
#include "framework/listeners/StringEventTrigger.h"
#include "ListenerProbe.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework::ListenerTests {
namespace {

// Code subscribers noting "<who>: <payload>" ("<who>: plain" without one).
template <class T>
Engine::Delegate<void(T)> TypedNote(const std::string& who)
{
    // `who` is captured by value because the delegate outlives this call. Describe turns the
    // payload into text, so 4 from "typed" becomes "typed: 4" and a string appears in quotes.
    return Engine::Delegate<void(T)>::FromCallable([who](T value) { Calls().push_back(who + ": " + Describe(value)); });
}
inline Engine::Delegate<void()> PlainNote(const std::string& who)
{
    return Engine::Delegate<void()>::FromCallable([who] { Calls().push_back(who + ": plain"); });
}

class EventDispatcherTest : public ListenerSceneTest {
protected:
    void SetUp() override
    {
        ListenerSceneTest::SetUp();
        Write("events/Go.json", R"({"$type": "GameEventSO"})");
        Write("events/Other.json", R"({"$type": "GameEventSO"})");
        Write("events/Score.json", R"({"$type": "IntEventSO"})");
        Write("events/Node.json", R"({"$type": "SceneObjectEventSO"})");
        Write("events/Say.json", R"({"$type": "StringEventSO"})");
    }

    // A scene with the probe "Probe" and the object "Dispatcher" carrying `component`.
    void LoadDispatcher(const std::string& component)
    {
        LoadScene({ProbeObject("Probe"), R"({"name": "Dispatcher", "components": [)" + component + "]}"});
    }
};

TEST_F(EventDispatcherTest, ATypedDispatcherDispatchesItsDataOnTheChannelThenInvokesItsList)
{
    // The last argument of Entries makes the entry take the payload, which is why the probe notes
    // "Probe: 4" and not "Probe: plain".
    LoadDispatcher(R"({"$type": "IntEventDispatcher", "_event": {"$ref": "events/Score.json"}, "_data": 4,
                       "_onDispatch": )" + Entries("Probe", "Int", true) + "}");
    Engine::Ref<IntEventSO> score = Asset<IntEventSO>("events/Score.json");
    // One typed dispatch reaches both kinds of subscriber: the first gets the number, the second
    // is called without it.
    score->Subscribe(TypedNote<int>("typed"));
    score->Subscribe(PlainNote("payload-less"));

    // The interface call carries no payload, so the stored _data of 4 is sent to the channel and
    // to the list.
    IEventDispatcher& dispatcher = Find<IntEventDispatcher>("Dispatcher");
    dispatcher.Dispatch();
    EXPECT_EQ(Calls(), (Strings{"typed: 4", "payload-less: plain", "Probe: 4"}));

    Calls().clear();
    // An explicit payload takes the place of the stored 4 for the channel and the list alike.
    Find<IntEventDispatcher>("Dispatcher").Dispatch(-2);
    EXPECT_EQ(Calls(), (Strings{"typed: -2", "payload-less: plain", "Probe: -2"}));
}

TEST_F(EventDispatcherTest, ContentPassesAPayloadOnThroughATypedDispatcher)
{
    Write("events/In.json", R"({"$type": "IntEventSO"})");
    // The relay has no _data, so the 7 noted on Score.json can only have come through the listener
    // on In.json and DispatchData.
    LoadScene({R"({"name": "Relay", "components": [
                   {"$type": "IntEventDispatcher", "$id": "relay", "_event": {"$ref": "events/Score.json"}},
                   {"$type": "IntEventListener", "_eventToListen": {"$ref": "events/In.json"},
                    "_onEventListener": {"entries": [{"target": {"$ref": "#relay"}, "method": "DispatchData", "mode": "payload"}]}}]})"});
    Asset<IntEventSO>("events/Score.json")->Subscribe(TypedNote<int>("score"));
    Asset<IntEventSO>("events/In.json")->Dispatch(7);
    EXPECT_EQ(Calls(), Strings{"score: 7"});
}

TEST_F(EventDispatcherTest, ASceneObjectDispatcherSendsTheObjectItRefersTo)
{
    LoadDispatcher(R"({"$type": "SceneObjectEventDispatcher", "_event": {"$ref": "events/Node.json"}, "_data": {"$ref": "#ProbeObject"}})");
    Asset<SceneObjectEventSO>("events/Node.json")->Subscribe(TypedNote<Engine::Ref<Engine::SceneObject>>("node"));
    Find<SceneObjectEventDispatcher>("Dispatcher").Dispatch();
    EXPECT_EQ(Calls(), Strings{"node: object Probe"});
}

TEST_F(EventDispatcherTest, ATypedDispatcherWithoutAChannelFailsBeforeItsList)
{
    // The data and the list are set and only _event is left out, so the exception has one possible
    // cause.
    LoadDispatcher(R"({"$type": "IntEventDispatcher", "_data": 4, "_onDispatch": )" + Entries("Probe", "Int", true) + "}");
    // The message is compared as well as the type, hence the try block. ADD_FAILURE reports a
    // dispatch that returns normally and would otherwise skip the message check.
    try {
        Find<IntEventDispatcher>("Dispatcher").Dispatch();
        ADD_FAILURE() << "dispatching without a channel succeeded";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "IntEventDispatcher on \"Dispatcher\" has no channel: _event is not set or its asset is gone");
    }
    // A list run before the channel check would have left "Probe: 4" here.
    EXPECT_TRUE(Calls().empty());
}

TEST_F(EventDispatcherTest, APayloadLessDispatcherDispatchesOnlyChannelsThatAreThere)
{
    // `event` is the JSON of the dispatcher's own channel. An empty `constant` means a call
    // without an argument, whereas the text "null" means a call that passes a null channel.
    struct Case {
        const char* name;
        std::string event;
        std::string method;
        std::string constant;
        Strings calls;
    };
    // DispatchEvent works with its argument alone: the third case sends on Other.json with no own
    // channel, and the fourth does not fall back to Go.json when given null.
    const Case cases[] = {
        {"its own channel", R"({"$ref": "events/Go.json"})", "Dispatch", "", {"go: plain"}},
        {"no channel of its own", "null", "Dispatch", "", {}},
        {"the channel given", "null", "DispatchEvent", R"({"$ref": "events/Other.json"})", {"other: plain"}},
        {"no channel given", R"({"$ref": "events/Go.json"})", "DispatchEvent", "null", {}},
    };
    for (const Case& test : cases) {
        Write("events/Press.json", R"({"$type": "GameEventSO"})");
        const std::string argument =
            test.constant.empty() ? R"("mode": "none")" : R"("mode": "object", "value": )" + test.constant;
        LoadScene({R"({"name": "Dispatcher", "components": [
                       {"$type": "EventDispatcher", "$id": "dispatcher", "_event": )" + test.event + R"(},
                       {"$type": "EventListener", "eventToListen": {"$ref": "events/Press.json"},
                        "onTrigged": {"entries": [{"target": {"$ref": "#dispatcher"}, "method": ")" + test.method + R"(", )" +
                   argument + "}]}}]}"});
        Asset<GameEventSO>("events/Go.json")->Subscribe(PlainNote("go"));
        Asset<GameEventSO>("events/Other.json")->Subscribe(PlainNote("other"));
        Calls().clear();
        Asset<GameEventSO>("events/Press.json")->Dispatch();
        EXPECT_EQ(Calls(), test.calls) << test.name;
        // Subscriptions are held by the channel, not by the scene. Left in place on a channel that
        // stays loaded, they would make a later case note the same dispatch more than once.
        Asset<GameEventSO>("events/Go.json")->RemoveActions();
        Asset<GameEventSO>("events/Other.json")->RemoveActions();
    }
}

TEST_F(EventDispatcherTest, AChannelWhoseAssetIsGoneIsNotDispatched)
{
    LoadDispatcher(R"({"$type": "EventDispatcher", "_event": {"$ref": "events/Go.json"}})");
    // Here the reference was set and its asset went away afterwards, unlike the "null" cases
    // above, so the dispatcher has to check the channel at the time of dispatch.
    app.Assets().Unload("events/Go.json");
    EXPECT_NO_THROW(Find<EventDispatcher>("Dispatcher").Dispatch());
}

TEST_F(EventDispatcherTest, AStringTriggerSendsOnItsChannelAndFailsWithoutOne)
{
    LoadScene({R"({"name": "Trigger", "components": [{"$type": "StringEventTrigger", "eventToFire": {"$ref": "events/Say.json"}}]})",
               R"({"name": "Unset", "components": [{"$type": "StringEventTrigger"}]})"});
    Asset<StringEventSO>("events/Say.json")->Subscribe(TypedNote<std::string>("say"));
    Find<StringEventTrigger>("Trigger").Send("hello");
    EXPECT_EQ(Calls(), Strings{"say: \"hello\""});
    // Without a channel the text cannot be delivered, and the caller learns this by an exception.
    EXPECT_THROW(Find<StringEventTrigger>("Unset").Send("lost"), std::logic_error);
}

} // namespace
} // namespace Tarnwick::Framework::ListenerTests
