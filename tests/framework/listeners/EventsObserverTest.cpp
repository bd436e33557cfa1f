/*
 * Checks how a component that listens to event channels turns a dispatch into a method call on a
 * target described by names. Each case starts from a record of field values that becomes scene
 * JSON; loading the scene lets the component subscribe, and dispatching a channel asset then
 * triggers it. The probes in the scene write their calls to one shared list, whose exact order the
 * tests compare. Unknown type names show up in the log when the component attaches, whereas a bad
 * method, target or path throws from the dispatch. Path splitting and type name lookup are also
 * tested without a scene.
 */
#include "framework/listeners/EventsObserver.h"

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/log/LogCapture.h"
#include "framework/events/ComponentEventSO.h"
#include "framework/events/EventWithTDataSO.h"
#include "framework/events/FloatRangeEventSO.h"
#include "framework/events/GameEventSO.h"
#include "framework/events/IntEventSO.h"
#include "framework/events/SceneObjectEventSO.h"
#include "framework/listeners/EventsObserver.Observer.h"
#include "framework/listeners/EventsObserver.TargetArgument.h"
#include "framework/listeners/ObserverTypes.h"
#include "ListenerProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace Tarnwick::Framework::ListenerTests {
namespace {

// A payload of a kind a later part of the game would add: records inside a record, and a
// reference to a component. Its channel and observed type are added without touching the
// observer's own classes.
struct Inner {
    int points = 0;
};
struct Outer {
    Inner inner;
    // Is none in a default Outer, which the failure cases use to break a path at this step.
    Engine::Ref<Engine::Component> holder;
};
class OuterBindingEvent final : public Engine::BindableCallbackList<Outer> {};
class OuterEventSO final : public EventSO<Outer, OuterBindingEvent> {};

// Registers the payload in two places: the type registry gives the field names that paths walk
// through and the "$type" of the channel asset, and ObserverTypes gives the name that
// "_eventDataType" holds. Both use "TestObservedOuter" for the record.
void RegisterOuter()
{
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    registry.RegisterRecord<Inner>("TestObservedInner").Field("points", &Inner::points);
    registry.RegisterRecord<Outer>("TestObservedOuter").Field("inner", &Outer::inner).Field("holder", &Outer::holder);
    OuterEventSO::RegisterAs<OuterEventSO>(registry, "TestOuterEventSO");
    ObserverTypes::Instance().Add<Outer>("TestObservedOuter");
}

// One observer record as content gives it, with the path array the bake derives from the path.
struct ObserverSpec {
    std::string channel = "Score";
    std::string eventDataType = "int";
    std::string target = "TargetObject";
    std::string script = "TestListenerProbe";
    std::string method = "Int";
    std::string methodPath = "score";
    std::string type = "int";
};

// The id "null" stands for an unset reference and becomes a bare JSON null. For example,
// "TargetObject" with the prefix "#" becomes {"$ref": "#TargetObject"}.
std::string Reference(const std::string& id, const std::string& prefix)
{
    return id == "null" ? "null" : R"({"$ref": ")" + prefix + id + R"("})";
}

std::string ObserverJson(const ObserverSpec& spec)
{
    // The array comes from the same OnBeforeSave the bake runs, so the scene JSON cannot disagree
    // with the splitting rule. "range/max" ends up as the JSON text "range", "max".
    EventsObserver::TargetArgument argument;
    argument.methodPath = spec.methodPath;
    argument.OnBeforeSave();
    std::string array;
    for (const std::string& name : argument.methodPathArray) {
        array += (array.empty() ? "\"" : ", \"") + name + "\"";
    }
    // The channel is tested for "null" before ".json" is appended, since Reference would take
    // "null.json" for a real file name.
    return R"({"_event": )" + Reference(spec.channel == "null" ? "null" : spec.channel + ".json", "events/") +
           R"(, "_target": )" + Reference(spec.target, "#") + R"(, "_onTrigger": )" + Entries("After", "Pass") +
           R"(, "_eventDataType": ")" + spec.eventDataType + R"(", "_targetMethod": ")" + spec.method +
           R"(", "_targetScriptType": ")" + spec.script + R"(", "_targetArgument": {"methodPath": ")" + spec.methodPath +
           R"(", "type": ")" + spec.type + R"(", "methodPathArray": [)" + array + "]}}";
}

