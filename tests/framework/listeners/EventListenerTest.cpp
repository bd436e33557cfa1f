/*
 * Covers the payload-less event listener and seven typed ones, from creation to destruction. The
 * payload-less listener subscribes when created, adds a subscription with each Enable, takes one
 * back with each Disable and drops the rest when destroyed, so the calls made by one dispatch
 * count its live subscriptions. The typed tests run the same two checks for each channel type,
 * using a table that supplies the listener, the probe method and a sample payload. A missing
 * channel is accepted by the payload-less listener but reported as an error by the typed ones.
 */
#include "framework/listeners/EventListener.h"

#include "engine/log/LogCapture.h"
#include "framework/events/BoolEventSO.h"
#include "framework/events/ComponentEventSO.h"
#include "framework/events/FloatEventSO.h"
#include "framework/events/FloatRangeEventSO.h"
#include "framework/events/GameEventSO.h"
#include "framework/events/IntEventSO.h"
#include "framework/events/SceneObjectEventSO.h"
#include "framework/events/StringEventSO.h"
#include "ListenerProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace Tarnwick::Framework::ListenerTests {
namespace {

// A scene with the probe "Probe" and the object "Listener" carrying `listener` (a component JSON).
std::vector<std::string> ListenerScene(const std::string& listener)
{
    return {ProbeObject("Probe"), R"({"name": "Listener", "components": [)" + listener + "]}"};
}

std::string PlainListener(const std::string& channel)
{
    // `channel` must be a whole JSON value, either a reference object or null.
    return R"({"$type": "EventListener", "eventToListen": )" + channel + R"(, "onTrigged": )" + Entries("Probe", "Plain") + "}";
}

class EventListenerTest : public ListenerSceneTest {
protected:
    void SetUp() override
    {
        ListenerSceneTest::SetUp();
        Write("events/Go.json", R"({"$type": "GameEventSO"})");
        Write("events/Score.json", R"({"$type": "IntEventSO"})");
    }

    // Dispatches the channel and returns how many times the listener invoked its list.
    std::size_t Triggers(EventSO<>& channel)
    {
        // The list has a single entry, so each live subscription adds exactly one call and the
        // size is the number of subscriptions.
        Calls().clear();
        channel.Dispatch();
        return Calls().size();
    }
};

TEST_F(EventListenerTest, InvokesItsListOnEveryDispatchAlsoOnATypedChannelsTypedOnes)
{
    LoadScene(ListenerScene(PlainListener(R"({"$ref": "events/Score.json"})")));
    Engine::Ref<IntEventSO> score = Asset<IntEventSO>("events/Score.json");
    // The typed dispatch and the payload-less one each trigger the list once; the 3 is not passed
    // on.
    score->Dispatch(3);
    score->Dispatch();
    EXPECT_EQ(Calls(), (Strings{"Probe: plain", "Probe: plain"}));
}

TEST_F(EventListenerTest, ListensFromCreationToDestructionAlsoWhileDisabled)
{
    LoadScene(ListenerScene(PlainListener(R"({"$ref": "events/Go.json"})")));
    Engine::Ref<GameEventSO> go = Asset<GameEventSO>("events/Go.json");
    EXPECT_EQ(Triggers(*go), 1u);

    // SetEnabled is not the same as Disable: it leaves the subscription in place. The frame is run
    // so that a reaction delayed until then would show as well.
    Find<EventListener<>>("Listener").SetEnabled(false);
    app.RunFrame();
    EXPECT_EQ(Triggers(*go), 1u);

    DestroyObject("Listener");
    EXPECT_EQ(Triggers(*go), 0u);
}

TEST_F(EventListenerTest, EachEnableAddsASubscriptionAndDestroyingTakesBackEveryOne)
{
    LoadScene(ListenerScene(PlainListener(R"({"$ref": "events/Go.json"})")));
    Engine::Ref<GameEventSO> go = Asset<GameEventSO>("events/Go.json");
    EventListener<>& listener = Find<EventListener<>>("Listener");
    // Creation gives one subscription and the two Enable calls add two, so a dispatch triggers
    // three times. One Disable brings that to two, not to zero.
    listener.Enable();
    listener.Enable();
    EXPECT_EQ(Triggers(*go), 3u);
    listener.Disable();
    EXPECT_EQ(Triggers(*go), 2u);

    // The component is freed with its scene object: a subscription left behind would call into it.
    DestroyObject("Listener");
    EXPECT_EQ(Triggers(*go), 0u);
}

TEST_F(EventListenerTest, ContentCallsEnableAndDisable)
{
    Write("events/More.json", R"({"$type": "GameEventSO"})");
    Write("events/Fewer.json", R"({"$type": "GameEventSO"})");
    // Builds a listener that calls `method` on "#listener" without an argument whenever its own
    // channel is dispatched.
    auto caller = [](const std::string& channel, const std::string& method) {
        return R"({"$type": "EventListener", "eventToListen": {"$ref": "events/)" + channel +
               R"(.json"}, "onTrigged": {"entries": [{"target": {"$ref": "#listener"}, "method": ")" + method +
               R"(", "mode": "none"}]}})";
    };
    LoadScene({ProbeObject("Probe"),
               R"({"name": "Listener", "components": [{"$type": "EventListener", "$id": "listener",
                   "eventToListen": {"$ref": "events/Go.json"}, "onTrigged": )" +
                   Entries("Probe", "Plain") + "}]}",
               R"({"name": "Buttons", "components": [)" + caller("More", "Enable") + ", " + caller("Fewer", "Disable") + "]}"});
    Engine::Ref<GameEventSO> go = Asset<GameEventSO>("events/Go.json");
    Asset<GameEventSO>("events/More.json")->Dispatch();
    // One subscription from creation plus one from the Enable called by More.json.
    EXPECT_EQ(Triggers(*go), 2u);
    // Two calls of Disable take back both subscriptions, including the one made at creation.
    Asset<GameEventSO>("events/Fewer.json")->Dispatch();
    Asset<GameEventSO>("events/Fewer.json")->Dispatch();
    EXPECT_EQ(Triggers(*go), 0u);
}

