#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/callbacks/Delegate.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/FrameworkTypes.h"
#include "framework/collections/FloatRange.h"
#include "support/PayloadText.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace Tarnwick::Framework {

// Every call the event tests observe, in order.
inline std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

// A component whose methods content binds: each call is noted as "<object name>: <argument>"
// ("<object name>: plain" without one).
class EventProbe : public Engine::Component {
public:
    void Plain() { Note("plain"); }
    void Pass() { Note("pass"); }
    void Fail() { Note("fail"); }
    void Flag(bool value) { Note(Describe(value)); }
    void Int(int value) { Note(Describe(value)); }
    void Float(float value) { Note(Describe(value)); }
    void Text(std::string value) { Note(Describe(value)); }
    void Range(FloatRange value) { Note(Describe(value)); }
    void Node(Engine::Ref<Engine::SceneObject> value) { Note(Describe(value)); }
    void Part(Engine::Ref<Engine::Component> value) { Note(Describe(value)); }

    static void Register()
    {
        RegisterFrameworkTypes();
        Engine::TypeRegistry::Instance()
            .RegisterObject<EventProbe, Engine::Component>("TestEventProbe")
            .Method("Plain", &EventProbe::Plain)
            .Method("Pass", &EventProbe::Pass)
            .Method("Fail", &EventProbe::Fail)
            .Method("Flag", &EventProbe::Flag)
            .Method("Int", &EventProbe::Int)
            .Method("Float", &EventProbe::Float)
            .Method("Text", &EventProbe::Text)
            .Method("Range", &EventProbe::Range)
            .Method("Node", &EventProbe::Node)
            .Method("Part", &EventProbe::Part);
    }

private:
    void Note(const std::string& what) { Calls().push_back(GetObjectName() + ": " + what); }
};

// The template "probes.json": one object named "Channel" with a probe ("probes.json#probe")
// that channel files bind their entries to.
constexpr const char* ProbesTemplate = R"({"$type": "Template", "root": {"name": "Channel",
    "components": [{"$type": "TestEventProbe", "$id": "probe"}]}})";

// An entry list of one entry calling the channel probe's `method`, with the payload or without.
inline std::string ProbeEntries(const std::string& method, bool payload)
{
    return R"({"entries": [{"target": {"$ref": "probes.json#probe"}, "method": ")" + method + R"(", "mode": ")" +
           (payload ? "payload" : "none") + R"("}]})";
}

// Content in a temporary folder, with the probes template written and the calls cleared.
class EventContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EventProbe::Register(); }
    void SetUp() override
    {
        Calls().clear();
        folder.Write("probes.json", ProbesTemplate);
    }

    template <class T>
    Engine::Ref<T> Load(const std::string& path, const std::string& json)
    {
        folder.Write(path, json);
        return database.Load<T>(path);
    }

    Engine::TemporaryFolder folder;
    Engine::AssetDatabase database{folder.Path()};
};

// Code subscribers that note their calls as "code: <argument>" ("code: plain" without one).
template <class T>
Engine::Delegate<void(T)> TypedNote(const std::string& who = "code")
{
    return Engine::Delegate<void(T)>::FromCallable([who](T value) { Calls().push_back(who + ": " + Describe(value)); });
}
inline Engine::Delegate<void()> PlainNote(const std::string& who = "code")
{
    return Engine::Delegate<void()>::FromCallable([who] { Calls().push_back(who + ": plain"); });
}

} // namespace Tarnwick::Framework