using Dispatch = std::function<void(class EventsObserverTest&)>;

// The helpers are public because the dispatches are lambdas outside the class that reach the
// assets and probes through a reference to the fixture.
class EventsObserverTest : public ListenerSceneTest {
public:
    static void SetUpTestSuite()
    {
        ListenerSceneTest::SetUpTestSuite();
        RegisterOuter();
    }

    void SetUp() override
    {
        ListenerSceneTest::SetUp();
        // One channel asset for each payload kind. The files are written before a scene is loaded
        // because the observer records refer to them by path.
        Write("events/Score.json", R"({"$type": "IntEventSO"})");
        Write("events/Range.json", R"({"$type": "FloatRangeEventSO"})");
        Write("events/Outer.json", R"({"$type": "TestOuterEventSO"})");
        Write("events/Part.json", R"({"$type": "ComponentEventSO"})");
        Write("events/Node.json", R"({"$type": "SceneObjectEventSO"})");
        Write("events/Go.json", R"({"$type": "GameEventSO"})");
    }

    // A scene with the probes Target (its value 9) and After, an object Plain without
    // components, and the object Observer with one EventsObserver of the given records.
    Engine::Scene& LoadObservers(const std::vector<ObserverSpec>& observers)
    {
        std::string records;
        for (const ObserverSpec& spec : observers) {
            records += (records.empty() ? "" : ", ") + ObserverJson(spec);
        }
        // The object and its probe have separate ids: a record targets "TargetObject", the scene
        // object, and names the component type to look for on it. This lets a case aim at
        // "PlainObject", which has no such component.
        return LoadScene({R"({"name": "Target", "$id": "TargetObject", "components": [
                              {"$type": "TestListenerProbe", "$id": "Target", "value": 9}]})",
                          ProbeObject("After"), R"({"name": "Plain", "$id": "PlainObject"})",
                          R"({"name": "Observer", "components": [{"$type": "EventsObserver", "_observers": [)" + records +
                              "]}]}"});
    }

    Engine::Ref<Engine::Component> TargetProbe()
    {
        return Engine::Ref<Engine::Component>(&Find<ListenerProbe>("Target"));
    }

    // The calls one dispatch makes.
    Strings CallsOf(const Dispatch& dispatch)
    {
        // Clearing first limits the result to this dispatch. The list is returned as a copy, so
        // clearing the shared one later does not change it.
        Calls().clear();
        dispatch(*this);
        return Calls();
    }
};

const Dispatch kScore5 = [](EventsObserverTest& test) { test.Asset<IntEventSO>("events/Score.json")->Dispatch(5); };

