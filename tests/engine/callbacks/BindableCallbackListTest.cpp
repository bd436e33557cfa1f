/*
 * Checks a callback list that holds two kinds of callbacks: persistent entries, which name a
 * target object and a registered method and can be stored in content, and listeners, which are
 * functions added at run time. A Receiver component is registered with the type registry so that
 * entries can find its methods by name, and its methods write their calls into one shared log. The
 * tests bind entries in code or load them from a JSON template, invoke the list and compare the
 * log. They also cover writing back to JSON, copying by Instantiate, changes during an invoke and
 * the errors for unsound entries.
 */
#include "engine/callbacks/BindableCallbackList.h"

#include "engine/EngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/reflection/ObjectFields.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
namespace {

// One log is shared by the receivers and the listeners, so it shows the order of calls across
// objects. Lambdas reach it without capturing anything, and SetUp empties it before a test.
std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

// A component with two callback lists and methods of every parameter kind; each call is written
// into Calls() as "<object>.<method> <argument>".
class Receiver : public Component {
public:
    BindableCallbackList<int> onChanged;
    BindableCallbackList<> onClick;
    // The count and the peer are kept besides the log because an original and its copy have the
    // same name there; a look at the object itself tells which of them was called.
    int count = 0;
    Ref<Receiver> peer;

    void Ping() { Note("Ping"); }
    void SetCount(int value)
    {
        count = value;
        Note("SetCount " + std::to_string(value));
    }
    void SetFlag(bool value) { Note(std::string("SetFlag ") + (value ? "true" : "false")); }
    void SetRatio(float value)
    {
        // A stream writes 0.1f as "0.1", where std::to_string would write "0.100000".
        std::ostringstream text;
        text << value;
        Note("SetRatio " + text.str());
    }
    void SetLabel(std::string value) { Note("SetLabel " + value); }
    void SetPeer(Ref<Receiver> value)
    {
        peer = value;
        // An empty reference is a valid argument and is logged as "none".
        Note("SetPeer " + (value ? value->GetObjectName() : std::string("none")));
    }
    // Adds a listener to this receiver's own click list.
    void Subscribe()
    {
        // Bound as a persistent entry of the same list, this changes the list while it is being
        // invoked.
        onClick.AddListener([] { Calls().push_back("late listener"); });
    }

private:
    void Note(const std::string& call) { Calls().push_back(GetObjectName() + "." + call); }
};

// Writes references as content spells them from `file`.
class AddressWriter final : public ContentWriter {
public:
    // The database is held by reference and has to outlive the writer; the file name is moved into
    // the writer.
    AddressWriter(const AssetDatabase& database, std::string file) : _database(database), _file(std::move(file)) {}

    nlohmann::json WriteReference(const Object* target) override
    {
        // An empty target is written as JSON null, the form in which content spells a missing
        // target.
        if (target == nullptr) {
            return nullptr;
        }
        std::optional<std::string> address = _database.AddressOf(*target, _file);
        // An object without an address becomes a plain string instead of a reference, so a
        // comparison with the expected content fails visibly and the writer need not throw.
        return address ? nlohmann::json{{"$ref", *address}} : nlohmann::json("no address");
    }

private:
    const AssetDatabase& _database;
    std::string _file;
};

// A template: the root "Panel" (local id "root") with a receiver ("panel") whose extra members are
// `fields`, and a child "Label" with a receiver ("label").
std::string PanelTemplate(const std::string& fields)
{
    // The text in fields goes in after the "$id" member. The comma is added only when there is
    // something to follow it, since a trailing comma is not valid JSON.
    return R"({"$type": "Template", "root": {"name": "Panel", "$id": "root",
      "components": [{"$type": "TestCallbackReceiver", "$id": "panel")" +
           (fields.empty() ? std::string() : ", " + fields) + R"(}],
      "children": [{"name": "Label", "components": [{"$type": "TestCallbackReceiver", "$id": "label"}]}]}})";
}