TEST_F(EventListenerTest, WithoutAChannelItDoesNothingWhenCreatedEnabledOrDestroyed)
{
    LoadScene(ListenerScene(PlainListener("null")));
    EventListener<>& listener = Find<EventListener<>>("Listener");
    // Enable, Disable and destruction each have to accept a null channel; an exception from Enable
    // or Disable would fail the test.
    listener.Enable();
    listener.Disable();
    DestroyObject("Listener");
    EXPECT_TRUE(Calls().empty());
}

TEST_F(EventListenerTest, AChannelUnloadedMeanwhileIsSkippedWhenTheListenerGoes)
{
    LoadScene(ListenerScene(PlainListener(R"({"$ref": "events/Go.json"})")));
    // The listener still refers to the channel when its asset goes, so its destruction has nothing
    // left to unsubscribe from and must get past that.
    app.Assets().Unload("events/Go.json");
    DestroyObject("Listener");
    Engine::Ref<GameEventSO> reloaded = Asset<GameEventSO>("events/Go.json");
    EXPECT_EQ(Triggers(*reloaded), 0u);
}

// What each concrete typed listener is bound and dispatched with.
template <class Channel>
struct TypedCase;
// The primary template has no definition, so a channel type added to TypedChannels without its own
// specialization does not compile. Listener and Channel are the $type names written to the JSON,
// and Method is the probe method that receives the payload.
template <>
struct TypedCase<BoolEventSO> {
    static constexpr const char* Listener = "BoolEventListener";
    static constexpr const char* Channel = "BoolEventSO";
    static constexpr const char* Method = "Flag";
    // Sample takes the scene because object and component payloads have to be looked up there; the
    // plain values ignore it.
    static bool Sample(Engine::Scene&) { return true; }
};
template <>
struct TypedCase<IntEventSO> {
    static constexpr const char* Listener = "IntEventListener";
    static constexpr const char* Channel = "IntEventSO";
    static constexpr const char* Method = "Int";
    static int Sample(Engine::Scene&) { return 5; }
};
template <>
struct TypedCase<FloatEventSO> {
    static constexpr const char* Listener = "FloatEventListener";
    static constexpr const char* Channel = "FloatEventSO";
    static constexpr const char* Method = "Float";
    static float Sample(Engine::Scene&) { return 0.25F; }
};
template <>
struct TypedCase<FloatRangeEventSO> {
    static constexpr const char* Listener = "FloatRangeEventListener";
    static constexpr const char* Channel = "FloatRangeEventSO";
    static constexpr const char* Method = "Range";
    static FloatRange Sample(Engine::Scene&) { return FloatRange(1.5F, 2.5F); }
};
template <>
struct TypedCase<StringEventSO> {
    static constexpr const char* Listener = "StringEventListener";
    static constexpr const char* Channel = "StringEventSO";
    static constexpr const char* Method = "Text";
    // A text of this length keeps its characters on the heap, so the test also covers a payload
    // that owns memory.
    static std::string Sample(Engine::Scene&) { return "a text longer than the small-string buffer"; }
};
template <>
struct TypedCase<SceneObjectEventSO> {
    static constexpr const char* Listener = "SceneObjectEventListener";
    static constexpr const char* Channel = "SceneObjectEventSO";
    static constexpr const char* Method = "Node";
    static Engine::Ref<Engine::SceneObject> Sample(Engine::Scene& scene) { return scene.FindObject("Probe"); }
};
template <>
struct TypedCase<ComponentEventSO> {
    static constexpr const char* Listener = "ComponentEventListener";
    static constexpr const char* Channel = "ComponentEventSO";
    static constexpr const char* Method = "Part";
    static Engine::Ref<Engine::Component> Sample(Engine::Scene& scene)
    {
        // The lookup result is used without a check, so the scene must already hold "Probe" when
        // this runs. The reference is to the base Component, which is the payload type of the
        // channel.
        return Engine::Ref<Engine::Component>(scene.FindObject("Probe")->GetComponent<ListenerProbe>());
    }
};

