#pragma once

#include "engine/EngineTypes.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick::Engine {

// A running application on a headless screen with one canvas, and a helper to add anchored
// elements to it.
class UiFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterEngineTypes(); }

    explicit UiFixture(glm::ivec2 screen = {1080, 1920}) : backend(screen)
    {
        app.RunFrames(1); // takes the backend's screen size
        canvasObject = &World().CreateObject("Canvas");
        canvas = canvasObject->AddComponent<UiCanvas>();
    }

    Scene& World() { return app.Scenes().PersistentScene(); }

    UiRect& AddElement(const std::string& name, SceneObject* parent = nullptr)
    {
        SceneObject& object = World().CreateObject(name);
        object.GetTransform().SetParent(&(parent != nullptr ? *parent : *canvasObject).GetTransform());
        return *object.AddComponent<UiRect>();
    }

    TemporaryFolder folder;
    HeadlessBackend backend;
    Application app{backend, folder.Path()};
    SceneObject* canvasObject = nullptr;
    UiCanvas* canvas = nullptr;
};

} // namespace Tarnwick::Engine