// Every mode, a scene object target and a missing target.
constexpr const char* EveryMode = R"({"entries": [
  {"target": {"$ref": "#label"}, "method": "SetCount", "mode": "payload"},
  {"target": {"$ref": "#label"}, "method": "Ping", "mode": "none"},
  {"target": {"$ref": "#label"}, "method": "SetFlag", "mode": "bool", "value": true},
  {"target": {"$ref": "#label"}, "method": "SetCount", "mode": "int", "value": -3},
  {"target": {"$ref": "#label"}, "method": "SetRatio", "mode": "float", "value": 0.1},
  {"target": {"$ref": "#label"}, "method": "SetLabel", "mode": "string", "value": "Go"},
  {"target": {"$ref": "#label"}, "method": "SetPeer", "mode": "object", "value": {"$ref": "#panel"}},
  {"target": {"$ref": "#label"}, "method": "SetPeer", "mode": "object", "value": null},
  {"target": {"$ref": "#root"}, "method": "SetActive", "mode": "bool", "value": true},
  {"target": null, "method": "Ping", "mode": "none"}
]})";

class BindableCallbackListTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Component belongs to the engine types, so those are registered before the type derived
        // from it.
        RegisterEngineTypes();
        // The names given here are the ones that content and PersistentCallback use to find a
        // method. The count and the peer are not registered as fields, so they do not appear among
        // the written fields.
        TypeRegistry::Instance()
            .RegisterObject<Receiver, Component>("TestCallbackReceiver")
            .Field("onChanged", &Receiver::onChanged)
            .Field("onClick", &Receiver::onClick)
            .Method("Ping", &Receiver::Ping)
            .Method("SetCount", &Receiver::SetCount)
            .Method("SetFlag", &Receiver::SetFlag)
            .Method("SetRatio", &Receiver::SetRatio)
            .Method("SetLabel", &Receiver::SetLabel)
            .Method("SetPeer", &Receiver::SetPeer)
            .Method("Subscribe", &Receiver::Subscribe);
    }
    // The log is static and outlives a test, so calls left by the previous one have to be removed.
    void SetUp() override { Calls().clear(); }

    // Writes the panel template under the given file name and returns the root's receiver. A fault
    // in the fields leaves this method as the exception thrown by the load, which the test of
    // content faults relies on.
    Receiver& LoadPanel(const std::string& fields, const std::string& file = "panel.json")
    {
        folder.Write(file, PanelTemplate(fields));
        return *database.Load<SceneObject>(file)->GetComponent<Receiver>();
    }
    // Goes from the panel's receiver to the one on its first child, which PanelTemplate makes the
    // label. It works the same on a loaded panel and on an instantiated copy.
    static Receiver& LabelOf(const Receiver& panel)
    {
        return *panel.GetTransform().Children().front()->GetSceneObject().GetComponent<Receiver>();
    }
    Receiver& MakeReceiver(const std::string& name) { return *scene.CreateObject(name).AddComponent<Receiver>(); }

    // The database takes its path from the folder, so the folder has to be declared first.
    TemporaryFolder folder;
    AssetDatabase database{folder.Path()};
    Scene scene{"test", Scene::Mode::Running};
};

TEST_F(BindableCallbackListTest, ContentIsWrittenBackAsItWasRead)
{
    Receiver& panel = LoadPanel(std::string("\"onChanged\": ") + EveryMode);
    // The entry with the null target counts too: it stays in the list and is written back, though
    // it calls nothing.
    EXPECT_EQ(panel.onChanged.PersistentCallbacks().Count(), 10u);

    AddressWriter writer(database, "panel.json");
    nlohmann::json fields = ObjectFields::Write(panel, writer);
    nlohmann::json expected = nlohmann::json::parse(EveryMode);
    // Entry 8 is the SetActive entry whose target is read as "#root". It comes back as the plain
    // file name, while the other targets keep their local ids.
    expected["entries"][8]["target"]["$ref"] = "panel.json"; // a template's root is addressed by its file
    EXPECT_EQ(fields["onChanged"], expected);
    // A list that the content does not mention is written as an empty list, not left out.
    EXPECT_EQ(fields["onClick"], nlohmann::json::parse(R"({"entries": []})"));
}