template <class Channel>
class TypedEventListenerTest : public ListenerSceneTest {
protected:
    using Case = TypedCase<Channel>;

    Engine::Scene& LoadListener(const std::string& channel)
    {
        // The channel file is written even when `channel` is "null"; the argument alone decides
        // whether the listener refers to it.
        Write("events/Channel.json", std::string(R"({"$type": ")") + Case::Channel + R"("})");
        return LoadScene(ListenerScene(std::string(R"({"$type": ")") + Case::Listener + R"(", "_eventToListen": )" +
                                       channel + R"(, "_onEventListener": )" + Entries("Probe", Case::Method, true) + "}"));
    }
};

using TypedChannels = ::testing::Types<BoolEventSO, IntEventSO, FloatEventSO, FloatRangeEventSO, StringEventSO,
                                       SceneObjectEventSO, ComponentEventSO>;
// Each typed test below is instantiated once per channel type, so two tests over seven types give
// fourteen runs.
TYPED_TEST_SUITE(TypedEventListenerTest, TypedChannels);

TYPED_TEST(TypedEventListenerTest, PassesEachPayloadOnUntilDestroyed)
{
    using Case = typename TestFixture::Case;
    // The base class depends on the template parameter, so its members need `this->`, and the
    // member template Asset also needs the `template` keyword.
    Engine::Scene& scene = this->LoadListener(R"({"$ref": "events/Channel.json"})");
    Engine::Ref<TypeParam> channel = this->template Asset<TypeParam>("events/Channel.json");
    // Sampled after loading, since some payloads are objects of the loaded scene.
    const auto payload = Case::Sample(scene);

    // For the integer channel the payload is 5 and the expected note is "Probe: 5".
    channel->Dispatch(payload);
    EXPECT_EQ(Calls(), Strings{"Probe: " + Describe(payload)});

    Calls().clear();
    this->DestroyObject("Listener");
    // The payload is still usable here because the probe sits on another object than the one
    // destroyed.
    channel->Dispatch(payload);
    EXPECT_TRUE(Calls().empty());
}

TYPED_TEST(TypedEventListenerTest, WithoutAChannelItsCreationFailsNamingIt)
{
    // The capture has to exist before the scene is loaded, because the error is logged while the
    // listener is being created.
    Engine::LogCapture log;
    // The failed creation does not escape as an exception: loading returns and the log carries the
    // message, which begins with the listener's type name.
    this->LoadListener("null");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, std::string(TestFixture::Case::Listener) +
                                                          " on \"Listener\" has no channel: _eventToListen is not set"));
    // A listener whose creation failed has no subscription to give back, and removing its object
    // must still work.
    this->DestroyObject("Listener");
    EXPECT_TRUE(Calls().empty());
}

} // namespace
} // namespace Tarnwick::Framework::ListenerTests