TEST_F(EventsObserverTest, CallsTheTargetMethodWithThePayloadOrAFieldInsideItThenItsList)
{
    struct Case {
        const char* name;
        ObserverSpec spec;
        Dispatch dispatch;
        std::string received;
    };
    const Dispatch range = [](EventsObserverTest& test) {
        test.Asset<FloatRangeEventSO>("events/Range.json")->Dispatch(FloatRange(1.5F, 2.5F));
    };
    const Dispatch outer = [](EventsObserverTest& test) {
        test.Asset<OuterEventSO>("events/Outer.json")->Dispatch(Outer{Inner{12}, test.TargetProbe()});
    };
    // The first name of a path stands for the payload itself and the names after it are read as
    // fields. With FloatRange(1.5, 2.5), "range/max" starts at the range and reads max, giving
    // "2.5". "outer/holder/value" goes through the component reference to the probe and reads its
    // 9. Fields left out of a case keep the ObserverSpec defaults, which describe a working int
    // observer.
    const Case cases[] = {
        {"the method takes the payload type", {}, kScore5, "5"},
        {"a one-name path passes the payload itself", {.method = "Float", .type = "float"}, kScore5, "5"},
        {"a qualified type name", {.type = "int, Core"}, kScore5, "5"},
        {"a field of a record", {.channel = "Range", .eventDataType = "FloatRange", .method = "Float", .methodPath = "range/max", .type = "float"}, range, "2.5"},
        {"a payload of the method's type ignores the path", {.channel = "Range", .eventDataType = "FloatRange", .method = "Range", .methodPath = "range/max", .type = "FloatRange"}, range, "[1.5, 2.5]"},
        {"a record inside a record", {.channel = "Outer", .eventDataType = "TestObservedOuter", .methodPath = "outer/inner/points"}, outer, "12"},
        {"an object inside a record", {.channel = "Outer", .eventDataType = "TestObservedOuter", .methodPath = "outer/holder/value"}, outer, "9"},
        {"a field of a dispatched component", {.channel = "Part", .eventDataType = "Component", .method = "Flag", .methodPath = "part/enabled", .type = "bool"},
         [](EventsObserverTest& test) { test.Asset<ComponentEventSO>("events/Part.json")->Dispatch(test.TargetProbe()); }, "true"},
        {"a scene object payload", {.channel = "Node", .eventDataType = "SceneObject", .method = "Node", .methodPath = "node", .type = "SceneObject"},
         [](EventsObserverTest& test) {
             test.Asset<SceneObjectEventSO>("events/Node.json")->Dispatch(test.app.Scenes().GetActiveScene()->FindObject("Plain"));
         },
         "object Plain"},
    };
    for (const Case& test : cases) {
        // Loading replaces the scene of the previous case. Several cases dispatch the same
        // channel, so an observer still subscribed from before would add extra calls and fail the
        // exact comparison.
        LoadObservers({test.spec});
        EXPECT_EQ(CallsOf(test.dispatch), (Strings{"Target: " + test.received, "After: pass"})) << test.name;
    }
}

// An attach failure is logged and does not leave the load as an exception, so the test looks for
// it in the captured log and then proves by dispatching that no subscription was made.
TEST_F(EventsObserverTest, NamesThatDoNotResolveFailTheAttachAndSubscribeNothing)
{
    struct Case {
        ObserverSpec spec;
        std::string error;
    };
    // Each case spoils one field of a working record. "IntEventSO" is a registered type but not a
    // component, and "Go" carries no payload at all, so both are refused although the names
    // themselves exist.
    const Case cases[] = {
        {{.eventDataType = "long"}, "_eventDataType \"long\" names no observed type"},
        {{.type = ""}, "_targetArgument.type \"\" names no observed type"},
        {{.script = "NoSuchProbe"}, "_targetScriptType \"NoSuchProbe\" names no registered component type"},
        {{.script = "IntEventSO"}, "_targetScriptType \"IntEventSO\" names no registered component type"},
        {{.channel = "Go"}, "the channel \"Go\" (GameEventSO) does not carry int"},
        {{.eventDataType = "float"}, "the channel \"Score\" (IntEventSO) does not carry float"},
    };
    for (const Case& test : cases) {
        // Has to exist before the scene is loaded, because the errors are logged during the load.
        Engine::LogCapture log;
        LoadObservers({test.spec});
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "EventsObserver on \"Observer\": OnEnable failed"))
            << test.error;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, test.error)) << test.error;
        EXPECT_TRUE(CallsOf(kScore5).empty()) << test.error;
        Calls().clear();
        // One case listens to "Go" instead of "Score", so this channel is dispatched as well.
        Asset<GameEventSO>("events/Go.json")->Dispatch();
        EXPECT_TRUE(Calls().empty()) << test.error;
    }
}