TEST_F(BindableCallbackListTest, InvokeCallsTheEntriesInOrderThenTheListeners)
{
    Receiver& panel = LoadPanel(std::string("\"onChanged\": ") + EveryMode);
    panel.onChanged.AddListener([](int value) { Calls().push_back("first listener " + std::to_string(value)); });
    panel.onChanged.AddListener([](int value) { Calls().push_back("second listener " + std::to_string(value)); });

    panel.onChanged.Invoke(7);
    // Ten entries leave eight lines: SetActive on the root does not write into the log, and the
    // entry without a target is skipped. The 7 reaches the payload entry and both listeners, while
    // the entries with a constant pass their own value, such as -3.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Label.SetCount 7", "Label.Ping", "Label.SetFlag true",
                                                 "Label.SetCount -3", "Label.SetRatio 0.1", "Label.SetLabel Go",
                                                 "Label.SetPeer Panel", "Label.SetPeer none", "first listener 7",
                                                 "second listener 7"}));

    // Bound in code, the order is the same whatever was added first.
    Calls().clear();
    Receiver& a = MakeReceiver("a");
    BindableCallbackList<int> list;
    // The listener is added before the entries, yet it is expected last.
    list.AddListener([](int value) { Calls().push_back("listener " + std::to_string(value)); });
    list.AddPersistentCallback(PersistentCallback::CallWithPayload(&a, "SetCount"));
    list.AddPersistentCallback(PersistentCallback::CallWith(&a, "SetLabel", "x"));
    list.Invoke(4);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a.SetCount 4", "a.SetLabel x", "listener 4"}));
}

TEST_F(BindableCallbackListTest, RemoveAllListenersKeepsTheEditorBoundEntries)
{
    Receiver& a = MakeReceiver("a");
    BindableCallbackList<> list;
    list.AddPersistentCallback(PersistentCallback::Call(&a, "Ping"));
    list.AddListener([] { Calls().push_back("listener"); });
    list.AddListener([] { Calls().push_back("listener"); });

    // Removes both listeners at once, while the entry stays and is still called below.
    list.RemoveAllListeners();
    EXPECT_EQ(list.ListenerCount(), 0u);
    EXPECT_EQ(list.PersistentCallbacks().Count(), 1u);
    list.Invoke();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a.Ping"}));
}

TEST_F(BindableCallbackListTest, AHandleRemovesExactlyItsListener)
{
    BindableCallbackList<> list;
    BindableCallbackList<> other;
    list.AddListener([] { Calls().push_back("one"); });
    ListenerHandle two = list.AddListener([] { Calls().push_back("two"); });
    list.AddListener([] { Calls().push_back("three"); });
    // This handle belongs to another list. Passing it to the first list must remove nothing from
    // either, which the listener count at the end confirms for the other one.
    ListenerHandle foreign = other.AddListener([] {});

    EXPECT_FALSE(list.RemoveListener(foreign));
    // A default-constructed handle refers to no listener, so nothing is removed and the result is
    // false.
    EXPECT_FALSE(list.RemoveListener(ListenerHandle()));
    EXPECT_TRUE(list.RemoveListener(two));
    // A handle works once: after its listener is gone, using it again returns false.
    EXPECT_FALSE(list.RemoveListener(two));
    list.Invoke();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"one", "three"}));
    EXPECT_EQ(other.ListenerCount(), 1u);
    // An empty function is refused when it is added, not later when the list is invoked.
    EXPECT_THROW(list.AddListener(nullptr), std::invalid_argument);
}

