/*
 * Checks whom a dispatch on an event channel reaches, and in which order. A typed dispatch first
 * runs the audiences that take the payload, entries bound in content before code subscribers, and
 * then the same two groups without a payload. Channels are loaded from JSON built by ChannelJson,
 * or are plain locals where no bound entries are needed. The probe and the note delegates record
 * into the shared Calls(), so each expectation is an exact sequence. Further tests change
 * subscriptions or dispatch again while a dispatch is running, and check what removal and
 * unloading leave behind.
 */
#include "engine/reflection/ContentError.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "framework/events/BoolEventSO.h"
#include "framework/events/ComponentEventSO.h"
#include "framework/events/FloatEventSO.h"
#include "framework/events/FloatRangeEventSO.h"
#include "framework/events/GameEventSO.h"
#include "framework/events/IntEventSO.h"
#include "framework/events/SceneObjectEventSO.h"
#include "framework/events/StringEventSO.h"
#include "EventProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Framework {
namespace {

using Strings = std::vector<std::string>;

// A channel file of `type` whose typed list calls the probe's `method` with the payload and whose
// payload-less list calls its "Plain".
std::string ChannelJson(const std::string& type, const std::string& method, const std::string& extra = "")
{
    std::string json = R"({"$type": ")" + type + R"(", "onDispatch": )" + ProbeEntries("Plain", false);
    // An empty method leaves the typed list out, as the payload-less GameEventSO needs. extra must
    // bring its own leading comma, because it is appended right before the closing brace.
    if (!method.empty()) {
        json += R"(, "onDispatchWithData": )" + ProbeEntries(method, true);
    }
    return json + extra + "}";
}

// An int channel whose bindable lists tests can add run-time listeners to.
class ListenableIntChannel final : public EventSO<int, IntBindingEvent> {
public:
    // Returned by reference, so that a listener added through it lands in the list the channel
    // itself dispatches to.
    IntBindingEvent& TypedList() { return onDispatchWithData; }
    Engine::BindableCallbackList<>& PlainList() { return onDispatch; }
};

class EventChannelTest : public EventContentTest {
protected:
    static void SetUpTestSuite()
    {
        // This static function hides the one of the base class, which GoogleTest would then not
        // run, so it has to be called here.
        EventContentTest::SetUpTestSuite();
        // The loader finds a type by its "$type" name, so the class must be registered before a
        // channel file can use it.
        ListenableIntChannel::RegisterAs<ListenableIntChannel>(Engine::TypeRegistry::Instance(), "TestListenableIntChannel");
    }
};

// What each concrete typed channel is bound and dispatched with.
template <class Channel>
struct ChannelCase;
// Type is the "$type" name in the channel file, Method is the probe method bound to the typed
// list, and Sample makes the payload. The scene matters only to the payloads that refer to
// something inside a scene.
template <>
struct ChannelCase<BoolEventSO> {
    static constexpr const char* Type = "BoolEventSO";
    static constexpr const char* Method = "Flag";
    static bool Sample(Engine::Scene&) { return true; }
};
template <>
struct ChannelCase<IntEventSO> {
    static constexpr const char* Type = "IntEventSO";
    static constexpr const char* Method = "Int";
    static int Sample(Engine::Scene&) { return 5; }
};
template <>
struct ChannelCase<FloatEventSO> {
    static constexpr const char* Type = "FloatEventSO";
    static constexpr const char* Method = "Float";
    static float Sample(Engine::Scene&) { return 0.25F; }
};
template <>
struct ChannelCase<StringEventSO> {
    static constexpr const char* Type = "StringEventSO";
    static constexpr const char* Method = "Text";
    // A string this long lives on the heap, so a payload moved away or released between two
    // audiences would show in the later calls.
    static std::string Sample(Engine::Scene&) { return "a text longer than the small-string buffer"; }
};
template <>
struct ChannelCase<FloatRangeEventSO> {
    static constexpr const char* Type = "FloatRangeEventSO";
    static constexpr const char* Method = "Range";
    static FloatRange Sample(Engine::Scene&) { return FloatRange(1.5F, 2.5F); }
};
template <>
struct ChannelCase<SceneObjectEventSO> {
    static constexpr const char* Type = "SceneObjectEventSO";
    static constexpr const char* Method = "Node";
    // The payload refers to an object made in the given scene, so that scene has to outlive the
    // dispatch.
    static Engine::Ref<Engine::SceneObject> Sample(Engine::Scene& scene) { return &scene.CreateObject("Sample"); }
};
template <>
struct ChannelCase<ComponentEventSO> {
    static constexpr const char* Type = "ComponentEventSO";
    static constexpr const char* Method = "Part";
    static Engine::Ref<Engine::Component> Sample(Engine::Scene& scene)
    {
        // A new object already has a transform, so it serves as the component without adding one.
        return Engine::Ref<Engine::Component>(&scene.CreateObject("Holder").GetTransform());
    }
};

template <class Channel>
class TypedChannelTest : public EventContentTest {
protected:
    // A fixture member, so that what Sample creates stays alive until the test has ended.
    Engine::Scene samples{"Samples", Engine::Scene::Mode::Template};
};

using TypedChannels = ::testing::Types<BoolEventSO, IntEventSO, FloatEventSO, StringEventSO, FloatRangeEventSO,
                                       SceneObjectEventSO, ComponentEventSO>;
// GoogleTest instantiates the suite's tests once for each listed type. A channel added to the list
// needs its own ChannelCase, because the primary template is only declared and cannot be used.
TYPED_TEST_SUITE(TypedChannelTest, TypedChannels);

TYPED_TEST(TypedChannelTest, DispatchReachesTheTypedAudiencesThenThePayloadLessOnes)
{
    using Case = ChannelCase<TypeParam>;
    Engine::Ref<TypeParam> channel = this->template Load<TypeParam>("channel.json", ChannelJson(Case::Type, Case::Method));
    // Sampled once, because another call could create a second scene object. The const becomes
    // part of the deduced type, so it is stripped below before TypedNote is given the payload
    // type.
    const auto payload = Case::Sample(this->samples);
    using Payload = std::remove_const_t<decltype(payload)>;
    // Subscribed in the opposite order to the expected calls, which shows that the typed audiences
    // go first whatever the order of subscription. For the int channel the calls are "Channel: 5",
    // "code: 5", "Channel: plain" and "code: plain".
    channel->Subscribe(PlainNote());
    channel->Subscribe(TypedNote<Payload>());

    channel->Dispatch(payload);

    const std::string text = Describe(payload);
    EXPECT_EQ(Calls(), (Strings{"Channel: " + text, "code: " + text, "Channel: plain", "code: plain"}));
}

TEST_F(EventChannelTest, APayloadLessChannelRunsItsBoundEntriesThenItsSubscribers)
{
    Engine::Ref<GameEventSO> channel = Load<GameEventSO>("game.json", ChannelJson("GameEventSO", ""));
    channel->Subscribe(PlainNote());
    channel->Dispatch();
    EXPECT_EQ(Calls(), (Strings{"Channel: plain", "code: plain"}));
}

TEST_F(EventChannelTest, AValueRangeChannelDispatchesItsStoredRangeWithoutAPayload)
{
    Engine::Ref<FloatRangeEventSO> channel = Load<FloatRangeEventSO>(
        "range.json", ChannelJson("FloatRangeEventSO", "Range", R"(, "_range": {"min": 1, "max": 2})"));
    channel->Subscribe(TypedNote<FloatRange>());
    channel->Subscribe(PlainNote());

    // No argument is given, yet the typed audiences are called as well: the range read from
    // _range, 1 to 2, becomes the payload.
    channel->Dispatch();
    EXPECT_EQ(Calls(), (Strings{"Channel: [1, 2]", "code: [1, 2]", "Channel: plain", "code: plain"}));

    // A typed dispatch sends its own payload and does not come back to the payload-less override.
    Calls().clear();
    channel->Dispatch(FloatRange(3, 4));
    EXPECT_EQ(Calls(), (Strings{"Channel: [3, 4]", "code: [3, 4]", "Channel: plain", "code: plain"}));
}

TEST_F(EventChannelTest, AnExceptionInTheTypedSubscribersStopsTheDispatchAndReachesTheCaller)
{
    Engine::Ref<IntEventSO> channel = Load<IntEventSO>("int.json", ChannelJson("IntEventSO", "Int"));
    channel->Subscribe(Engine::Delegate<void(int)>::FromCallable([](int) { throw std::runtime_error("typed failed"); }));
    channel->Subscribe(TypedNote<int>("later"));
    channel->Subscribe(PlainNote());

    EXPECT_THROW(channel->Dispatch(5), std::runtime_error);
    // Only the bound entry ran before the throw. The subscriber after it and both payload-less
    // groups are skipped, since the exception leaves Dispatch at once.
    EXPECT_EQ(Calls(), Strings{"Channel: 5"});
}

TEST_F(EventChannelTest, RemoveActionsAndUnloadingForgetCodeAndRunTimeCallbacksButKeepBoundEntries)
{
    struct Case {
        const char* name;
        std::function<void(Engine::AssetDatabase&, ListenableIntChannel&)> remove;
    };
    const Case cases[] = {
        {"RemoveActions", [](Engine::AssetDatabase&, ListenableIntChannel& channel) { channel.RemoveActions(); }},
        {"Unload", [](Engine::AssetDatabase& database, ListenableIntChannel&) { database.Unload("channel.json"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The locked pointer shares ownership, so the channel stays alive after Unload and can
        // still be dispatched to show what it has forgotten.
        const std::shared_ptr<ListenableIntChannel> channel =
            Load<ListenableIntChannel>("channel.json", ChannelJson("TestListenableIntChannel", "Int")).Lock();
        channel->TypedList().AddListener([](int value) { Calls().push_back("listener: " + Describe(value)); });
        channel->PlainList().AddListener([] { Calls().push_back("listener: plain"); });
        channel->Subscribe(TypedNote<int>());
        channel->Subscribe(PlainNote());
        Calls().clear();
        channel->Dispatch(5);
        // Run-time listeners belong to the bindable list, so they are called after its bound
        // entries and before the code subscribers, in the typed half and again in the plain half.
        EXPECT_EQ(Calls(), (Strings{"Channel: 5", "listener: 5", "code: 5", "Channel: plain", "listener: plain",
                                    "code: plain"}));

        c.remove(database, *channel);
        Calls().clear();
        channel->Dispatch(5);
        EXPECT_EQ(Calls(), (Strings{"Channel: 5", "Channel: plain"}));
        // Ends the case with the channel unloaded, however its callbacks were removed, so that no
        // loaded channel is left to the next one.
        database.Unload("channel.json");
    }
}

TEST_F(EventChannelTest, EachSubscriptionIsCalledAndUnsubscribingRemovesOne)
{
    IntEventSO channel;
    // Kept in variables, because Unsubscribe has to be given the same delegate that was
    // subscribed.
    const Engine::Delegate<void(int)> typed = TypedNote<int>();
    const Engine::Delegate<void()> plain = PlainNote();
    // A channel made in code has no bound entries, and dispatching to nobody is allowed with and
    // without a payload.
    EXPECT_NO_THROW(channel.Dispatch(1));
    EXPECT_NO_THROW(channel.Dispatch());
    EXPECT_TRUE(Calls().empty());

    channel.Subscribe(typed);
    channel.Subscribe(typed);
    channel.Subscribe(plain);
    channel.Subscribe(plain);
    channel.Dispatch(1);
    EXPECT_EQ(Calls(), (Strings{"code: 1", "code: 1", "code: plain", "code: plain"}));

    // Each delegate was added twice and one Unsubscribe takes away one of the two, so a single
    // call of each kind remains for the next dispatch.
    channel.Unsubscribe(typed);
    channel.Unsubscribe(plain);
    // Removing a delegate that was never added does nothing and must not take away another
    // subscription.
    channel.Unsubscribe(TypedNote<int>("never subscribed"));
    channel.Unsubscribe(PlainNote("never subscribed"));
    Calls().clear();
    channel.Dispatch(2);
    EXPECT_EQ(Calls(), (Strings{"code: 2", "code: plain"}));
}

TEST_F(EventChannelTest, ASubscriptionMadeDuringADispatchIsFirstCalledByTheNext)
{
    IntEventSO channel;
    // The flags hold each subscriber to one late subscription; without them the second dispatch
    // would add another of each.
    bool subscribed = false;
    bool subscribedPlain = false;
    const Engine::Delegate<void(int)> late = TypedNote<int>("late");
    const Engine::Delegate<void()> latePlain = PlainNote("late");
    channel.Subscribe(Engine::Delegate<void(int)>::FromCallable([&](int) {
        if (!subscribed) {
            channel.Subscribe(late);
            subscribed = true;
        }
    }));
    channel.Subscribe(Engine::Delegate<void()>::FromCallable([&] {
        if (!subscribedPlain) {
            channel.Subscribe(latePlain);
            subscribedPlain = true;
        }
    }));

    // This dispatch adds both late notes but calls neither, so a list may grow while it is being
    // called without affecting the round in progress.
    channel.Dispatch(1);
    EXPECT_TRUE(Calls().empty());
    channel.Dispatch(2);
    EXPECT_EQ(Calls(), (Strings{"late: 2", "late: plain"}));
}

TEST_F(EventChannelTest, ASubscriberRemovedDuringADispatchIsStillCalledByIt)
{
    IntEventSO channel;
    const Engine::Delegate<void(int)> later = TypedNote<int>("later");
    const Engine::Delegate<void()> laterPlain = PlainNote("later");
    // The remover stands ahead of later, so later is still waiting its turn when it is removed. It
    // is called all the same, because the round goes by the list as it stood before its
    // subscribers ran.
    channel.Subscribe(Engine::Delegate<void(int)>::FromCallable([&](int) { channel.Unsubscribe(later); }));
    channel.Subscribe(later);
    channel.Subscribe(Engine::Delegate<void()>::FromCallable([&] { channel.Unsubscribe(laterPlain); }));
    channel.Subscribe(laterPlain);

    channel.Dispatch(1);
    EXPECT_EQ(Calls(), (Strings{"later: 1", "later: plain"}));
    Calls().clear();
    // Both removals now show. The removers themselves are still subscribed and call Unsubscribe
    // again, this time with nothing to remove.
    channel.Dispatch(2);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(EventChannelTest, ANestedDispatchRunsToItsEndBeforeTheOuterGoesOn)
{
    IntEventSO outer;
    GameEventSO inner;
    inner.Subscribe(PlainNote("inner"));
    // The inner Dispatch returns only after its own subscribers have run, so "inner: plain" is
    // recorded before the outer channel gets to its second subscriber.
    outer.Subscribe(Engine::Delegate<void(int)>::FromCallable([&](int) { inner.Dispatch(); }));
    outer.Subscribe(TypedNote<int>("outer"));
    outer.Dispatch(3);
    EXPECT_EQ(Calls(), (Strings{"inner: plain", "outer: 3"}));
}

TEST_F(EventChannelTest, AnEntryWhoseMethodCannotTakeThePayloadFailsTheLoad)
{
    try {
        // The probe's Text takes a string while this channel's payload is an int, so the mismatch
        // must be reported at the load and not at the first dispatch.
        Load<IntEventSO>("int.json", ChannelJson("IntEventSO", "Text"));
        FAIL() << "the load succeeded";
    } catch (const Engine::ContentError& error) {
        EXPECT_EQ(error.File(), "int.json");
        // rfind with a start of 0 can match only at the beginning, so this is a prefix test: the
        // path may go deeper, but it has to lie within entry 0 of the typed list.
        EXPECT_EQ(error.JsonPath().rfind("/onDispatchWithData/entries/0", 0), 0u) << error.what();
    }
}

TEST_F(EventChannelTest, OnlyConcreteChannelsAreMadeFromContent)
{
    // The common base is registered so that the concrete channels can be tested against it with
    // IsA, but content cannot create one.
    const Engine::TypeInfo* base = Engine::TypeRegistry::Instance().Find("EventSO");
    ASSERT_NE(base, nullptr);
    EXPECT_FALSE(base->CanCreate());
    for (const char* name : {"GameEventSO", "BoolEventSO", "IntEventSO", "FloatEventSO", "StringEventSO",
                             "FloatRangeEventSO", "SceneObjectEventSO", "ComponentEventSO"}) {
        const Engine::TypeInfo* type = Engine::TypeRegistry::Instance().Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->CanCreate()) << name;
        EXPECT_TRUE(type->IsA(*base)) << name;
        EXPECT_NE(type->FindField("onDispatch"), nullptr) << name;
    }
}

} // namespace
} // namespace Tarnwick::Framework