// These records name known types, so the mistake comes to light when a payload arrives. The
// exception passes through the channel's Dispatch to the caller, and the observer's own list is
// not invoked after the failed call.
TEST_F(EventsObserverTest, ATargetThatCannotBeCalledFailsEachDispatch)
{
    struct Case {
        ObserverSpec spec;
        Dispatch dispatch;
        std::string error;
    };
    // A method is looked up by name together with its argument type: "Text" exists on the probe
    // but takes a string, so it is not found for an int. The default Outer{} has no holder, so
    // "outer/holder/value" stops at "value" with nothing to read from.
    const Case cases[] = {
        {{.method = "Missing"}, kScore5, "TestListenerProbe has no registered method \"Missing\" taking int"},
        {{.method = "Text"}, kScore5, "TestListenerProbe has no registered method \"Text\" taking int"},
        {{.target = "PlainObject"}, kScore5, "the target has no live TestListenerProbe component"},
        {{.method = "Float", .methodPath = "score/points", .type = "float"}, kScore5,
         "the path \"score/points\" cannot read \"points\": int has no registered field of that name"},
        {{.channel = "Outer", .eventDataType = "TestObservedOuter", .methodPath = "outer/holder/value"},
         [](EventsObserverTest& test) { test.Asset<OuterEventSO>("events/Outer.json")->Dispatch(Outer{}); },
         "cannot read \"value\": the value before it is none"},
        {{.channel = "Outer", .eventDataType = "TestObservedOuter", .methodPath = "outer/inner/score"},
         [](EventsObserverTest& test) { test.Asset<OuterEventSO>("events/Outer.json")->Dispatch(Outer{}); },
         "cannot read \"score\": TestObservedInner has no registered field of that name"},
    };
    for (const Case& test : cases) {
        LoadObservers({test.spec});
        Calls().clear();
        try {
            test.dispatch(*this);
            // Reached when the dispatch returns normally, which would mean the bad record was
            // accepted.
            ADD_FAILURE() << "no failure: " << test.error;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(test.error), std::string::npos) << error.what();
        }
        EXPECT_TRUE(Calls().empty()) << "the list after the call is not reached: " << test.error;
    }
}

TEST_F(EventsObserverTest, ATargetDestroyedSinceFailsTheDispatchInsteadOfCallingIt)
{
    LoadObservers({ObserverSpec{}});
    // Runs a frame as well, so the destruction is complete before the dispatch.
    DestroyObject("Target");
    EXPECT_THROW(kScore5(*this), std::invalid_argument);
}

TEST_F(EventsObserverTest, ObservesOnlyWhileEnabledAndOnceAfterEnablingAgain)
{
    // Two records on the same channel, so one dispatch gives four calls: each record calls its
    // target and then its list before the next record starts. The float method also notes 5 as
    // "5".
    LoadObservers({ObserverSpec{}, ObserverSpec{.method = "Float", .type = "float"}});
    EventsObserver& observer = Find<EventsObserver>("Observer");
    const Strings twice = {"Target: 5", "After: pass", "Target: 5", "After: pass"};
    EXPECT_EQ(CallsOf(kScore5), twice);

    observer.SetEnabled(false);
    EXPECT_TRUE(CallsOf(kScore5).empty());
    observer.SetEnabled(true);
    // Enabling has already attached the events. Attaching once more must not subscribe a second
    // time, or the next dispatch would give eight calls instead of four.
    observer.AttachEvents();
    EXPECT_EQ(CallsOf(kScore5), twice);

    DestroyObject("Observer");
    EXPECT_TRUE(CallsOf(kScore5).empty());
}

// An unset channel or target is accepted as an idle record, unlike a name that does not resolve.
// The second record has a channel and a list, yet its list stays silent too because the record is
// not subscribed.
TEST_F(EventsObserverTest, AnObserverWithoutChannelOrTargetDoesNothing)
{
    LoadObservers({ObserverSpec{.channel = "null"}, ObserverSpec{.target = "null"}});
    for (const EventsObserver::Observer& observer : Find<EventsObserver>("Observer").GetObservers()) {
        EXPECT_FALSE(observer.IsSubscribed());
    }
    EXPECT_TRUE(CallsOf(kScore5).empty());
    // Takes the component down while its records hold no subscription, which has to pass without
    // an exception.
    DestroyObject("Observer");
}