TEST_F(BindableCallbackListTest, ChangesMadeDuringAnInvokeTakeEffectAtTheNext)
{
    BindableCallbackList<int> list;
    // Declared ahead of the first listener, which captures it by reference. It gets its value
    // after that listener is added and before the first Invoke, so the handle is valid by the time
    // the listener uses it.
    ListenerHandle third;
    bool changed = false;
    list.AddListener([&](int value) {
        Calls().push_back("first " + std::to_string(value));
        // The flag limits the change to the first Invoke; without it the second would add another
        // listener.
        if (!changed) {
            changed = true;
            list.AddListener([](int added) { Calls().push_back("added " + std::to_string(added)); });
            list.RemoveListener(third);
        }
    });
    third = list.AddListener([](int value) { Calls().push_back("third " + std::to_string(value)); });

    list.Invoke(1);
    // In the first Invoke the listener just removed still runs and the one just added does not.
    // The second Invoke shows both changes.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first 1", "third 1"}));
    Calls().clear();
    list.Invoke(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first 2", "added 2"}));
}

TEST_F(BindableCallbackListTest, AListenerAddedByAnEntryIsFirstCalledAtTheNextInvoke)
{
    Receiver& a = MakeReceiver("a");
    a.onClick.AddPersistentCallback(PersistentCallback::Call(&a, "Subscribe"));
    a.onClick.Invoke();
    // Entries run before listeners, so the new listener is in the list by the time the entry has
    // returned. It is still not called, because it joined during this Invoke.
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(a.onClick.ListenerCount(), 1u);
    a.onClick.Invoke();
    // The second Invoke subscribes another listener, which again has to wait, so the log holds one
    // line and not two.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"late listener"}));
}

TEST_F(BindableCallbackListTest, EntriesWithoutALiveTargetAreSkipped)
{
    Receiver& doomed = MakeReceiver("doomed");
    Receiver& kept = MakeReceiver("kept");
    BindableCallbackList<int> list;
    list.AddPersistentCallback(PersistentCallback::CallWithPayload(&doomed, "SetCount"));
    // With an empty target there is no object to check the method against, so the entry is
    // accepted and then skipped by Invoke.
    list.AddPersistentCallback(PersistentCallback::Call(Ref<Object>(), "Ping"));
    list.AddPersistentCallback(PersistentCallback::CallWithPayload(&kept, "SetCount"));

    // The target is destroyed after it was bound, so the entry is left pointing at an object that
    // no longer exists. Invoke must pass over it and go on to the next entry.
    scene.DestroyImmediate(doomed.GetSceneObject());
    list.Invoke(3);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"kept.SetCount 3"}));
}

TEST_F(BindableCallbackListTest, ObjectPayloadsReachReferenceParameters)
{
    Receiver& a = MakeReceiver("a");
    Receiver& b = MakeReceiver("b");
    BindableCallbackList<Ref<Receiver>> chosen;
    chosen.AddPersistentCallback(PersistentCallback::CallWithPayload(&a, "SetPeer"));
    // The payload is a reference itself, and the entry hands it on to a method with a reference
    // parameter. The peer below is compared by address, so the method got this very object and not
    // one with the same name.
    chosen.Invoke(Ref<Receiver>(&b));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a.SetPeer b"}));
    EXPECT_EQ(a.peer.Get(), &b);
}

TEST_F(BindableCallbackListTest, UnsoundEntriesBoundInCodeAreRefusedAtOnce)
{
    Receiver& a = MakeReceiver("a");
    BindableCallbackList<int> list;
    try {
        list.AddPersistentCallback(PersistentCallback::Call(&a, "Explode"));
        // Records the failure without leaving the test, so the checks after the try block still
        // run.
        ADD_FAILURE() << "no error for an unknown method";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("the method \"Explode\" is not a registered method of TestCallbackReceiver"),
                  std::string::npos)
            << error.what();
    }
    // The list passes an int and SetLabel takes a string; payloads are not converted to fit.
    EXPECT_THROW(list.AddPersistentCallback(PersistentCallback::CallWithPayload(&a, "SetLabel")), std::invalid_argument);
    // A float constant is not narrowed to the int that SetCount takes, so 1.5 does not quietly
    // become 1.
    EXPECT_THROW(list.AddPersistentCallback(PersistentCallback::CallWith(&a, "SetCount", 1.5f)), std::invalid_argument);
    // The three refused entries must not stay behind in the list.
    EXPECT_EQ(list.PersistentCallbacks().Count(), 0u);
}

