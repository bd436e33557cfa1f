#pragma once

#include "ConditionTestTypes.h"

#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/valuestate/KeyValueStores.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework::ConditionTests {

// The callback entries of a list that calls the recorder (the object with the local id
// "recorder") once, with the list's payload or without one.
inline std::string RecorderEntries(const std::string& method, bool payload = false)
{
    return R"({"entries": [{"target": {"$ref": "#recorder"}, "method": ")" + method + R"(", "mode": ")" +
           (payload ? "payload" : "none") + R"("}]})";
}

// A headless application over content in a temporary folder, with the player's store in memory.
// Tests write assets and a scene holding a recorder and the component under test, then load it.
class ConditionSceneTest : public ::testing::Test {
public:
    static void SetUpTestSuite() { RegisterConditionTestTypes(); }
    void SetUp() override
    {
        Calls().clear();
        _previousStore = KeyValueStores::SetCurrent(&store);
    }
    void TearDown() override { KeyValueStores::SetCurrent(_previousStore); }

    void Write(const std::string& path, const std::string& json) { folder.Write(path, json); }

    // Loads a scene of the recorder and one object "Subject" holding `component` (a JSON text),
    // and runs one frame so that components have started.
    Engine::Scene& LoadSubject(const std::string& component)
    {
        folder.Write("scenes/Subject" + std::to_string(++_scenes) + ".json",
                     R"({"$type": "Scene", "objects": [
                         {"name": "Recorder", "components": [{"$type": "TestConditionRecorder", "$id": "recorder"}]},
                         {"name": "Label", "components": [{"$type": "TextLabel", "$id": "label"}]},
                         {"name": "Subject", "components": [)" +
                         component + "]}]}");
        app.Scenes().LoadScene("Subject" + std::to_string(_scenes));
        app.RunFrame();
        return *app.Scenes().GetActiveScene();
    }

    template <class T>
    Engine::Ref<T> Asset(const std::string& path)
    {
        return app.Assets().Load<T>(path);
    }

    // The first T on the active scene's object named `name`.
    template <class T>
    T& Find(const std::string& name)
    {
        Engine::SceneObject* object = app.Scenes().GetActiveScene()->FindObject(name);
        if (object == nullptr || object->GetComponent<T>() == nullptr) {
            throw std::logic_error("the test scene has no object " + name + " with the component asked for");
        }
        return *object->GetComponent<T>();
    }

    Engine::MemoryKeyValueStore store;
    Engine::TemporaryFolder folder;
    Engine::HeadlessBackend backend;
    Engine::Application app{backend, folder.Path()};

private:
    Engine::IKeyValueStore* _previousStore = nullptr;
    int _scenes = 0;
};

} // namespace Tarnwick::Framework::ConditionTests