TEST(EventsObserverTargetArgumentTest, SplitsThePathAtEverySlashKeepingEmptyParts)
{
    struct Case {
        std::string path;
        Strings array;
    };
    // A path with n slashes gives n + 1 parts: "a//b/" has three slashes and yields "a", "", "b"
    // and "". Dropping empty parts would shift the names that follow.
    const Case cases[] = {
        {"score", {"score"}},
        {"match/stage/count", {"match", "stage", "count"}},
        {"a//b/", {"a", "", "b", ""}},
        {"/", {"", ""}},
    };
    for (const Case& test : cases) {
        EventsObserver::TargetArgument argument;
        // An array left from an earlier path has to be replaced, not appended to.
        argument.methodPathArray = {"stale"};
        argument.methodPath = test.path;
        argument.OnBeforeSave();
        EXPECT_EQ(argument.methodPathArray, test.array) << test.path;
    }
    // An empty path is the exception to the splitting rule: the array is left as it was instead of
    // becoming one empty part.
    EventsObserver::TargetArgument empty;
    empty.methodPathArray = {"kept"};
    empty.OnBeforeSave();
    EXPECT_EQ(empty.methodPathArray, Strings{"kept"});
}

TEST(EventsObserverTargetArgumentTest, ShowsThePathAndTheTypeNameOrEmpty)
{
    struct Case {
        std::string path, type, text;
    };
    // The type is cut at its first comma, so "float, Core, Version=1" shows as "float". If either
    // the path or the type is missing, the whole text is "Empty".
    const Case cases[] = {
        {"score", "int", "score (int)"},
        {"range/max", "float, Core, Version=1", "range/max (float)"},
        {"", "int", "Empty"},
        {"score", "", "Empty"},
    };
    for (const Case& test : cases) {
        EventsObserver::TargetArgument argument;
        argument.methodPath = test.path;
        argument.type = test.type;
        EXPECT_EQ(argument.ToString(), test.text);
    }
}

// The JSON leaves methodPathArray out. The hook is run through the component's type information,
// so this covers the way from the component down to the argument nested in its record, not just
// the splitting.
TEST_F(EventsObserverTest, TheBakeDerivesEachObserversPathArray)
{
    Write("observer.json", R"({"$type": "Template", "root": {"name": "Observer", "components": [
        {"$type": "EventsObserver", "_observers": [{"_targetArgument": {"methodPath": "range/max", "type": "float"}}]}]}})");
    Engine::Ref<Engine::SceneObject> original = Asset<Engine::SceneObject>("observer.json");
    EventsObserver& observer = *original->GetComponent<EventsObserver>();
    observer.GetTypeInfo().RunBeforeSave(observer);
    EXPECT_EQ(observer.GetObservers()[0].GetTargetArgument().methodPathArray, (Strings{"range", "max"}));
}

TEST(ObserverTypesTest, ResolvesNamesBeforeTheCommaAndRefusesTakenNamesOrTypes)
{
    // This test has no fixture to register the types, so it does so itself and does not depend on
    // which tests ran before.
    ListenerProbe::Register();
    ObserverTypes& types = ObserverTypes::Instance();
    // The lookup drops everything from the comma on and then the spaces around the name: " int ,
    // Core" becomes "int". Case still counts, as the failed lookup of "Int" shows.
    for (const char* text : {"int", " int , Core", "int,"}) {
        ASSERT_NE(types.Find(text), nullptr) << text;
        EXPECT_EQ(types.Find(text)->CppType(), std::type_index(typeid(int))) << text;
    }
    EXPECT_EQ(types.Find("Int"), nullptr);
    EXPECT_EQ(types.Find(""), nullptr);
    // Repeating a known pair of name and type is accepted, but a name stays with one type and a
    // type with one name: "int" cannot also mean long long, and int cannot also be called
    // "integer".
    EXPECT_NO_THROW(types.Add<int>("int"));
    EXPECT_THROW(types.Add<long long>("int"), std::logic_error);
    EXPECT_THROW(types.Add<int>("integer"), std::logic_error);
    EXPECT_THROW(types.Add<unsigned char>("byte, Core"), std::logic_error);
}

} // namespace
} // namespace Tarnwick::Framework::ListenerTests