TEST_F(BindableCallbackListTest, ContentFaultsFailTheLoadNamingTheFaultAndItsPath)
{
    // A faulty list, the receiver's field it is loaded into, and where and how the load must
    // report it.
    struct Case {
        const char* field;
        const char* list;
        const char* path; // below the panel's receiver, /root/components/0
        const char* fragment;
    };
    // The cases start with entries whose method is unknown or does not take what the entry passes,
    // then go on to lists and entries of the wrong shape. Several use a null target, so the
    // payload, the mode, the value and the member names are checked even when there is no object
    // to look up a method on. In the case with "Pong" the first entry is sound, so the path has to
    // name index 1.
    const Case cases[] = {
        {"onChanged", R"({"entries": [{"target": {"$ref": "#label"}, "method": "Explode", "mode": "none"}]})",
         "/onChanged/entries/0",
         R"(the method "Explode" is not a registered method of TestCallbackReceiver (it has )"},
        {"onChanged", R"({"entries": [{"target": {"$ref": "#label"}, "method": "SetLabel", "mode": "payload"}]})",
         "/onChanged/entries/0",
         R"(the method "SetLabel" of TestCallbackReceiver takes string, but the entry passes the payload int)"},
        {"onChanged", R"({"entries": [{"target": {"$ref": "#label"}, "method": "Ping", "mode": "payload"}]})",
         "/onChanged/entries/0", R"(the method "Ping" of TestCallbackReceiver takes no argument, but the entry passes the payload int)"},
        {"onChanged", R"({"entries": [{"target": {"$ref": "#label"}, "method": "SetCount", "mode": "none"}]})",
         "/onChanged/entries/0", R"(takes int, but the entry passes nothing (mode "none"))"},
        {"onChanged", R"({"entries": [{"target": {"$ref": "#label"}, "method": "SetCount", "mode": "bool", "value": true}]})",
         "/onChanged/entries/0", R"(takes int, but the entry passes a constant of mode "bool")"},
        {"onChanged", R"({"entries": [{"target": {"$ref": "#label"}, "method": "SetRatio", "mode": "int", "value": 2}]})",
         "/onChanged/entries/0", R"(takes float, but the entry passes a constant of mode "int")"},
        {"onChanged", R"({"entries": [{"target": {"$ref": "#label"}, "method": "SetLabel", "mode": "object", "value": null}]})",
         "/onChanged/entries/0", R"(takes string, but the entry passes a constant of mode "object")"},
        {"onChanged", R"({"entries": [{"target": {"$ref": "#root"}, "method": "SetActive", "mode": "int", "value": 1}]})",
         "/onChanged/entries/0", R"(the method "SetActive" of SceneObject takes bool)"},
        {"onChanged", R"({"entries": [{"target": null, "method": "Ping", "mode": "none"},
                                      {"target": {"$ref": "#label"}, "method": "Pong", "mode": "none"}]})",
         "/onChanged/entries/1", R"(the method "Pong" is not a registered method)"},
        {"onClick", R"({"entries": [{"target": null, "method": "Ping", "mode": "payload"}]})", "/onClick/entries/0",
         "this list is invoked without one"},
        {"onChanged", R"({"entries": [{"target": null, "method": "", "mode": "none"}]})", "/onChanged/entries/0",
         "the method name is empty"},
        {"onChanged", R"({"entries": [{"target": null, "method": "Ping", "mode": "twice"}]})", "/onChanged/entries/0/mode",
         R"(unknown mode "twice" (none, payload, bool, int, float, string, object))"},
        {"onChanged", R"({"entries": [{"target": null, "method": "SetCount", "mode": "int"}]})", "/onChanged/entries/0",
         R"(mode "int" needs a "value")"},
        {"onChanged", R"({"entries": [{"target": null, "method": "Ping", "mode": "none", "value": 1}]})",
         "/onChanged/entries/0/value", R"(mode "none" takes no "value")"},
        {"onChanged", R"({"entries": [{"target": null, "method": "SetFlag", "mode": "bool", "value": "yes"}]})",
         "/onChanged/entries/0/value", "expected true or false"},
        {"onChanged", R"({"entries": [{"target": null, "mode": "none"}]})", "/onChanged/entries/0",
         R"(a callback entry needs "method")"},
        {"onChanged", R"({"entries": [{"target": null, "method": "Ping", "mode": "none", "args": 1}]})",
         "/onChanged/entries/0/args", R"(unknown member "args" of a callback entry)"},
        {"onChanged", R"({"entries": [{"target": 5, "method": "Ping", "mode": "none"}]})", "/onChanged/entries/0/target",
         "expected a reference"},
        {"onChanged", R"({"entries": 5})", "/onChanged/entries", "expected an array of callback entries"},
        {"onChanged", R"({"calls": []})", "/onChanged/calls", R"(unknown member "calls" of a callback list)"},
        {"onChanged", R"([])", "/onChanged", "expected a callback list"},
    };
    int index = 0;
    for (const Case& c : cases) {
        // A file name per case keeps a load from meeting an asset of an earlier case, and lets the
        // check of the error's file tell the cases apart.
        const std::string file = "case" + std::to_string(index++) + ".json";
        try {
            LoadPanel(std::string("\"") + c.field + "\": " + c.list, file);
            ADD_FAILURE() << "no error for " << c.list;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.File(), file);
            // The path runs from the root of the template to the faulty member; for an unknown
            // mode it ends in "/onChanged/entries/0/mode".
            EXPECT_EQ(error.JsonPath(), std::string("/root/components/0") + c.path) << c.list;
            EXPECT_NE(error.Message().find(c.fragment), std::string::npos) << error.what();
        }
    }
}

