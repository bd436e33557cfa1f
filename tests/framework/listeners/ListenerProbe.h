#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/FrameworkTypes.h"
#include "framework/collections/FloatRange.h"
#include "framework/listeners/ListenerTypes.h"
#include "support/PayloadText.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Framework::ListenerTests {

using Strings = std::vector<std::string>;

// Every call the listener tests observe, in order.
inline Strings& Calls()
{
    static Strings calls;
    return calls;
}

// A component whose methods content binds. Each call is noted as "<object name>: <argument>"
// ("<object name>: plain" without one); Frame notes the frame it runs in.
class ListenerProbe : public Engine::Component {
public:
    int value = 0;

    void Plain() { Note("plain"); }
    void Pass() { Note("pass"); }
    void Fail() { Note("fail"); }
    void Frame() { Note("frame " + std::to_string(Engine::Time::Current().GetFrameCount())); }
    void Throw() { throw std::runtime_error("the probe on " + GetObjectName() + " throws"); }
    void Flag(bool argument) { Note(Describe(argument)); }
    void Int(int argument) { Note(Describe(argument)); }
    void Float(float argument) { Note(Describe(argument)); }
    void Text(std::string argument) { Note(Describe(argument)); }
    void Range(FloatRange argument) { Note(Describe(argument)); }
    void Node(Engine::Ref<Engine::SceneObject> argument) { Note(Describe(argument)); }
    void Part(Engine::Ref<Engine::Component> argument) { Note(Describe(argument)); }

    static void Register()
    {
        RegisterFrameworkTypes();
        RegisterListenerTypes();
        Engine::TypeRegistry::Instance()
            .RegisterObject<ListenerProbe, Engine::Component>("TestListenerProbe")
            .Field("value", &ListenerProbe::value)
            .Method("Plain", &ListenerProbe::Plain)
            .Method("Pass", &ListenerProbe::Pass)
            .Method("Fail", &ListenerProbe::Fail)
            .Method("Frame", &ListenerProbe::Frame)
            .Method("Throw", &ListenerProbe::Throw)
            .Method("Flag", &ListenerProbe::Flag)
            .Method("Int", &ListenerProbe::Int)
            .Method("Float", &ListenerProbe::Float)
            .Method("Text", &ListenerProbe::Text)
            .Method("Range", &ListenerProbe::Range)
            .Method("Node", &ListenerProbe::Node)
            .Method("Part", &ListenerProbe::Part);
    }

private:
    void Note(const std::string& what) { Calls().push_back(GetObjectName() + ": " + what); }
};

// A bindable entry list of one entry calling `method` on the probe of the scene object with the
// local id `probe`, with the payload or without.
inline std::string Entries(const std::string& probe, const std::string& method, bool payload = false)
{
    return R"({"entries": [{"target": {"$ref": "#)" + probe + R"("}, "method": ")" + method + R"(", "mode": ")" +
           (payload ? "payload" : "none") + R"("}]})";
}

// A scene object named `name` whose probe has the local id `name` (the object itself: `name` + "Object").
inline std::string ProbeObject(const std::string& name)
{
    return R"({"name": ")" + name + R"(", "$id": ")" + name + R"(Object", "components": [{"$type": "TestListenerProbe", "$id": ")" +
           name + R"("}]})";
}

// A headless application over content in a temporary folder. Tests write channel assets and one
// scene file, load the scene and dispatch the channels the scene refers to.
class ListenerSceneTest : public ::testing::Test {
public:
    static void SetUpTestSuite() { ListenerProbe::Register(); }
    void SetUp() override { Calls().clear(); }

    void Write(const std::string& path, const std::string& json) { folder.Write(path, json); }

    // Writes a scene of the given objects (JSON texts) to a file of its own and loads it as the
    // active scene (a single load: the scene loaded before goes).
    Engine::Scene& LoadScene(const std::vector<std::string>& objects)
    {
        std::string json = R"({"$type": "Scene", "objects": [)";
        for (std::size_t i = 0; i < objects.size(); ++i) {
            json += (i == 0 ? "" : ", ") + objects[i];
        }
        const std::string name = "Test" + std::to_string(++_scenes);
        folder.Write("scenes/" + name + ".json", json + "]}");
        app.Scenes().LoadScene(name);
        return *app.Scenes().GetActiveScene();
    }

    template <class T>
    Engine::Ref<T> Asset(const std::string& path)
    {
        return app.Assets().Load<T>(path);
    }

    // The first component of type T on the active scene's object named `name`.
    template <class T>
    T& Find(const std::string& name)
    {
        Engine::SceneObject* object = app.Scenes().GetActiveScene()->FindObject(name);
        if (object == nullptr || object->GetComponent<T>() == nullptr) {
            throw std::logic_error("the test scene has no object " + name + " with the component asked for");
        }
        return *object->GetComponent<T>();
    }

    // Destroys the object named `name` by the end of a frame.
    void DestroyObject(const std::string& name)
    {
        Engine::Scene& scene = *app.Scenes().GetActiveScene();
        scene.Destroy(*scene.FindObject(name));
        app.RunFrame();
    }

    Engine::TemporaryFolder folder;
    Engine::HeadlessBackend backend;
    Engine::Application app{backend, folder.Path()};

private:
    int _scenes = 0;
};

} // namespace Tarnwick::Framework::ListenerTests