TEST_F(BindableCallbackListTest, InstantiateRemapsTargetsInsideTheTreeAndKeepsTheOthers)
{
    // This file has to exist before the panel is loaded, because the panel's second entry refers
    // to an object in it.
    folder.Write("far.json", R"({"$type": "Template", "root": {"name": "Far",
                                 "components": [{"$type": "TestCallbackReceiver", "$id": "far"}]}})");
    Receiver& panel = LoadPanel(R"("onChanged": {"entries": [
        {"target": {"$ref": "#label"}, "method": "SetCount", "mode": "payload"},
        {"target": {"$ref": "far.json#far"}, "method": "SetCount", "mode": "payload"},
        {"target": {"$ref": "#label"}, "method": "SetPeer", "mode": "object", "value": {"$ref": "#panel"}}]})");
    Receiver& far = *database.Load<SceneObject>("far.json")->GetComponent<Receiver>();
    // Added to the original at run time, so it must not be carried over to the copy.
    panel.onChanged.AddListener([](int) { Calls().push_back("the original's listener"); });

    SceneObject& copy = scene.Instantiate(panel.GetSceneObject());
    Receiver& copyPanel = *copy.GetComponent<Receiver>();
    const PersistentCallbackList& entries = copyPanel.onChanged.PersistentCallbacks();
    ASSERT_EQ(entries.Count(), 3u);
    // A target inside the copied tree now points at the copy's own label. The target in the other
    // file stays the same object, since it was not copied.
    EXPECT_EQ(entries[0].Target().Get(), &LabelOf(copyPanel));
    EXPECT_EQ(entries[1].Target().Get(), &far);
    // An object passed as a constant argument is remapped in the same way as a target.
    EXPECT_EQ(entries[2].Argument().GetObject().Get(), &copyPanel);
    EXPECT_EQ(copyPanel.onChanged.ListenerCount(), 0u);
    // Remapping changes the entries of the copy and leaves those of the original on the original
    // label.
    EXPECT_EQ(panel.onChanged.PersistentCallbacks()[0].Target().Get(), &LabelOf(panel));

    copyPanel.onChanged.Invoke(5);
    // The count of 5 on the copy's label and 0 on the original's show which of the two was called.
    // The log below cannot, because both are named "Label".
    EXPECT_EQ(LabelOf(copyPanel).count, 5);
    EXPECT_EQ(LabelOf(copyPanel).peer.Get(), &copyPanel);
    EXPECT_EQ(LabelOf(panel).count, 0);
    // The object in the other file is shared by the original and the copy, so invoking the copy's
    // list changes it for both.
    EXPECT_EQ(far.count, 5);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Label.SetCount 5", "Far.SetCount 5", "Label.SetPeer Panel"}));
}

} // namespace
} // namespace Tarnwick::Engine
